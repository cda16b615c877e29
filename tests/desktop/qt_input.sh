#!/usr/bin/env bash
# The Qt program under real X input through openbox: the arrow keys and the image buttons step
# the view and back (judged by the window's pixels), the space bar lights the marks lamp, the
# right-button menu switches to the yearly graph, pointing at the graph shows a tool tip, and the
# maximum-time dialog (centred on the main window) takes a new maximum, and help hands the help
# text to xdg-open. What closing writes tells the options the run ended with.
source "$(dirname "$0")/lib.sh"
desk_init qt_input
desk_qt_env
desk_start_x 1024x768
desk_start_wm
"$KOVARINE_SAMPLE" "$DESK_TMP/usage.log" --years 2 >/dev/null
"$KOVARINE_SPRITES" "$DESK_TMP/pictures" >/dev/null
shots=$(desk_shots)
ini="$DESK_TMP/Kovarine.ini"
# The user's xdg-open, first in the PATH: it notes what it is asked to open.
mkdir -p "$DESK_TMP/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s/opened.txt"\n' "$DESK_TMP" >"$DESK_TMP/bin/xdg-open"
chmod +x "$DESK_TMP/bin/xdg-open"
export PATH="$DESK_TMP/bin:$PATH"

# The image buttons' frames, cut from the button strip (16 × 16 each).
for frame in 0 2 4 6; do
  convert "$DESK_TMP/pictures/min_button_strip_1x.png" -crop "16x16+$((frame * 16))+0" +repage \
    "$DESK_TMP/frame-$frame.png"
done

desk_start_meter --wait settled "$DESK_TMP/usage.log" "$ini"
pid=$DESK_PID
main=$DESK_MAIN

shot() { desk_screenshot "$DESK_TMP/$1.png" "$main"; }
# Waits until the window's picture equals (or differs from) a picture taken before.
looks_like() { shot now && desk_same_pixels "$DESK_TMP/now.png" "$DESK_TMP/$1.png"; }
looks_unlike() { shot now && ! desk_same_pixels "$DESK_TMP/now.png" "$DESK_TMP/$1.png"; }
# Where a button's frame stands in the window; clicks it.
button_at() { desk_find_image "$DESK_TMP/now.png" "$DESK_TMP/frame-$1.png"; }
click_button() {
  local x y
  shot now
  read -r x y < <(button_at "$1") || { desk_fail "frame $1 not in the window"; return 1; }
  desk_click "$main" $((x + 8)) $((y + 8))
}

shot month
desk_key "$main" Left
desk_check "Left steps to the month before" desk_wait_for 5 looks_unlike month
shot before
desk_key "$main" Right
desk_check "Right steps back to this month" desk_wait_for 5 looks_like month
click_button 0
desk_check "the back button steps to the month before" desk_wait_for 5 looks_like before
click_button 2
desk_check "the forward button steps back to this month" desk_wait_for 5 looks_like month
cp "$DESK_TMP/month.png" "$shots/qt-month.png"

shot now
desk_check "the marks lamp starts unlit" button_at 6
desk_key "$main" space
lamp_lit() { shot now && button_at 4 >/dev/null; }
desk_check "space lights the marks lamp" desk_wait_for 5 lamp_lit

# The tool tip over the graph: the read-out of the day under the pointer. The month line (lime)
# ends at the point of the last report, wherever in the month the sample's last day falls: the
# rightmost lime pixel of the graph's half of the window, in the shot taken at the start.
read -r _ _ w h < <(desk_client_geometry "$main")
last_point() {
  convert "$DESK_TMP/month.png" -alpha off txt:- |
    awk -F'[,:]' -v from=$((w / 3)) '/#00FF00/ && $1 >= from && $1 > x + 0 { x = $1; y = $2 }
      END { if (x == "") exit 1; print x, y }'
}
read -r px py < <(last_point) || desk_fail "no month line in the window"
desk_log "the last report's point at ${px:-?},${py:-?}"
desk_move_pointer "$main" $((${px:-0} - 1)) "${py:-0}"
desk_move_pointer "$main" "${px:-0}" "${py:-0}"
tip=$(desk_wait_popup "$pid") || desk_fail "no tool tip over the graph"
if [ -n "$tip" ]; then
  desk_screenshot "$DESK_TMP/tip.png" "$tip"
  cp "$DESK_TMP/tip.png" "$shots/qt-tooltip.png"
  read -r _ _ tw th < <(desk_client_geometry "$tip")
  desk_check "the tool tip holds text (${tw}x$th)" test "$tw" -gt 30 -a "$th" -gt 10
