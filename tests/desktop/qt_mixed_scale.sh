#!/usr/bin/env bash
# qt_mixed_scale.sh: the Qt program on two monitors of different scales (QT_SCREEN_SCALE_FACTORS
# "1;2": L 1024 × 768 primary at 0, 0 at scale 1, R 1280 × 1024 at 1024, 0 at scale 2) under
# openbox. The settings keep one size in the program's units: a place on R gives the same bytes
# through five start and close rounds, and a client twice the screen pixels of one on L; a window
# moved by the window manager from L to R, and back, keeps its size in the file (it takes twice
# the screen pixels on R), reopens where it was closed, in the screen pixels it had, and the
# rounds after each move give the same bytes.
source "$(dirname "$0")/lib.sh"
desk_init qt_mixed_scale
desk_qt_env
desk_start_x 2304x1024
desk_set_monitors '1024x768+0+0*' 1280x1024+1024+0 || desk_fail "no RandR monitors"
desk_start_wm
export QT_SCREEN_SCALE_FACTORS="1;2"
shots=$(desk_shots)
"$KOVARINE_SAMPLE" "$DESK_TMP/usage.log" --years 2 >/dev/null
ini="$DESK_TMP/Kovarine.ini"

saved_size() { desk_saved "$ini" Width Height; }
start_meter() {
  desk_start_meter --try --no-focus "$DESK_TMP/usage.log" "$ini" || return 1
  wid=$DESK_MAIN
}
close_meter() { desk_close "$wid" "$DESK_PID" "$1" 2; }
client_width() { desk_client_geometry "$1" | cut -d' ' -f3; }
client_size() { desk_client_geometry "$1" | cut -d' ' -f3,4; }
twice() { echo "$(($1 * 2)) $(($2 * 2))"; }
# The window's frame and client in screen pixels once they stand still.
screen_place() { desk_wait_settled "$1" >/dev/null && echo "frame $(desk_outer_geometry "$1"), client $(desk_client_geometry "$1")"; }
# Closes the meter ($1 names the step), starts it again and checks that it comes back where it was.
reopen_in_place() {
  local closed
  closed=$(screen_place "$wid")
  close_meter "$1"
  start_meter || { desk_fail "$1: no window at the next start"; return; }
  desk_expect_eq "$1: the next start shows it where it was closed" "$closed" "$(screen_place "$wid")"
  close_meter "$1: the next start"
}
# Five start and close rounds give the bytes the file has now ($1 names them).
rounds_keep_bytes() {
  local round
  cp "$ini" "$DESK_TMP/before-rounds.ini"
  for round in 1 2 3 4 5; do
    start_meter || { desk_fail "$1 round $round: no window"; continue; }
    close_meter "$1 round $round"
    desk_log "$1 round $round: saved $(desk_saved "$ini")"
    desk_check "$1 round $round: settings bytes unchanged" cmp -s "$DESK_TMP/before-rounds.ini" "$ini"
  done
  desk_log "$1: five rounds: $(tr -d '\r' <"$ini" | paste -sd' ')"
}

# A place on R from the file.
desk_write_settings "$ini" 0 1100 100 346 139
start_meter || desk_fail "on R: no window"
on_r_from_file=$(client_size "$wid")
close_meter "on R: first round"
rounds_keep_bytes "on R"
desk_expect_eq "on R: the size in the program's units" "346 139" "$(saved_size)"

# From the defaults on L, moved onto R by the window manager, then back.
rm -f "$ini"
start_meter || desk_fail "on L: no window"
on_l=$(client_width "$wid")
desk_expect_eq "a place on R from the file: the client twice the screen pixels of one on L" \
  "$(twice $(client_size "$wid"))" "$on_r_from_file"
desk_wm_move "$wid" 1300 100 -1 -1
desk_check "moved onto R: twice the screen pixels" desk_wait_for 5 eval '[ "$(client_width "$wid")" = $((2 * on_l)) ]'
desk_screenshot "$shots/qt-mixed-scale-on-r.png"
reopen_in_place "moved onto R"
desk_expect_eq "moved onto R: the size kept" "346 139" "$(saved_size)"
rounds_keep_bytes "after the move onto R"
start_meter || desk_fail "back: no window"
desk_wm_move "$wid" 200 100 -1 -1
desk_check "moved back onto L: its screen pixels again" desk_wait_for 5 eval '[ "$(client_width "$wid")" = "$on_l" ]'
reopen_in_place "moved back onto L"
desk_expect_eq "moved back onto L: the size kept" "346 139" "$(saved_size)"
rounds_keep_bytes "after the move back"
desk_finish
