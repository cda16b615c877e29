# Helpers for the desktop suite: the real programs as processes on a private X display, driven
# with real X events and judged from outside (exit status, window geometry and state, screenshot
# pixels, files written). Source it from a bash case script; every case runs in its own private
# folder and on its own display, both removed when the script ends.
#
# Function names are stable; other cases build on them. CTest hands a case the programs in the
# environment: KOVARINE_PROGRAM (kovarine, or Kovarine.exe in the Windows build), KOVARINE_SAMPLE
# (the sample billing-file writer), KOVARINE_SPRITES (writes the button strips, icons and sprites
# as PNG files into a folder) and, for the Windows build, KOVARINE_WHERE (kovarine-win32-where).
# DESK_KEEP=1 keeps the private folder for a look afterwards. DESK_SHOTS names the folder where a
# case keeps screenshots and readings for review: CTest gives each case its own in the build tree
# (desktop-shots/CASE); run by hand, a case keeps them in $DESK_TMP/shots.
#
# Set-up and checks
#   desk_init NAME             private folder $DESK_TMP and the exit trap that ends what the case
#                              started; call first
#   desk_check DESCRIPTION CMD...   runs CMD; a failure is counted and reported, the case goes on
#   desk_expect_eq WHAT EXPECTED ACTUAL   compares two texts the same way
#   desk_fail MESSAGE          counts a failure
#   desk_finish                ends the case: status 0 when nothing failed, else 1 after the
#                              programs' output
#   desk_wait_for SECONDS CMD...    runs CMD every 50 ms until it succeeds; 1 after the deadline
#   desk_now                   the present in microseconds (bash's clock, no process started)
#   desk_deadline SECONDS      the present plus SECONDS (a fraction allowed), as desk_now counts
#   desk_before DEADLINE       true while the present is before DEADLINE
#   desk_ms_since START        milliseconds from START (desk_now) to the present
#   desk_log MESSAGE           a line on stderr (CTest shows it when the case fails)
#   desk_write_settings FILE STATE LEFT TOP WIDTH HEIGHT   a settings file as the meter writes it,
#                              with these and the default view options
#   desk_saved FILE [KEY...]   prints the values of the keys in FILE on one line (default: Left
#                              Top Width Height)
#   desk_today                 the programs' today (YYYY-MM-DD): $KOVARINE_TEST_TODAY when the
#                              suite runs the programs on a fixed day (tests/clock/on_day.sh),
#                              else the system's; every date a case writes or expects follows it
#   desk_date OFFSET [FORMAT]  that day moved by OFFSET ("-400 days", "+1 month"), by FORMAT
#                              (+%F)
#   desk_days_of_this_month    prints three successive dates (YYYY-MM-DD) of the present month:
#                              the two before today and today, or from today on early in a month
#   desk_hold_time_stamp FILE STEP  step 1 keeps FILE's time stamp, a later step puts it back: two
#                              writes within one time stamp, whatever the file system's clock
#   desk_wait_drawn            waits up to 5 s until two of the case's changed_from shots agree
#                              (a drawing complete), the last one kept in $DESK_TMP/before.png
#   desk_expect_redrawn WHAT START [S]  waits up to S s (2) for the case's changed_from to see a change
#                              from $DESK_TMP/before.png (its shot in $DESK_TMP/now.png), logs the
#                              time since START (desk_now) and keeps now.png as the next before.png
#   desk_mount_small_fs DIR    mounts a fresh ext2 image with 128-byte inodes (time stamps in
#                              whole seconds, as on FAT and many shares) on DIR, unmounted when
#                              the case ends; where loop mounts are refused DIR is a plain folder
#                              (and desk_hold_time_stamp alone holds the stamp); logs which
#
# The display
#   desk_start_x [WxH]         Xvfb on a free display (-displayfd), no window manager; sets DISPLAY
#   desk_start_wm              openbox on that display; returns once it manages the screen
#   desk_stop_wm               ends openbox (the windows stay, unframed)
#   desk_screenshot FILE [WID] PNG of the root window, or of one window (frame not included)
#   desk_set_monitors WxH+X+Y[*]...   splits the screen into RandR monitors (xrandr --setmonitor);
#                              the one marked * holds the screen's output and is the primary
#   desk_start_nested ARGS...  Xephyr inside the display, with ARGS (+xinerama -screen ...), on a
#                              free display; sets DISPLAY to it (the outer one in $DESK_OUTER_DISPLAY)
#   desk_stop_nested           ends that Xephyr; DISPLAY is the outer display again
#   desk_start_twm             twm on the display (OpaqueMove: a drag of the title bar moves the
#                              window without grabbing the server); returns once it manages it
#   desk_start_named_wm NAME   openbox, twm, xfwm4 or icewm on the display; returns once it
#                              manages it
#
# A Wayland session (sway, headless, with Xwayland)
#   desk_start_sway [WxH]      sway on a headless output of that size (1024x768), run as an
#                              unprivileged user when the case runs as root; sets
#                              $DESK_SWAY_WAYLAND (its WAYLAND_DISPLAY), $DESK_SWAY_X (its
#                              Xwayland's DISPLAY) and SWAYSOCK; $DESK_SWAY_DIR is a folder that
#                              user may write
#   desk_as_user [VAR=VALUE...] CMD...   runs CMD as that user in the session's private runtime
#                              folder and home (no other variables are passed on); the command
#                              itself is "${DESK_AS_USER[@]}", for desk_start (the process id is
#                              the program's)
#   desk_give FILE...          hands files the case wrote to that user
#
# GNOME's compositor (mutter, headless, with Xwayland)
#   desk_start_mutter [WxH]    mutter on a virtual monitor of that size (1024x768) in a D-Bus
#                              session of its own; sets $DESK_MUTTER_WAYLAND (its
#                              WAYLAND_DISPLAY), DISPLAY and XAUTHORITY (its Xwayland's) and
#                              XDG_RUNTIME_DIR; returns once Xwayland answers
#
# The Qt program
#   desk_qt_env                the environment the Qt program runs with (xcb, private runtime dir,
#                              not the desktop's session bus)
#   desk_start PROGRAM ARGS... starts a program in the background; $DESK_PID, output to
#                              $DESK_TMP/program-N.log
#   desk_wait_window PID [NAME_REGEX]   prints the id of a shown (viewable or iconified) top-level
#                              window of PID (whose title matches NAME_REGEX, if given); 1 after
#                              10 s
#   desk_wait_gone WID         waits until the window is unmapped or destroyed
#   desk_start_meter [OPTION...] ARGS...   starts $KOVARINE_PROGRAM with ARGS, waits until the
#                              window manager has framed its main window and gives it the focus
#                              once: $DESK_PID, $DESK_MAIN (the case ends when no window comes).
#                              Every case starts the meter this way; the options (up to the
#                              first other word, or up to a -- which is dropped):
#     --wait shown|mapped|framed|settled|none   how far to wait: a shown window (as an
#                              iconified one), viewable, framed (the default), framed and then
#                              still for 0.2 s, or not at all
#     --within SECONDS         how long the window may take to come (10; whole seconds)
#     --no-focus               leaves the focus where the window system put it
#     --try                    returns 1 when no window comes, for the case to say so (the
#                              status is 1 too when the window came but the wait ran out)
#     --env VAR=VALUE, --unset VAR   the program's environment (repeatable)
#     --clock 'YYYY-MM-DD hh:mm:ss'  the program's own clock, fixed there (libfaketime)
#     --in DIR                 the program's working folder
#     --program PATH           another build of the meter (a copy, a launcher, scripts/run)
#     --as-user                as the Wayland session's user (desk_as_user; with --env only)
#     --wine                   the Windows program through wine-run (ARGS in Windows form):
#                              waits until the window lister shows its form and sets
#                              $DESK_FORM to that line (form HWND L T R B CL CT CR CB CAPTION);
#                              the whole listing stays in $DESK_TMP/where.txt
#   desk_open_menu PID WID X Y right-clicks at X, Y within the window (as a user, without giving
#                              it the focus first) and waits for the popup menu
#   desk_wait_exit PID [SECONDS]    waits for the process to end (default 1 s, fractions allowed)
#                              and sets $DESK_STATUS to its exit status; 1 (and kills it, with
#                              $DESK_STATUS "still running") when it is still running by then.
#                              Call it in the case's own shell, not in $(...)
#   desk_close WID PID WHAT [SECONDS]   Esc to the window, then checks that the process ends
#                              within SECONDS (default 2) with status 0 ("WHAT: exit status")
#   desk_outer_is WID "X Y W H"     whether the window's outer frame (desk_outer_geometry) is that
#   desk_wait_mapped WID       waits until the window is viewable
#   desk_windows_of PID [NAME_REGEX]    prints the ids of those shown top-level windows, one a line
#   desk_viewable WID          succeeds while the window is viewable
#
# Windows (X window ids)
#   desk_client_geometry WID   prints "X Y W H": the client area, root coordinates
#   desk_frame_extents WID     prints "L R T B" of _NET_FRAME_EXTENTS; "0 0 0 0" when unset
#   desk_outer_geometry WID    prints "X Y W H" of the frame: client plus frame extents
#   desk_wait_framed WID       waits until the window manager has set _NET_FRAME_EXTENTS
#   desk_framed WID            succeeds once it has
#   desk_wait_settled WID [OLD]     waits until the outer geometry differs from OLD (if given) and
#                              stays the same for 0.2 s; prints it
#   desk_net_wm_state WID      prints the _NET_WM_STATE atoms, one a line
#   desk_has_state WID ATOM    succeeds when _NET_WM_STATE holds ATOM (_NET_WM_STATE_ABOVE ...)
#   desk_window_type WID       prints _NET_WM_WINDOW_TYPE
#   desk_focus WID             gives the window the keyboard focus (activates it under a WM)
#   desk_key WID KEY...        types the keys (xdotool key names) to whatever has the focus, as a
#                              user's keys go; a failure when WID does not have it within 5 s
#   desk_has_focus WID         succeeds while WID has the keyboard focus
#   desk_focused               prints the id of the window that has the keyboard focus
#   desk_click WID X Y [BUTTON]     moves the pointer to X, Y within the window and clicks
#   desk_move_pointer WID X Y  moves the pointer to X, Y within the window
#   desk_pointer_to X Y        moves the pointer to X, Y of the screen (and waits until it is there)
#   desk_wm_close WID          the window manager's close (_NET_CLOSE_WINDOW, as the close box)
#   desk_wm_state WID add|remove|toggle PROPS   EWMH state request (maximized_vert,maximized_horz ...)
#   desk_wm_move WID X Y W H   EWMH move and resize (wmctrl -e; -1 keeps a value); openbox puts
#                              the client's corner at X, Y and gives the client W × H
#   desk_wm_minimize WID       iconifies the window (WM_CHANGE_STATE)
#   desk_window_of_title REGEX prints the id of a visible window whose title matches; 1 if none
#   desk_wait_popup PID        prints the id of a viewable override-redirect window of PID (a popup
#                              menu, a tool tip); 1 after 10 s
#   desk_wait_no_popup PID     waits until PID shows no such window
#   desk_popups_of PID         prints the ids of those windows, one a line
#
# A screen reader (Orca, speaking to a file, in a PID namespace of its own; speech_session.sh)
#   desk_start_speech          starts it on a private session bus with the AT-SPI bus and returns
#                              once it has spoken; the programs started after it are read
#   desk_spoken_count          how many utterances so far (a MARK for the calls below)
#   desk_spoken_since MARK     the utterances after MARK, one a line, in NFKC form (ｸﾞﾗﾌ as グラフ)
#   desk_wait_spoken MARK REGEX [S]   waits up to S s (10) for such an utterance matching REGEX
#   desk_keep FILE [NAME]      copies FILE (as NAME) into the case's folder $DESK_SHOTS
#   desk_shots                 makes the case's folder $DESK_SHOTS and prints its name
#
# Accessible trees (the readers' output: one object a line, "role | name | ...", indented)
#   desk_tree_line FILE ROLE NAME       prints the lines of FILE whose role and name are given
#   desk_tree_field FILE ROLE NAME N    prints field N (from 1, " | " between) of those lines

