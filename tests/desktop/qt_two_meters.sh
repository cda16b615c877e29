#!/usr/bin/env bash
# Two Qt meters on one billing file and one settings folder, started at the same moment, with
# dunst as the notification server and openbox: as the month's reports arrive, each alert due
# shows once in all (the projection's at the start, then 80 % and 90 %); the alerts turned off in
# one meter's menu stay off when the other meter's reports pass 100 % (Kovarine.alerts still says
# off, nothing shows); the point marks turned on with Space in the first meter, which closes
# first, are kept when the second closes later, with the second's place. The clock of both is
# fixed in February 2027 and the plan is made from the sample's own usage, so any day will do.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_user_files.sh"
desk_init qt_two_meters
desk_qt_env
desk_start_x 1024x768
desk_start_wm
desk_start_session_bus || { desk_fail "no session bus"; desk_finish; }
desk_start_dunst || { desk_fail "no dunst"; desk_finish; }
report="$(dirname "$KOVARINE_SAMPLE")/../report/kovarine-report"
shots=$(desk_shots)

month=2027-02 from=2027-01-01 last=2027-02-28
"$KOVARINE_SAMPLE" "$DESK_TMP/full.log" --from "$from" --to "$last" >/dev/null
total=$("$report" "$DESK_TMP/full.log" --month "$month" --format csv | tail -n 1 | cut -d, -f5)
hours=$((total * 8 / 10 / 60))
plan="${hours}時間コース"
sample() { "$KOVARINE_SAMPLE" "$1" --from "$from" --to "$2" --plan "$month=$plan" "${@:3}" >/dev/null; }
sample "$DESK_TMP/full.log" "$last"
first_day() {
  "$report" "$DESK_TMP/full.log" --month "$month" --format csv |
    awk -F, -v share="$1" -v plan=$((hours * 60)) 'NR > 1 && $5 * 100 >= share * plan { print $2; exit }'
}
d80=$(first_day 80) d90=$(first_day 90) d100=$(first_day 100)
start=$(date -d "$d80 -1 day" +%F)
desk_log "plan $plan for a month of $total minutes: 80 % on $d80, 90 % on $d90, 100 % on $d100"

expect_count() {
  desk_wait_for 5 eval '[ "$(desk_notification_count)" -ge '"$1"' ]'
  # Any second notification of the same alert comes from the other meter's own refresh, within
  # its quiet period.
  sleep 1.5
  desk_expect_eq "$2: notifications in all" "$1" "$(desk_notification_count)"
}

sample "$DESK_TMP/usage.log" "$start"
# Both start before either shows a window.
run() { desk_start_meter --wait none --clock '2027-02-10 12:00:00' "$DESK_TMP/usage.log" "$DESK_TMP/Kovarine.ini"; }
run
first=$DESK_PID
run
second=$DESK_PID
first_wid=$(desk_wait_window "$first") || { desk_fail "no first window"; desk_finish; }
second_wid=$(desk_wait_window "$second") || { desk_fail "no second window"; desk_finish; }
desk_wait_framed "$first_wid"
desk_wait_framed "$second_wid"
expect_count 1 "both started"
sample "$DESK_TMP/usage.log" "$d80" --append
expect_count 2 "report of $d80"
sample "$DESK_TMP/usage.log" "$d90" --append
expect_count 3 "report of $d90"

# The second meter aside, then the first's menu: Down four times to 料金制度の通知, Enter.
desk_wm_move "$second_wid" 600 400 -1 -1
desk_wait_for 5 eval '[ "$(desk_outer_geometry "$second_wid" | cut -d" " -f1-2)" != "$(desk_outer_geometry "$first_wid" | cut -d" " -f1-2)" ]'
read -r _ _ w h < <(desk_client_geometry "$first_wid")
# The user turns to the first meter (the second, started later, has the focus).
desk_focus "$first_wid"
desk_open_menu "$first" "$first_wid" $((w - 60)) $((h / 2))
xdotool key --delay 80 Down Down Down Down Return
desk_wait_no_popup "$first"
desk_check "turned off: Kovarine.alerts says so" desk_wait_for 3 grep -qx $'alerts off\r' "$DESK_TMP/Kovarine.alerts"
sample "$DESK_TMP/usage.log" "$d100" --append
expect_count 3 "off in the first, report of $d100"
desk_check "still off after the other meter's look" grep -qx $'alerts off\r' "$DESK_TMP/Kovarine.alerts"
desk_screenshot "$shots/two-meters.png"

desk_key "$first_wid" space
desk_close "$first_wid" "$first" "first"
desk_check "the first saved its point marks" grep -qx $'PosMode=1\r' "$DESK_TMP/Kovarine.ini"
read -r second_left second_top _ < <(desk_outer_geometry "$second_wid")
desk_focus "$second_wid"
desk_close "$second_wid" "$second" "second"
desk_expect_eq "the second closed later: the first's point marks, the second's place" \
  "1 $second_left $second_top" "$(desk_saved "$DESK_TMP/Kovarine.ini" PosMode Left Top)"
desk_finish
