#!/usr/bin/env bash
# The Qt program follows its billing file while its window stays open, with no key pressed: a
# report block appended in place, a longer file renamed over the old one and a report in a new
# continuation file each change the window's pixels within two seconds; no message box opens and
# the program keeps running. The view shows the present month (the real clock), so the sample
# ends yesterday and each change adds today's report.
source "$(dirname "$0")/lib.sh"
desk_init qt_live
desk_qt_env
desk_start_x
desk_start_wm

log="$DESK_TMP/usage.log"
from=$(date -d '400 days ago' +%F)
yesterday=$(date -d yesterday +%F)
today=$(date +%F)

# Whether the window's pixels differ from the shot in $1.
changed_from() {
  desk_screenshot "$DESK_TMP/now.png" "$wid" || return 1
  [ "$(compare -metric AE "$1" "$DESK_TMP/now.png" null: 2>&1)" != 0 ]
}

# How the writer writes today's report: sample-writer options.
cases=(
  "appended --append"
  "renamed --replace"
  "continuation --append --split SIZE"
)
for row in "${cases[@]}"; do
  read -r name options <<<"$row"
  rm -f "$DESK_TMP"/usage.*
  "$KOVARINE_SAMPLE" "$log" --from "$from" --to "$yesterday" >/dev/null
  options=${options//SIZE/$(stat -c %s "$log")}
  desk_start "$KOVARINE_PROGRAM" "$log"
  pid=$DESK_PID
  wid=$(desk_wait_window "$pid") || { desk_fail "$name: no window"; continue; }
  desk_wait_mapped "$wid"
  desk_wait_framed "$wid"
  # The first drawing is complete once two shots agree.
  desk_screenshot "$DESK_TMP/before.png" "$wid"
  desk_wait_for 5 eval '! changed_from "$DESK_TMP/before.png" || { cp "$DESK_TMP/now.png" "$DESK_TMP/before.png"; false; }'
  # shellcheck disable=SC2086
  "$KOVARINE_SAMPLE" "$log" --from "$from" --to "$today" $options >/dev/null
  [ "$name" = continuation ] && desk_check "$name: usage.g00 written" test -s "$DESK_TMP/usage.g00"
  desk_check "$name: the window changes within 2 s" desk_wait_for 2 changed_from "$DESK_TMP/before.png"
  cp "$DESK_TMP/before.png" "$DESK_TMP/$name-before.png"
  cp "$DESK_TMP/now.png" "$DESK_TMP/$name-after.png"
  desk_check "$name: no message box" test -z "$(desk_window_of_title '^Kovarine$' | grep -v "^$wid$")"
  desk_check "$name: still running" kill -0 "$pid"
  desk_key "$wid" Escape
  desk_wait_exit "$pid" 2
  desk_expect_eq "$name: exit status" 0 "$DESK_STATUS"
done
# Screenshots for a reader: kept when DESK_SHOTS names a folder.
if [ -n "${DESK_SHOTS:-}" ]; then
  mkdir -p "$DESK_SHOTS"
  cp "$DESK_TMP"/*-before.png "$DESK_TMP"/*-after.png "$DESK_SHOTS"/
fi
desk_finish
