#!/usr/bin/env bash
# The Windows report command's output and messages in a Japanese command prompt (Wine, ANSI code
# page 932, a console of its own): a batch file run by cmd after `chcp 932` redirects, pipes
# through `more` and `find` and `type`s the report and its errors, which must all read as cp932
# there (Wine's findstr finds nothing in any input, so `find` stands for the searchers); after
# `chcp 65001` they are UTF-8 and a name outside cp932 is kept whole. An explicit --encoding still
# decides the output's bytes; JSON stays UTF-8.
# Arguments: scripts/wine-run, kovarine-report.exe, kovarine-sample.exe. With a fourth argument,
# the batch outputs are also copied into that folder.
set -u
wine_run=$1 report=$2 sample=$3 keep=${4:-}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
winpath() { echo "Z:${1//\//\\}"; }
# The file decoded from cp932 (empty when it does not decode).
cp932() { iconv -f CP932 -t UTF-8 "$1" 2>/dev/null; }
expect_has() { grep -qF -- "$2" <<<"$3" || fail "$1: no '$2' in: $3"; }

work="$dir/配布 テスト"
mkdir -p "$work"
cp "$report" "$work/kovarine-report.exe"
"$wine_run" "$sample" "$(winpath "$work/課金.log")" --from 2000-01-01 --to 2000-03-10 --seed 3 >/dev/null ||
  fail "the sample was not written"

# cmd reads a batch file in the console's code page: it is written in cp932, with CR LF, and the
# names outside cp932 come in through the environment.
iconv -f UTF-8 -t CP932 <<'BATCH' | sed 's/$/\r/' >"$dir/run.bat"
@echo off
cd /d "%KOVARINE_DIR%"
chcp 932 > nul
kovarine-report.exe 課金.log --month 2000-03 > out.txt 2> out-err.txt
kovarine-report.exe 課金.log --month 2000-03 --encoding utf-8 > utf8.txt
kovarine-report.exe 課金.log --month 2000-03 | more > more.txt
type out.txt > type.txt
kovarine-report.exe 課金.log --month 2000-03 | find "予想" > find.txt
kovarine-report.exe 課金.log --month 2000-03 --format csv > csv.txt
kovarine-report.exe 課金.log --month 2000-03 --format json > json.txt
kovarine-report.exe 課金.log --png 月間.png 2> png-err.txt
kovarine-report.exe 無い.log 2> missing.txt
kovarine-report.exe 無い.log --encoding utf-8 2> missing-utf8.txt
kovarine-report.exe 課金.log --month 2000-03 --encoding cp932 --format json 2> refused.txt
chcp 65001 > nul
kovarine-report.exe 課金.log --month 2000-03 > out-65001.txt
kovarine-report.exe "%KOVARINE_MISSING%" 2> missing-65001.txt
exit /b 0
BATCH
KOVARINE_DIR=$(winpath "$work") KOVARINE_MISSING="없는 파일 📈.log" KOVARINE_WINE_CONSOLE=1 \
  "$wine_run" cmd /c "$(winpath "$dir/run.bat")" >"$dir/console" 2>&1 || fail "cmd: $(cat "$dir/console")"
[ -z "$keep" ] || { mkdir -p "$keep" && cp "$work"/*.txt "$dir/run.bat" "$keep/"; }

utf8=$(cat "$work/utf8.txt")
expect_has "--encoding utf-8" ' 2000年 3月  月間積み上げｸﾞﾗﾌ' "$utf8"
expect_has "--encoding utf-8" ' 予想：' "$utf8"
# After chcp 932: what the console's readers read is the report itself.
[ "$(cp932 "$work/out.txt")" = "$utf8" ] || fail "out.txt does not read as the report in cp932: $(cat "$work/out.txt")"
cmp -s "$work/out.txt" "$work/utf8.txt" && fail "out.txt is UTF-8 after chcp 932"
[ -s "$work/out-err.txt" ] && fail "a report said: $(cp932 "$work/out-err.txt")"
cmp -s "$work/type.txt" "$work/out.txt" || fail "type out.txt gave other bytes"
expect_has "| more" ' 2000年 3月  月間積み上げｸﾞﾗﾌ' "$(cp932 "$work/more.txt")"
expect_has "| more" ' 予想：' "$(cp932 "$work/more.txt")"
found=$(cp932 "$work/find.txt")
expect_has "| find" ' 予想：' "$found"
[ "$(wc -l <<<"$found")" = 1 ] || fail "| find matched other lines: $found"
expect_has "csv" ',10時間コース,' "$(cp932 "$work/csv.txt")"
expect_has "json" '"plan":"10時間コース"' "$(cat "$work/json.txt")"
# The picture, to a Japanese name in the working folder, as a user types it.
[ "$(head -c 8 "$work/月間.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "--png 月間.png: no PNG written: $(cp932 "$work/png-err.txt")"
# Messages are for the console's readers whatever --encoding says.
expect_has "missing file" 'kovarine-report: 無い.log: ' "$(cp932 "$work/missing.txt")"
cmp -s "$work/missing.txt" "$work/missing-utf8.txt" || fail "--encoding changed the message's bytes"
expect_has "JSON with cp932" 'JSON is always UTF-8' "$(cp932 "$work/refused.txt")"
# After chcp 65001: UTF-8, and a name outside cp932 whole.
cmp -s "$work/out-65001.txt" "$work/utf8.txt" || fail "out-65001.txt is not the UTF-8 report: $(cat "$work/out-65001.txt")"
expect_has "chcp 65001" 'kovarine-report: 없는 파일 📈.log: ' "$(cat "$work/missing-65001.txt")"

[ "$failures" -eq 0 ] || exit 1
echo "report_console_wine: the batch outputs read in the console's code page"
