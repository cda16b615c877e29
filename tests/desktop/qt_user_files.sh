#!/usr/bin/env bash
# What users hand the Qt program, from outside, with no window manager (the window stands where
# it is placed): a Kovarine.ini as editors save it (a UTF-8 byte order mark, LF alone, a last line
# without its end) is read whole, so the window opens at its place and the 3-D option survives
# the closing, which writes twelve CR LF lines.
source "$(dirname "$0")/lib.sh"
desk_init qt_user_files
desk_qt_env
desk_start_x 1024x768
"$KOVARINE_SAMPLE" "$DESK_TMP/usage.log" --years 1 >/dev/null
shots="${KOVARINE_SHOTS:-$DESK_TMP/shots}"
mkdir -p "$shots"

# The twelve lines the meter writes, with the place and the 3-D option the editor saved.
expected_saved='[Settings]|State=0|Left=100|Top=120|Width=346|Height=139|PosMode=0|AxisMode=0|AxisMins=180|AxisOver=True|ViewMode=0|GrafType=1'
# name, the bytes (printf format)
editor_rows=(
  "bom-crlf|\xef\xbb\xbf[Settings]\r\nLeft=100\r\nTop=120\r\nViewMode=0\r\nGrafType=1\r\n"
  "lf-only|[Settings]\nLeft=100\nTop=120\nViewMode=0\nGrafType=1\n"
  "bom-lf-no-end|\xef\xbb\xbf[Settings]\nLeft=100\nTop=120\nViewMode=0\nGrafType=1"
  "crlf-no-end|[Settings]\r\nLeft=100\r\nTop=120\r\nViewMode=0\r\nGrafType=1"
)
for row in "${editor_rows[@]}"; do
  name=${row%%|*}
  mkdir -p "$DESK_TMP/$name"
  ini="$DESK_TMP/$name/Kovarine.ini"
  # shellcheck disable=SC2059
  printf "${row#*|}" >"$ini"
  desk_start "$KOVARINE_PROGRAM" "$DESK_TMP/usage.log" "$ini"
  wid=$(desk_wait_window "$DESK_PID") || { desk_fail "$name: no window"; continue; }
  desk_wait_mapped "$wid"
  read -r x y _ _ < <(desk_client_geometry "$wid")
  desk_expect_eq "$name: opens where the file says" "100 120" "$x $y"
  desk_screenshot "$shots/editor-$name.png" "$wid"
  desk_close "$wid" "$DESK_PID" "$name"
  desk_expect_eq "$name: written back whole" "$expected_saved" "$(tr -d '\r' <"$ini" | paste -sd'|')"
  desk_expect_eq "$name: twelve lines, each ended by CR LF" "12 12" "$(wc -l <"$ini") $(grep -c $'\r$' "$ini")"
done

desk_finish
