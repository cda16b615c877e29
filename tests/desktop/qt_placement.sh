#!/usr/bin/env bash
# qt_placement.sh openbox|none|scale2: the Qt program keeps its place and size. Five start and
# close rounds without touching the window give byte-identical settings files; the first start
# (no file) puts the default outer frame, 346 × 139, centred on the screen; a start from a file
# puts the outer frame exactly where the file says; the window says in _NET_WM_STATE that it has
# no task-bar button and stays above; the client is the outer size less the window manager's
# frame, the same at every scale. With openbox (frame extents from the window manager), with no
# window manager (no frame), and with openbox at QT_SCALE_FACTOR=2 (window coordinates are half
# the screen's pixels).
source "$(dirname "$0")/lib.sh"
mode=${1:?openbox, none or scale2}
desk_init "qt_placement_$mode"
desk_qt_env
desk_start_x 1024x768
[ "$mode" != none ] && desk_start_wm
scale=1
if [ "$mode" = scale2 ]; then
  export QT_SCALE_FACTOR=2
  scale=2
fi
"$KOVARINE_SAMPLE" "$DESK_TMP/usage.log" --years 2 >/dev/null
ini="$DESK_TMP/Kovarine.ini"
shots=$(desk_shots)

# Starts the meter, waits until it is framed and shown, and sets $wid.
start_meter() {
  local wait=framed
  [ "$mode" = none ] && wait=mapped
  desk_start_meter --try --wait "$wait" --no-focus "$DESK_TMP/usage.log" "$ini" || return 1
  wid=$DESK_MAIN
}

# The placement in the program's window coordinates (screen pixels ÷ scale): the frame's outer
# corner, and the client's size with the window manager's frame counted at the program's scale
# (openbox draws its 1, 1, 20, 5 pixels at any QT_SCALE_FACTOR; the program counts them as that
# many window units, so that the client of a saved size is the same at every scale).
outer_in_window_units() {
  local x y w h l r t b
  read -r x y w h < <(desk_client_geometry "$1")
  read -r l r t b < <(desk_frame_extents "$1")
  echo "$(((x - l) / scale)) $(((y - t) / scale)) $((w / scale + l + r)) $((h / scale + t + b))"
}

# The client area in window units.
client_in_window_units() {
  local x y w h
  read -r x y w h < <(desk_client_geometry "$1")
  echo "$((w / scale)) $((h / scale))"
}

# The window as the settings file says it stands: "Left Top Width Height".
saved_placement() { desk_saved "$ini"; }

# Waits until the window stands where expected (the window manager configures it after mapping).
outer_is() { [ "$(outer_in_window_units "$1")" = "$2" ]; }
wait_outer() { desk_wait_for 5 outer_is "$1" "$2"; }

close_meter() { desk_close "$wid" "$DESK_PID" "round $1" 1; }

# Round 1 from the defaults: the outer frame centred on the screen of 1024 × 768 window units
# ÷ scale.
screen_w=$((1024 / scale)) screen_h=$((768 / scale))
default_left=$(awk -v s="$screen_w" 'BEGIN { v = (s - 346) / 2; r = int(v); if (v - r == 0.5 && r % 2 == 0) v = r; else v = int(v + 0.5); print v }')
default_top=$(awk -v s="$screen_h" 'BEGIN { v = (s - 139) / 2; r = int(v); if (v - r == 0.5 && r % 2 == 0) v = r; else v = int(v + 0.5); print v }')
start_meter || desk_fail "round 1: no window"
wait_outer "$wid" "$default_left $default_top 346 139"
desk_expect_eq "round 1: outer frame from the defaults" "$default_left $default_top 346 139" "$(outer_in_window_units "$wid")"
# The client is the outer size less openbox's frame at any scale, none without a window manager.
if [ "$mode" = none ]; then design_client="346 139"; else design_client="344 114"; fi
desk_expect_eq "round 1: client area in window units" "$design_client" "$(client_in_window_units "$wid")"
desk_screenshot "$shots/qt-placement-$mode.png"
# No task-bar button and above other windows, said to the window manager in _NET_WM_STATE (with
# no window manager the property is what the program set before mapping).
desk_check "round 1: _NET_WM_STATE_SKIP_TASKBAR" desk_has_state "$wid" _NET_WM_STATE_SKIP_TASKBAR
desk_check "round 1: _NET_WM_STATE_ABOVE" desk_has_state "$wid" _NET_WM_STATE_ABOVE
close_meter 1
desk_expect_eq "round 1: saved placement" "$default_left $default_top 346 139" "$(saved_placement)"
cp "$ini" "$DESK_TMP/round-1.ini"

for round in 2 3 4 5; do
  start_meter || { desk_fail "round $round: no window"; continue; }
  wait_outer "$wid" "$default_left $default_top 346 139"
  desk_expect_eq "round $round: outer frame as saved" "$default_left $default_top 346 139" "$(outer_in_window_units "$wid")"
  close_meter "$round"
  desk_check "round $round: settings bytes as after round 1" cmp -s "$DESK_TMP/round-1.ini" "$ini"
done

# A placement of the user's own, written by hand (inside the screen at every scale: 512 × 384
# window units at QT_SCALE_FACTOR=2): the outer frame goes exactly there, and closing
# writes it back unchanged.
desk_write_settings "$ini" 0 60 64 402 180
cp "$ini" "$DESK_TMP/own.ini"
start_meter || desk_fail "own placement: no window"
wait_outer "$wid" "60 64 402 180"
desk_expect_eq "own placement: outer frame" "60 64 402 180" "$(outer_in_window_units "$wid")"
close_meter own
desk_check "own placement: settings bytes unchanged" cmp -s "$DESK_TMP/own.ini" "$ini"
desk_finish
