#!/usr/bin/env bash
# A billing file in hundreds of parts costs the Qt meter what one part costs: the same number of
# inotify instances and watches (read from /proc/PID/fdinfo) and of threads, with the main file
# alone and with it and some 310 continuation files; a report appended in place to the last part
# is drawn; the window closes by Esc with status 0 (the closing time is logged, not judged). The
# clock is fixed, so that the report appended is of the month on display whatever the day.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_user_files.sh"
desk_init qt_many_parts
desk_qt_env
desk_start_x
shots=$(desk_shots)

inotify_fds() { find "/proc/$1/fd" -lname 'anon_inode:inotify' -printf '%f\n' 2>/dev/null; }
inotify_instances() { inotify_fds "$1" | wc -l; }
inotify_watches() {
  local fd count=0
  for fd in $(inotify_fds "$1"); do count=$((count + $(grep -c '^inotify wd:' "/proc/$1/fdinfo/$fd"))); done
  echo "$count"
}
threads() { find "/proc/$1/task" -mindepth 1 -maxdepth 1 | wc -l; }
changed_from() { desk_screenshot "$DESK_TMP/now.png" "$wid" && ! desk_same_pixels "$1" "$DESK_TMP/now.png"; }
drawn() { desk_screenshot "$1" "$wid" && [ "$(desk_count_not_black "$1")" -gt 2000 ]; }

# The sample's reports up to the day $2 in the folder $1, cut into pieces of $3 bytes (0: whole).
write_to() {
  local split=()
  [ "$3" -gt 0 ] && split=(--split "$3")
  "$KOVARINE_SAMPLE" "$1/usage.log" --from 2026-01-01 --to "$2" "${split[@]}" "${@:4}" >/dev/null
}
mkdir -p "$DESK_TMP/whole"
write_to "$DESK_TMP/whole" 2027-02-19 0
size=$(stat -c %s "$DESK_TMP/whole/usage.log")

declare -A counted
for row in "one 0" "many $((size / 312))"; do
  read -r name split <<<"$row"
  folder="$DESK_TMP/$name"
  mkdir -p "$folder"
  write_to "$folder" 2027-02-19 "$split"
  parts=$(($(find "$folder" -name 'usage.g*' | wc -l)))
  desk_start_meter --try --wait shown --clock '2027-02-19 20:00:00' "$folder/usage.log" || { desk_fail "$name: no window"; continue; }
  pid=$DESK_PID
  wid=$DESK_MAIN
  desk_check "$name: drawn" desk_wait_for 10 drawn "$DESK_TMP/before.png"
  counted[$name]="$(inotify_instances "$pid") $(inotify_watches "$pid")"
  if [ "$name" = many ]; then
    desk_log "many: $parts continuation files"
    desk_check "many: some 300 continuation files" test "$parts" -ge 300
    desk_expect_eq "many: inotify instances and watches as for one part" "${counted[one]}" "${counted[many]}"
    desk_check "many: as many threads as for one part" desk_wait_for 3 eval '[ "$(threads "$pid")" -le "$one_threads" ]'
    desk_log "many: $(threads "$pid") threads, one part: $one_threads"
    write_to "$folder" 2027-02-20 "$split" --append
    desk_check "many: the report appended to the last part is drawn" desk_wait_for 5 changed_from "$DESK_TMP/before.png"
    cp "$DESK_TMP/now.png" "$shots/many-parts-appended.png"
  else
    one_threads=$(threads "$pid")
    desk_log "one: inotify instances and watches ${counted[one]}, $one_threads threads"
    desk_check "one: one inotify instance of the meter's own at the most" test "${counted[one]%% *}" -le 1
  fi
  closing=$(desk_now)
  desk_close "$wid" "$pid" "$name"
  desk_log "$name: closed $(desk_ms_since "$closing") ms after Esc"
done

desk_finish
