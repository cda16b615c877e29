#!/usr/bin/env bash
# kovarine-report --png as a program: the pictures it writes (PNG files of the asked size) and
# its exit statuses. Arguments: the report and sample programs.
set -u
report=$1 sample=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
check() {  # check NAME EXPECTED_STATUS COMMAND...
  local name=$1 expected=$2; shift 2
  "$@" >"$dir/out" 2>"$dir/err"
  local status=$?
  if [ "$status" -ne "$expected" ]; then fail "$name: status $status, expected $expected"; cat "$dir/err"; fi
}
# png_size FILE: "WIDTHxHEIGHT" from the PNG's header, or nothing when it is no PNG.
png_size() {
  [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || return 0
  local w h
  w=$(od -An -tu1 -j16 -N4 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4}')
  h=$(od -An -tu1 -j20 -N4 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4}')
  echo "${w}x${h}"
}
expect_png() {  # expect_png NAME FILE SIZE
  local size
  size=$(png_size "$2" 2>/dev/null)
  [ "$size" = "$3" ] || fail "$1: $2 is '${size:-no PNG}', expected a PNG of $3"
}

"$sample" "$dir/usage.log" --from 2000-01-01 --to 2000-03-10 --seed 3 >/dev/null || exit 1

check "month" 0 "$report" "$dir/usage.log" --month 2000-03 --png "$dir/month.png"
expect_png "month" "$dir/month.png" 338x112
[ -s "$dir/out" ] && fail "month: printed $(cat "$dir/out")"
[ -s "$dir/err" ] && fail "month: said $(cat "$dir/err")"
check "year 3-D large" 0 "$report" "$dir/usage.log" --year 2000 --png "$dir/year.png" --style 3d --size 640x300
expect_png "year 3-D large" "$dir/year.png" 640x300
check "marks" 0 "$report" "$dir/usage.log" --month 2000-02 --marks --png "$dir/marks.png" --axis fixed --axis-mins 600
expect_png "marks" "$dir/marks.png" 338x112
check "Japanese path" 0 "$report" "$dir/usage.log" --png "$dir/表示.png"
expect_png "Japanese path" "$dir/表示.png" 338x112
# At a display's scale the picture has the display's pixels.
check "scale 2" 0 "$report" "$dir/usage.log" --month 2000-03 --png "$dir/month2.png" --scale 2
expect_png "scale 2" "$dir/month2.png" 676x224
check "scale 1.25 large" 0 "$report" "$dir/usage.log" --year 2000 --png "$dir/year125.png" --scale 1.25 --size 640x300
expect_png "scale 1.25 large" "$dir/year125.png" 800x375
check "bad scale" 2 "$report" "$dir/usage.log" --png "$dir/bad.png" --scale 3
check "no data" 0 "$report" "$dir/usage.log" --month 1990-01 --png "$dir/none.png"
expect_png "no data" "$dir/none.png" 338x112

check "unwritable" 1 "$report" "$dir/usage.log" --png "$dir/missing-folder/x.png"
grep -qF 'kovarine-report: cannot write' "$dir/err" || fail "unwritable: no message"

# A full disk: a device that takes no byte, and a file size limit (writes fail with EFBIG once
# the signal is ignored). Status 1, a message, and the old picture left whole with no temporary.
check "full device" 1 "$report" "$dir/usage.log" --png /dev/full
grep -qF 'kovarine-report: cannot write /dev/full: No space left on device' "$dir/err" || fail "full device: $(cat "$dir/err")"
mkdir "$dir/limited"
cp "$dir/month.png" "$dir/limited/old.png"
check "size limit" 1 bash -c "trap '' XFSZ; ulimit -f 1; exec '$report' '$dir/usage.log' --png '$dir/limited/old.png' --size 1200x900"
grep -qF "kovarine-report: cannot write $dir/limited/old.png" "$dir/err" || fail "size limit: $(cat "$dir/err")"
cmp -s "$dir/month.png" "$dir/limited/old.png" || fail "size limit: the old picture was changed"
[ "$(ls -A "$dir/limited")" = "old.png" ] || fail "size limit: left $(ls -A "$dir/limited")"
check "replaces" 0 "$report" "$dir/usage.log" --png "$dir/limited/old.png" --size 400x150
expect_png "replaces" "$dir/limited/old.png" 400x150
[ "$(ls -A "$dir/limited")" = "old.png" ] || fail "replaces: left $(ls -A "$dir/limited")"
# Through a symbolic link (/dev/stdout is one): written in place, the link kept.
check "to standard output" 0 bash -c "'$report' '$dir/usage.log' --png /dev/stdout | cat >'$dir/piped.png'"
expect_png "to standard output" "$dir/piped.png" 338x112
ln -s "$dir/month.png" "$dir/link.png"
check "through a link" 0 "$report" "$dir/usage.log" --png "$dir/link.png" --size 200x100
[ -L "$dir/link.png" ] || fail "through a link: the link was replaced"
expect_png "through a link" "$dir/month.png" 200x100

for bad in "--style round" "--size 0x10" "--size 338" "--size 5000x100" "--size 10x-5" "--format json" \
           "--png"; do
  # shellcheck disable=SC2086
  check "bad options '$bad'" 2 "$report" "$dir/usage.log" --png "$dir/bad.png" $bad
  grep -qF 'usage: kovarine-report' "$dir/err" || fail "bad options '$bad': no usage"
done
for lonely in "--marks" "--style 3d" "--size 400x200"; do
  # shellcheck disable=SC2086
  check "'$lonely' without --png" 2 "$report" "$dir/usage.log" $lonely
done
[ -e "$dir/bad.png" ] && fail "a picture was written for bad options"

# Without its picture writer beside it (or installed), --png says so.
mkdir "$dir/alone"
cp "$report" "$dir/alone/"
check "no picture writer" 1 "$dir/alone/$(basename "$report")" "$dir/usage.log" --png "$dir/alone.png"
grep -qF 'kovarine-report: cannot start kovarine-report-png' "$dir/err" || fail "no picture writer: $(cat "$dir/err")"
[ -e "$dir/alone.png" ] && fail "no picture writer: a picture was written"

[ "$failures" -eq 0 ] && echo "report --png: all checks passed"
exit "$failures"
