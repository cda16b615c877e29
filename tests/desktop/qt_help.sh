#!/usr/bin/env bash
# Help with no text viewer: the real xdg-open finds nothing to show the help text with (a fresh
# home, no desktop, no terminal emulator) and ends with a failure status; the Qt program then
# shows "付属の Kovarine.txt を読んで下さい。" in a message box, which Return dismisses. The main
# window stays and closes as usual.
source "$(dirname "$0")/lib.sh"
desk_init qt_help
desk_qt_env
desk_start_x 1024x768
desk_start_wm
unset BROWSER
command -v xdg-open >/dev/null || desk_log "no xdg-open: the opener cannot even start"
"$KOVARINE_SAMPLE" "$DESK_TMP/usage.log" --years 1 >/dev/null
help="$(dirname "$KOVARINE_PROGRAM")/Kovarine.txt"
desk_check "the help text lies beside the program" test -f "$help"

desk_start_meter "$DESK_TMP/usage.log" "$DESK_TMP/Kovarine.ini"
pid=$DESK_PID
main=$DESK_MAIN
read -r _ _ w h < <(desk_client_geometry "$main")
desk_open_menu "$pid" "$main" $((w - 60)) $((h / 2))
xdotool key --delay 80 Up Up Return  # Kovarine のﾍﾙﾌﾟ
desk_wait_no_popup "$pid"

other_window() { desk_windows_of "$pid" | grep -vx "$main" | head -n 1 | grep .; }
box=$(desk_wait_for 10 other_window) || box=""
desk_check "a message box appears once xdg-open has failed" test -n "$box"
if [ -n "$box" ]; then
  desk_wait_framed "$box"
  desk_expect_eq "its title" '_NET_WM_NAME(UTF8_STRING) = "Kovarine"' "$(xprop -id "$box" _NET_WM_NAME)"
  desk_screenshot "$DESK_TMP/help-missing.png"
  desk_keep "$DESK_TMP/help-missing.png" qt-help-missing.png
  read -r _ _ bw bh < <(desk_client_geometry "$box")
  desk_screenshot "$DESK_TMP/box.png" "$box"
  # The text and the icon: dark pixels on the light box (more than the OK button's caption).
  dark=$(convert "$DESK_TMP/box.png" -colorspace Gray -threshold 50% -format '%[fx:int(w*h*(1-mean))]' info:)
  desk_check "the box shows its text ($dark dark pixels in ${bw}x$bh)" test "$dark" -gt 150
  desk_key "$box" Return
  desk_check "Return dismisses the box" desk_wait_gone "$box"
fi
desk_check "xdg-open said why it failed" grep -q 'xdg-open' "$DESK_TMP"/program-*.log

desk_check "the main window stays" desk_viewable "$main"
desk_key "$main" Escape
desk_wait_exit "$pid" 2
desk_expect_eq "exit status" 0 "$DESK_STATUS"
desk_finish
