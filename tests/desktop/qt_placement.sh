#!/usr/bin/env bash
# qt_placement.sh openbox|none|scale2: the Qt program keeps its place and size. Five start and
# close rounds without touching the window give byte-identical settings files; the first start
# (no file) puts the default outer frame, 346 × 139, centred on the screen; a start from a file
# puts the outer frame exactly where the file says; the window says in _NET_WM_STATE that it has
# no task-bar button and stays above. With openbox (frame extents from the window
# manager), with no window manager (no frame), and with openbox at QT_SCALE_FACTOR=2 (window
# coordinates are half the screen's pixels).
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

# Starts the meter, waits until it is framed and shown, and sets $wid.
start_meter() {
  desk_start "$KOVARINE_PROGRAM" "$DESK_TMP/usage.log" "$ini"
  wid=$(desk_wait_window "$DESK_PID") || return 1
  desk_wait_mapped "$wid"
  [ "$mode" = none ] || desk_wait_framed "$wid"
}

# The outer frame in the program's window coordinates (screen pixels ÷ scale). At a scale of 2
# openbox's frame (1, 1, 20, 5 pixels) is a fractional number of window units, which Qt rounds
# side by side: a size within one window unit counts as the expected one there.
outer_in_window_units() {
  local x y w h ex ey ew eh
  read -r x y w h < <(desk_outer_geometry "$1")
  read -r ex ey ew eh <<<"${2:-0 0 0 0}"
  if [ "$scale" -gt 1 ]; then
    [ $((w - ew * scale)) -ge "-$scale" ] && [ $((w - ew * scale)) -le "$scale" ] && w=$((ew * scale))
    [ $((h - eh * scale)) -ge "-$scale" ] && [ $((h - eh * scale)) -le "$scale" ] && h=$((eh * scale))
  fi
  echo "$((x / scale)) $((y / scale)) $((w / scale)) $((h / scale))"
}

# The window as the settings file says it stands: "Left Top Width Height".
saved_placement() {
  local key
  for key in Left Top Width Height; do
    sed -n "s/^$key=\([-0-9]*\)\r$/\1/p" "$ini"
  done | paste -sd' '
}

# Waits until the window stands where expected (the window manager configures it after mapping).
wait_outer() { desk_wait_for 5 test "$(outer_in_window_units "$1" "$2")" = "$2"; }

close_meter() {
  desk_key "$wid" Escape
  desk_wait_exit "$DESK_PID" 1
  desk_expect_eq "round $1: exit status" 0 "$DESK_STATUS"
}

# Round 1 from the defaults: the outer frame centred on the screen of 1024 × 768 window units
# ÷ scale.
screen_w=$((1024 / scale)) screen_h=$((768 / scale))
default_left=$(awk -v s="$screen_w" 'BEGIN { v = (s - 346) / 2; r = int(v); if (v - r == 0.5 && r % 2 == 0) v = r; else v = int(v + 0.5); print v }')
default_top=$(awk -v s="$screen_h" 'BEGIN { v = (s - 139) / 2; r = int(v); if (v - r == 0.5 && r % 2 == 0) v = r; else v = int(v + 0.5); print v }')
start_meter || desk_fail "round 1: no window"
wait_outer "$wid" "$default_left $default_top 346 139"
desk_expect_eq "round 1: outer frame from the defaults" "$default_left $default_top 346 139" "$(outer_in_window_units "$wid" "$default_left $default_top 346 139")"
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
  desk_expect_eq "round $round: outer frame as saved" "$default_left $default_top 346 139" "$(outer_in_window_units "$wid" "$default_left $default_top 346 139")"
  close_meter "$round"
  desk_check "round $round: settings bytes as after round 1" cmp -s "$DESK_TMP/round-1.ini" "$ini"
done

# A placement of the user's own, written by hand: the outer frame goes exactly there, and closing
# writes it back unchanged.
printf '[Settings]\r\nState=0\r\nLeft=120\r\nTop=64\r\nWidth=402\r\nHeight=180\r\nPosMode=0\r\nAxisMode=0\r\nAxisMins=180\r\nAxisOver=True\r\nViewMode=1\r\nGrafType=0\r\n' >"$ini"
cp "$ini" "$DESK_TMP/own.ini"
start_meter || desk_fail "own placement: no window"
wait_outer "$wid" "120 64 402 180"
desk_expect_eq "own placement: outer frame" "120 64 402 180" "$(outer_in_window_units "$wid" "120 64 402 180")"
close_meter own
desk_check "own placement: settings bytes unchanged" cmp -s "$DESK_TMP/own.ini" "$ini"
desk_finish
