#!/usr/bin/env bash
# kovarine-report as a program: its exit statuses and output forms on a generated sample.
# Arguments: the report and sample programs, the project version.
set -u
report=$1 sample=$2 version=$3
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

opening="{\"formatVersion\":2,\"programVersion\":\"$version\","
check "month json" 0 "$report" "$dir/usage.log" --month 2000-02 --format json
expect_in "month json" "$dir/out" "$opening"'"view":"month","period":"2000-02","final":true,"records":[{"final":false,"date":"2000-02-01","plan":"10時間コース",'
expect_in "month json" "$dir/out" '"projectedMinutes":null,"dailyBudgetMinutes":null,"axisMaxMinutes":'
check "running month text" 0 "$report" "$dir/usage.log" --month 2000-03
expect_in "running month text" "$dir/out" ' 2000年 3月'
expect_in "running month text" "$dir/out" ' 予想：'
check "year json" 0 "$report" "$dir/usage.log" --year 2000 --format json --axis fixed --axis-mins 60000
expect_in "year json" "$dir/out" "$opening"'"view":"year","period":"2000","records":[{"final":true,"date":"2000-01-31",'
expect_in "year json" "$dir/out" '"axisMaxMinutes":60000}'
check "csv" 0 "$report" "$dir/usage.log" --month 2000-01 --format csv
expect_in "csv" "$dir/out" 'final,date,plan,calls,minutes,dailyBudgetMinutes'
check "no records" 0 "$report" "$dir/usage.log" --month 1990-01 --format json
expect_in "no records" "$dir/out" '"records":[],"usageMinutes":null,"projectedMinutes":null,"dailyBudgetMinutes":null,"axisMaxMinutes":null}'
[ -s "$dir/err" ] && { echo "FAIL no records: said $(cat "$dir/err")"; failures=$((failures + 1)); }

# One date rule: February's final totals carry the same row in the month, year and history forms.
for form in "--month 2000-02" "--year 2000" "--history"; do
  # shellcheck disable=SC2086
  check "final date $form" 0 "$report" "$dir/usage.log" $form --format csv
  grep -qE '(^|,)true,2000-02-29,10時間コース,[0-9]+,[0-9]+(,|$)' "$dir/out" ||
    { echo "FAIL final date $form:"; cat "$dir/out"; failures=$((failures + 1)); }
  # The history's rows open with kind and period; the views' end with the record's daily budget.
  if [ "$form" = "--history" ]; then grep -F 'true,2000-02-29' "$dir/out" | cut -d, -f3-7; else grep -F 'true,2000-02-29' "$dir/out" | cut -d, -f1-5; fi >>"$dir/february"
done
[ "$(sort -u "$dir/february" | wc -l)" -eq 1 ] || { echo "FAIL final date: rows differ"; cat "$dir/february"; failures=$((failures + 1)); }

# The shapes of every export, checked field by field (JSON) and row by row (CSV), on the sample
# and on a sample with a month without usage, a plan change and a running month.
"$sample" "$dir/long.log" --from 1999-11-05 --to 2001-06-20 --every 2 --seed 8 --no-usage 2000-07 \
  --plan 2000-10=20時間コース >/dev/null || exit 1
