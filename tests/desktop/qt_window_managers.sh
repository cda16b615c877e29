#!/usr/bin/env bash
# qt_window_managers.sh icewm|i3|xfwm4|kwin|weston|tint2|dock: the Qt program's place and size
# under more desktops (wm_lib.sh starts each). In every one: five start and close rounds from
# no settings file give byte-identical files, the window lying wholly inside the work area; a
# place of the user's own comes back with the same bytes, its frame where the file says (the
# frame measured from the window tree, whatever the window manager tells); a move made by the
# window manager is saved and the next start opens there; a place partly outside the work area
# (under a panel or a dock) opens wholly inside it; a minimized start has a task-bar
# button while it is minimized and none once restored, and comes back at its place; a maximized
# start restores to its place. weston's Xwayland places every window itself and takes no moves
# and no close requests of other clients: there the saved bytes stay those of the file; a
# minimized start is shown normal (weston knows none) and saved so; a maximized start fills
# weston's output and, closed so, keeps the file's bytes. weston runs in a window of the display,
# which shows what it draws (its Xwayland shows nothing).
# i3 neither minimizes nor maximizes a floating window: its states are left out there.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wm_lib.sh"
desktop=${1:?icewm, i3, xfwm4, kwin, weston, tint2 or dock}
desk_init "qt_wm_$desktop"
desk_qt_env
desk_start_x "$([ "$desktop" = weston ] && echo 1280x1024 || echo 1024x768)"
desk_start_desktop "$desktop" || { desk_fail "$desktop did not start"; desk_finish; }
shots=$(desk_shots)
"$KOVARINE_SAMPLE" "$DESK_TMP/usage.log" --years 2 >/dev/null
ini="$DESK_TMP/Kovarine.ini"
places_itself="" no_states=""
[ "$desktop" = weston ] && places_itself=1 no_states=1
[ "$desktop" = i3 ] && no_states=1
desk_log "work area: $(desk_work_area)"

saved() { desk_saved "$ini"; }
frame_place() { desk_frame_geometry "$1" | cut -d' ' -f1-2; }
frame_place_is() { [ "$(frame_place "$1")" = "$2" ]; }
start_meter() {
  local wait=mapped
  [ "$1" = minimized ] && wait=shown
  desk_start_meter --try --wait "$wait" --no-focus "$DESK_TMP/usage.log" "$ini" || return 1
  wid=$DESK_MAIN
}
# Esc where keys reach the window, the close box's request where they cannot.
close_meter() {
  if [ -n "$places_itself" ]; then desk_x_close "$wid"; else desk_key "$wid" Escape; fi
  desk_wait_exit "$DESK_PID" 2
  desk_expect_eq "$1: exit status" 0 "$DESK_STATUS"
}
settled_frame() { desk_frame_settled "$1"; }
# weston's Xwayland draws nothing of its own: what weston shows is its output's window.
shot() {
  if [ "$desktop" = weston ]; then DISPLAY=$DESK_WESTON_OUTER desk_screenshot "$1"; else desk_screenshot "$1"; fi
}

# Five rounds from no file.
rm -f "$ini"
for round in 1 2 3 4 5; do
  start_meter || { desk_fail "round $round: no window"; continue; }
  desk_log "round $round: frame $(settled_frame "$wid"), client $(desk_client_geometry "$wid")"
  desk_check "round $round: inside the work area" desk_inside_work_area "$wid"
  [ "$round" = 1 ] && shot "$shots/qt-wm-$desktop.png"
  close_meter "round $round"
  desk_log "round $round: saved $(saved)"
  desk_round_bytes "$round" "$ini"
done
desk_log "five rounds from the defaults: $(tr -d '\r' <"$ini" | paste -sd' ')"

# A place of the user's own.
desk_write_settings "$ini" 0 420 64 402 180
cp "$ini" "$DESK_TMP/own.ini"
for round in 1 2 3 4 5; do
  start_meter || { desk_fail "own place $round: no window"; continue; }
  settled_frame "$wid" >/dev/null
  [ -n "$places_itself" ] || desk_check "own place $round: the frame where the file says" frame_place_is "$wid" "420 64"
  close_meter "own place $round"
  desk_check "own place $round: settings bytes unchanged" cmp -s "$DESK_TMP/own.ini" "$ini"
done