# Pixels
#   desk_pixel FILE X Y [X Y...]   prints "R G B" (0 to 255) of each point, one a line: many
#                              points of one screenshot in one call
#   desk_count_colour FILE R G B [WxH+X+Y]   prints how many pixels have exactly that colour
#   desk_count_not_black FILE [WxH+X+Y]      prints how many pixels are not black
#   desk_find_image FILE PART [MAX_DIFFERING]   prints "X Y" where the picture PART stands in FILE
#                              with at most MAX_DIFFERING pixels unlike (default 0); 1 if nowhere
#   desk_same_pixels A B       succeeds when two pictures have the same size and pixels
#   desk_highlighted_row FILE  prints the middle row of the band that stands out in blue (a menu's
#                              highlighted item); 1 if none
#
# Desktop notifications
#   desk_start_session_bus     a private D-Bus session bus for the case, which starts no service
#                              by itself; exports DBUS_SESSION_BUS_ADDRESS
#   desk_start_dunst           dunst, a freedesktop notification server, on that bus and the
#                              display; notifications stay on the screen until closed; returns
#                              once it answers on the bus
#   desk_stop_dunst            ends it: the bus has no notification service any more
#   desk_notification_count    how many notifications dunst has shown so far (open and closed)
#   desk_notification_titles   closes those open and prints the titles (summaries) of every one
#                              shown so far, oldest first, one a line
#
# The Windows program (Wine's X11 driver, in a virtual desktop of its own prefix)
#   desk_wine_env              the prefix build/wine-prefix-desktop with a default virtual desktop
#                              $DESK_WINE_DESKTOP (WxH); made once, under a lock
#   desk_wine_start EXE ARGS...     starts the Windows program through scripts/wine-run; $DESK_PID
#   desk_wine_desktop_window   prints the X window id of the virtual desktop (waits for it)
#   desk_wine_stop             stops the prefix's Wine server and its helpers
#   desk_wine_run EXE ARGS...  runs a Windows program in the prefix and waits for it (a tool)
#   desk_wine_where FILE       lists the meter's windows on the virtual desktop into FILE with the
#                              program in $KOVARINE_WHERE (form HWND L T R B CL CT CR CB CAPTION,
#                              picture FORM ID L T R B, menu L T R B, ...; see its source)
#   desk_wine_wait_where FILE REGEX [SECONDS]   lists until a line matches REGEX (20 s); prints that line
#   desk_wine_activate L T     points at desktop position L + 40, T + 10 (a form's caption) and
#                              clicks: with no window manager the keys go to the window under the
#                              pointer
#   desk_winpath PATH          prints the Windows form of a Linux path (drive Z:)
#   desk_wine_monitors_env     the prefix build/wine-prefix-monitors: Wine's X11 driver without a
#                              virtual desktop and with UseXRandR=N (the monitors are Xinerama's
#                              heads); made once, under a lock

