#!/usr/bin/env bash
# The Windows report's --png beside the Windows meter, under Wine's X11 driver in a Wine virtual
# desktop at 96, 120, 144 and 192 dots per inch (Wine's LogPixels): the picture the report writes
# to a folder of a Japanese and emoji name at the matching --scale is, pixel for pixel, the
# meter's client area as the screen shows it for the same billing file, the window sized to the
# picture.
# The prefix is this case's own, as it changes the prefix's density.
source "$(dirname "$0")/lib.sh"
desk_init win_png
desk_start_x 1024x768
desk_wine_prefix png .kovarine-png desk_wine_desktop_setup
shots=$(desk_shots)
desk_wine_run "$KOVARINE_SAMPLE" "$(desk_winpath "$DESK_TMP/usage.log")" --years 1 >/dev/null
where="$DESK_TMP/where.txt"
pictures="$DESK_TMP/画像 📈"
mkdir -p "$pictures"

set_dpi() {
  desk_log "$1 dpi"
  desk_wine_run reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  desk_wine_stop
}

# Starts the meter on the settings file and waits for its window: $l $t $r $b its outer frame,
# $cl $ct $cr $cb its client area.
start_meter() {
  desk_start_meter --wine --try "$(desk_winpath "$DESK_TMP/usage.log")" "$(desk_winpath "$ini")" || return 1
  local line
  line=$DESK_FORM
  read -r _ _ l t r b cl ct cr cb _ <<<"$line"
}
# Esc after a click on the middle of the caption, clear of its buttons and of the frame, which is
# thicker at higher densities.
close_meter() {
  desk_pointer_to $(((l + r) / 2)) $(((t + ct) / 2))
  xdotool click 1
  xdotool key Escape
  desk_wait_exit "$DESK_PID" 5
  desk_expect_eq "$1: the meter's exit status" 0 "$DESK_STATUS"
}
# What the screen shows of the client area, once two shots in a row agree.
settled() {
  desk_screenshot "$DESK_TMP/screen.png" &&
    convert "$DESK_TMP/screen.png" -crop "$((cr - cl))x$((cb - ct))+$cl+$ct" +repage "$DESK_TMP/meter.png" || return 1
  [ -s "$DESK_TMP/last.png" ] && desk_same_pixels "$DESK_TMP/meter.png" "$DESK_TMP/last.png" && return 0
  cp "$DESK_TMP/meter.png" "$DESK_TMP/last.png"
  return 1
}
ini="$DESK_TMP/Kovarine.ini"

# Density, scale, and the view: the meter's settings ViewMode GrafType PosMode and the report's
# options for the same view.
views=(
  "96 1 1 0 0 --style flat"
  "120 1.25 1 1 1 --style 3d --marks"
  "144 1.5 0 1 0 --year $(desk_date "" +%Y) --style 3d"
  "192 2 0 0 0 --year $(desk_date "" +%Y)"
  "192 2 1 0 1 --marks"
)
for row in "${views[@]}"; do
  read -r dpi scale view_mode graf_type pos_mode options <<<"$row"
  [ "$dpi" = "${dpi_set:-}" ] || { set_dpi "$dpi"; dpi_set=$dpi; }
  png="$pictures/表示 $dpi-$view_mode$graf_type$pos_mode.png"
  # shellcheck disable=SC2086 # the options are words
  desk_wine_run "$KOVARINE_REPORT" "$(desk_winpath "$DESK_TMP/usage.log")" --png "$(desk_winpath "$png")" \
    --scale "$scale" --size 360x120 $options >"$DESK_TMP/report-$dpi.log" 2>&1
  desk_expect_eq "$dpi dpi: the report's status" 0 "$?"
  size=$(identify -format '%w %h' "$png" 2>/dev/null) || { desk_fail "$dpi dpi: no picture"; continue; }
  read -r width height <<<"$size"
  # The meter's default window has the design's frame scaled, which is not the frame Windows
  # draws at every density: a first run tells the frame, and the second run's window has the
  # picture's client size, which --size gives in design pixels (larger than the default, which
  # the meter does not go below at 192 dpi).
  rm -f "$ini"
  printf 'alerts off\n' >"$DESK_TMP/Kovarine.alerts"
  start_meter || { desk_fail "$dpi dpi: no window"; continue; }
  frame_width=$((r - l - (cr - cl))) frame_height=$((b - t - (cb - ct)))
  close_meter "$dpi dpi, first run"
  desk_write_settings "$ini" 0 "$l" "$t" $((width + frame_width)) $((height + frame_height))
  # No plan alert: its balloon could rise over the window.
  printf 'alerts off\n' >"$DESK_TMP/Kovarine.alerts"
  sed -i "s/^ViewMode=1/ViewMode=$view_mode/; s/^GrafType=0/GrafType=$graf_type/; s/^PosMode=0/PosMode=$pos_mode/" "$ini"
  start_meter || { desk_fail "$dpi dpi: no window on the second run"; continue; }
  desk_expect_eq "$dpi dpi: the meter's client area is the picture's" "$width $height" "$((cr - cl)) $((cb - ct))"
  rm -f "$DESK_TMP/last.png"
  desk_check "$dpi dpi: the meter's drawing settles" desk_wait_for 10 settled
  shot=win-png-$dpi-$view_mode$graf_type$pos_mode
  cp "$DESK_TMP/meter.png" "$shots/$shot-meter.png"
  cp "$png" "$shots/$shot-report.png"
  differing=$(compare -metric AE "$DESK_TMP/meter.png" "$png" "$DESK_TMP/$shot-diff.png" 2>&1)
  desk_expect_eq "$dpi dpi, $options: pixels that differ from the meter's" 0 "$differing"
  close_meter "$dpi dpi, second run"
done
desk_finish
