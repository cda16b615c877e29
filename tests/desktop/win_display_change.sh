#!/usr/bin/env bash
# win_display_change.sh: the Windows program under Wine's X11 driver with RandR, without a virtual
# desktop, while the display changes under it. In a nested Xephyr -resizeable of 2304 × 1024 the
# display settings (kovarine-win32-display-mode: ChangeDisplaySettingsExW, which makes Windows send
# every top-level window WM_DISPLAYCHANGE) take the screen down to 1024 × 768, as when the monitor
# on the right goes away. A meter wholly or partly off what is left moves the shortest way onto it
# while it runs, one inside it stays; closing saves the place it shows, and the next start opens
# there with the same bytes. With no window manager the keys go to the window under the pointer: a
# click on the view panel, then Esc.
source "$(dirname "$0")/lib.sh"
desk_init win_display_change
desk_start_x 2400x1100
shots=$(desk_shots)
ini="$DESK_TMP/Kovarine.ini"
where="$DESK_TMP/where.txt"

# Wine's own default, said outright: the monitors are RandR's, whose changes Wine follows.
randr_setup() {
  "$DESK_ROOT/scripts/wine-run" reg add 'HKCU\Software\Wine\X11 Driver' /v UseXRandR /d Y /f >/dev/null
}
display_mode() { desk_wine_run "$KOVARINE_DISPLAY_MODE" "$1" "$2"; }
monitors() { desk_wine_where "$where"; grep '^monitor ' "$where" | cut -d' ' -f2-10 | paste -sd',' -; }
# Starts the meter; sets $form to "L T W H" of its outer frame and $panel_x, $panel_y to a point
# of its view panel.
start_meter() {
  desk_start_meter --wine --try "$(desk_winpath "$DESK_TMP/usage.log")" "$(desk_winpath "$ini")" || return 1
  took_form "$DESK_FORM"
}
# Sets $form and the panel's point from a form line of $where ($1); fails on none.
took_form() {
  local left top right bottom cl ct cr cb panel_left panel_top
  read -r _ _ left top right bottom cl ct cr cb _ <<<"$1"
  [ -n "$cb" ] || return 1
  form="$left $top $((right - left)) $((bottom - top))"
  read -r _ _ _ panel_left panel_top _ _ < <(grep -E '^picture [0-9]+ 1 ' "$where" | head -n 1)
  panel_x=$((panel_left + 20)) panel_y=$((panel_top + 20))
  # Wine tells where it put a window before the X server has it there: a click waits for that.
  desk_wait_for 5 x_client_at "$cl" "$ct" $((cr - cl)) $((cb - ct)) || desk_log "the X window is not at $cl $ct"
}
# Succeeds when the meter's client window is W × H at X, Y of the X screen ($1 to $4).
x_client_at() {
  xwininfo -root -tree | grep -qE "\"kovarine\.exe\"\) +$3x$4[-+0-9]+ +\+$1\+$2\$"
}
# Waits until the meter's frame stands at "L T W H" ($1); sets $form as it stands then.
form_moves_to() {
  local left top width height line
  read -r left top width height <<<"$1"
  line=$(desk_wine_wait_where "$where" "^form [0-9]+ $left $top $((left + width)) $((top + height)) .* Kovarine$") ||
    line=$(grep -E '^form [0-9]+ .* Kovarine$' "$where")
  took_form "$line"
}
close_meter() {
  desk_wine_close_by_key "$panel_x" "$panel_y" "$1"
  # A meter that did not close would stand in the way of the next rows.
  [ "$DESK_STATUS" = 0 ] || desk_wine_stop
}

desk_start_nested -resizeable -screen 2304x1024x24 || desk_fail "no nested server"
desk_wine_prefix randr .kovarine-randr randr_setup
desk_wine_run "$KOVARINE_SAMPLE" "$(desk_winpath "$DESK_TMP/usage.log")" --years 2 >/dev/null
# The sample's running month is over its plan: without a window manager the notification area
# that its alert opens would take the keyboard from the window under the pointer.
printf 'alerts off\n' >"$DESK_TMP/Kovarine.alerts"

# What, the file's place, where the window goes when the screen is 1024 × 768.
for row in "wholly-off 1400 200 346 139 678 200 346 139" "across-the-edge 900 600 346 139 678 600 346 139" \
  "below-right 1800 800 400 160 624 608 400 160" "inside 100 100 346 139 100 100 346 139"; do
  read -r what l t w h ml mt mw mh <<<"$row"
  desk_check "$what: the display at 2304 × 1024" display_mode 2304 1024
  desk_expect_eq "$what: one monitor of 2304 × 1024 (L T R B, work area, primary)" "0 0 2304 1024 0 0 2304 1024 1" "$(monitors)"
  desk_write_settings "$ini" 0 "$l" "$t" "$w" "$h"
  start_meter || { desk_fail "$what: no window"; continue; }
  desk_expect_eq "$what: where the file says" "$l $t $w $h" "$form"
  desk_check "$what: the display at 1024 × 768" display_mode 1024 768
  desk_expect_eq "$what: one monitor of 1024 × 768" "0 0 1024 768 0 0 1024 768 1" "$(monitors)"
  form_moves_to "$ml $mt $mw $mh"
  desk_expect_eq "$what: while it runs, onto what is left" "$ml $mt $mw $mh" "$form"
  [ "$what" = wholly-off ] && desk_screenshot "$shots/win-display-change-moved.png"
  close_meter "$what"
  desk_expect_eq "$what: the place it showed saved" "$ml $mt $mw $mh" "$(desk_saved "$ini")"
  cp "$ini" "$DESK_TMP/closed.ini"
  start_meter || { desk_fail "$what: no window at the next start"; continue; }
  desk_expect_eq "$what: the next start where it was" "$ml $mt $mw $mh" "$form"
  close_meter "$what: the next start"
  desk_check "$what: the next start keeps the bytes" cmp -s "$DESK_TMP/closed.ini" "$ini"
done
desk_finish