# Each case runs as the first process of a PID namespace of its own where the system allows it
# (root): whatever the case started, daemons that left their parent included (dbus-daemon --fork,
# sway under setpriv, Xwayland, at-spi-bus-launcher, Wine's server), ends with it however it
# ends, a timeout's kill included (--kill-child: the namespace's first process gets SIGKILL when
# unshare does). Processes of other namespaces (another case, a screen reader's single-instance
# check) are out of sight.
if [ -z "${DESK_NAMESPACE:-}" ] && [ "$(id -u)" -eq 0 ] &&
  unshare --pid --fork --mount-proc --kill-child true 2>/dev/null; then
  export DESK_NAMESPACE=1
  exec unshare --pid --fork --mount-proc --kill-child bash "$0" "$@"
fi

# The harness's tools print and match the programs' Japanese texts as UTF-8 whatever locale the
# case was started in (xprop writes non-ASCII titles as octal escapes in the POSIX locale).
# Programs that need another locale set it themselves (scripts/wine-run: ja_JP.UTF-8).
export LC_ALL=C.UTF-8
unset LANGUAGE

DESK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
DESK_FAILURES=0
DESK_TMP=""
DESK_XVFB_PID=""
DESK_WM_PID=""
DESK_PID=""
DESK_STARTED=()
DESK_WINE_USED=""
DESK_PROGRAMS=0
DESK_MOUNTED=""
DESK_WINE_DESKTOP=${DESK_WINE_DESKTOP:-800x600}
DESK_NESTED_PID=""
DESK_SWAY_DIR=""
DESK_AS_USER=()
DESK_OUTER_DISPLAY=""
DESK_BUS_PID=""
DESK_DUNST_PID=""

# xprop and xwininfo without a window wait for a mouse click on one: a case that lost a window
# id would hang until its timeout. Here they refuse to run without -root, -name or a non-empty
# -id.
desk_names_window() {
  local previous="" argument
  for argument in "$@"; do
    case "$previous" in -id) [ -n "$argument" ] && return 0 || return 1 ;; -name) return 0 ;; esac
    [ "$argument" = -root ] && return 0
    previous=$argument
  done
  return 1
}
xprop() {
  desk_names_window "$@" || { desk_log "xprop without a window: $*"; return 1; }
  command xprop "$@"
}
xwininfo() {
  desk_names_window "$@" || { desk_log "xwininfo without a window: $*"; return 1; }
  command xwininfo "$@"
}

desk_log() { echo "[$(date +%H:%M:%S.%N | cut -c1-12)] $*" >&2; }

desk_write_settings() {
  local file=$1
  shift
  printf '[Settings]\r\nState=%s\r\nLeft=%s\r\nTop=%s\r\nWidth=%s\r\nHeight=%s\r\nPosMode=0\r\nAxisMode=0\r\nAxisMins=180\r\nAxisOver=True\r\nViewMode=1\r\nGrafType=0\r\n' "$@" >"$file"
}

