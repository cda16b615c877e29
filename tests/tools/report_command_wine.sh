#!/usr/bin/env bash
# The Windows report and sample commands under Wine (ANSI code page 932) on the file names of
# Japanese Windows and beyond it: 課金, 한국어 and 📈 in folders with a space. Both take the wide
# command line, so every name arrives whole; the report's text in a file is the chosen encoding's
# bytes, by default the ANSI code page's (no console here), and its messages name the file as it
# is (a name outside cp932 whole in a UTF-8 console: report_console_wine.sh).
# Arguments: scripts/wine-run, kovarine-report.exe, kovarine-sample.exe.
set -u
wine_run=$1 report=$2 sample=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
winpath() { echo "Z:${1//\//\\}"; }
run() {  # run STATUS PROGRAM ARGS...: output in $dir/out, messages in $dir/err
  local expected=$1; shift
  "$wine_run" "$@" >"$dir/out" 2>"$dir/err"
  local status=$?
  [ "$status" -eq "$expected" ] || { fail "$*: status $status, expected $expected"; cat "$dir/err"; }
}
expect_in() { grep -qF -- "$2" "$1" || { fail "no '$2' in $1:"; cat "$1"; }; }

for folder in "配布 テスト" "한국어 폴더" "📈 グラフ"; do
  for name in 課金.log 한국어.log 📈.log; do
    path="$dir/$folder/$name"
    mkdir -p "$dir/$folder"
    run 0 "$sample" "$(winpath "$path")" --from 2000-01-01 --to 2000-03-10 --seed 3
    [ -s "$path" ] || fail "the sample did not write $folder/$name"
    run 0 "$report" "$(winpath "$path")" --month 2000-02 --format json
    expect_in "$dir/out" '"view":"month","period":"2000-02","final":true,"records":[{'
    [ -s "$dir/err" ] && fail "$folder/$name: said $(cat "$dir/err")"
    run 0 "$report" "$(winpath "$path")" --month 2000-03
    iconv -f CP932 -t UTF-8 "$dir/out" >"$dir/out.utf8" || fail "$folder/$name: the default output is not cp932"
    expect_in "$dir/out.utf8" ' 2000年 3月  月間積み上げｸﾞﾗﾌ'
    run 0 "$report" "$(winpath "$path")" --month 2000-03 --encoding utf-8
    expect_in "$dir/out" ' 2000年 3月  月間積み上げｸﾞﾗﾌ'
    run 0 "$report" "$(winpath "$path")" --month 2000-03 --encoding cp932
    iconv -f CP932 -t UTF-8 "$dir/out" >"$dir/out.utf8" || fail "$folder/$name: cp932 output does not decode"
    expect_in "$dir/out.utf8" ' 予想：'
    # The picture beside it, under a name of the same script: a whole PNG of the asked size.
    run 0 "$report" "$(winpath "$path")" --month 2000-03 --png "$(winpath "${path%.log} 月間.png")" --scale 1.5
    [ "$(head -c 8 "${path%.log} 月間.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
      fail "$folder/$name: no PNG written"
    [ "$(od -An -tu1 -j16 -N8 "${path%.log} 月間.png" 2>/dev/null | tr -s ' ')" = " 0 0 1 251 0 0 0 168" ] ||
      fail "$folder/$name: the PNG is not 507 × 168"
  done
done

# A picture that cannot be written: status 1, the path named, nothing left behind.
run 1 "$report" "$(winpath "$dir/配布 テスト/課金.log")" --png "$(winpath "$dir/無い フォルダ/月間.png")"
iconv -f CP932 -t UTF-8 "$dir/err" | grep -qF "cannot write $(winpath "$dir/無い フォルダ/月間.png")" ||
  fail "no message for an unwritable picture: $(cat "$dir/err")"
[ -e "$dir/無い フォルダ" ] && fail "the unwritable picture left a folder"

# A missing file is named as it is, in the ANSI code page.
missing="$dir/配布 テスト/無い ファイル.log"
run 1 "$report" "$(winpath "$missing")"
iconv -f CP932 -t UTF-8 "$dir/err" >"$dir/err.utf8" || fail "the message is not cp932: $(cat "$dir/err")"
expect_in "$dir/err.utf8" "配布 テスト\無い ファイル.log"
grep -q '?' "$dir/err.utf8" && fail "the message has question marks: $(cat "$dir/err.utf8")"

[ "$failures" -eq 0 ] || exit 1
echo "report_command_wine: every name read"
