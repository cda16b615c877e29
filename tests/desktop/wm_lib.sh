# More window managers and layouts for the desktop cases, over lib.sh (source lib.sh first).
#
#   desk_start_desktop NAME    starts a desktop on the display and waits until it answers:
#                              openbox; icewm (with its task bar); i3 (every window floating,
#                              its bar along the bottom);
#                              xfwm4 with xfce4-panel (on a private session bus); kwin (kwin_x11);
#                              tint2 (openbox with tint2's 30-pixel bottom panel); dock (openbox
#                              with a 400-pixel dock on the left, tint2 upright, that reserves its
#                              strut); weston (its X11 backend: one 1024 × 768 output in a
#                              window of the display, which then takes the real input; its
#                              Xwayland becomes DISPLAY, the display weston runs in
#                              $DESK_WESTON_OUTER)
#   desk_frame_geometry WID    prints "X Y W H" of the window manager's frame: the window's
#                              ancestor that is a child of the root (the window itself when it
#                              is not reparented)
#   desk_frame_settled WID     waits until the frame stands still for 0.2 s (5 s at the most) and
#                              prints its "X Y W H"
#   desk_work_area             prints "X Y W H" of the current desktop's _NET_WORKAREA (when it
#                              is unset, the screen above i3's bar, which reserves its rows with
#                              _NET_WM_STRUT_PARTIAL alone)
#   desk_i3_bar_top            prints the top row of i3's bar; 1 when none is shown
#   desk_inside_work_area WID  succeeds when the frame lies wholly inside the work area
#   desk_round_bytes ROUND FILE     keeps FILE's bytes after round 1, checks that a later ROUND
#                              left the same bytes ("round ROUND: settings bytes as after round 1")
#   desk_x_close WID           WM_DELETE_WINDOW to the window, as the close box sends it
#   desk_skip_taskbar WID      succeeds while _NET_WM_STATE holds _NET_WM_STATE_SKIP_TASKBAR

DESK_DESKTOP_PIDS=()

# Starts a process of the desktop, ended with the case (DESK_STARTED).
desk_desktop_process() {
  "$@" >>"$DESK_TMP/desktop.log" 2>&1 &
  DESK_DESKTOP_PIDS+=("$!")
  DESK_STARTED+=("$!")
}

desk_work_area_set() { xprop -root _NET_WORKAREA 2>/dev/null | grep -q '='; }

desk_start_desktop() {
  local name=$1
  mkdir -p "$DESK_TMP/home/.config"
  export HOME="$DESK_TMP/home" XDG_CONFIG_HOME="$DESK_TMP/home/.config"
  case $name in
    openbox) desk_start_wm ;;
    icewm)
      desk_desktop_process icewm
      DESK_WM_PID=${DESK_DESKTOP_PIDS[-1]}
      # The task bar is there once the work area leaves it out.
      desk_wait_for 10 desk_wm_ready && desk_wait_for 10 eval '[ "$(desk_work_area | cut -d" " -f4)" -lt "$(xdotool getdisplaygeometry | cut -d" " -f2)" ]'
      ;;
    i3)
      # With its bar along the bottom, as i3's own configuration has it.
      printf '# i3 config file (v4)\nfont pango:DejaVu Sans 8\nfor_window [class=".*"] floating enable\nfocus_follows_mouse no\nbar {\n  position bottom\n}\n' >"$DESK_TMP/i3.conf"
      desk_desktop_process i3 -c "$DESK_TMP/i3.conf"
      DESK_WM_PID=${DESK_DESKTOP_PIDS[-1]}
      desk_wait_for 10 desk_wm_ready && desk_wait_for 10 desk_i3_bar_top >/dev/null
      ;;
    xfwm4)
      [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || desk_start_session_bus || return 1
      desk_desktop_process xfwm4 --compositor=off
      DESK_WM_PID=${DESK_DESKTOP_PIDS[-1]}
      desk_wait_for 10 desk_wm_ready || return 1
      # One 30-pixel panel along the bottom with window buttons, set before xfconfd starts (else
      # the panel asks which layout to take).
      mkdir -p "$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
      cat >"$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml/xfce4-panel.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=8;x=512;y=753"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="30"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="tasklist"/>
  </property>
</channel>
EOF
      desk_desktop_process /usr/lib/x86_64-linux-gnu/xfce4/xfconf/xfconfd
      desk_desktop_process xfce4-panel --disable-wm-check
      desk_wait_for 20 eval '[ "$(desk_work_area)" = "0 0 1024 737" ]'
      ;;
    kwin)
      desk_desktop_process kwin_x11 --replace
      DESK_WM_PID=${DESK_DESKTOP_PIDS[-1]}
      desk_wait_for 20 desk_wm_ready
      ;;
    tint2)
      desk_start_wm || return 1
      cat >"$DESK_TMP/tint2rc" <<'EOF'
