#!/usr/bin/env bash
# qt_sway.sh: the Qt program in a Wayland session (sway, headless, with Xwayland). With Xwayland
# there (DISPLAY set) it runs on the X server, says so once on standard error, needs no frame
# extents (sway's Xwayland never sets them): five start and close rounds give byte-identical
# settings, and a move by the compositor is saved. Without an X server it runs on Wayland itself,
# says so, and saves neither place nor size, which it cannot learn: five rounds leave a file of
# the user's own as it was.
source "$(dirname "$0")/lib.sh"
desk_init qt_sway
desk_start_sway 1024x768 || { desk_fail "no sway"; desk_finish; }
dir=$DESK_SWAY_DIR
# The session's user may not reach the build tree (a checkout in root's home): a copy then.
program=$KOVARINE_PROGRAM
if ! desk_as_user test -x "$program"; then
  cp "$program" "$dir/kovarine"
  desk_give "$dir/kovarine"
  program=$dir/kovarine
fi
"$KOVARINE_SAMPLE" "$dir/usage.log" --years 2 >/dev/null
desk_give "$dir/usage.log"
ini="$dir/Kovarine.ini"
export DISPLAY=$DESK_SWAY_X
shots=$(desk_shots)
# A screenshot of the compositor's output (grim, as the session's user).
sway_shot() {
  desk_as_user WAYLAND_DISPLAY="$DESK_SWAY_WAYLAND" grim "$dir/shot.png" && cp "$dir/shot.png" "$1"
}

saved() { desk_saved "$ini"; }
notes() { grep -c "^kovarine: Wayland session: running on $1" "$DESK_TMP/program-$DESK_PROGRAMS.log"; }
# Whether the compositor gives the keyboard focus to the window of process $1: a key sent before
# that goes elsewhere, more so on a loaded machine.
focused() {
  swaymsg -t get_tree | python3 -c '
import json, sys
def nodes(n):
    yield n
    for child in n.get("nodes", []) + n.get("floating_nodes", []):
        yield from nodes(child)
sys.exit(0 if any(n.get("pid") == int(sys.argv[1]) and n.get("focused") for n in nodes(json.load(sys.stdin))) else 1)
' "$1"
}

# On Xwayland.
start_x() {
  desk_start_meter --try --wait mapped --no-focus --as-user --program "$program" \
    --env WAYLAND_DISPLAY="$DESK_SWAY_WAYLAND" --env DISPLAY="$DESK_SWAY_X" "$dir/usage.log" "$ini" || return 1
  wid=$DESK_MAIN
}
close_x() {
  xdotool windowfocus --sync "$wid" 2>/dev/null
  xdotool key Escape
  desk_wait_exit "$DESK_PID" 2
  desk_expect_eq "$1: exit status" 0 "$DESK_STATUS"
}
for round in 1 2 3 4 5; do
  start_x || { desk_fail "Xwayland round $round: no window"; continue; }
  [ "$round" = 1 ] && desk_expect_eq "Xwayland: the note, once" 1 "$(notes 'its X server (xcb)')"
  close_x "Xwayland round $round"
  if [ "$round" = 1 ]; then
    cp "$ini" "$DESK_TMP/round-1.ini"
  else
    desk_check "Xwayland round $round: settings bytes as after round 1" cmp -s "$DESK_TMP/round-1.ini" "$ini"
  fi
done
desk_log "Xwayland settings: $(tr -d '\r' <"$ini" | paste -sd' ')"
read -r _ _ w h <<<"$(saved)"
desk_expect_eq "Xwayland: the default size, as with no window manager" "346 139" "$w $h"

start_x || desk_fail "Xwayland move: no window"
swaymsg "[pid=$DESK_PID] move position 100 50" >/dev/null
left_moved() { [ "$(desk_client_geometry "$wid" | cut -d' ' -f1)" != "$(saved | cut -d' ' -f1)" ]; }
desk_check "Xwayland: moved by the compositor" desk_wait_for 5 left_moved
moved=$(desk_client_geometry "$wid")
sway_shot "$shots/qt-sway-xwayland-moved.png"
close_x "Xwayland move"
desk_expect_eq "Xwayland: the move saved" "$moved" "$(saved)"

# On Wayland itself: the file of the user's own stays as it is.
desk_write_settings "$ini" 0 200 100 346 139
desk_give "$ini"
cp "$ini" "$DESK_TMP/own.ini"
for round in 1 2 3 4 5; do
  # On the real clock even when the suite gives the programs another day: under libfaketime the
  # Qt program on Wayland itself stops taking keys now and then (seen here in 3 of 5 rounds), and
  # what these rounds judge, the user's own file left as it is, does not hang on the date.
  desk_start_meter --wait none --as-user --program "$program" --env LD_PRELOAD= \
    --env WAYLAND_DISPLAY="$DESK_SWAY_WAYLAND" "$dir/usage.log" "$ini"
  desk_wait_for 10 focused "$DESK_PID" || { desk_fail "Wayland round $round: no focused window"; continue; }
  if [ "$round" = 1 ]; then
    desk_expect_eq "Wayland: the note, once" 1 "$(notes 'Wayland itself')"
    sway_shot "$shots/qt-sway-wayland.png"
  fi
  # wtype makes a virtual keyboard of its own each time, and its key is lost while the seat has
  # not taken that keyboard yet (-s 400 waits for it, which a loaded machine can outlast): Esc
  # again while the program runs, up to three times.
  for _ in 1 2 3; do
    desk_as_user WAYLAND_DISPLAY="$DESK_SWAY_WAYLAND" wtype -s 400 -k Escape
    desk_wait_for 2 eval '! kill -0 "$DESK_PID" 2>/dev/null' && break
  done
  desk_wait_exit "$DESK_PID" 2
  desk_expect_eq "Wayland round $round: exit status" 0 "$DESK_STATUS"
  desk_check "Wayland round $round: settings bytes as the user wrote them" cmp -s "$DESK_TMP/own.ini" "$ini"
done
desk_finish
