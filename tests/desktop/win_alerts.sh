#!/usr/bin/env bash
# The Windows program's plan alert as a user sees it, under Wine's X11 driver in a Wine virtual
# desktop (800 × 600, a task bar along its bottom): with the running month past its plan, a
# balloon rises from the program's icon in the notification area at start; the balloon goes,
# and the icon with it once the balloon's time is over (Wine tells no balloon's end, so the
# program's own longest wait of 30 s takes it away); the meter runs on and closes as ever, and
# the next start shows nothing again.
source "$(dirname "$0")/lib.sh"
desk_init win_alerts
desk_start_x 1024x768
desk_wine_env
shots=$(desk_shots)
month=$(desk_date "" +%Y-%m)
last=$(date -d "$month-01 +1 month -1 day" +%F)
# A 5-hour plan, which the month's reports to its last day pass.
desk_wine_run "$KOVARINE_SAMPLE" "$(desk_winpath "$DESK_TMP/usage.log")" --years 1 --to "$last" \
  --plan "$month=5時間コース" >/dev/null
desk_wine_run "$KOVARINE_SPRITES" "$(desk_winpath "$DESK_TMP/sprites")" >/dev/null
ini="$DESK_TMP/Kovarine.ini"
where="$DESK_TMP/where.txt"

# Whether the program's 16-pixel icon stands in the task bar (the desktop's bottom 20 pixels).
icon_shown() {
  desk_screenshot "$DESK_TMP/now.png" || return 1
  convert "$DESK_TMP/now.png" -crop 800x20+0+580 +repage "$DESK_TMP/bar.png"
  desk_find_image "$DESK_TMP/bar.png" "$DESK_TMP/sprites/window_icon_16_1x.png" 40 >/dev/null
}
# The balloon's white in the corner above the notification area.
balloon_pixels() { desk_count_colour "$1" 255 255 255 260x95+540+485; }
start_meter() {
  desk_start_meter --wine --try "$(desk_winpath "$DESK_TMP/usage.log")" "$(desk_winpath "$ini")" || return 1
  local line
  line=$DESK_FORM
  read -r _ _ l t _ <<<"$line"
}
close_meter() {
  desk_wine_activate "$l" "$t"
  xdotool key Escape
  desk_wait_exit "$DESK_PID" 2
  desk_expect_eq "$1: exit status" 0 "$DESK_STATUS"
}

start_meter || { desk_fail "no window"; desk_finish; }
shown_at=$(desk_now)
desk_check "the icon stands in the notification area" desk_wait_for 10 icon_shown
# Wine's notification area raises the balloon a few seconds after the icon.
balloon_up() { desk_screenshot "$DESK_TMP/now.png" && [ "$(balloon_pixels "$DESK_TMP/now.png")" -gt 5000 ]; }
desk_check "a balloon above it" desk_wait_for 15 balloon_up
cp "$DESK_TMP/now.png" "$shots/win-alert-balloon.png"
desk_log "the balloon rose $(desk_ms_since "$shown_at") ms after the window"
desk_expect_eq "Kovarine.alerts" "alerts on|fired $month 80,90,100 5時間コース" "$(tr -d '\r' <"$DESK_TMP/Kovarine.alerts" | paste -sd'|')"
desk_check "the icon goes with the balloon" desk_wait_for 40 eval '! icon_shown'
desk_log "the icon stood $(desk_ms_since "$shown_at") ms"
desk_screenshot "$shots/win-alert-gone.png"
desk_expect_eq "no balloon once the icon is gone" 0 "$(balloon_pixels "$shots/win-alert-gone.png")"
close_meter "first run"

start_meter || { desk_fail "restart: no window"; desk_finish; }
sleep 4
desk_check "restarted: no icon" eval '! icon_shown'
close_meter "restarted"
desk_finish
