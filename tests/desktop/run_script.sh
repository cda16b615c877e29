#!/usr/bin/env bash
# scripts/run as a user runs it, on the build the suite belongs to (KOVARINE_RUN_BUILD, which
# the suite sets): with a DISPLAY that no server answers it
# writes the PNGs of the views and ends with status 0; on a live display (openbox) it starts the
# meter on a fresh sample and returns, with status 0, within a second of Esc, the settings written
# to the user's configuration folder.
source "$(dirname "$0")/lib.sh"
desk_init run_script
desk_qt_env
export XDG_CONFIG_HOME="$HOME/.config"
png="$KOVARINE_RUN_BUILD/png"

# A display number that no server holds.
dead=""
for n in $(seq 700 799); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then dead=":$n"; break; fi
done
rm -f "$png"/*.png
status=0
DISPLAY=$dead "$DESK_ROOT/scripts/run" >"$DESK_TMP/dead.log" 2>&1 || status=$?
desk_expect_eq "dead display: exit status" 0 "$status"
desk_check "dead display: says so" grep -q 'No display answers' "$DESK_TMP/dead.log"
for view in month-flat month-3d-marks year-flat year-3d; do
  desk_check "dead display: $view.png written" test -s "$png/$view.png"
done
[ "$status" = 0 ] || cat "$DESK_TMP/dead.log" >&2

desk_start_x
desk_start_wm
# The build is checked first: give it time.
if ! desk_start_meter --try --within 60 --program "$DESK_ROOT/scripts/run"; then
  desk_fail "live display: no meter window"
  cat "$DESK_TMP"/program-*.log >&2
  desk_finish
fi
pid=$DESK_PID
wid=$DESK_MAIN
desk_key "$wid" Escape
desk_wait_exit "$pid" 1
desk_expect_eq "live display: scripts/run returns with the meter's status" 0 "$DESK_STATUS"
desk_check "live display: settings written" test -s "$XDG_CONFIG_HOME/kovarine/Kovarine.ini"
desk_finish