desk_saved() {
  local file=$1 key
  shift
  [ $# -gt 0 ] || set -- Left Top Width Height
  for key in "$@"; do sed -n "s/^$key=\([-0-9]*\)\r$/\1/p" "$file"; done | paste -sd' '
}

desk_fail() {
  DESK_FAILURES=$((DESK_FAILURES + 1))
  desk_log "FAIL: $*"
}

desk_check() {
  local what=$1
  shift
  if "$@"; then
    desk_log "ok: $what"
  else
    desk_fail "$what"
  fi
}

desk_expect_eq() {
  if [ "$2" = "$3" ]; then
    desk_log "ok: $1 ($3)"
  else
    desk_fail "$1: expected [$2], got [$3]"
  fi
}

desk_cleanup() {
  local pid
  for pid in "${DESK_STARTED[@]}"; do kill "$pid" 2>/dev/null; done
  [ -n "$DESK_WINE_USED" ] && desk_wine_stop
  [ -n "$DESK_DUNST_PID" ] && kill "$DESK_DUNST_PID" 2>/dev/null
  [ -n "$DESK_BUS_PID" ] && kill "$DESK_BUS_PID" 2>/dev/null
  [ -n "$DESK_MOUNTED" ] && umount -l "$DESK_MOUNTED" 2>/dev/null
  [ -n "$DESK_NESTED_PID" ] && kill "$DESK_NESTED_PID" 2>/dev/null
  [ -n "$DESK_WM_PID" ] && kill "$DESK_WM_PID" 2>/dev/null
  if [ -n "$DESK_XVFB_PID" ]; then
    kill "$DESK_XVFB_PID" 2>/dev/null
    wait "$DESK_XVFB_PID" 2>/dev/null
  fi
  if [ -n "$DESK_TMP" ] && [ -z "${DESK_KEEP:-}" ]; then rm -rf "$DESK_TMP"; fi
}

desk_init() {
  local name=$1
  DESK_TMP=$(mktemp -d "${TMPDIR:-/tmp}/kovarine-desktop-$name.XXXXXX")
  DESK_SHOTS=${DESK_SHOTS:-$DESK_TMP/shots}
  trap desk_cleanup EXIT
  unset WAYLAND_DISPLAY
  desk_log "case $name in $DESK_TMP"
}

desk_finish() {
  if [ "$DESK_FAILURES" -gt 0 ]; then
    desk_log "$DESK_FAILURES check(s) failed"
    local log
    for log in "$DESK_TMP"/program-*.log; do
      [ -s "$log" ] || continue
      echo "--- $(basename "$log") (last lines)" >&2
      tail -n 20 "$log" >&2
    done
    exit 1
  fi
  exit 0
}

# bash's own clock in microseconds since the epoch ($EPOCHREALTIME without its separator, which
# is the locale's decimal point): no process started, unlike date.
desk_now() { echo "${EPOCHREALTIME//[!0-9]/}"; }
desk_deadline() {
  local whole=${1%%.*} fraction=000000
  [[ $1 == *.* ]] && fraction=${1#*.}000000
  echo $((${EPOCHREALTIME//[!0-9]/} + ${whole:-0} * 1000000 + 10#${fraction:0:6}))
}
desk_before() { [ "${EPOCHREALTIME//[!0-9]/}" -lt "$1" ]; }
desk_ms_since() { echo $(((${EPOCHREALTIME//[!0-9]/} - $1) / 1000)); }

desk_wait_for() {
  local end
  end=$(desk_deadline "$1")
  shift
  while true; do
    "$@" && return 0
    desk_before "$end" || return 1
    sleep 0.05
  done
}

desk_today() {
  if [ -n "${KOVARINE_TEST_TODAY:-}" ]; then echo "$KOVARINE_TEST_TODAY"; else date +%F; fi
}
desk_date() { date -d "$(desk_today) $1" "${2:-+%F}"; }

# What a command started with an empty environment must still carry, as VAR=VALUE words: the
# suite's mark (KOVARINE_SUITE, by which its last case finds anything left running) and the
# programs' clock (tests/clock/on_day.sh) when they run on a fixed day. None of the values holds
# a blank.
desk_passed_env() {
  local name
  for name in KOVARINE_SUITE LD_PRELOAD FAKETIME FAKETIME_FMT FAKETIME_ONLY_CMDS FAKETIME_DONT_FAKE_MONOTONIC \
    KOVARINE_TEST_TODAY; do
    [ -n "${!name:-}" ] && echo "$name=${!name}"
  done
  return 0
}

desk_days_of_this_month() {
  local today
  today=$(desk_today)
  if [ "$(date -d "$today" +%-d)" -ge 3 ]; then
    desk_date '-2 days'; desk_date '-1 day'; echo "$today"
  else
    echo "$today"; desk_date '+1 day'; desk_date '+2 days'
  fi
}

desk_hold_time_stamp() {
  if [ "$2" = 1 ]; then touch -r "$1" "$DESK_TMP/held-stamp"; else touch -r "$DESK_TMP/held-stamp" "$1"; fi
}

desk_wait_drawn() {
  changed_from "$DESK_TMP/before.png" || true
  cp "$DESK_TMP/now.png" "$DESK_TMP/before.png"
  desk_wait_for 5 eval '! changed_from "$DESK_TMP/before.png" || { cp "$DESK_TMP/now.png" "$DESK_TMP/before.png"; false; }'
}

desk_expect_redrawn() {
  local seconds=${3:-2}
  desk_check "$1: the window changes within $seconds s" desk_wait_for "$seconds" changed_from "$DESK_TMP/before.png"
  desk_log "$1: changed after $(desk_ms_since "$2") ms"
  cp "$DESK_TMP/now.png" "$DESK_TMP/before.png"
}

desk_mount_small_fs() {
  local image="$DESK_TMP/small-fs.img"
  mkdir -p "$1"
  if truncate -s 16M "$image" && mkfs.ext2 -q -F -I 128 "$image" >/dev/null 2>&1 &&
    mount -o loop "$image" "$1" 2>/dev/null; then
    DESK_MOUNTED=$1
    desk_log "one-second time stamps: ext2 image on $1"
  else
    rm -f "$image"
    desk_log "one-second time stamps: no loop mount here, $1 is a plain folder"
  fi
}

# Starts the X server PROGRAM ARGS... on a free display (-displayfd), its output in
# $DESK_TMP/PROGRAM.log; sets $DESK_SERVER_PID and exports DISPLAY once it answers.
desk_x_server() {
  local program=$1 fifo="$DESK_TMP/displayfd" number
  shift
  rm -f "$fifo"
  mkfifo "$fifo"
  # -noreset: with no window manager the last program to leave would reset the server, and a
  # program started during the reset cannot connect.
  "$program" -displayfd 3 -nolisten tcp -noreset "$@" 3>"$fifo" >"$DESK_TMP/$program.log" 2>&1 &
  DESK_SERVER_PID=$!
  if ! read -r -t 10 number <"$fifo"; then
    desk_log "$program did not start:"
    cat "$DESK_TMP/$program.log" >&2
    return 1
  fi
  export DISPLAY=":$number"
  desk_wait_for 10 xdotool getdisplaygeometry >/dev/null 2>&1
}

desk_start_x() {
  desk_x_server Xvfb -screen 0 "${1:-1024x768}x24"
  local status=$?
  DESK_XVFB_PID=$DESK_SERVER_PID
  return $status
}

# openbox answers for the screen once it has set _NET_SUPPORTING_WM_CHECK on the root window.
desk_wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

desk_start_wm() {
  mkdir -p "$DESK_TMP/home/.config"
  HOME="$DESK_TMP/home" XDG_CONFIG_HOME="$DESK_TMP/home/.config" openbox --sm-disable \
    >"$DESK_TMP/openbox.log" 2>&1 &
  DESK_WM_PID=$!
  desk_wait_for 10 desk_wm_ready || { desk_log "openbox did not start"; cat "$DESK_TMP/openbox.log" >&2; return 1; }
}

desk_stop_wm() {
  [ -n "$DESK_WM_PID" ] || return 0
  kill "$DESK_WM_PID" 2>/dev/null
  wait "$DESK_WM_PID" 2>/dev/null
  DESK_WM_PID=""
}

desk_screenshot() {
  local file=$1 wid=${2-root}
  # import without a window waits for a click on one, as xprop does.
  [ -n "$wid" ] || { desk_log "a screenshot of no window: $file"; return 1; }
  import -window "$wid" "$file" 2>/dev/null
}

desk_qt_env() {
  export QT_QPA_PLATFORM=xcb
  # The desktop's own session bus is none of a case's business (a notification would open on
  # the user's screen). A case that wants a bus starts its own: desk_start_session_bus after
  # this, or dbus-run-session around the whole case, saying so with KOVARINE_SESSION_BUS=1.
  [ -n "${KOVARINE_SESSION_BUS:-}" ] || unset DBUS_SESSION_BUS_ADDRESS
  mkdir -p "$DESK_TMP/runtime"
  chmod 700 "$DESK_TMP/runtime"
  export XDG_RUNTIME_DIR="$DESK_TMP/runtime"
  export HOME="$DESK_TMP/home"
  mkdir -p "$HOME"
}

desk_start() {
  DESK_PROGRAMS=$((DESK_PROGRAMS + 1))
  "$@" >"$DESK_TMP/program-$DESK_PROGRAMS.log" 2>&1 &
  DESK_PID=$!
  DESK_STARTED+=("$DESK_PID")
}

# The one way a case starts the meter (see the list at the top for the options).
desk_start_meter() {
  local wait=framed within=10 focus=1 try="" wine="" as_user="" dir="" program=$KOVARINE_PROGRAM
  local unset=() assign=() command=()
  while [ $# -gt 0 ]; do
    case "$1" in
      --wait) wait=$2; shift 2 ;;
      --within) within=$2; shift 2 ;;
      --no-focus) focus=""; shift ;;
      --try) try=1; shift ;;
      --env) assign+=("$2"); shift 2 ;;
      --unset) unset+=(-u "$2"); shift 2 ;;
      # The suite's day (FAKETIME_*) gives way to the fixed clock, which env sets in the same
      # process (unlike faketime).
      --clock) unset+=(-u FAKETIME_FMT -u FAKETIME_SHARED -u FAKETIME_ONLY_CMDS)
        assign+=("LD_PRELOAD=$(desk_fixed_clock_library)" "FAKETIME=@$2"); shift 2 ;;
      --in) dir=$2; shift 2 ;;
      --program) program=$2; shift 2 ;;
      --as-user) as_user=1; shift ;;
      --wine) wine=1; shift ;;
      --) shift; break ;;
      *) break ;;
    esac
  done
  DESK_MAIN=""
  DESK_FORM=""
  if [ -n "$wine" ]; then
    desk_wine_start "$program" "$@"
  else
    if [ -n "$as_user" ]; then command=("${DESK_AS_USER[@]}"); else command=(env "${unset[@]}"); fi
    [ -n "$dir" ] && command=(env -C "$dir" "${command[@]}")
    desk_start "${command[@]}" "${assign[@]}" "$program" "$@"
  fi
  [ "$wait" = none ] && return 0
  if [ -n "$wine" ]; then
    DESK_FORM=$(desk_wine_wait_where "$DESK_TMP/where.txt" '^form [0-9]+ .* Kovarine$' \
      $((within > 20 ? within : 20))) && return 0
    desk_wine_no_window_report
  elif DESK_MAIN=$(desk_wait_main_window "$DESK_PID" "$within"); then
    local status=0
    case "$wait" in
      mapped) desk_wait_mapped "$DESK_MAIN" ;;
      framed) desk_wait_mapped "$DESK_MAIN" && desk_wait_framed "$DESK_MAIN" ;;
      settled) desk_wait_framed "$DESK_MAIN" && desk_wait_settled "$DESK_MAIN" >/dev/null ;;
    esac || status=1
    [ -n "$focus" ] && [ "$wait" != shown ] && desk_focus "$DESK_MAIN"
    return $status
  fi
  [ -n "$try" ] && return 1
  desk_fail "no main window"
  desk_finish
}