if [ -z "$places_itself" ]; then
  # A place partly under a panel or a dock, or off the screen's bottom: the window opens wholly
  # inside the work area, and that place is saved.
  desk_write_settings "$ini" 0 100 700 402 180
  start_meter || desk_fail "partly outside: no window"
  settled_frame "$wid" >/dev/null
  desk_check "partly outside: inside the work area" desk_inside_work_area "$wid"
  desk_screenshot "$shots/qt-wm-$desktop-moved-in.png"
  inside=$(frame_place "$wid")
  close_meter "partly outside"
  desk_expect_eq "partly outside: the place inside saved" "$inside" "$(saved | cut -d' ' -f1-2)"

  # Moved by the window manager: the frame's new place is saved and comes back.
  start_meter || desk_fail "move: no window"
  settled_frame "$wid" >/dev/null
  desk_wm_move "$wid" 520 150 -1 -1
  desk_wait_for 5 eval '[ "$(frame_place "$wid")" != "420 64" ]'
  moved=$(settled_frame "$wid" | cut -d' ' -f1-2)
  close_meter "move"
  desk_expect_eq "move: the frame's new place saved" "$moved" "$(saved | cut -d' ' -f1-2)"
  cp "$ini" "$DESK_TMP/moved.ini"
  start_meter || desk_fail "after the move: no window"
  desk_check "after the move: the frame where it was moved" desk_wait_for 5 frame_place_is "$wid" "$moved"
  close_meter "after the move"
  desk_check "after the move: settings bytes unchanged" cmp -s "$DESK_TMP/moved.ini" "$ini"
fi

if [ "$desktop" = weston ]; then
  # Started minimized: weston knows no minimized start and shows the window, which is then normal.
  desk_write_settings "$ini" 1 420 64 402 180
  start_meter minimized || desk_fail "minimized: no window"
  desk_check "minimized: shown" desk_wait_mapped "$wid"
  settled_frame "$wid" >/dev/null
  close_meter "minimized"
  desk_expect_eq "minimized: saved normal at its place" "0 420 64 402 180" "$(desk_saved "$ini" State Left Top Width Height)"

  # Started maximized: as wide as weston's output; closed so, the file keeps the normal place.
  desk_write_settings "$ini" 2 420 64 402 180
  cp "$ini" "$DESK_TMP/maximized.ini"
  start_meter || desk_fail "maximized: no window"
  desk_check "maximized: as wide as the screen" desk_wait_for 5 eval '[ "$(desk_client_geometry "$wid" | cut -d" " -f3)" -ge 1000 ]'
  shot "$shots/qt-wm-weston-maximized.png"
  close_meter "maximized"
  desk_check "maximized: settings bytes unchanged" cmp -s "$DESK_TMP/maximized.ini" "$ini"
fi

if [ -z "$no_states" ]; then
  # Started minimized: a task-bar button while minimized, none once restored, at its place.
  desk_write_settings "$ini" 1 420 64 402 180
  start_meter minimized || desk_fail "minimized: no window"
  desk_check "minimized: not viewable" desk_wait_for 5 desk_not_viewable "$wid"
  desk_check "minimized: a task-bar button while minimized" desk_wait_for 5 eval '! desk_skip_taskbar "$wid"'
  wmctrl -i -a "$wid"
  desk_check "minimized: restored" desk_wait_mapped "$wid"
  desk_check "minimized: no task-bar button once restored" desk_wait_for 5 desk_skip_taskbar "$wid"
  desk_check "minimized: restored at its place" desk_wait_for 5 frame_place_is "$wid" "420 64"
  desk_screenshot "$shots/qt-wm-$desktop-restored.png"
  close_meter "minimized"
  desk_expect_eq "minimized: saved normal at its place" "0 420 64 402 180" "$(desk_saved "$ini" State Left Top Width Height)"

  # Started maximized: restored to its place.
  desk_write_settings "$ini" 2 420 64 402 180
  start_meter || desk_fail "maximized: no window"
  desk_check "maximized: said so" desk_wait_for 5 desk_has_state "$wid" _NET_WM_STATE_MAXIMIZED_VERT
  desk_wm_state "$wid" remove maximized_vert,maximized_horz
  desk_check "maximized: restored at its place" desk_wait_for 5 frame_place_is "$wid" "420 64"
  close_meter "maximized"
  desk_expect_eq "maximized: saved normal at its place" "0 420 64 402 180" "$(desk_saved "$ini" State Left Top Width Height)"
fi
desk_finish
