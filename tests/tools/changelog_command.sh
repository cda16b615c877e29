#!/usr/bin/env bash
# The Debian change log made from a CHANGELOG.md (packaging/debian_changelog.cmake): entries,
# weekdays, wrapping, Markdown removed, and a refusal when the file does not open with the
# project's version. Arguments: the source folder, the project's version and release date.
set -u
source_dir=$1 version=$2 day=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
make_log() {  # make_log VERSION DATE: CHANGELOG.md of $dir to $dir/changelog
  cmake -DIN="$dir/CHANGELOG.md" -DOUT="$dir/changelog" -DVERSION="$1" -DDATE="$2" \
        "-DCONTACT=Kovarine Project <kovarine@example.org>" -P "$source_dir/packaging/debian_changelog.cmake" \
        >"$dir/out" 2>&1
}

cat >"$dir/CHANGELOG.md" <<'MD'
# Changes

Text before the first version is not part of any entry.

## 2.0.0 (2028-02-29)

- A long item that goes on over more than one line of the Markdown file and has `code` in it;
  and a semicolon, which must survive the list handling of the script that makes the log.
- Short.

## 1.9.1 (2000-01-01)

- The first.
MD
make_log 2.0.0 2028-02-29 || fail "making the log: $(cat "$dir/out")"
dpkg-parsechangelog -l "$dir/changelog" --all --format rfc822 >"$dir/parsed" 2>"$dir/err" ||
  fail "dpkg-parsechangelog: $(cat "$dir/err")"
sed -n 's/^Version: //p' "$dir/parsed" >"$dir/versions"
sed -n 's/^Date: //p' "$dir/parsed" >"$dir/dates"
[ "$(tr '\n' ' ' <"$dir/versions")" = "2.0.0 1.9.1 " ] || fail "versions: $(cat "$dir/versions")"
# 29 February 2028 is a Tuesday, 1 January 2000 a Saturday.
[ "$(tr '\n' '|' <"$dir/dates")" = "Tue, 29 Feb 2028 12:00:00 +0000|Sat, 01 Jan 2000 12:00:00 +0000|" ] ||
  fail "dates: $(cat "$dir/dates")"
grep -q '`' "$dir/changelog" && fail "backticks left"
grep -qF 'in it; and a semicolon' "$dir/changelog" || fail "the semicolon or the joined line is lost: $(cat "$dir/changelog")"
awk 'length > 80 { bad = 1 } END { exit bad }' "$dir/changelog" || fail "a line longer than 80 columns"
[ "$(grep -c '^  \* ' "$dir/changelog")" -eq 3 ] || fail "not three items: $(cat "$dir/changelog")"
grep -q 'Text before' "$dir/changelog" && fail "text before the first version taken in"

# A log whose first version is not the project's is refused, naming both.
make_log 2.0.1 2028-03-01 && fail "a CHANGELOG.md without the project's version accepted"
tr -s ' \n' ' ' <"$dir/out" | grep -qF 'CHANGELOG.md opens with 2.0.0 of 2028-02-29, but the project is 2.0.1 of 2028-03-01' ||
  fail "refusal without its reason: $(cat "$dir/out")"

# The project's own CHANGELOG.md makes a log dpkg reads.
cp "$source_dir/CHANGELOG.md" "$dir/CHANGELOG.md"
make_log "$version" "$day" || fail "the project's CHANGELOG.md: $(cat "$dir/out")"
[ "$(dpkg-parsechangelog -l "$dir/changelog" -S Version)" = "$version" ] || fail "the project's log is not of $version"

[ "$failures" -eq 0 ] && echo "changelog: all checks passed"
exit "$failures"
