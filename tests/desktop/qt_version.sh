#!/usr/bin/env bash
# The Qt program's version dialog, opened from the right-button menu, flies its aeroplane: frames
# of the dialog taken while the sprite crosses (26 to 34 s after opening, in real time) show one of
# the three sprites' pixels in the middle band. The dialog opens centred on the main window, its
# outer frame on the main window's outer frame.
source "$(dirname "$0")/lib.sh"
desk_init qt_version
desk_qt_env
desk_start_x 1024x768
desk_start_wm
"$KOVARINE_SAMPLE" "$DESK_TMP/usage.log" --years 2 >/dev/null
"$KOVARINE_SPRITES" "$DESK_TMP/sprites" >/dev/null

desk_start_meter "$DESK_TMP/usage.log" "$DESK_TMP/Kovarine.ini"
pid=$DESK_PID
main=$DESK_MAIN
read -r _ _ w h < <(desk_client_geometry "$main")
desk_open_menu "$pid" "$main" $((w * 3 / 4)) $((h / 2))
xdotool key --delay 50 Up Return  # the last item: ﾊﾞｰｼﾞｮﾝ情報...
dialog=$(desk_wait_window "$pid" 'ﾊﾞｰｼﾞｮﾝ情報') || { desk_fail "no version dialog"; desk_finish; }
opened=$(desk_now)
desk_wait_framed "$dialog"
desk_check "the menu has gone" desk_wait_no_popup "$pid"

# Centred: the centres of the two outer frames lie within a pixel of each other.
centre() { awk '{ printf "%d %d\n", 2 * $1 + $3, 2 * $2 + $4 }'; }
read -r mx my < <(desk_outer_geometry "$main" | centre)
desk_wait_settled "$dialog" >/dev/null
read -r dx dy < <(desk_outer_geometry "$dialog" | centre)
desk_check "dialog centred on the main window (doubled centres $dx,$dy and $mx,$my)" \
  test $(((dx - mx) * (dx - mx) <= 4 && (dy - my) * (dy - my) <= 4)) = 1
desk_expect_eq "dialog client size" "265 114" "$(desk_client_geometry "$dialog" | cut -d' ' -f3-)"
desk_check "dialog kept on top" desk_has_state "$dialog" _NET_WM_STATE_ABOVE

# The sprite flies along the middle: rows (114 − 32) ÷ 2 = 41 to 72 of the canvas.
sprite_seen() {
  local frame=$1 n at
  convert "$frame" -crop "265x32+0+41" +repage "$frame.band.png"
  for n in 0 1 2; do
    # Behind the transparent pixels a star or two may shine.
    if at=$(desk_find_image "$frame.band.png" "$DESK_TMP/sprites/air_sprite_${n}_1x.png" 8); then
      desk_log "sprite $n at $at of the band in $frame"
      return 0
    fi
  done
  return 1
}

# Wait for the flight in real time: the 100 ms timer's tick 261 (the sprite wholly inside).
while [ "$(desk_ms_since "$opened")" -lt 26200 ]; do sleep 0.2; done
found=""
n=0
while [ -z "$found" ] && [ "$(desk_ms_since "$opened")" -lt 36000 ]; do
  n=$((n + 1))
  desk_screenshot "$DESK_TMP/flight-$n.png" "$dialog"
  if sprite_seen "$DESK_TMP/flight-$n.png"; then found=$n; fi
done
desk_check "the aeroplane shows in a frame of the flight ($n frames taken)" test -n "$found"
[ -n "$found" ] && desk_keep "$DESK_TMP/flight-$found.png" qt-version-flight.png

xdotool key a  # any key closes the dialog
desk_check "a key closes the dialog" desk_wait_gone "$dialog"
desk_key "$main" Escape
desk_wait_exit "$pid" 1
desk_expect_eq "exit status" 0 "$DESK_STATUS"
desk_finish