# desk_wait_window for up to SECONDS (whole ones, 10 or more) instead of 10.
desk_wait_main_window() {
  local end
  end=$(desk_deadline "$2")
  while true; do
    desk_wait_window "$1" 2>/dev/null && return 0
    desk_before "$end" || break
  done
  desk_log "no window of process $1 within $2 s"
  return 1
}

# libfaketime's library, for a program with a fixed clock of its own (desk_start_meter --clock).
desk_fixed_clock_library() { dpkg -L libfaketime 2>/dev/null | grep '/libfaketime\.so\.1$' | head -n 1; }

desk_close() {
  desk_key "$1" Escape
  desk_wait_exit "$2" "${4:-2}"
  desk_expect_eq "$3: exit status" 0 "$DESK_STATUS"
}

desk_outer_is() { test "$(desk_outer_geometry "$1")" = "$2"; }

desk_open_menu() {
  desk_click "$2" "$3" "$4" 3
  desk_wait_popup "$1" >/dev/null || desk_fail "no popup menu"
}

# The shown top-level windows of a process (by _NET_WM_PID): viewable, or iconified by the window
# manager; one id a line.
desk_windows_of() {
  local pid=$1 regex=${2:-} wid
  for wid in $(xdotool search --pid "$pid" 2>/dev/null); do
    desk_top_level "$wid" || continue
    desk_viewable "$wid" || xprop -id "$wid" WM_STATE 2>/dev/null | grep -q 'window state: Iconic' || continue
    if [ -n "$regex" ]; then
      xprop -id "$wid" _NET_WM_NAME 2>/dev/null | grep -Eq "$regex" || continue
    fi
    echo "$wid"
  done
}

desk_wait_window() {
  local pid=$1 regex=${2:-} found="" end
  end=$(desk_deadline 10)
  while desk_before "$end"; do
    found=$(desk_windows_of "$pid" "$regex" | head -n 1)
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
    sleep 0.05
  done
  desk_log "no window of process $pid${regex:+ titled /$regex/}"
  return 1
}

desk_window_of_title() {
  local wid
  wid=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
  [ -n "$wid" ] && echo "$wid"
}

# The viewable override-redirect windows of a process (popup menus, tool tips), one id a line.
desk_popups_of() {
  local wid
  for wid in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    xwininfo -id "$wid" 2>/dev/null | grep -q 'Override Redirect State: yes' && echo "$wid"
  done
  return 0
}

desk_wait_popup() {
  local end found
  end=$(desk_deadline 10)
  while desk_before "$end"; do
    found=$(desk_popups_of "$1" | head -n 1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.05
  done
  desk_log "no popup window of process $1"
  return 1
}

desk_no_popup() { [ -z "$(desk_popups_of "$1")" ]; }
desk_wait_no_popup() { desk_wait_for 10 desk_no_popup "$1"; }

# A top-level window: a child of the root, or a window the window manager manages (WM_STATE).
desk_top_level() {
  xwininfo -id "$1" -tree 2>/dev/null | grep -q 'Parent window id: .*(the root window)' && return 0
  xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state'
}

desk_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
desk_not_viewable() { ! desk_viewable "$1"; }
desk_wait_mapped() { desk_wait_for 10 desk_viewable "$1"; }
desk_wait_gone() { desk_wait_for 10 desk_not_viewable "$1"; }

desk_wait_exit() {
  local pid=$1 seconds=${2:-1}
  local end
  end=$(desk_deadline "$seconds")
  DESK_STATUS=""
  while kill -0 "$pid" 2>/dev/null; do
    if ! desk_before "$end"; then
      desk_log "process $pid still running after $seconds s"
      kill "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
      DESK_STATUS="still running"
      return 1
    fi
    sleep 0.02
  done
  local status=0
  wait "$pid" 2>/dev/null || status=$?
  DESK_STATUS=$status
}

desk_client_geometry() {
  xwininfo -id "$1" 2>/dev/null | awk '
    /Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

desk_frame_extents() {
  local line
  line=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null)
  case "$line" in
    *=*) echo "$line" | sed 's/.*= *//; s/,//g' ;;
    *) echo "0 0 0 0" ;;
  esac
}

desk_outer_geometry() {
  local x y w h l r t b
  read -r x y w h < <(desk_client_geometry "$1")
  read -r l r t b < <(desk_frame_extents "$1")
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

desk_wait_settled() {
  local wid=$1 old=${2:-} now last="" since=0 end
  end=$(desk_deadline 10)
  while desk_before "$end"; do
    now=$(desk_outer_geometry "$wid")
    if [ "$now" != "$old" ] && [ "$now" = "$last" ]; then
      if [ "$(desk_ms_since "$since")" -ge 200 ]; then
        echo "$now"
        return 0
      fi
    else
      last=$now
      since=$(desk_now)
    fi
    sleep 0.05
  done
  echo "$now"
  return 1
}

desk_framed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }
desk_wait_framed() { desk_wait_for 10 desk_framed "$1"; }

desk_net_wm_state() {
  xprop -id "$1" _NET_WM_STATE 2>/dev/null | sed -n 's/.*= *//p' | tr ',' '\n' | sed 's/^ *//; /^$/d'
}

desk_has_state() { desk_net_wm_state "$1" | grep -qx "$2"; }

desk_window_type() { xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | sed -n 's/.*= *//p'; }

