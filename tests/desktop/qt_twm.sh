#!/usr/bin/env bash
# qt_twm.sh: the Qt program under twm, a window manager that tells no frame extents (and no EWMH
# at all): placed as with no window manager, its client where the file puts the frame. Five start
# and close rounds give byte-identical settings; a drag of twm's title bar moves the window, the
# move is saved and the next start opens there.
source "$(dirname "$0")/lib.sh"
desk_init qt_twm
desk_qt_env
desk_start_x 1024x768
desk_start_twm || desk_fail "no twm"
shots=$(desk_shots)
"$KOVARINE_SAMPLE" "$DESK_TMP/usage.log" --years 2 >/dev/null
ini="$DESK_TMP/Kovarine.ini"
desk_write_settings "$ini" 0 200 100 346 139
cp "$ini" "$DESK_TMP/own.ini"

saved() { desk_saved "$ini"; }
start_meter() {
  desk_start_meter --try --wait mapped --no-focus "$DESK_TMP/usage.log" "$ini" || return 1
  wid=$DESK_MAIN
}
client_is() { test "$(desk_client_geometry "$1")" = "$2"; }
close_meter() { desk_close "$wid" "$DESK_PID" "$1" 1; }

for round in 1 2 3 4 5; do
  start_meter || { desk_fail "round $round: no window"; continue; }
  desk_check "round $round: the client where the file puts the window" desk_wait_for 5 client_is "$wid" "200 100 346 139"
  [ "$round" = 1 ] && desk_screenshot "$shots/qt-twm.png"
  close_meter "round $round"
  desk_check "round $round: settings bytes as the file was" cmp -s "$DESK_TMP/own.ini" "$ini"
done

# twm's title bar lies above the client: dragged from there, the window follows the pointer.
start_meter || desk_fail "drag: no window"
desk_pointer_to 300 85
xdotool mousedown 1
desk_pointer_to 350 185
desk_pointer_to 400 285
xdotool mouseup 1
desk_check "drag: moved by 100, 200" desk_wait_for 5 client_is "$wid" "300 300 346 139"
close_meter "drag"
desk_expect_eq "drag: the move saved" "300 300 346 139" "$(saved)"
start_meter || desk_fail "after the drag: no window"
desk_check "after the drag: opens where it was dragged" desk_wait_for 5 client_is "$wid" "300 300 346 139"
close_meter "after the drag"
desk_finish