panel_items = T
panel_position = bottom center horizontal
panel_size = 100% 30
strut_policy = follow_size
panel_layer = top
EOF
      desk_desktop_process tint2 -c "$DESK_TMP/tint2rc"
      desk_wait_for 10 eval '[ "$(desk_work_area)" = "0 0 1024 738" ]'
      ;;
    dock)
      # A dock window 400 pixels wide along the left edge (tint2 as a vertical panel, of type
      # _NET_WM_WINDOW_TYPE_DOCK) that reserves its strut.
      desk_start_wm || return 1
      cat >"$DESK_TMP/tint2rc" <<'EOF'
panel_items = T
panel_position = center left vertical
panel_size = 100% 400
strut_policy = follow_size
panel_layer = top
EOF
      desk_desktop_process tint2 -c "$DESK_TMP/tint2rc"
      desk_wait_for 10 eval '[ "$(desk_work_area | cut -d" " -f1)" = 400 ]'
      ;;
    weston)
      mkdir -p "$DESK_TMP/weston"
      chmod 700 "$DESK_TMP/weston"
      DESK_WESTON_OUTER=$DISPLAY
      # No animations: a closed window would fade out over the next one for a while.
      printf '[shell]\nanimation=none\nclose-animation=none\nstartup-animation=none\n' >"$DESK_TMP/weston.ini"
      XDG_RUNTIME_DIR="$DESK_TMP/weston" desk_desktop_process weston --config="$DESK_TMP/weston.ini" \
        --backend=x11-backend.so --use-pixman --xwayland --socket=kovarine-weston --width=1024 --height=768 \
        --log="$DESK_TMP/weston.log"
      desk_wait_for 10 grep -q 'xserver listening on display' "$DESK_TMP/weston.log" || return 1
      DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$DESK_TMP/weston.log")
      export DISPLAY
      desk_wait_for 10 xdotool getdisplaygeometry >/dev/null 2>&1
      ;;
    *) desk_log "no desktop $name"; return 1 ;;
  esac
}

desk_frame_geometry() {
  local wid=$1 parent
  while parent=$(xwininfo -id "$wid" -tree 2>/dev/null | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p') &&
    [ -n "$parent" ] && ! xwininfo -id "$parent" 2>/dev/null | grep -q '(the root window)'; do
    wid=$parent
  done
  desk_client_geometry "$wid"
}

desk_frame_settled() {
  local end before after
  end=$(desk_deadline 5)
  after=$(desk_frame_geometry "$1")
  while desk_before "$end"; do
    before=$after
    sleep 0.2
    after=$(desk_frame_geometry "$1")
    [ "$before" = "$after" ] && break
  done
  echo "$after"
}

desk_work_area() {
  local area width height bar
  area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',' | cut -d' ' -f1-4)
  if [ -z "$area" ]; then
    read -r width height < <(xdotool getdisplaygeometry)
    bar=$(desk_i3_bar_top) || bar=$height
    area="0 0 $width $bar"
  fi
  echo "$area"
}

desk_i3_bar_top() {
  local bar
  bar=$(xdotool search --onlyvisible --class i3bar 2>/dev/null | head -n 1)
  [ -n "$bar" ] && desk_client_geometry "$bar" | cut -d' ' -f2
}

desk_inside_work_area() {
  local x y w h ax ay aw ah
  read -r x y w h < <(desk_frame_geometry "$1")
  read -r ax ay aw ah < <(desk_work_area)
  [ "$x" -ge "$ax" ] && [ "$y" -ge "$ay" ] && [ $((x + w)) -le $((ax + aw)) ] && [ $((y + h)) -le $((ay + ah)) ]
}

desk_round_bytes() {
  if [ "$1" = 1 ]; then
    cp "$2" "$DESK_TMP/round-1.bytes"
  else
    desk_check "round $1: settings bytes as after round 1" cmp -s "$DESK_TMP/round-1.bytes" "$2"
  fi
}

desk_x_close() { python3 "$DESK_ROOT/tests/desktop/x_client.py" close "$1"; }

desk_skip_taskbar() { desk_has_state "$1" _NET_WM_STATE_SKIP_TASKBAR; }