desk_focus() {
  if [ -n "$DESK_WM_PID" ]; then
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
  else
    xdotool windowfocus --sync "$1"
  fi
}

# The window that has the keyboard focus (X's input focus, as xdotool reads it).
desk_focused() { xdotool getwindowfocus 2>/dev/null; }
desk_has_focus() { [ "$(desk_focused)" = "$1" ]; }

# Keys go where a user's keys go: to whatever has the focus, which nothing here moves. A case
# gives the focus once where it starts (desk_focus, as a click on the window); when the focus is
# not (or not yet, after a window closed) on WID the keys still go, and a failure says where the
# focus was instead.
desk_key() {
  local wid=$1
  shift
  desk_wait_for 5 desk_has_focus "$wid" || desk_fail "keys $*: the focus is on window $(desk_focused), not on $wid"
  xdotool key --delay 30 "$@"
}

# xdotool's --sync waits for the pointer to move: not when it stands there already.
desk_pointer_to() {
  local at
  at=$(xdotool getmouselocation 2>/dev/null | sed -n 's/^x:\([0-9]*\) y:\([0-9]*\).*/\1 \2/p')
  [ "$at" = "$1 $2" ] && return 0
  xdotool mousemove --sync "$1" "$2"
}

desk_move_pointer() {
  local x y w h
  read -r x y w h < <(desk_client_geometry "$1")
  desk_pointer_to $((x + $2)) $((y + $3))
}

desk_click() {
  desk_move_pointer "$1" "$2" "$3"
  xdotool click "${4:-1}"
}

desk_wm_close() { wmctrl -i -c "$1"; }
desk_wm_state() { wmctrl -i -r "$1" -b "$2,$3"; }
desk_wm_move() { wmctrl -i -r "$1" -e "0,$2,$3,$4,$5"; }
desk_wm_minimize() { xdotool windowminimize --sync "$1"; }

desk_tree_line() {
  awk -F' [|] ' -v role="$2" -v name="$3" '{ r = $1; gsub(/^ +/, "", r) } r == role && $2 == name' "$1"
}
desk_tree_field() { desk_tree_line "$1" "$2" "$3" | awk -F' [|] ' -v n="$4" '{ print $n }'; }

# Pictures and the notification server's history are read by desk_tool.py, one process a call.
desk_tool() { /usr/bin/python3 "$DESK_ROOT/tests/desktop/desk_tool.py" "$@"; }

desk_pixel() { desk_tool pixel "$@"; }
desk_count_colour() { desk_tool count-colour "$@"; }
desk_count_not_black() { desk_tool count-not-black "$@"; }
desk_find_image() { desk_tool find-image "$@"; }
desk_highlighted_row() { desk_tool highlighted-row "$1"; }
desk_same_pixels() { desk_tool same-pixels "$1" "$2"; }

desk_winpath() { printf 'Z:%s' "${1//\//\\}"; }

# Points wine-run at the X11 driver's prefix build/wine-prefix-NAME and sets it up once, under a
# lock: SETUP (a function that runs wine-run) and then the READY marker in the prefix.
desk_wine_prefix() {
  local name=$1 ready=$2 setup=$3
  export KOVARINE_WINE_DRIVER=x11
  export KOVARINE_WINEPREFIX="$DESK_ROOT/build/wine-prefix-$name"
  export KOVARINE_WINE_TIMEOUT=${KOVARINE_WINE_TIMEOUT:-120}
  DESK_WINE_USED=1
  ready="$KOVARINE_WINEPREFIX/$ready"
  [ -e "$ready" ] && return 0
  mkdir -p "$(dirname "$KOVARINE_WINEPREFIX")"
  (
    flock 8
    [ -e "$ready" ] && exit 0
    "$setup" && WINEPREFIX=$KOVARINE_WINEPREFIX wineserver -w && touch "$ready"
  ) 8>"$KOVARINE_WINEPREFIX.$name-lock"
}

# wine-run makes the prefix; the desktop keys make every program open in one virtual desktop, so
# that wine returns the program's own exit status.
desk_wine_desktop_setup() {
  "$DESK_ROOT/scripts/wine-run" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null &&
    "$DESK_ROOT/scripts/wine-run" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default \
      /d "$DESK_WINE_DESKTOP" /f >/dev/null &&
    rm -f "$KOVARINE_WINEPREFIX"/.kovarine-desktop-*
}

desk_wine_env() { desk_wine_prefix desktop ".kovarine-desktop-$DESK_WINE_DESKTOP" desk_wine_desktop_setup; }

desk_wine_start() { desk_start "$DESK_ROOT/scripts/wine-run" "$@"; }

desk_wine_desktop_window() {
  local end wid
  end=$(desk_deadline 30)
  while desk_before "$end"; do
    wid=$(xdotool search --onlyvisible --class explorer 2>/dev/null | head -n 1)
    [ -n "$wid" ] && { echo "$wid"; return 0; }
    sleep 0.1
  done
  desk_log "no Wine desktop window"
  return 1
}

desk_wine_run() { "$DESK_ROOT/scripts/wine-run" "$@"; }

desk_wine_where() {
  rm -f "$1"
  desk_wine_run "$KOVARINE_WHERE" "$(desk_winpath "$1")" >/dev/null 2>&1
  [ -e "$1" ] || : >"$1"
}

desk_wine_wait_where() {
  local end line
  end=$(desk_deadline "${3:-20}")
  while desk_before "$end"; do
    desk_wine_where "$1"
    line=$(grep -E "$2" "$1" | head -n 1)
    [ -n "$line" ] && { echo "$line"; return 0; }
    sleep 0.1
  done
  desk_log "no window /$2/ on the Wine desktop"
  return 1
}

desk_wine_activate() {
  desk_pointer_to $(($1 + 40)) $(($2 + 10))
  xdotool click 1
}

desk_wine_stop() { "$DESK_ROOT/scripts/wine-run" --stop >/dev/null 2>&1 || true; }

desk_set_monitors() {
  local name n=0 monitor geometry w h x y output
  for name in $(xrandr --listmonitors | sed -n 's/^ *[0-9]*: *[+*]*\([^ ]*\) .*/\1/p'); do
    xrandr --delmonitor "$name" >/dev/null 2>&1
  done
  for monitor in "$@"; do
    n=$((n + 1))
    geometry=${monitor%\*}
    IFS='x+' read -r w h x y <<<"$geometry"
    output=none
    [ "$geometry" != "$monitor" ] && output=screen
    # The physical size in millimetres at 96 dots per inch.
    xrandr --setmonitor "M$n" "$w/$((w * 254 / 960))x$h/$((h * 254 / 960))+$x+$y" "$output" >/dev/null || return 1
  done
  xrandr --output screen --primary
}

desk_start_nested() {
  local outer=$DISPLAY status
  desk_x_server Xephyr "$@"
  status=$?
  DESK_NESTED_PID=$DESK_SERVER_PID
  DESK_OUTER_DISPLAY=$outer
  return $status
}

desk_stop_nested() {
  [ -n "$DESK_NESTED_PID" ] || return 0
  kill "$DESK_NESTED_PID" 2>/dev/null
  wait "$DESK_NESTED_PID" 2>/dev/null
  DESK_NESTED_PID=""
  export DISPLAY=$DESK_OUTER_DISPLAY
}

