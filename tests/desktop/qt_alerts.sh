#!/usr/bin/env bash
# The Qt program's plan alerts as a user sees them: dunst, a real notification server, on a
# private session bus and the case's display, read back through dunstctl. The running month's
# reports are appended while the meter runs, on a plan the month passes: the projection's alert
# at start, then 80, 90 and 100 % each once, as their days arrive; nothing again for a later
# report, nor after a restart (Kovarine.alerts beside Kovarine.ini remembers them). Turned off
# with its menu item (Down four times, Enter) nothing shows, also after a restart. Without a
# notification service the meter runs on silently. Kovarine.alerts under faults: the meter
# killed with SIGKILL, a full disk and a read-only folder (both in a mount namespace of their
# own, where the system gives one): the meter goes on, the file is whole or as it was.
source "$(dirname "$0")/lib.sh"
desk_init qt_alerts
desk_qt_env
desk_start_x 1024x768
desk_start_wm
desk_start_session_bus || { desk_fail "no session bus"; desk_finish; }
desk_start_dunst || { desk_fail "no dunst"; desk_finish; }
shots=$(desk_shots)
report="$(dirname "$KOVARINE_SAMPLE")/../report/kovarine-report"

month=$(desk_date "" +%Y-%m)
from=$(date -d "$month-01 -1 month" +%F)
last=$(date -d "$month-01 +1 month -1 day" +%F)
# The month's total with the sample's usage, and a plan of 80 % of it, rounded down to hours.
"$KOVARINE_SAMPLE" "$DESK_TMP/full.log" --from "$from" --to "$last" >/dev/null
total=$("$report" "$DESK_TMP/full.log" --format csv | tail -n 1 | cut -d, -f5)
hours=$((total * 8 / 10 / 60))
plan="${hours}時間コース"
sample() { "$KOVARINE_SAMPLE" "$1" --from "$from" --to "$2" --plan "$month=$plan" "${@:3}" >/dev/null; }
sample "$DESK_TMP/full.log" "$last"
# The first day on which the usage reaches each share of the plan.
first_day() {
  "$report" "$DESK_TMP/full.log" --format csv |
    awk -F, -v share="$1" -v plan=$((hours * 60)) 'NR > 1 && $5 * 100 >= share * plan { print $2; exit }'
}
d80=$(first_day 80) d90=$(first_day 90) d100=$(first_day 100)
start=$(date -d "$d80 -1 day" +%F)
desk_log "plan $plan for a month of $total minutes: 80 % on $d80, 90 % on $d90, 100 % on $d100"
[ "$d80" != "$d90" ] && [ "$d90" != "$d100" ] || desk_fail "two thresholds fall on one day"

title80="利用時間が料金制度の80%に達しました"
title90="利用時間が料金制度の90%に達しました"
title100="利用時間が料金制度の時間に達しました"
title_pace="このままでは料金制度の時間を超えます"

# Starts the meter on usage.log and Kovarine.ini in $folder; $pid, $wid.
folder=$DESK_TMP
start_meter() {
  desk_start_meter --try --no-focus "$folder/usage.log" "$folder/Kovarine.ini" || { desk_fail "$1: no window"; return 1; }
  pid=$DESK_PID
  wid=$DESK_MAIN
}
close_meter() { desk_close "$wid" "$pid" "$1"; }
# Waits until dunst has shown $1 notifications in all, then a little longer for any more.
expect_count() {
  desk_wait_for 5 eval '[ "$(desk_notification_count)" -ge '"$1"' ]'
  sleep 1.5
  desk_expect_eq "$2: notifications so far" "$1" "$(desk_notification_count)"
}
# Starts the meter in a new folder $DESK_TMP/NAME on the reports up to DAY, and expects the one
# alert due; sets $folder and $shown (the notifications so far).
fresh_run() {  # NAME DAY
  folder="$DESK_TMP/$1"
  mkdir -p "$folder"
  sample "$folder/usage.log" "$2"
  shown=$(($(desk_notification_count) + 1))
  start_meter "$1" || return 1
  expect_count "$shown" "$1: the alert at start"
}

# Each alert once, as the month's reports arrive.
sample "$DESK_TMP/usage.log" "$start"
start_meter "first run"
expect_count 1 "start, on $start"
desk_screenshot "$shots/qt-alert-pace.png"
for day in "$d80" "$d90" "$d100" "$(date -d "$d100 +1 day" +%F)"; do
  [[ $day > $last ]] && continue
  sample "$DESK_TMP/usage.log" "$day" --append
  case $day in
    "$d80") expect_count 2 "report of $day"; desk_screenshot "$shots/qt-alert-80.png" ;;
    "$d90") expect_count 3 "report of $day" ;;
    "$d100") expect_count 4 "report of $day"; desk_screenshot "$shots/qt-alert-100.png" ;;
    *) expect_count 4 "report of $day" ;;
  esac
done
close_meter "first run"
desk_expect_eq "the titles, oldest first" "$title_pace,$title80,$title90,$title100" \
  "$(desk_notification_titles | paste -sd, -)"
desk_expect_eq "Kovarine.alerts" "alerts on|fired $month 80,90,100,pace $plan" "$(tr -d '\r' <"$DESK_TMP/Kovarine.alerts" | paste -sd'|')"
desk_check "Kovarine.ini keeps its twelve lines" test "$(wc -l <"$DESK_TMP/Kovarine.ini")" = 12

