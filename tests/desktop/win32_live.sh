#!/usr/bin/env bash
# The Windows program follows its billing file while its window stays open, in a Wine virtual
# desktop: a report block appended in place, a longer file renamed over the old one and a report
# in a new continuation file each change the meter's pixels within two seconds, with no key
# pressed; the program keeps running and ends with status 0 on Esc (no message box in the way).
# The Windows build's sample writer makes the files beforehand (the longer one in a folder of its
# own); the shell then writes them the way writers do. The screenshots go to the billing file's
# folder, which is thus never quiet for long. The view shows the present month (the real clock),
# so the sample ends yesterday and each change adds today's report.
source "$(dirname "$0")/lib.sh"
desk_init win32_live
desk_start_x 1024x768
desk_wine_env
log="$DESK_TMP/usage.log"
where="$DESK_TMP/where.txt"
from=$(date -d '400 days ago' +%F)
yesterday=$(date -d yesterday +%F)
today=$(date +%F)
longer="$DESK_TMP/longer/usage.log"
mkdir -p "$DESK_TMP/longer"
write_sample() { desk_wine_run "$KOVARINE_SAMPLE" "$(desk_winpath "$1")" --from "$from" --to "$2" >/dev/null; }
write_sample "$longer" "$today"

# Today's report, written the way the case says.
update() {
  local size
  size=$(stat -c %s "$log")
  case "$1" in
    appended) tail -c +$((size + 1)) "$longer" >>"$log" ;;
    renamed) cp "$longer" "$log.new" && mv "$log.new" "$log" ;;
    continuation) tail -c +$((size + 1)) "$longer" >"$DESK_TMP/usage.g00" ;;
  esac
}

# A shot of the meter's outer frame ($crop) into $1.
shot() { desk_screenshot "$DESK_TMP/screen.png" && convert "$DESK_TMP/screen.png" -crop "$crop" +repage "$1"; }
changed_from() {
  shot "$DESK_TMP/now.png" || return 1
  [ "$(compare -metric AE "$1" "$DESK_TMP/now.png" null: 2>&1)" != 0 ]
}

for name in appended renamed continuation; do
  rm -f "$DESK_TMP"/usage.*
  write_sample "$log" "$yesterday"
  desk_wine_start "$KOVARINE_PROGRAM" "$(desk_winpath "$log")"
  pid=$DESK_PID
  line=$(desk_wine_wait_where "$where" '^form [0-9]+ .* Kovarine$') || { desk_fail "$name: no window"; continue; }
  read -r _ _ l t r b _ <<<"$line"
  crop="$((r - l))x$((b - t))+$l+$t"
  # The first drawing is complete once two shots agree.
  shot "$DESK_TMP/before.png"
  desk_wait_for 5 eval '! changed_from "$DESK_TMP/before.png" || { cp "$DESK_TMP/now.png" "$DESK_TMP/before.png"; false; }'
  update "$name"
  [ "$name" = continuation ] && desk_check "$name: usage.g00 written" test -s "$DESK_TMP/usage.g00"
  desk_check "$name: the window changes within 2 s" desk_wait_for 2 changed_from "$DESK_TMP/before.png"
  cp "$DESK_TMP/before.png" "$DESK_TMP/$name-before.png"
  cp "$DESK_TMP/now.png" "$DESK_TMP/$name-after.png"
  desk_check "$name: still running" kill -0 "$pid"
  desk_wine_activate "$l" "$t"
  xdotool key Escape
  desk_wait_exit "$pid" 5
  desk_expect_eq "$name: exit status" 0 "$DESK_STATUS"
done
if [ -n "${DESK_SHOTS:-}" ]; then
  mkdir -p "$DESK_SHOTS"
  for f in "$DESK_TMP"/*-before.png "$DESK_TMP"/*-after.png; do cp "$f" "$DESK_SHOTS/win32-$(basename "$f")"; done
fi
desk_finish
