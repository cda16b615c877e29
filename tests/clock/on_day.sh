#!/usr/bin/env bash
# Runs COMMAND with the project's programs living on DAY: their clock starts at noon of DAY
# (YYYY-MM-DD, local time) when each starts and runs on from there. libfaketime is preloaded for
# the programs alone (FAKETIME_ONLY_CMDS: the meter, the tools, every test program of the build
# folder, and Wine's loader, which runs every Windows program); the harness (bash, date, ctest,
# the X servers, window managers, xdotool) keeps the real clock. Monotonic clocks stay real, so
# that timers and waits run as ever. The cases learn the day from KOVARINE_TEST_TODAY
# (tests/desktop/lib.sh, desk_today).
#
#   tests/clock/on_day.sh DAY BUILD_DIR COMMAND...
set -euo pipefail
day=$1 build=$2
shift 2
date -d "$day" +%F >/dev/null || { echo "on_day: not a day: $day" >&2; exit 2; }
library=""
for candidate in /usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 /usr/lib/faketime/libfaketime.so.1 \
  /usr/lib/*/faketime/libfaketime.so.1; do
  [ -e "$candidate" ] && { library=$candidate; break; }
done
[ -n "$library" ] || { echo "on_day: libfaketime is not installed (scripts/setup installs it)" >&2; exit 2; }

programs=(kovarine kovarine-report kovarine-sample kovarine-render-resources wine64 wine64-preloader)
while IFS= read -r program; do
  programs+=("$program")
done < <(find "$build" -type f -perm -u+x \( -name '*_tests' -o -name '*_tests.exe' -o -name 'kovarine-*' \) \
  -printf '%f\n' | sort -u)

export LD_PRELOAD=$library${LD_PRELOAD:+:$LD_PRELOAD}
# A time without blanks, so that the variables pass through env -i's words unquoted.
export FAKETIME_FMT=%Y-%m-%dT%T
export FAKETIME="@${day}T12:00:00"
FAKETIME_ONLY_CMDS=$(IFS=,; echo "${programs[*]}")
export FAKETIME_ONLY_CMDS
export FAKETIME_DONT_FAKE_MONOTONIC=1
export KOVARINE_TEST_TODAY=$day
exec "$@"
