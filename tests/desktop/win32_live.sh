#!/usr/bin/env bash
# The Windows program follows its billing file while its window stays open, in a Wine virtual
# desktop: each of two report days appended in place, a longer file renamed over the old one, a
# continuation file that appears and then grows (the main file untouched), and two appends within
# one second of a file system of whole-second time stamps change the meter's pixels within two
# seconds, with no key pressed; the program keeps running and ends with status 0 on Esc (no
# message box in the way). The Windows build's sample writer makes the files beforehand (the
# longer ones in folders of their own); the shell then writes them the way writers do. The
# screenshots go to the private folder, which is thus never quiet for long. The view shows the
# present month (the real clock), so the sample ends on the first of three days of this month and
# each change adds the next day's report. Then the same for a billing folder removed and made
# again with the file (and the file appended to afterwards), and for a billing path that is a
# symbolic link, switched to a new target that is then appended to in place, and for a billing
# folder made only after the start (its file shows within the slow look of 5 s, the append that
# follows within two seconds again).
source "$(dirname "$0")/lib.sh"
desk_init win32_live
desk_start_x 1024x768
desk_wine_env
where="$DESK_TMP/where.txt"
from=$(desk_date '-400 days')
mapfile -t days < <(desk_days_of_this_month)
write_sample() { desk_wine_run "$KOVARINE_SAMPLE" "$(desk_winpath "$1")" --from "$from" --to "$2" >/dev/null; }
for step in 0 1 2; do
  mkdir -p "$DESK_TMP/through$step"
  write_sample "$DESK_TMP/through$step/usage.log" "${days[$step]}"
done

# The small file system with whole-second time stamps (the second append's time stamp is put
# back to the first's by hand as well).
small="$DESK_TMP/small"
desk_mount_small_fs "$small"

# The reports up to day $2 of the case, written the way case $1 says into $log.
update() {
  local longer="$DESK_TMP/through$2/usage.log" size
  size=$(stat -L -c %s "$log" 2>/dev/null || echo 0)
  case "$1-$2" in
    renamed-*) cp "$longer" "$log.new" && mv "$log.new" "$log" ;;
    continuation-*)
      [ -e "$folder/usage.g00" ] && size=$((size + $(stat -c %s "$folder/usage.g00")))
      tail -c +$((size + 1)) "$longer" >>"$folder/usage.g00" ;;
    remade-1) rm -rf "$folder" && mkdir "$folder" && cp "$longer" "$log" ;;
    later-1) mkdir "$folder" && cp "$longer" "$log" ;;
    linked-1) cp "$longer" "$DESK_TMP/targets/two.log" && ln -s "$DESK_TMP/targets/two.log" "$log.new" && mv -T "$log.new" "$log" ;;
    linked-2) tail -c +$((size + 1)) "$longer" >>"$DESK_TMP/targets/two.log" ;;
    # Appended in place: the appended and one-second cases, and the later steps of the others.
    *) tail -c +$((size + 1)) "$longer" >>"$log" ;;
  esac
}

# A shot of the meter's outer frame ($crop) into $1.
shot() { desk_screenshot "$DESK_TMP/screen.png" && convert "$DESK_TMP/screen.png" -crop "$crop" +repage "$1"; }
changed_from() {
  shot "$DESK_TMP/now.png" || return 1
  ! desk_same_pixels "$1" "$DESK_TMP/now.png"
}

mkdir -p "$DESK_TMP/targets"
for name in appended renamed continuation one-second remade linked later; do
  folder=$DESK_TMP
  case "$name" in
    one-second) folder=$small ;;
    remade | linked | later) folder=$DESK_TMP/$name && mkdir -p "$folder" ;;
  esac
  log="$folder/usage.log"
  rm -f "$folder"/usage.*
  if [ "$name" = linked ]; then
    cp "$DESK_TMP/through0/usage.log" "$DESK_TMP/targets/one.log"
    ln -s "$DESK_TMP/targets/one.log" "$log"
  elif [ "$name" = later ]; then
    rm -rf "$folder"
  else
    cp "$DESK_TMP/through0/usage.log" "$log"
  fi
  desk_start_meter --wine --try "$(desk_winpath "$log")" || { desk_fail "$name: no window"; continue; }
  pid=$DESK_PID
  line=$DESK_FORM
  read -r _ _ l t r b _ <<<"$line"
  crop="$((r - l))x$((b - t))+$l+$t"
  desk_wait_drawn
  cp "$DESK_TMP/before.png" "$DESK_TMP/$name-before.png"
  for step in 1 2; do
    start=$(desk_now)
    update "$name" "$step"
    [ "$name" = one-second ] && desk_hold_time_stamp "$log" "$step"
    [ "$name" = continuation ] && desk_check "$name $step: usage.g00 written" test -s "$folder/usage.g00"
    if [ "$name-$step" = later-1 ]; then desk_expect_redrawn "$name $step" "$start" 7; else desk_expect_redrawn "$name $step" "$start"; fi
    # The next step starts from the view this one settled in (a removed folder may show the view
    # of no file first).
    desk_wait_drawn
  done
  [ "$name" = one-second ] && desk_expect_eq "$name: one time stamp for both writes" \
    "$(stat -c %Y "$DESK_TMP/held-stamp")" "$(stat -c %Y "$log")"
  cp "$DESK_TMP/before.png" "$DESK_TMP/$name-after.png"
  desk_check "$name: still running" kill -0 "$pid"
  desk_wine_activate "$l" "$t"
  xdotool key Escape
  desk_wait_exit "$pid" 5
  desk_expect_eq "$name: exit status" 0 "$DESK_STATUS"
done
for f in "$DESK_TMP"/*-before.png "$DESK_TMP"/*-after.png; do desk_keep "$f" "win32-$(basename "$f")"; done
desk_finish
