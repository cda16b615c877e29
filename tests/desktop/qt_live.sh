#!/usr/bin/env bash
# The Qt program follows its billing file while its window stays open, with no key pressed: each
# of two report days appended in place, a longer file renamed over the old one, a continuation
# file that appears and then grows (the main file untouched), and two appends within one second
# of a file system of whole-second time stamps change the window's pixels within two seconds; no
# message box opens and the program keeps running. The view shows the present month (the real
# clock), so the sample ends on the first of three days of this month and each change adds the
# next day's report. Then the same for a billing folder removed and made again with the file
# (and the file appended to afterwards), and for a billing path that is a symbolic link, switched
# to a new target that is then appended to in place, and for a billing folder that is made only
# after the start: its file shows within the slow look (5 s), and the append that follows within
# two seconds again.
source "$(dirname "$0")/lib.sh"
desk_init qt_live
desk_qt_env
desk_start_x
desk_start_wm

from=$(desk_date '-400 days')
mapfile -t days < <(desk_days_of_this_month)

# Whether the window's pixels differ from the shot in $1.
changed_from() {
  desk_screenshot "$DESK_TMP/now.png" "$wid" || return 1
  ! desk_same_pixels "$1" "$DESK_TMP/now.png"
}

# The small file system with whole-second time stamps (the second append's time stamp is put
# back to the first's by hand as well).
small="$DESK_TMP/small"
desk_mount_small_fs "$small"

# The sample's reports through days[$2] written to $1, with the writer's options after them.
write_through() { "$KOVARINE_SAMPLE" "$1" --from "$from" --to "${days[$2]}" "${@:3}" >/dev/null; }

# Step $2 of the case $1 for the billing path $log: the sample writer's $options, or for the
# cases of the billing path itself (PATH), what they do to the folder or the link.
write_step() {
  local two="$DESK_TMP/targets/two.log"
  case "$1-$2" in
    remade-1) rm -rf "${log%/*}" && mkdir "${log%/*}" && write_through "$log" 1 ;;
    remade-2) write_through "$log" 2 --append ;;
    linked-1) write_through "$two" 1 && ln -s "$two" "$log.new" && mv -T "$log.new" "$log" ;;
    linked-2) write_through "$two" 2 --append ;;
    later-1) mkdir "${log%/*}" && write_through "$log" 1 ;;
    later-2) write_through "$log" 2 --append ;;
    # shellcheck disable=SC2086
    *) write_through "$log" "$2" $options ;;
  esac
}

# How the writer writes the next days' reports: the folder, sample-writer options, and whether
# the second write keeps the first one's time stamp.
mkdir -p "$DESK_TMP/targets"
cases=(
  "appended $DESK_TMP --append"
  "renamed $DESK_TMP --replace"
  "continuation $DESK_TMP --append --split SIZE"
  "one-second $small --append HOLD"
  "remade $DESK_TMP/remade PATH"
  "linked $DESK_TMP/linked PATH"
  "later $DESK_TMP/later PATH"
)
for row in "${cases[@]}"; do
  read -r name folder options <<<"$row"
  hold=""
  [[ $options == *HOLD ]] && { hold=1; options=${options% HOLD}; }
  log="$folder/usage.log"
  mkdir -p "$folder"
  rm -f "$folder"/usage.*
  if [ "$name" = linked ]; then
    write_through "$DESK_TMP/targets/one.log" 0
    ln -s "$DESK_TMP/targets/one.log" "$log"
  elif [ "$name" = later ]; then
    rm -rf "$folder"
  else
    write_through "$log" 0
    options=${options//SIZE/$(stat -c %s "$log")}
  fi
  desk_start_meter --try --no-focus "$log" || { desk_fail "$name: no window"; continue; }
  pid=$DESK_PID
  wid=$DESK_MAIN
  desk_wait_drawn
  cp "$DESK_TMP/before.png" "$DESK_TMP/$name-before.png"
  for step in 1 2; do
    start=$(desk_now)
    write_step "$name" "$step"
    [ -n "$hold" ] && desk_hold_time_stamp "$log" "$step"
    [ "$name" = continuation ] && desk_check "$name $step: usage.g00 written" test -s "$DESK_TMP/usage.g00"
    if [ "$name-$step" = later-1 ]; then desk_expect_redrawn "$name $step" "$start" 7; else desk_expect_redrawn "$name $step" "$start"; fi
    # The next step starts from the view this one settled in (a removed folder may show the view
    # of no file first).
    desk_wait_drawn
  done
  [ -n "$hold" ] && desk_expect_eq "$name: one time stamp for both writes" \
    "$(stat -c %Y "$DESK_TMP/held-stamp")" "$(stat -c %Y "$log")"
  cp "$DESK_TMP/before.png" "$DESK_TMP/$name-after.png"
  desk_check "$name: no message box" test -z "$(desk_window_of_title '^Kovarine$' | grep -v "^$wid$")"
  desk_check "$name: still running" kill -0 "$pid"
  desk_key "$wid" Escape
  desk_wait_exit "$pid" 2
  desk_expect_eq "$name: exit status" 0 "$DESK_STATUS"
done
# Screenshots for a reader, in the case's folder.
cp "$DESK_TMP"/*-before.png "$DESK_TMP"/*-after.png "$(desk_shots)"/
desk_finish
