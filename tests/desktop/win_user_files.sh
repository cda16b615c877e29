#!/usr/bin/env bash
# What users hand the Windows program, under Wine's X11 driver in a Wine virtual desktop: a
# Kovarine.ini saved by an editor (LF alone, no end on the last line) that is a POSIX symbolic
# link into another folder, as a dotfile manager makes it. The window opens where the file says,
# and at closing the link stays a link and the file it leads to holds the twelve CR LF lines,
# the 3-D option kept; nothing is left beside either. A billing file in some 310 parts runs with
# as many threads as one in a single part (the Wine process's tasks, counted in /proc).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_user_files.sh"
desk_init win_user_files
desk_start_x 1024x768
desk_wine_env
where="$DESK_TMP/where.txt"
desk_wine_run "$KOVARINE_SAMPLE" "$(desk_winpath "$DESK_TMP/usage.log")" --years 1 >/dev/null
# The running month may be over its plan: its notification area would take the keyboard.
desk_link_settings "$DESK_TMP" '[Settings]\nLeft=100\nTop=120\nViewMode=0\nGrafType=1' 'alerts off\n'

if desk_start_meter --wine --try "$(desk_winpath "$DESK_TMP/usage.log")" "$(desk_winpath "$DESK_TMP/conf/Kovarine.ini")"; then
  line=$DESK_FORM
  read -r _ _ l t _ <<<"$line"
  desk_expect_eq "opens where the editor-saved file says" "100 120" "$l $t"
  desk_wine_activate "$l" "$t"
  xdotool key Escape
  desk_wait_exit "$DESK_PID" 2
  desk_expect_eq "exit status" 0 "$DESK_STATUS"
else
  desk_fail "no window"
fi
desk_expect_links_kept links "$DESK_TMP" "Left|Top|ViewMode|GrafType" "Left=100|Top=120|ViewMode=0|GrafType=1"

# The Linux process that runs the Windows program for the billing file $1: Wine gives it the
# program itself first (not the wine-run script or the wine loader) and the file's folder after.
wine_process() {
  local cmdline
  for cmdline in /proc/[0-9]*/cmdline; do
    if tr '\0' ' ' <"$cmdline" 2>/dev/null | grep -q '^[^ ]*Kovarine\.exe ' &&
       tr '\0' ' ' <"$cmdline" 2>/dev/null | grep -qF "$(desk_winpath "$1")"; then
      basename "$(dirname "$cmdline")"
      return 0
    fi
  done
  return 1
}
threads() { find "/proc/$1/task" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l; }
size=$(stat -c %s "$DESK_TMP/usage.log")
for row in "one 0" "many $((size / 312))"; do
  read -r name split <<<"$row"
  mkdir -p "$DESK_TMP/$name"
  if [ "$split" -gt 0 ]; then
    desk_wine_run "$KOVARINE_SAMPLE" "$(desk_winpath "$DESK_TMP/$name/usage.log")" --years 1 --split "$split" >/dev/null
  else
    cp "$DESK_TMP/usage.log" "$DESK_TMP/$name/usage.log"
  fi
  desk_start_meter --wine --try "$(desk_winpath "$DESK_TMP/$name/usage.log")" || { desk_fail "$name: no window"; continue; }
  line=$DESK_FORM
  process=$(wine_process "$DESK_TMP/$name/usage.log") || { desk_fail "$name: no process"; continue; }
  counted=$(threads "$process")
  desk_log "$name: $(find "$DESK_TMP/$name" -name 'usage.g*' | wc -l) continuation files, $counted threads"
  if [ "$name" = one ]; then
    one_threads=$counted
  else
    desk_check "many: as many threads as for one part" desk_wait_for 3 eval '[ "$(threads "$process")" -le "$one_threads" ]'
  fi
  read -r _ _ l t _ <<<"$line"
  desk_wine_activate "$l" "$t"
  closing=$(desk_now)
  xdotool key Escape
  desk_wait_exit "$DESK_PID" 5
  desk_expect_eq "$name: exit status" 0 "$DESK_STATUS"
  desk_log "$name: ended $(desk_ms_since "$closing") ms after Esc"
done
desk_finish
