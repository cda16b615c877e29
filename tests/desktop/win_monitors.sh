#!/usr/bin/env bash
# win_monitors.sh: the Windows program under Wine's X11 driver, without a virtual desktop, on two
# monitors (a nested Xephyr with two Xinerama heads, which Wine reads with UseXRandR=N). L
# 1024 × 768 primary at 0, 0 and R 1280 × 1024 at 1024, 0: a place on R from the file is kept
# through five start and close rounds of byte-identical settings. The primary on the right
# (Windows puts it at 0, 0 and the other at -1280, 0): without a file the window opens centred on
# the primary, and a place on the monitor at negative coordinates is kept. With no window manager
# the keys go to the window under the pointer: a click on the view panel, then Esc.
source "$(dirname "$0")/lib.sh"
desk_init win_monitors
desk_start_x 2400x1100
shots=$(desk_shots)
ini="$DESK_TMP/Kovarine.ini"
where="$DESK_TMP/where.txt"

write_settings() { desk_write_settings "$ini" 0 "$@"; }  # Left Top Width Height
saved() { desk_saved "$ini"; }
# Starts the nested server with ARGS and Wine on it; sets $monitors to those Windows sees.
start_desktop() {
  [ -n "$DESK_NESTED_PID" ] && desk_wine_stop
  desk_stop_nested
  monitors=""
  desk_start_nested "$@" || return 1
  desk_wine_monitors_env
  desk_wine_where "$where"
  monitors=$(grep '^monitor ' "$where" | cut -d' ' -f2-5,10 | paste -sd',' -)
}
# Starts the meter; sets $form to "L T W H" of its outer frame (Windows' coordinates) and
# $panel_x, $panel_y to a point of its view panel on the X screen.
start_meter() {
  desk_start_meter --wine --try "$(desk_winpath "$DESK_TMP/usage.log")" "$(desk_winpath "$ini")" || return 1
  local line origin_x origin_y
  line=$DESK_FORM
  read -r _ _ l t r b _ <<<"$line"
  form="$l $t $((r - l)) $((b - t))"
  # The X screen's top left is the top left of the monitors' union.
  origin_x=$(awk '/^monitor / { if (min == "" || $2 < min) min = $2 } END { print min + 0 }' "$where")
  origin_y=$(awk '/^monitor / { if (min == "" || $3 < min) min = $3 } END { print min + 0 }' "$where")
  read -r _ _ _ pl pt _ _ < <(grep -E '^picture [0-9]+ 1 ' "$where" | head -n 1)
  panel_x=$((pl + 20 - origin_x)) panel_y=$((pt + 20 - origin_y))
}
close_meter() {
  desk_wine_close_by_key "$panel_x" "$panel_y" "$1"
}

start_desktop +xinerama -screen 1024x768x24 -origin 1024,0 -screen 1280x1024x24 || desk_fail "no nested server"
desk_expect_eq "L and R as Windows sees them (L T R B PRIMARY)" "0 0 1024 768 1,1024 0 2304 1024 0" "$monitors"
desk_wine_run "$KOVARINE_SAMPLE" "$(desk_winpath "$DESK_TMP/usage.log")" --years 2 >/dev/null
write_settings 1400 200 346 139
cp "$ini" "$DESK_TMP/on-r.ini"
# The sample's running month is over its plan: without a window manager the notification area
# that its alert opens would take the keyboard from the window under the pointer.
printf 'alerts off\n' >"$DESK_TMP/Kovarine.alerts"
for round in 1 2 3 4 5; do
  start_meter || { desk_fail "round $round: no window"; continue; }
  desk_expect_eq "round $round: on R where the file says" "1400 200 346 139" "$form"
  [ "$round" = 1 ] && desk_screenshot "$shots/win-monitors-on-r.png"
  close_meter "round $round"
  desk_check "round $round: settings bytes unchanged" cmp -s "$DESK_TMP/on-r.ini" "$ini"
done
desk_log "settings after the rounds: $(tr -d '\r' <"$ini" | paste -sd' ')"

start_desktop +xinerama -origin 1280,0 -screen 1024x768x24 -origin 0,0 -screen 1280x1024x24 ||
  desk_fail "no nested server"
desk_expect_eq "the primary on the right as Windows sees it" "0 0 1024 768 1,-1280 0 0 1024 0" "$monitors"
rm -f "$ini"
start_meter || desk_fail "primary right: no window"
desk_expect_eq "primary right: centred on the primary" "339 314 346 139" "$form"
desk_screenshot "$shots/win-monitors-primary-right.png"
close_meter "primary right"
desk_expect_eq "primary right: saved placement" "339 314 346 139" "$(saved)"
write_settings -1000 500 400 160
cp "$ini" "$DESK_TMP/left.ini"
start_meter || desk_fail "left of the primary: no window"
desk_expect_eq "left of the primary: where the file says" "-1000 500 400 160" "$form"
close_meter "left of the primary"
desk_check "left of the primary: settings bytes unchanged" cmp -s "$DESK_TMP/left.ini" "$ini"

# Only L left between runs: a place on R, and one across the top of L from a monitor above it,
# move the shortest way wholly onto L; closing saves that place.
start_desktop +xinerama -screen 1024x768x24 || desk_fail "no nested server"
desk_expect_eq "only L as Windows sees it" "0 0 1024 768 1" "$monitors"
# What, the file's place, where the window goes.
for row in "R-gone 1400 200 346 139 678 200 346 139" "above-gone 100 -130 346 139 100 0 346 139"; do
  read -r what l t w h ml mt mw mh <<<"$row"
  write_settings "$l" "$t" "$w" "$h"
  start_meter || { desk_fail "$what: no window"; continue; }
  desk_expect_eq "$what: moved onto L" "$ml $mt $mw $mh" "$form"
  [ "$what" = above-gone ] && desk_screenshot "$shots/win-monitors-above-gone.png"
  close_meter "$what"
  desk_expect_eq "$what: the place on L saved" "$ml $mt $mw $mh" "$(saved)"
done
desk_finish
