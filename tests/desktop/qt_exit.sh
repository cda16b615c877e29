#!/usr/bin/env bash
# The Qt program ends, with status 0, within a second of its window closing: by Esc, by the
# window manager's close request and by a click on the frame's close button, with openbox and
# with no window manager, with and without a settings file. The settings file is written only
# when the command line names one, also in missing folders whose names hold ":" and "\".
source "$(dirname "$0")/lib.sh"
desk_init qt_exit
desk_qt_env
desk_start_x
"$KOVARINE_SAMPLE" "$DESK_TMP/usage.log" --years 2 >/dev/null

# Closes the window one way: esc, wm (the window manager's close) or button (a click on the
# close button at the right end of openbox's title bar).
close_window() {
  local wid=$1 how=$2 x y w h
  case "$how" in
    esc) desk_key "$wid" Escape ;;
    wm) desk_wm_close "$wid" ;;
    button)
      read -r x y w h < <(desk_outer_geometry "$wid")
      desk_pointer_to $((x + w - 10)) $((y + 10))
      xdotool click 1 ;;
  esac
}

# wm (none or openbox), how it closes, whether a settings file is named (odd-folder: in missing
# folders named "C:" and "a\b", which are names like any other on Linux).
cases=(
  "none esc settings"
  "none esc odd-folder"
  "none esc no-settings"
  "openbox esc settings"
  "openbox wm settings"
  "openbox button settings"
  "openbox wm no-settings"
)
for row in "${cases[@]}"; do
  read -r wm how settings <<<"$row"
  if [ "$wm" = openbox ] && [ -z "$DESK_WM_PID" ]; then desk_start_wm; fi
  ini="$DESK_TMP/$wm-$how-$settings/Kovarine.ini"
  [ "$settings" = odd-folder ] && ini="$DESK_TMP/$wm-$how-$settings/C:/a\\b/Kovarine.ini"
  args=("$DESK_TMP/usage.log")
  [ "$settings" != no-settings ] && args+=("$ini")
  wait=mapped
  [ "$wm" = openbox ] && wait=framed
  desk_start_meter --try --wait "$wait" --no-focus "${args[@]}" || { desk_fail "$row: no window"; continue; }
  wid=$DESK_MAIN
  close_window "$wid" "$how"
  desk_wait_exit "$DESK_PID" 1
  desk_expect_eq "$row: exit status within 1 s" 0 "$DESK_STATUS"
  if [ "$settings" != no-settings ]; then
    desk_check "$row: settings written" test "$(grep -c $'\r$' "$ini" 2>/dev/null)" = 12
    folders=""
    [ "$settings" = odd-folder ] && folders=$'C:\nC:/a\\b'
    desk_expect_eq "$row: the folders made" "$folders" \
      "$(find "$DESK_TMP/$wm-$how-$settings" -mindepth 1 -type d -printf '%P\n' | sort)"
  else
    desk_check "$row: nothing written" test ! -e "$ini"
  fi
done
desk_finish
