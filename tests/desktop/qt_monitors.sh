#!/usr/bin/env bash
# qt_monitors.sh: the Qt program on two monitors of one X screen (RandR monitors under openbox).
# L 1024 × 768 primary at 0, 0 and R 1280 × 1024 at 1024, 0: a place on R from the file is kept,
# five start and close rounds there give byte-identical settings, a move to R by the window
# manager is saved and comes back; the primary on the right (R' 1024 × 768 at 1280, 0 beside a
# 1280 × 1024 at 0, 0): without a file the window opens centred on the primary; with only one
# monitor left, a place on the other moves the shortest way onto the one there is, also when the
# other is taken away while the meter runs on it.
source "$(dirname "$0")/lib.sh"
desk_init qt_monitors
desk_qt_env
desk_start_x 2304x1024
desk_set_monitors '1024x768+0+0*' 1280x1024+1024+0 || desk_fail "no RandR monitors"
desk_start_wm
shots=$(desk_shots)
"$KOVARINE_SAMPLE" "$DESK_TMP/usage.log" --years 2 >/dev/null
ini="$DESK_TMP/Kovarine.ini"

write_settings() { desk_write_settings "$ini" 0 "$@"; }  # Left Top Width Height
saved() { desk_saved "$ini"; }
start_meter() {
  desk_start_meter --try --no-focus "$DESK_TMP/usage.log" "$ini" || return 1
  wid=$DESK_MAIN
}
close_meter() { desk_close "$wid" "$DESK_PID" "$1" 1; }

# A place on R, kept through five rounds.
write_settings 1400 200 346 139
cp "$ini" "$DESK_TMP/on-r.ini"
for round in 1 2 3 4 5; do
  start_meter || { desk_fail "round $round: no window"; continue; }
  desk_check "round $round: on R where the file says" desk_wait_for 5 desk_outer_is "$wid" "1400 200 346 139"
  [ "$round" = 1 ] && desk_screenshot "$shots/qt-monitors-on-r.png"
  close_meter "round $round"
  desk_check "round $round: settings bytes unchanged" cmp -s "$DESK_TMP/on-r.ini" "$ini"
done
desk_log "settings after the rounds: $(tr -d '\r' <"$ini" | paste -sd' ')"

# Moved across to another place on R by the window manager: saved, and the next start opens there.
start_meter || desk_fail "move: no window"
desk_wm_move "$wid" 1700 600 -1 -1
moved=$(desk_wait_settled "$wid" "1400 200 346 139") || desk_fail "not moved"
close_meter "moved"
desk_expect_eq "moved: saved placement" "$moved" "$(saved)"
start_meter || desk_fail "after the move: no window"
desk_check "after the move: opens where it was moved" desk_wait_for 5 desk_outer_is "$wid" "$moved"
close_meter "after the move"

# Only L left: the place on R moves the shortest way onto L.
desk_set_monitors '1024x768+0+0*'
write_settings 1400 200 346 139
start_meter || desk_fail "R gone: no window"
desk_check "R gone: moved onto L" desk_wait_for 5 desk_outer_is "$wid" "678 200 346 139"
close_meter "R gone"

# The primary on the right: no file, the default centred on it.
desk_set_monitors 1280x1024+0+0 '1024x768+1280+0*'
rm -f "$ini"
start_meter || desk_fail "primary right: no window"
desk_check "primary right: centred on the primary" desk_wait_for 5 desk_outer_is "$wid" "1619 314 346 139"
desk_screenshot "$shots/qt-monitors-primary-right.png"
close_meter "primary right"
desk_expect_eq "primary right: saved placement" "1619 314 346 139" "$(saved)"

# R taken away while the meter runs on it: the window moves wholly onto L, closing saves that
# place, and the next start opens there with the same bytes.
desk_set_monitors '1024x768+0+0*' 1280x1024+1024+0
write_settings 1400 200 346 139
start_meter || desk_fail "R taken away: no window"
desk_check "R taken away: first on R" desk_wait_for 5 desk_outer_is "$wid" "1400 200 346 139"
desk_set_monitors '1024x768+0+0*'
on_l() {
  local x y w h
  read -r x y w h < <(desk_outer_geometry "$1")
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1024 ] && [ $((y + h)) -le 768 ]
}
desk_check "R taken away: moved wholly onto L" desk_wait_for 5 on_l "$wid"
on_l_now=$(desk_wait_settled "$wid")
desk_log "R taken away: now at $on_l_now"
desk_screenshot "$shots/qt-monitors-r-taken-away.png"
close_meter "R taken away"
desk_expect_eq "R taken away: the place on L saved" "$on_l_now" "$(saved)"
cp "$ini" "$DESK_TMP/on-l.ini"
start_meter || desk_fail "after R went: no window"
desk_check "after R went: opens where it was" desk_wait_for 5 desk_outer_is "$wid" "$on_l_now"
close_meter "after R went"
desk_check "after R went: settings bytes unchanged" cmp -s "$DESK_TMP/on-l.ini" "$ini"
desk_finish
