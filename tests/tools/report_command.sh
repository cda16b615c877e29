#!/usr/bin/env bash
# kovarine-report as a program: its exit statuses and output forms on a generated sample.
# Arguments: the report and sample programs.
set -u
report=$1 sample=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
check() {  # check NAME EXPECTED_STATUS COMMAND...
  local name=$1 expected=$2; shift 2
  "$@" >"$dir/out" 2>"$dir/err"
  local status=$?
  if [ "$status" -ne "$expected" ]; then
    echo "FAIL $name: status $status, expected $expected"; cat "$dir/err"; failures=$((failures + 1))
  fi
}
expect_in() {  # expect_in NAME FILE TEXT
  if ! grep -qF -- "$3" "$2"; then echo "FAIL $1: no '$3' in"; cat "$2"; failures=$((failures + 1)); fi
}

"$sample" "$dir/usage.log" --from 2000-01-01 --to 2000-03-10 --seed 3 >/dev/null || exit 1

check "month json" 0 "$report" "$dir/usage.log" --month 2000-02 --format json
expect_in "month json" "$dir/out" '{"view":"month","period":"2000-02","resultFlg":true,"records":[{"final":false,"date":"2000-02-01","plan":"10時間コース",'
expect_in "month json" "$dir/out" '"projection":null,"axisMax":'
check "running month text" 0 "$report" "$dir/usage.log" --month 2000-03
expect_in "running month text" "$dir/out" ' 2000年 3月'
expect_in "running month text" "$dir/out" ' 予想：'
check "year json" 0 "$report" "$dir/usage.log" --year 2000 --format json --axis fixed --axis-mins 60000
expect_in "year json" "$dir/out" '{"view":"year","period":"2000","records":[{"final":true,"date":"2000-01-01",'
expect_in "year json" "$dir/out" '"axisMax":60000}'
check "csv" 0 "$report" "$dir/usage.log" --month 2000-01 --format csv
expect_in "csv" "$dir/out" 'final,date,plan,calls,minutes'
check "missing file" 0 "$report" "$dir/absent.log" --format json
expect_in "missing file" "$dir/out" '"records":[],"usage":null,"projection":null,"axisMax":null}'

# A path too short to name continuation files cannot be read.
printf 'x' >"$dir/ab"
check "unreadable" 1 bash -c "cd '$dir' && '$report' ab"
expect_in "unreadable" "$dir/err" 'ab の読取に失敗しました'

for bad in "--year 99" "--month 2000-13" "--format xml" "--axis none" "--axis-mins ten" \
           "--axis-over maybe" "--frobnicate 1" "--year 2000 --month 2000-01" "--year"; do
  # shellcheck disable=SC2086
  check "bad options '$bad'" 2 "$report" "$dir/usage.log" $bad
  expect_in "bad options '$bad'" "$dir/err" 'usage: kovarine-report'
done
check "no file" 2 "$report"

[ "$failures" -eq 0 ] && echo "report command: all checks passed"
exit "$failures"
