#!/usr/bin/env bash
# kovarine-sample as a command-line tool: help and version on standard output with status 0,
# errors on standard error after the program's name with status 2, "--" before the output path.
# Arguments: the sample program and the project version.
set -u
sample=$1 version=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
check() {  # check NAME EXPECTED_STATUS COMMAND...
  local name=$1 expected=$2; shift 2
  "$@" >"$dir/out" 2>"$dir/err"
  local status=$?
  [ "$status" -eq "$expected" ] || { fail "$name: status $status, expected $expected"; cat "$dir/err"; }
}

for help in --help -h; do
  check "$help" 0 "$sample" "$help"
  grep -q '^usage: kovarine-sample' "$dir/out" || fail "$help: no usage on standard output"
  [ -s "$dir/err" ] && fail "$help: said $(cat "$dir/err")"
done
check "--bogus --help" 0 "$sample" --bogus --help
grep -q '^usage: kovarine-sample' "$dir/out" || fail "--bogus --help: no usage on standard output"
check "--version" 0 "$sample" --version
[ "$(cat "$dir/out")" = "kovarine-sample $version" ] || fail "--version: $(cat "$dir/out")"

check "-h is no file" 0 bash -c "cd '$dir' && '$sample' -h"
[ -e "$dir/-h" ] && fail "-h is no file: wrote a file named -h"
check "-- before a dash name" 0 bash -c "cd '$dir' && '$sample' --to=2000-03-10 --years=0 -- -h"
[ -s "$dir/-h" ] || fail "-- before a dash name: no file -h"

for bad in "--bogus" "--seed=x" "a.log b.log" "--every"; do
  # shellcheck disable=SC2086
  check "bad '$bad'" 2 "$sample" $bad
  head -n 1 "$dir/err" | grep -q '^kovarine-sample: ' || fail "bad '$bad': no program name in $(head -n 1 "$dir/err")"
  grep -q '^usage: kovarine-sample' "$dir/err" || fail "bad '$bad': no usage"
  [ -s "$dir/out" ] && fail "bad '$bad': printed $(cat "$dir/out")"
done
check "unwritable" 1 "$sample" "$dir/missing-folder/usage.log"
head -n 1 "$dir/err" | grep -q '^kovarine-sample: ' || fail "unwritable: no program name"

[ "$failures" -eq 0 ] && echo "sample command: all checks passed"
exit "$failures"