start_meter "restart"
sample "$DESK_TMP/usage.log" "$last" --append
expect_count 4 "after a restart and a report"
close_meter "restart"

# Turned off with its menu item: nothing shows, and the next run stays off.
fresh_run off "$start" || desk_finish
off=$folder
read -r _ _ w h < <(desk_client_geometry "$wid")
desk_open_menu "$pid" "$wid" $((w - 60)) $((h / 2))
desk_screenshot "$shots/qt-alert-menu.png"
xdotool key --delay 80 Down Down Down Down Return
desk_wait_no_popup "$pid"
desk_check "off: Kovarine.alerts says so" desk_wait_for 3 grep -qx $'alerts off\r' "$off/Kovarine.alerts"
sample "$off/usage.log" "$d100" --append
expect_count "$shown" "off, past 100 %"
close_meter "off"
start_meter "off, restarted"
expect_count "$shown" "off, restarted"
close_meter "off, restarted"

# Killed with SIGKILL once its alert is out: the file holds it whole, and the next run shows
# nothing again.
fresh_run killed "$d80" || desk_finish
killed=$folder
kill -KILL "$pid"
desk_expect_eq "killed: Kovarine.alerts" "alerts on|fired $month 80,pace $plan" "$(tr -d '\r' <"$killed/Kovarine.alerts" | paste -sd'|')"
desk_expect_eq "killed: nothing beside it but the lock" "Kovarine.alerts Kovarine.lock usage.log" "$(ls "$killed" | paste -sd' ')"
start_meter "killed, restarted"
expect_count "$shown" "killed, restarted"
close_meter "killed, restarted"

# A full disk and a read-only folder, each in a mount namespace of its own: the alert shows, the
# meter runs on and closes as ever, and the folder keeps its old files byte for byte with no
# temporary beside them. What the namespace saw is copied out before it ends.
old_alerts="alerts on
fired 2000-01 80 10時間コース"
# The script the namespace runs with the folder and the fault's name as $1 and $2: a small file
# system on the folder with the old files, then FAULT (a command), then the meter. The meter
# starts here and not through desk_start_meter: only a process inside the namespace sees that
# file system.
fault_script() {  # FAULT
  cat <<SCRIPT
set -e
mount -t tmpfs -o size=256k tmpfs "\$1"
printf '%s\n' "$old_alerts" >"\$1/Kovarine.alerts"
printf '[Settings]\r\nState=0\r\n' >"\$1/Kovarine.ini"
$1
set +e
"$KOVARINE_PROGRAM" "$DESK_TMP/killed/usage.log" "\$1/Kovarine.ini" &
echo \$! >"$DESK_TMP/\$2-pid"
wait \$!
status=\$?
ls "\$1" >"$DESK_TMP/\$2-listing"
cat "\$1/Kovarine.alerts" >"$DESK_TMP/\$2-alerts"
cat "\$1/Kovarine.ini" >"$DESK_TMP/\$2-ini"
exit \$status
SCRIPT
}
if unshare -m true 2>/dev/null; then
  for fault in "full:dd if=/dev/zero of=\"\$1/filler\" bs=4k 2>/dev/null || true" \
               "read-only:mount --bind -o remount,ro \"\$1\" \"\$1\" 2>/dev/null || mount -o remount,ro \"\$1\""; do
    name=${fault%%:*}
    mkdir -p "$DESK_TMP/$name"
    shown=$(($(desk_notification_count) + 1))
    desk_start unshare -m bash -c "$(fault_script "${fault#*:}")" fault "$DESK_TMP/$name" "$name"
    pid=$DESK_PID
    desk_wait_for 10 test -s "$DESK_TMP/$name-pid"
    wid=$(desk_wait_window "$(cat "$DESK_TMP/$name-pid" 2>/dev/null)") || { desk_fail "$name: no window"; continue; }
    expect_count "$shown" "$name: the alert at start"
    close_meter "$name"
    desk_expect_eq "$name: the old Kovarine.alerts" "$old_alerts" "$(cat "$DESK_TMP/$name-alerts")"
    desk_expect_eq "$name: the old Kovarine.ini" "[Settings]|State=0" "$(tr -d '\r' <"$DESK_TMP/$name-ini" | paste -sd'|')"
    desk_expect_eq "$name: no temporary left" "" "$(grep '\.new-' "$DESK_TMP/$name-listing")"
  done
else
  desk_log "no mount namespace here: the full disk and the read-only folder are left to the unit tests"
fi

# No notification service: the meter runs on, follows its file and closes as ever.
desk_stop_dunst
silent="$DESK_TMP/silent"
mkdir -p "$silent"
folder=$silent
sample "$silent/usage.log" "$d100"
start_meter "no service"
sleep 1
desk_screenshot "$DESK_TMP/silent-before.png" "$wid"
sample "$silent/usage.log" "$last" --append
redrawn() {
  desk_screenshot "$DESK_TMP/silent-now.png" "$wid" && ! desk_same_pixels "$DESK_TMP/silent-before.png" "$DESK_TMP/silent-now.png"
}
desk_check "no service: the report of $last redraws the window" desk_wait_for 3 redrawn
desk_check "no service: still running" kill -0 "$pid"
desk_check "no service: the alerts count as shown" grep -q "^fired $month " "$silent/Kovarine.alerts"
close_meter "no service"

desk_finish