# Wine reads the monitors from RandR by default, which shows it one monitor on a nested server;
# without it Wine takes Xinerama's heads.
desk_wine_monitors_setup() {
  "$DESK_ROOT/scripts/wine-run" reg add 'HKCU\Software\Wine\X11 Driver' /v UseXRandR /d N /f >/dev/null
}

desk_wine_monitors_env() { desk_wine_prefix monitors .kovarine-monitors desk_wine_monitors_setup; }

desk_start_session_bus() {
  local config="$DESK_TMP/session-bus.conf" started
  # No <servicedir>: nothing is started on demand, so a notification server is there only while
  # the case runs one.
  cat >"$config" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$DESK_TMP</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
  started=$(dbus-daemon --config-file="$config" --fork --print-address=1 --print-pid=1) || return 1
  DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$started")
  export DBUS_SESSION_BUS_ADDRESS
  DESK_BUS_PID=$(sed -n 2p <<<"$started")
}

desk_start_dunst() {
  cat >"$DESK_TMP/dunstrc" <<'EOF'
[global]
    font = IPAPGothic 10
    width = 380
    origin = top-right
    offset = 12x12
    padding = 10
    horizontal_padding = 12
    frame_width = 1
    frame_color = "#9fb4cc"
    format = "<b>%s</b>\n%b"
    # Every notification counts, also one that repeats an earlier one word for word.
    stack_duplicates = false
[urgency_normal]
    background = "#22384f"
    foreground = "#ffffff"
    timeout = 0
EOF
  dunst -config "$DESK_TMP/dunstrc" >"$DESK_TMP/dunst.log" 2>&1 &
  DESK_DUNST_PID=$!
  desk_wait_for 10 eval 'dunstctl is-paused >/dev/null 2>&1' || { desk_log "dunst does not answer"; return 1; }
}

desk_stop_dunst() {
  [ -n "$DESK_DUNST_PID" ] || return 0
  kill "$DESK_DUNST_PID" 2>/dev/null
  wait "$DESK_DUNST_PID" 2>/dev/null
  DESK_DUNST_PID=""
}

desk_notification_count() {
  echo $(($(dunstctl count displayed) + $(dunstctl count history) + $(dunstctl count waiting)))
}

desk_notification_titles() {
  local shown
  shown=$(desk_notification_count)
  dunstctl close-all
  # Closed notifications reach the history from dunst's own loop.
  desk_wait_for 5 eval '[ "$(dunstctl count history)" -ge '"$shown"' ]'
  dunstctl history | desk_tool notification-titles
}

desk_twm_ready() { xprop -root _MIT_PRIORITY_COLORS 2>/dev/null | grep -q CARDINAL; }

desk_start_twm() {
  { echo OpaqueMove; cat /etc/X11/twm/system.twmrc; } >"$DESK_TMP/twmrc"
  twm -f "$DESK_TMP/twmrc" >"$DESK_TMP/twm.log" 2>&1 &
  DESK_WM_PID=$!
  desk_wait_for 10 desk_twm_ready || { desk_log "twm did not start"; return 1; }
}

desk_as_user() { "${DESK_AS_USER[@]}" "$@"; }

desk_give() { [ "$(id -u)" -ne 0 ] || chown 65534:65534 "$@"; }

desk_sway_ready() { [ -s "$DESK_SWAY_DIR/session" ]; }

desk_start_sway() {
  local size=${1:-1024x768}
  DESK_SWAY_DIR="$DESK_TMP/sway"
  mkdir -p "$DESK_SWAY_DIR/runtime" "$DESK_SWAY_DIR/home"
  DESK_AS_USER=(env -i PATH="$PATH" LANG=C.UTF-8 HOME="$DESK_SWAY_DIR/home" XDG_RUNTIME_DIR="$DESK_SWAY_DIR/runtime"
    $(desk_passed_env))
  # Under the programs' clock, libfaketime opens the clock's shared state that its first process
  # made (FAKETIME_SHARED), which another user may not open (and then ends the process): the
  # change of user goes without it, and the user's programs make their own.
  [ "$(id -u)" -eq 0 ] &&
    DESK_AS_USER=(env -u LD_PRELOAD -u FAKETIME_SHARED setpriv --reuid=65534 --regid=65534 --clear-groups "${DESK_AS_USER[@]}")
  chmod 700 "$DESK_SWAY_DIR/runtime"
  cat >"$DESK_SWAY_DIR/config" <<CONFIG
xwayland enable
output HEADLESS-1 resolution $size position 0,0
exec sh -c 'echo "\$WAYLAND_DISPLAY \$DISPLAY" >"$DESK_SWAY_DIR/session.part" && mv "$DESK_SWAY_DIR/session.part" "$DESK_SWAY_DIR/session"'
CONFIG
  # sway refuses to run as root.
  if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$DESK_TMP"
    chown -R 65534:65534 "$DESK_SWAY_DIR"
  fi
  # Started as a plain command, not through desk_as_user: a function in the background runs in a
  # subshell, whose process id the clean-up would end, leaving sway behind.
  # sway and its Xwayland are the harness: on the real clock.
  "${DESK_AS_USER[@]}" LD_PRELOAD= WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$DESK_SWAY_DIR/config" \
    >"$DESK_TMP/sway.log" 2>&1 &
  DESK_STARTED+=("$!")
  desk_wait_for 10 desk_sway_ready || { desk_log "sway did not start"; tail -n 20 "$DESK_TMP/sway.log" >&2; return 1; }
  read -r DESK_SWAY_WAYLAND DESK_SWAY_X <"$DESK_SWAY_DIR/session"
  SWAYSOCK=$(ls "$DESK_SWAY_DIR"/runtime/sway-ipc.*.sock 2>/dev/null | head -n 1)
  export SWAYSOCK
  # Xwayland lets in its own user only: the case's X tools run as the case's.
  [ "$(id -u)" -eq 0 ] && desk_as_user DISPLAY="$DESK_SWAY_X" xhost +si:localuser:root >/dev/null
  return 0
}

# The X display mutter listens on for its Xwayland (its messages on standard output are not
# written out until it ends): the socket it holds.
desk_mutter_x() {
  local pid
  pid=$(cat "$DESK_TMP/mutter/pid" 2>/dev/null) || return 0
  ss -xlp 2>/dev/null | grep "pid=$pid," | sed -n 's#.*/tmp/.X11-unix/X\([0-9]*\) .*#:\1#p' | head -n 1
}

desk_mutter_ready() { [ -n "$(desk_mutter_x)" ]; }