fi
desk_move_pointer "$main" 20 20
desk_wait_no_popup "$pid"

# The right-button menu: 表示内容 → 年間ｱｸｾｽ量ｸﾞﾗﾌ.
desk_click "$main" $((w - 60)) $((h / 2)) 3
desk_wait_popup "$pid" >/dev/null || desk_fail "no popup menu"
xdotool key --delay 80 Down Right Return
desk_check "the menu has gone" desk_wait_no_popup "$pid"
desk_check "the yearly graph is shown" desk_wait_for 5 looks_unlike month
shot year
cp "$DESK_TMP/year.png" "$shots/qt-year.png"

# The maximum-time dialog: 時間軸設定 → 固定値..., one hour up, confirmed. The item is chosen with
# a click here (qt_menu_enter chooses it with Enter).
desk_click "$main" $((w - 60)) $((h / 2)) 3
desk_wait_popup "$pid" >/dev/null || desk_fail "no popup menu"
xdotool key --delay 80 Down Down Right Down Down
two_popups() { [ "$(desk_popups_of "$pid" | wc -l)" -ge 2 ]; }
desk_wait_for 5 two_popups || desk_fail "no submenu"
submenu=""
best=-1
for popup in $(desk_popups_of "$pid"); do
  read -r px _ _ _ < <(desk_client_geometry "$popup")
  [ "$px" -gt "$best" ] && { best=$px; submenu=$popup; }
done
desk_screenshot "$DESK_TMP/submenu.png" "$submenu"
cp "$DESK_TMP/submenu.png" "$shots/qt-submenu.png"
row=$(desk_highlighted_row "$DESK_TMP/submenu.png") || desk_fail "no highlighted item in the submenu"
desk_click "$submenu" 30 "${row:-0}"
dialog=$(desk_wait_window "$pid" '最大時間の設定') || desk_fail "no maximum-time dialog"
if [ -n "$dialog" ]; then
  desk_wait_framed "$dialog"
  desk_wait_settled "$dialog" >/dev/null
  centre() { awk '{ printf "%d %d\n", 2 * $1 + $3, 2 * $2 + $4 }'; }
  read -r mx my < <(desk_outer_geometry "$main" | centre)
  read -r dx dy < <(desk_outer_geometry "$dialog" | centre)
  desk_check "dialog centred on the main window (doubled centres $dx,$dy and $mx,$my)" \
    test $(((dx - mx) * (dx - mx) <= 4 && (dy - my) * (dy - my) <= 4)) = 1
  desk_expect_eq "dialog client size" "109 73" "$(desk_client_geometry "$dialog" | cut -d' ' -f3-)"
  desk_screenshot "$DESK_TMP/dialog.png"
  convert "$DESK_TMP/dialog.png" -crop 420x220+300+280 +repage "$shots/qt-maximum-time.png"
  desk_key "$dialog" Right
  xdotool key Return
  desk_check "the dialog closes" desk_wait_gone "$dialog"
fi

# Help: the help text beside the program goes to xdg-open; no message box appears.
desk_click "$main" $((w - 60)) $((h / 2)) 3
desk_wait_popup "$pid" >/dev/null || desk_fail "no popup menu"
xdotool key --delay 80 Up Up Return
desk_check "help: xdg-open asked to open the help text" \
  desk_wait_for 5 grep -qx "$(dirname "$KOVARINE_PROGRAM")/Kovarine.txt" "$DESK_TMP/opened.txt"
desk_wait_no_popup "$pid"
desk_check "help: no message box" test "$(desk_windows_of "$pid" | paste -sd' ')" = "$main"

desk_key "$main" Escape
desk_wait_exit "$pid" 1
desk_expect_eq "exit status" 0 "$DESK_STATUS"
options=$(grep -E '^(PosMode|AxisMode|AxisMins|ViewMode)=' "$ini" | tr -d '\r' | paste -sd' ')
desk_expect_eq "options written at closing" "PosMode=1 AxisMode=2 AxisMins=240 ViewMode=0" "$options"
desk_finish
