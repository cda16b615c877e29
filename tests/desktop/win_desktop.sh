#!/usr/bin/env bash
# The Windows program under Wine's X11 driver, in a Wine virtual desktop (800 × 600) on a private
# Xvfb display: it ends with status 0 soon after Esc and after a click on its close box; five
# start and close rounds give byte-identical settings files, the first with the default outer
# frame centred on the desktop; a minimized start can be restored from its caption bar; the
# version dialog's flight shows the sprite's pixels.
# Desktop positions are X screen positions: the virtual desktop's window lies at 0, 0.
source "$(dirname "$0")/lib.sh"
desk_init win_desktop
desk_start_x 1024x768
desk_wine_env
shots=$(desk_shots)
desk_wine_run "$KOVARINE_SAMPLE" "$(desk_winpath "$DESK_TMP/usage.log")" --years 2 >/dev/null
desk_wine_run "$KOVARINE_SPRITES" "$(desk_winpath "$DESK_TMP/sprites")" >/dev/null
ini="$DESK_TMP/Kovarine.ini"
where="$DESK_TMP/where.txt"

saved() { desk_saved "$ini"; }  # "Left Top Width Height" from the settings file
# Starts the meter and waits for its main window; sets $form to "L T R B" of its outer frame.
start_meter() {
  desk_start_meter --wine --try "$(desk_winpath "$DESK_TMP/usage.log")" "$(desk_winpath "$ini")" || return 1
  local line
  line=$DESK_FORM
  read -r _ _ l t r b _ <<<"$line"
  form="$l $t $r $b"
}
# Waits for the program to end and checks its status.
ended() {
  desk_wait_exit "$DESK_PID" 1
  desk_expect_eq "$1: exit status within 1 s" 0 "$DESK_STATUS"
}

for round in 1 2 3 4 5; do
  start_meter || { desk_fail "round $round: no window"; continue; }
  read -r l t r b <<<"$form"
  desk_wine_activate "$l" "$t"
  xdotool key Escape
  ended "round $round"
  if [ "$round" = 1 ]; then
    desk_expect_eq "round 1: outer frame from the defaults" "227 230 346 139" "$l $t $((r - l)) $((b - t))"
    desk_expect_eq "round 1: saved placement" "227 230 346 139" "$(saved)"
    cp "$ini" "$DESK_TMP/round-1.ini"
  else
    desk_expect_eq "round $round: outer frame as saved" "227 230 346 139" "$l $t $((r - l)) $((b - t))"
    desk_check "round $round: settings bytes as after round 1" cmp -s "$DESK_TMP/round-1.ini" "$ini"
  fi
done

# A minimized start stays reachable: Windows shows the window without a task-bar button as a
# small caption bar at the desktop's bottom left; a double-click on it restores the window to its
# saved place.
sed 's/^State=0\r$/State=1\r/' "$DESK_TMP/round-1.ini" >"$ini"
if desk_start_meter --wine --try "$(desk_winpath "$DESK_TMP/usage.log")" "$(desk_winpath "$ini")"; then
  line=$DESK_FORM
  read -r _ _ l t r b cl ct cr cb _ <<<"$line"
  desk_check "minimized: a caption bar at the bottom left ($l $t $r $b)" \
    test $((l == 0 && b == 600 && b - t < 40 && cl == cr)) = 1
  desk_screenshot "$DESK_TMP/minimized.png"
  convert "$DESK_TMP/minimized.png" -crop 800x600+0+0 +repage "$shots/win-minimized.png"
  desk_pointer_to $((l + 60)) $((t + 10))
  xdotool click --repeat 2 --delay 80 1
  desk_check "minimized: restored by a double-click" \
    desk_wine_wait_where "$where" '^form [0-9]+ 227 230 573 369 .* Kovarine$' >/dev/null
  desk_wine_activate 227 230
  xdotool key Escape
  ended "minimized"
  desk_check "minimized: closed normal, the rest as before" cmp -s "$DESK_TMP/round-1.ini" "$ini"
else
  desk_fail "minimized: no window"
fi

# The close box at the right end of the caption.
start_meter || desk_fail "close box: no window"
read -r l t r b <<<"$form"
desk_pointer_to $((r - 12)) $((t + 12))
xdotool click 1
ended "close box"
desk_check "close box: settings bytes as before" cmp -s "$DESK_TMP/round-1.ini" "$ini"

# The version dialog from the right-button menu (its last item), and the aeroplane's flight.
start_meter || desk_fail "version: no window"
read -r l t r b <<<"$form"
canvas=$(grep -E '^picture [0-9]+ 2 ' "$where" | head -n 1)
read -r _ _ _ gl gt gr gb <<<"$canvas"
desk_pointer_to $(((gl + gr) / 2)) $(((gt + gb) / 2))
xdotool click 3
desk_wine_wait_where "$where" '^menu ' >/dev/null || desk_fail "version: no popup menu"
xdotool key Up
xdotool key Return
line=$(desk_wine_wait_where "$where" '^form [0-9]+ .* ﾊﾞｰｼﾞｮﾝ情報$') || desk_fail "version: no dialog"
opened=$(desk_now)
read -r _ _ dl dt dr db cl ct cr cb _ <<<"$line"
desk_expect_eq "version: client size" "265 114" "$((cr - cl)) $((cb - ct))"
# Centred on the main window: the doubled centres of the two outer frames within 2 pixels.
desk_check "version: centred on the main window" \
  test $(((dl + dr - l - r) ** 2 <= 4 && (dt + db - t - b) ** 2 <= 4)) = 1

sprite_seen() {
  local frame=$1 n at
  convert "$frame" -crop "265x32+$cl+$((ct + 41))" +repage "$frame.band.png"
  for n in 0 1 2; do
    # Behind the transparent pixels a star or two may shine.
    if at=$(desk_find_image "$frame.band.png" "$DESK_TMP/sprites/air_sprite_${n}_1x.png" 8); then
      desk_log "sprite $n at $at of the band in $frame"
      return 0
    fi
  done
  return 1
}
while [ "$(desk_ms_since "$opened")" -lt 26200 ]; do sleep 0.2; done
found=""
n=0
while [ -z "$found" ] && [ "$(desk_ms_since "$opened")" -lt 36000 ]; do
  n=$((n + 1))
  desk_screenshot "$DESK_TMP/flight-$n.png"
  if sprite_seen "$DESK_TMP/flight-$n.png"; then found=$n; fi
done
desk_check "version: the aeroplane shows in a frame of the flight ($n frames taken)" test -n "$found"
[ -n "$found" ] && convert "$DESK_TMP/flight-$found.png" -crop 800x600+0+0 +repage "$shots/win-version-flight.png"
desk_pointer_to $((dl + 40)) $((dt + 8))
xdotool key a
desk_check "version: a key closes the dialog" desk_wine_wait_where "$where" '^foreground KovarineForm Kovarine$' >/dev/null
desk_wine_activate "$l" "$t"
xdotool key Escape
ended "version"
desk_finish