desk_start_mutter() {
  local size=${1:-1024x768} dir=$DESK_TMP/mutter
  mkdir -p "$dir/runtime"
  chmod 700 "$dir/runtime"
  export XDG_RUNTIME_DIR=$dir/runtime
  # mutter's own process id, for the exit trap (dbus-run-session ends with it).
  dbus-run-session -- sh -c 'echo $$ >"$1"; exec mutter --headless --wayland --virtual-monitor "$2"' sh \
    "$dir/pid" "$size" >"$DESK_TMP/mutter.log" 2>&1 &
  desk_wait_for 10 test -s "$dir/pid" || { desk_log "mutter did not start"; return 1; }
  DESK_STARTED+=("$(cat "$dir/pid")")
  desk_wait_for 10 desk_mutter_ready || { desk_log "mutter did not start"; tail -n 20 "$DESK_TMP/mutter.log" >&2; return 1; }
  DESK_MUTTER_WAYLAND=wayland-0
  [ -S "$dir/runtime/wayland-1" ] && [ ! -S "$dir/runtime/wayland-0" ] && DESK_MUTTER_WAYLAND=wayland-1
  export DISPLAY XAUTHORITY
  DISPLAY=$(desk_mutter_x)
  XAUTHORITY=$(ls "$dir"/runtime/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
  desk_wait_for 10 xdotool getdisplaygeometry >/dev/null 2>&1
}

# Another window manager on the display, by name: openbox, twm, xfwm4 (no compositor, no session
# manager; its settings daemon is not there, so it runs on its defaults) or icewm (without its
# session, task bar or tray); returns once it manages the screen. DESK_WM_PID is its process.
desk_start_named_wm() {
  local name=$1 bus=()
  case "$name" in
    openbox) desk_start_wm; return ;;
    twm) desk_start_twm; return ;;
    # xfwm4 reads its settings from xfconfd, which a session bus of its own starts on demand.
    xfwm4) bus=(dbus-run-session --); set -- xfwm4 --compositor=off --sm-client-disable ;;
    icewm) set -- icewm ;;
    *) desk_log "no such window manager here: $name"; return 1 ;;
  esac
  mkdir -p "$DESK_TMP/home/.config"
  # The window manager's own process id (not that of dbus-run-session), for the exit trap.
  HOME="$DESK_TMP/home" XDG_CONFIG_HOME="$DESK_TMP/home/.config" "${bus[@]}" \
    sh -c 'echo $$ >"$0"; exec "$@"' "$DESK_TMP/$name.pid" "$@" >"$DESK_TMP/$name.log" 2>&1 &
  desk_wait_for 10 test -s "$DESK_TMP/$name.pid" || { desk_log "$name did not start"; return 1; }
  DESK_WM_PID=$(cat "$DESK_TMP/$name.pid")
  desk_wait_for 10 desk_wm_ready || { desk_log "$name did not start"; tail -n 20 "$DESK_TMP/$name.log" >&2; return 1; }
}

# A screen reader: Orca speaking through speech-dispatcher, whose output module writes each
# utterance as a line of a file, on a private session bus with the AT-SPI bus
# (speech_session.sh), all in a PID namespace of its own that ends with the case. Orca runs in
# Japanese where the locale is there (some of its own words stay English: its catalogue lacks
# them). desk_start_speech returns once Orca has said it is on and the AT-SPI registry lists its
# events; the programs started after it find the bus ($DBUS_SESSION_BUS_ADDRESS) and offer their
# accessibility trees.
desk_start_speech() {
  local dir="$DESK_TMP/speech" lang=C.UTF-8 isolate=(unshare --pid --fork --mount-proc --kill-child)
  mkdir -p "$dir"
  locale -a 2>/dev/null | grep -qix 'ja_JP.utf8' && lang=ja_JP.UTF-8
  [ "$(id -u)" -eq 0 ] || isolate=(unshare --user --map-root-user --pid --fork --mount-proc --kill-child)
  LANG=$lang LC_ALL=$lang "${isolate[@]}" bash "$DESK_ROOT/tests/desktop/speech_session.sh" "$dir" \
    >"$DESK_TMP/speech.log" 2>&1 &
  DESK_STARTED+=("$!")
  DESK_SPOKEN="$dir/spoken.txt"
  desk_wait_for 30 test -s "$DESK_SPOKEN" || { desk_log "the screen reader said nothing"; tail -n 20 "$DESK_TMP/speech.log" "$dir"/*.log >&2; return 1; }
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/bus" KOVARINE_SESSION_BUS=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  # Orca listens once the AT-SPI registry lists its events: the window's activation and the
  # description changes among them.
  desk_wait_for 20 desk_speech_listens || { desk_log "the screen reader does not listen"; return 1; }
}

desk_speech_listens() {
  local a11y events
  a11y=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ')
  [ -n "$a11y" ] || return 1
  events=$(timeout 5 dbus-send --bus="$a11y" --print-reply --dest=org.a11y.atspi.Registry /org/a11y/atspi/registry \
    org.a11y.atspi.Registry.GetRegisteredEvents 2>/dev/null)
  grep -q '"Window:Activate:"' <<<"$events" && grep -q '"Object:PropertyChange:AccessibleDescription"' <<<"$events"
}

# How many utterances the screen reader has made so far: a mark for the two below.
desk_spoken_count() { grep -c '' "$DESK_SPOKEN"; }
# The utterances after the first MARK, one a line, in compatibility form (NFKC: the reader's
# speech turns half-width kana and full-width signs into their common forms).
desk_spoken_since() {
  tail -n "+$(($1 + 1))" "$DESK_SPOKEN" | python3 -c '
import sys, unicodedata
for line in sys.stdin: print(unicodedata.normalize("NFKC", line.rstrip("\n")).strip())'
}
desk_spoken_matches() { desk_spoken_since "$1" | grep -Eq -- "$2"; }
# Waits up to SECONDS (10) for an utterance after MARK that matches the extended regex REGEX
# (written in the NFKC forms).
desk_wait_spoken() { desk_wait_for "${3:-10}" desk_spoken_matches "$1" "$2"; }

# Keeps FILE for a reader, as NAME (its own name by default), in the case's folder $DESK_SHOTS.
desk_keep() { cp "$1" "$(desk_shots)/${2:-$(basename "$1")}"; }
desk_shots() { mkdir -p "$DESK_SHOTS" && echo "$DESK_SHOTS"; }

# Closes the Windows program without a window manager, as its user would: a click on X, Y of the
# nested display (where the keys then go) and Esc; the program must end within 8 s with status 0
# (without a virtual desktop Wine takes about 2 s to end after the last window). WHAT names the
# check.
desk_wine_close_by_key() {
  desk_pointer_to "$1" "$2"
  xdotool click 1
  xdotool key Escape
  desk_wait_exit "$DESK_PID" 8
  desk_expect_eq "$3: exit status" 0 "$DESK_STATUS"
}

# What a reader of a failed start needs: whether the Windows program still runs, the windows Wine
# lists, and a screenshot of the display (kept as no-window-N.png in the case's folder).
desk_wine_no_window_report() {
  local n=1 shots
  if kill -0 "$DESK_PID" 2>/dev/null; then desk_log "the program still runs"; else desk_log "the program has ended"; fi
  desk_log "Wine lists: $(grep -v '^monitor ' "$DESK_TMP/where.txt" 2>/dev/null | paste -sd'|' -)"
  shots=$(desk_shots)
  while [ -e "$shots/no-window-$n.png" ]; do n=$((n + 1)); done
  desk_screenshot "$shots/no-window-$n.png" || true
}
