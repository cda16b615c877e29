#!/usr/bin/env bash
# qt_mutter.sh: the Qt program in GNOME's compositor (mutter, headless, with Xwayland). It runs on
# the X server and says so; mutter frames its windows and tells the extents: five start and close
# rounds from a file of the user's own leave it byte-identical, and a move by the window manager
# is saved and comes back. (Where mutter puts the frame is mutter's: its client sits a couple of
# pixels below the place asked for, so the place itself is judged under openbox and twm.)
source "$(dirname "$0")/lib.sh"
desk_init qt_mutter
desk_qt_env
desk_start_mutter 1024x768 || { desk_fail "no mutter"; desk_finish; }
shots=$(desk_shots)
"$KOVARINE_SAMPLE" "$DESK_TMP/usage.log" --years 2 >/dev/null
ini="$DESK_TMP/Kovarine.ini"
desk_write_settings "$ini" 0 200 100 346 139
cp "$ini" "$DESK_TMP/own.ini"
# QT_QPA_PLATFORM unset: the program chooses.
unset QT_QPA_PLATFORM

saved() { desk_saved "$ini"; }
start_meter() {
  desk_start_meter --try --no-focus --env WAYLAND_DISPLAY="$DESK_MUTTER_WAYLAND" "$DESK_TMP/usage.log" "$ini" || return 1
  wid=$DESK_MAIN
}
close_meter() {
  xdotool windowactivate --sync "$wid" 2>/dev/null
  xdotool windowfocus --sync "$wid" 2>/dev/null
  xdotool key Escape
  desk_wait_exit "$DESK_PID" 2
  desk_expect_eq "$1: exit status" 0 "$DESK_STATUS"
}
# Where the frame's corner is: the client's top left less mutter's frame extents.
frame_corner() { desk_outer_geometry "$1" | cut -d' ' -f1-2; }

for round in 1 2 3 4 5; do
  start_meter || { desk_fail "round $round: no window"; continue; }
  if [ "$round" = 1 ]; then
    desk_expect_eq "the note, once" 1 "$(grep -c '^kovarine: Wayland session: running on its X server (xcb)' "$DESK_TMP/program-$DESK_PROGRAMS.log")"
    desk_log "client $(desk_client_geometry "$wid"), extents $(desk_frame_extents "$wid")"
    # Xwayland has no root window picture: the client alone.
    desk_screenshot "$shots/qt-mutter.png" "$wid"
  fi
  close_meter "round $round"
  desk_check "round $round: settings bytes as the file was" cmp -s "$DESK_TMP/own.ini" "$ini"
done

start_meter || desk_fail "move: no window"
before=$(frame_corner "$wid")
desk_wm_move "$wid" 400 300 -1 -1
corner_moved() { [ "$(frame_corner "$wid")" != "$before" ]; }
desk_check "moved by the window manager" desk_wait_for 5 corner_moved
desk_wait_settled "$wid" >/dev/null
close_meter "move"
read -r left top _ _ <<<"$(saved)"
desk_check "the move saved ($left $top, was 200 100)" test "$left $top" != "200 100"
cp "$ini" "$DESK_TMP/moved.ini"
start_meter || desk_fail "after the move: no window"
close_meter "after the move"
desk_check "after the move: the moved place kept" cmp -s "$DESK_TMP/moved.ini" "$ini"
desk_finish
