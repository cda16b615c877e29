#!/usr/bin/env bash
# What users hand the Qt program, from outside, with no window manager (the window stands where
# it is placed): a Kovarine.ini as editors save it (a UTF-8 byte order mark, LF alone, a last line
# without its end) is read whole, so the window opens at its place and the 3-D option survives
# the closing, which writes twelve CR LF lines. Billing files of any name, given as the system
# hands the arguments (blanks and quotes in the name, bytes that are no UTF-8, a name that looks
# like a Qt option, "--" before the paths): the meter shows the same picture as for a plain name,
# writes the settings path given, and makes nothing in the working folder. Kovarine.ini and
# Kovarine.alerts as symbolic links into another folder (a dotfile manager's repository), one
# relative, one absolute: both stay links, their targets get the new bytes, and no temporary is
# left in either folder (the clock fixed, so that an alert falls due at the start and the alert
# file is written while no notification service runs).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_user_files.sh"
desk_init qt_user_files
desk_qt_env
desk_start_x 1024x768
"$KOVARINE_SAMPLE" "$DESK_TMP/usage.log" --years 1 >/dev/null
shots=$(desk_shots)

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
  desk_start_meter --try --wait mapped --no-focus "$DESK_TMP/usage.log" "$ini" || { desk_fail "$name: no window"; continue; }
  wid=$DESK_MAIN
  read -r x y _ _ < <(desk_client_geometry "$wid")
  desk_expect_eq "$name: opens where the file says" "100 120" "$x $y"
  desk_screenshot "$shots/editor-$name.png" "$wid"
  desk_close "$wid" "$DESK_PID" "$name"
  desk_expect_eq "$name: written back whole" "$expected_saved" "$(tr -d '\r' <"$ini" | paste -sd'|')"
  desk_expect_eq "$name: twelve lines, each ended by CR LF" "12 12" "$(wc -l <"$ini") $(grep -c $'\r$' "$ini")"
done

# The meter's picture once it has drawn; $wid is its window.
shot_of() { desk_screenshot "$1" "$wid" && [ "$(desk_count_not_black "$1")" -gt 2000 ]; }
same_as() { desk_screenshot "$DESK_TMP/now.png" "$wid" && desk_same_pixels "$DESK_TMP/now.png" "$1"; }
twelve_lines() { [ "$(grep -c $'\r$' "$1" 2>/dev/null)" = 12 ]; }

names="$DESK_TMP/names"
mkdir -p "$names/files" "$names/conf dir" "$names/work"
cp "$DESK_TMP/usage.log" "$names/files/plain.log"
desk_start_meter --wait shown "$names/files/plain.log" "$names/conf dir/plain/Kovarine.ini"
wid=$DESK_MAIN
desk_check "plain: drawn" desk_wait_for 5 shot_of "$shots/names-plain.png"
desk_close "$wid" "$DESK_PID" "plain"
desk_start_meter --wait shown "$names/files/none.log"
wid=$DESK_MAIN
desk_check "no data: drawn" desk_wait_for 5 shot_of "$shots/names-no-data.png"
desk_close "$wid" "$DESK_PID" "no data"
desk_check "the no-data view differs from the data" eval '! desk_same_pixels "$shots/names-plain.png" "$shots/names-no-data.png"'

# name, then the arguments after the program's name, one a line (the billing file is made
# first, a copy of the sample under the name of the second line).
quoted=$'/files/dial "home" 2027.log'
cp932=$'\x89\xdb\x8b\xe0.log'
name_rows=(
  "quotes and blanks|$names$quoted|$names/conf dir/quoted/Kovarine.ini"
  "cp932 bytes|$names/files/$cp932|$names/conf dir/cp932/Kovarine.ini"
  "a Qt option's name|-reverse|$names/conf dir/option/Kovarine.ini"
  "-- before the paths|--|-style|$names/conf dir/dashes/Kovarine.ini"
)
for row in "${name_rows[@]}"; do
  IFS='|' read -r -a fields <<<"$row"
  name=${fields[0]}
  args=("${fields[@]:1}")
  billing=${args[0]}
  [ "$billing" = -- ] && billing=${args[1]}
  ini=${args[${#args[@]} - 1]}
  (cd "$names/work" && cp "$DESK_TMP/usage.log" "./$billing" 2>/dev/null || cp "$DESK_TMP/usage.log" "$billing")
  find "$names" | sort >"$DESK_TMP/before"
  desk_start_meter --try --wait shown --in "$names/work" -- "${args[@]}" || { desk_fail "$name: no window"; continue; }
  pid=$DESK_PID
  wid=$DESK_MAIN
  desk_check "$name: the file's picture" desk_wait_for 5 same_as "$shots/names-plain.png"
  cp "$DESK_TMP/now.png" "$shots/names-$(echo "$name" | tr -c 'a-zA-Z0-9\n' -).png"
  desk_close "$wid" "$pid" "$name"
  desk_check "$name: settings written where the argument says" twelve_lines "$ini"
  find "$names" | sort >"$DESK_TMP/after"
  desk_expect_eq "$name: nothing made outside the settings folder" "" \
    "$(comm -13 "$DESK_TMP/before" "$DESK_TMP/after" | grep -vF -- "$(dirname "$ini")")"
  rm -f -- "$names/work/$billing"
done

links="$DESK_TMP/links"
desk_link_settings "$links" '[Settings]\nLeft=100\nTop=120\nGrafType=1\n' 'alerts on\n'
"$KOVARINE_SAMPLE" "$links/usage.log" --from 2027-01-01 --to 2027-02-20 --plan 2027-02=1時間コース >/dev/null
desk_start_meter --wait shown --clock '2027-02-20 12:00:00' "$links/usage.log" "$links/conf/Kovarine.ini"
wid=$DESK_MAIN
desk_check "links: the alert is written to the link's target" \
  desk_wait_for 5 grep -q '^fired 2027-02 ' "$links/repo/Kovarine.alerts"
desk_close "$wid" "$DESK_PID" "links"
desk_expect_links_kept links "$links" "Left|Top|GrafType" "Left=100|Top=120|GrafType=1"

desk_finish
