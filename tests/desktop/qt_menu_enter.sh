#!/usr/bin/env bash
# The Qt program's maximum-time dialog chosen from the right-button menu with the keyboard:
# 時間軸設定 → 固定値... with Enter held 120 ms, as a user's finger holds it. The menu acts on
# the press; the release, which reaches the new dialog, is no key-up of the dialog (its press
# began on the menu), so the dialog stays open and nothing is saved until the user closes it:
# Esc cancels it, and the settings written at closing keep the automatic axis.
source "$(dirname "$0")/lib.sh"
desk_init qt_menu_enter
desk_qt_env
desk_start_x 1024x768
desk_start_wm
"$KOVARINE_SAMPLE" "$DESK_TMP/usage.log" --years 2 >/dev/null
ini="$DESK_TMP/Kovarine.ini"

desk_start_meter "$DESK_TMP/usage.log" "$ini"
pid=$DESK_PID
main=$DESK_MAIN
read -r _ _ w h < <(desk_client_geometry "$main")
desk_open_menu "$pid" "$main" $((w - 60)) $((h / 2))
xdotool key --delay 80 Down Down Right Down Down
two_popups() { [ "$(desk_popups_of "$pid" | wc -l)" -ge 2 ]; }
desk_wait_for 5 two_popups || desk_fail "no submenu"
xdotool keydown Return
sleep 0.12
xdotool keyup Return
dialog=$(desk_wait_window "$pid" '最大時間の設定') || { desk_fail "no maximum-time dialog"; desk_finish; }
desk_log "the dialog is open"
sleep 1
desk_check "the dialog stays open a second after Enter's release" desk_viewable "$dialog"
desk_check "nothing saved while the dialog is open" test ! -e "$ini"
desk_screenshot "$DESK_TMP/dialog.png"
desk_key "$dialog" Escape
desk_check "Esc closes the dialog" desk_wait_gone "$dialog"

desk_key "$main" Escape
desk_wait_exit "$pid" 1
desk_expect_eq "exit status" 0 "$DESK_STATUS"
desk_expect_eq "the axis written at closing" "AxisMode=0" "$(grep -E '^AxisMode=' "$ini" | tr -d '\r')"
desk_finish
