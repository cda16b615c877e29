#!/usr/bin/env bash
# Closing the Qt program while maximized or minimized saves the state with the restored window's
# placement as it stands at closing (after the user moved it, or moved and sized it), and the
# next start opens in that state over that restored placement; a minimized window can be reached
# through a task bar. Driven through openbox with
# EWMH requests (wmctrl, xdotool), as a user's clicks on the frame would be.
source "$(dirname "$0")/lib.sh"
desk_init qt_states
desk_qt_env
desk_start_x 1024x768
desk_start_wm
"$KOVARINE_SAMPLE" "$DESK_TMP/usage.log" --years 2 >/dev/null
ini="$DESK_TMP/Kovarine.ini"
shots=$(desk_shots)

write_settings() { desk_write_settings "$ini" "$@"; }  # State Left Top Width Height
saved() { desk_saved "$ini" State Left Top Width Height; }
start_meter() {
  desk_start_meter --try --wait shown "$DESK_TMP/usage.log" "$ini" || return 1
  wid=$DESK_MAIN
}
maximized() { desk_has_state "$1" _NET_WM_STATE_MAXIMIZED_VERT && desk_has_state "$1" _NET_WM_STATE_MAXIMIZED_HORZ; }
normal() { ! desk_has_state "$1" _NET_WM_STATE_MAXIMIZED_VERT && ! desk_has_state "$1" _NET_WM_STATE_HIDDEN; }
minimized() { desk_has_state "$1" _NET_WM_STATE_HIDDEN; }
taskbar_button() { ! desk_has_state "$1" _NET_WM_STATE_SKIP_TASKBAR; }
in_client_list() { xprop -root _NET_CLIENT_LIST | grep -q "$(printf '0x%x' "$1")"; }
close_by() {  # esc | wm
  if [ "$2" = esc ]; then desk_key "$wid" Escape; else desk_wm_close "$wid"; fi
  desk_wait_exit "$DESK_PID" 1
  desk_expect_eq "$1: exit status" 0 "$DESK_STATUS"
}

# Moved, then maximized, then Esc.
write_settings 0 200 100 346 139
start_meter || desk_fail "no window"
desk_wait_framed "$wid"
desk_check "starts at its saved place" desk_wait_for 5 desk_outer_is "$wid" "200 100 346 139"
desk_wm_move "$wid" 150 90 -1 -1
moved=$(desk_wait_settled "$wid" "200 100 346 139") || desk_fail "not moved"
desk_wm_state "$wid" add maximized_vert,maximized_horz
desk_check "maximized" desk_wait_for 5 maximized "$wid"
close_by "maximized" esc
desk_expect_eq "closed maximized: state and restored placement" "2 $moved" "$(saved)"

# The restart opens maximized; restored, it stands where it was; closed maximized again, the
# file stays as it was.
cp "$ini" "$DESK_TMP/maximized.ini"
start_meter || desk_fail "no window after the maximized close"
desk_check "restarts maximized" desk_wait_for 5 maximized "$wid"
close_by "maximized again" esc
desk_check "closed maximized again: the same bytes" cmp -s "$DESK_TMP/maximized.ini" "$ini"
start_meter || desk_fail "no window for the restore"
desk_check "restarts maximized" desk_wait_for 5 maximized "$wid"
desk_wm_state "$wid" remove maximized_vert,maximized_horz
desk_check "restored to its saved place" desk_wait_for 5 desk_outer_is "$wid" "$moved"

# Moved and sized, then minimized, then closed through the window manager.
desk_wm_move "$wid" 60 40 400 200
sized=$(desk_wait_settled "$wid" "$moved") || desk_fail "not moved and sized"
read -r _ _ w h <<<"$sized"
desk_check "sized by the window manager" test "$w $h" != "346 139"
desk_wm_minimize "$wid"
desk_check "minimized" desk_wait_for 5 minimized "$wid"
close_by "minimized" wm
desk_expect_eq "closed minimized: state and restored placement" "1 $sized" "$(saved)"

# The restart opens minimized, with a task-bar button while it is (a task bar lists the managed
# windows without _NET_WM_STATE_SKIP_TASKBAR), so that it can be reached; restored as a task
# bar's click does (_NET_ACTIVE_WINDOW), it stands where it was and has no button again. Minimized
# by the user it gets the button back, and loses it on the restore.
start_meter || desk_fail "no window after the minimized close"
desk_check "restarts minimized" desk_wait_for 5 minimized "$wid"
desk_check "minimized: a task-bar button" desk_wait_for 5 taskbar_button "$wid"
desk_check "minimized: in the window manager's client list" in_client_list "$wid"
desk_screenshot "$shots/qt-states-minimized.png"
wmctrl -i -a "$wid"
desk_check "restored from minimized" desk_wait_for 5 normal "$wid"
desk_check "restored at its saved place" desk_wait_for 5 desk_outer_is "$wid" "$sized"
desk_check "restored: no task-bar button" desk_wait_for 5 desk_has_state "$wid" _NET_WM_STATE_SKIP_TASKBAR
desk_wm_minimize "$wid"
desk_check "minimized by the user" desk_wait_for 5 minimized "$wid"
desk_check "minimized by the user: a task-bar button" desk_wait_for 5 taskbar_button "$wid"
wmctrl -i -a "$wid"
desk_check "restored again" desk_wait_for 5 normal "$wid"
desk_check "restored again: no task-bar button" desk_wait_for 5 desk_has_state "$wid" _NET_WM_STATE_SKIP_TASKBAR
desk_screenshot "$shots/qt-states-restored.png"
close_by "restored" esc
desk_expect_eq "closed normal" "0 $sized" "$(saved)"
desk_finish
