#!/usr/bin/env bash
# The keyboard stays with the Qt meter under a window manager (the argument: openbox, xfwm4,
# icewm, twm, i3 or kwin): after a popup menu is dismissed or an item chosen, after the maximum-time and
# the version dialogs close and after help's failure message is answered, the focus is back on
# the main window without a click and ← then → step the view away and back (judged by the
# window's pixels). The focus is given once, at the start, as a user's click would.
source "$(dirname "$0")/lib.sh"
wm=${1:-openbox}
desk_init "qt_focus_$wm"
desk_qt_env
desk_start_x 1024x768
case $wm in
  i3 | kwin)
    source "$(dirname "$0")/wm_lib.sh"
    desk_start_desktop "$wm" || { desk_fail "no $wm"; desk_finish; }
    ;;
  *) desk_start_named_wm "$wm" || { desk_fail "no $wm"; desk_finish; } ;;
esac
"$KOVARINE_SAMPLE" "$DESK_TMP/usage.log" --years 2 >/dev/null
# An xdg-open that finds no viewer: help then shows its message box.
mkdir -p "$DESK_TMP/bin"
printf '#!/bin/sh\nexit 3\n' >"$DESK_TMP/bin/xdg-open"
chmod +x "$DESK_TMP/bin/xdg-open"
export PATH="$DESK_TMP/bin:$PATH"

desk_start_meter --wait mapped --no-focus "$DESK_TMP/usage.log" "$DESK_TMP/Kovarine.ini"
pid=$DESK_PID
main=$DESK_MAIN
desk_wait_settled "$main" >/dev/null
read -r _ _ w h < <(desk_client_geometry "$main")
# twm gives the focus to the window under the pointer: the pointer rests on the meter throughout.
desk_move_pointer "$main" $((w - 60)) $((h / 2))
desk_focus "$main"

shot() { desk_screenshot "$DESK_TMP/$1.png" "$main"; }
looks_like() { shot now && desk_same_pixels "$DESK_TMP/now.png" "$DESK_TMP/$1.png"; }
looks_unlike() { shot now && ! desk_same_pixels "$DESK_TMP/now.png" "$DESK_TMP/$1.png"; }
still_steps() {
  desk_check "after $1: the focus is back on the meter" desk_wait_for 5 desk_has_focus "$main"
  shot start
  desk_key "$main" Left
  desk_check "after $1: ← steps" desk_wait_for 5 looks_unlike start
  desk_key "$main" Right
  desk_check "after $1: → steps back" desk_wait_for 5 looks_like start
}
menu() {
  # The right button held as long as a user holds it (twm loses a press released at once).
  desk_move_pointer "$main" $((w - 60)) $((h / 2))
  xdotool mousedown 3 sleep 0.1 mouseup 3
  desk_wait_popup "$pid" >/dev/null || desk_fail "no popup menu"
  xdotool key --delay 80 "$@"
  desk_wait_no_popup "$pid" || desk_fail "the menu stays after $*"
}
dialog_closes() {
  local dialog
  dialog=$(desk_wait_window "$pid" "$1") || { desk_fail "no window titled $1"; return; }
  desk_wait_mapped "$dialog"
  desk_key "$dialog" "$2"
  desk_check "$2 closes $1" desk_wait_gone "$dialog"
}

still_steps "the start"
menu Escape
still_steps "the menu dismissed"
menu Down Right Return  # 表示内容 → 年間ｱｸｾｽ量ｸﾞﾗﾌ
still_steps "the yearly graph chosen from the menu"
menu Down Down Right Down Down Return  # 時間軸設定 → 固定値...
dialog_closes '最大時間の設定' Escape
still_steps "the maximum-time dialog"
menu Up Return  # ﾊﾞｰｼﾞｮﾝ情報...
dialog_closes 'ﾊﾞｰｼﾞｮﾝ情報' a
still_steps "the version dialog"
menu Up Up Return  # Kovarine のﾍﾙﾌﾟ
box=$(desk_wait_for 10 eval 'desk_windows_of "$pid" | grep -vx "$main" | head -n 1 | grep .') || box=""
if [ -n "$box" ]; then
  desk_wait_mapped "$box"
  desk_key "$box" Return
  desk_check "Return answers help's message box" desk_wait_gone "$box"
else
  desk_fail "no message box after help failed"
fi
still_steps "help's message box"

desk_key "$main" Escape
desk_wait_exit "$pid" 2
desk_expect_eq "exit status" 0 "$DESK_STATUS"
desk_finish