for file in usage.log long.log; do
  for form in "month-json --month 2000-02 --format json" "month-json --month 2001-06 --format json" \
              "month-json --month 1990-01 --format json" "year-json --year 2000 --format json" \
              "year-json --year 2001 --format json" "year-json --year 1980 --format json" \
              "history-json --history --format json" "view-csv --month 2000-07 --format csv" \
              "view-csv --year 2000 --format csv" "history-csv --history --format csv"; do
    kind=${form%% *}
    # shellcheck disable=SC2086
    check "shape $file $form" 0 "$report" "$dir/$file" ${form#* }
    python3 "$(dirname "$0")/export_shapes.py" "$kind" "$dir/out" "$version" ||
      { echo "FAIL shape $file $form"; failures=$((failures + 1)); }
  done
done

# A file that is no billing file: the no-data text, status 0 (the file was read), and a note.
printf 'root:x:0:0:root:/root:/bin/bash\n' >"$dir/passwd"
check "no blocks" 0 "$report" "$dir/passwd" --month 2000-01
expect_in "no blocks" "$dir/out" '表示情報はありません'
expect_in "no blocks" "$dir/err" "kovarine-report: $dir/passwd: no report blocks found"
check "no blocks history" 0 "$report" "$dir/passwd" --history --format json
expect_in "no blocks history" "$dir/err" 'no report blocks found'
: >"$dir/empty.log"
check "empty file" 0 "$report" "$dir/empty.log"
expect_in "empty file" "$dir/err" 'no report blocks found'

# A missing file or a folder: said on standard error, status 1, nothing printed.
check "missing file" 1 "$report" "$dir/absent.log" --format json
expect_in "missing file" "$dir/err" "kovarine-report: $dir/absent.log: no such file"
[ -s "$dir/out" ] && { echo "FAIL missing file: printed"; failures=$((failures + 1)); }
check "folder" 1 "$report" "$dir"
expect_in "folder" "$dir/err" "kovarine-report: $dir: is a directory"
check "missing file --png" 1 "$report" "$dir/absent.log" --png "$dir/absent.png"
expect_in "missing file --png" "$dir/err" "kovarine-report: $dir/absent.log: no such file"

# A path too short to name continuation files cannot be read.
printf 'x' >"$dir/ab"
check "unreadable" 1 bash -c "cd '$dir' && '$report' ab"
expect_in "unreadable" "$dir/err" 'kovarine-report: ab の読取に失敗しました'

# The text, CSV, JSON and history forms never load the GUI libraries.
for form in "--format text" "--format csv" "--format json" "--history"; do
  # shellcheck disable=SC2086
  LD_DEBUG=libs "$report" "$dir/usage.log" $form 2>"$dir/libs" >/dev/null
  grep -q 'calling init' "$dir/libs" || { echo "FAIL $form: no loader trace"; failures=$((failures + 1)); }
  if grep -qE 'calling init: .*lib(Qt6|GL|X11|xcb|fontconfig)' "$dir/libs"; then
    echo "FAIL $form loads $(grep -oE 'lib(Qt6|GL|X11|xcb|fontconfig)[^ ]*' "$dir/libs" | sort -u | tr '\n' ' ')"
    failures=$((failures + 1))
  fi
done

# Output that cannot be written is an error, not a success.
check "stdout full" 1 bash -c "'$report' '$dir/usage.log' --month 2000-01 >/dev/full"
expect_in "stdout full" "$dir/err" 'kovarine-report: cannot write the output'

# The conventions of a command-line tool.
check "--help" 0 "$report" --help
expect_in "--help" "$dir/out" 'usage: kovarine-report'
[ -s "$dir/err" ] && { echo "FAIL --help: said $(cat "$dir/err")"; failures=$((failures + 1)); }
check "-h" 0 "$report" -h
expect_in "-h" "$dir/out" 'usage: kovarine-report'
check "-h after a file" 0 "$report" "$dir/usage.log" -h
expect_in "-h after a file" "$dir/out" '--history'
check "--bogus --help" 0 "$report" --bogus --help
expect_in "--bogus --help" "$dir/out" 'usage: kovarine-report'
check "--version" 0 "$report" --version
expect_in "--version" "$dir/out" "kovarine-report $version"
check "--option=value" 0 "$report" "$dir/usage.log" --month=2000-02 --format=json
expect_in "--option=value" "$dir/out" '"period":"2000-02"'
# After "--" even "-h" is a file name (one too short to name continuation files, which the
# reader refuses), and so is "-x.log".
check "-- then -h as a file" 1 bash -c "cd '$dir' && '$report' --month 2000-02 -- -h"
expect_in "-- then -h as a file" "$dir/err" 'kovarine-report: -h: no such file'
cp "$dir/usage.log" "$dir/-x.log"
check "-- then a dash name" 0 bash -c "cd '$dir' && '$report' --month 2000-02 -- -x.log"
expect_in "-- then a dash name" "$dir/out" ' 2000年 2月'
check "a dash name is no file" 2 bash -c "cd '$dir' && '$report' --month 2000-02 -x"
expect_in "a dash name is no file" "$dir/err" 'kovarine-report: unknown option: -x'

# CSV for a Japanese spreadsheet: a byte-order mark, or cp932.
check "csv bom" 0 "$report" "$dir/usage.log" --month 2000-01 --format csv --encoding utf-8-bom
[ "$(head -c 3 "$dir/out" | od -An -tx1 | tr -d ' ')" = "efbbbf" ] || { echo "FAIL csv bom: no mark"; failures=$((failures + 1)); }
check "csv cp932" 0 "$report" "$dir/usage.log" --month 2000-01 --format csv --encoding=cp932
iconv -f CP932 -t UTF-8 "$dir/out" >"$dir/decoded" || { echo "FAIL csv cp932: not cp932"; failures=$((failures + 1)); }
expect_in "csv cp932" "$dir/decoded" ',10時間コース,'
check "json keeps utf-8" 2 "$report" "$dir/usage.log" --format json --encoding cp932

# The history: every month with the yearly totals, in the three forms.
check "history" 0 "$report" "$dir/usage.log" --history
expect_in "history" "$dir/out" ' 2000-02  2000-02-29  確定'
expect_in "history" "$dir/out" ' 2000-03  2000-03-10  途中'
expect_in "history" "$dir/out" ' 2000年  回数：'
check "history csv" 0 "$report" "$dir/usage.log" --history --format csv
expect_in "history csv" "$dir/out" 'kind,period,final,date,plan,calls,minutes,totalMinutes,averageMinutes'
expect_in "history csv" "$dir/out" 'year,2000,false,,,'
check "history json" 0 "$report" "$dir/usage.log" --history --format json
expect_in "history json" "$dir/out" "$opening"'"view":"history","years":[{"period":"1999",'
check "history with a period" 2 "$report" "$dir/usage.log" --history --year 2000

# --alert: whether March 2000 (3 h 49 min of 10 hours by the 10th, 11 h 50 min projected) has
# reached a share of its plan, by its exit status and one line; the statuses of every run stay.
"$sample" "$dir/teleho.log" --from 2000-01-01 --to 2000-03-10 --seed 3 --plan 2000-03=ﾃﾚﾎｰﾀﾞｲ >/dev/null || exit 1
alert_check() {  # alert_check NAME STATUS LINE ARGS...
  local name=$1 status=$2 line=$3; shift 3
  check "alert $name" "$status" "$report" "$@"
  [ "$(cat "$dir/out")" = "$line" ] || { echo "FAIL alert $name: printed '$(cat "$dir/out")'"; failures=$((failures + 1)); }
  [ -s "$dir/err" ] && { echo "FAIL alert $name: said $(cat "$dir/err")"; failures=$((failures + 1)); }
}
budget='　1日の目安：0時間 17分'
alert_check "not reached" 0 "2000年3月 現在：3時間 49分（10時間コースの38%）39%に達していません$budget" \
  "$dir/usage.log" --month 2000-03 --alert 39
alert_check "reached" 3 "2000年3月 現在：3時間 49分（10時間コースの38%）38%に達しました$budget" \
  "$dir/usage.log" --month 2000-03 --alert=38
alert_check "projection reached" 3 "2000年3月 予想：11時間 50分（10時間コースの118%）100%に達しました$budget" \
  "$dir/usage.log" --month 2000-03 --alert 100 --projection
alert_check "projection not reached" 0 "2000年3月 予想：11時間 50分（10時間コースの118%）119%に達していません$budget" \
  "$dir/usage.log" --month 2000-03 --projection --alert 119
# A final month's projection is its result (13 h 1 min, 130 %), and it has no budget.
alert_check "final month" 3 "2000年2月 結果：13時間 1分（10時間コースの130%）130%に達しました" \
  "$dir/usage.log" --month 2000-02 --alert 130 --projection
alert_check "no records" 4 "1990年1月 表示情報はありません" "$dir/usage.log" --month 1990-01 --alert 80
alert_check "no hours" 4 "2000年3月 制度「ﾃﾚﾎｰﾀﾞｲ」の時間がわかりません" "$dir/teleho.log" --month 2000-03 --alert 80
check "alert cp932" 3 "$report" "$dir/usage.log" --month 2000-03 --alert 10 --encoding cp932
iconv -f CP932 -t UTF-8 "$dir/out" >"$dir/decoded" && expect_in "alert cp932" "$dir/decoded" '10%に達しました'
check "alert missing file" 1 "$report" "$dir/absent.log" --alert 80
expect_in "alert missing file" "$dir/err" "kovarine-report: $dir/absent.log: no such file"
check "alert stdout full" 1 bash -c "'$report' '$dir/usage.log' --month 2000-03 --alert 10 >/dev/full"

for bad in "--year 99" "--month 2000-13" "--format xml" "--axis none" "--axis-mins ten" \
           "--axis-over maybe" "--frobnicate 1" "--year 2000 --month 2000-01" "--year" "--marks=1" \
           "--format=" "--encoding latin1" "$dir/usage.log" "--alert 0" "--alert 1001" "--alert 8x" \
           "--alert" "--projection" "--alert 80 --year 2000" "--alert 80 --history" "--alert 80 --format csv" \
           "--alert 80 --png $dir/a.png" "--projection=1 --alert 80"; do
  # shellcheck disable=SC2086
  check "bad options '$bad'" 2 "$report" "$dir/usage.log" $bad
  expect_in "bad options '$bad'" "$dir/err" 'usage: kovarine-report'
  head -n 1 "$dir/err" | grep -q '^kovarine-report: ' || { echo "FAIL bad options '$bad': no program name"; failures=$((failures + 1)); }
done
check "no file" 2 "$report"

[ "$failures" -eq 0 ] && echo "report command: all checks passed"
exit "$failures"
