#!/usr/bin/env bash
# The Qt program as a screen reader reads it: on a private session bus with the AT-SPI registry,
# a pyatspi client (atspi_client.py) reads the meter's tree (window, panel, graph, buttons with
# their keys), the panel's description before and after a step and after a live refresh, and
# listens to the events: one per change, none while the meter only looks at its file. Then the
# menu key opens the popup menu, and the two dialogs are read: the version dialog's texts, the
# maximum-time dialog's field and its buttons, the focus moving with Tab.
source "$(dirname "$0")/lib.sh"
desk_init qt_accessible
desk_qt_env
desk_start_x
desk_start_wm
client=(/usr/bin/python3 "$DESK_ROOT/tests/desktop/atspi_client.py")

# A private session bus, started in the case's private HOME and XDG_RUNTIME_DIR: the AT-SPI bus
# it starts on demand puts its socket there (else in ~/.cache/at-spi, shared with every other
# session of the machine's user, where another session's launcher may remove it).
read -r address bus_pid < <(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 | tr '\n' ' ')
export DBUS_SESSION_BUS_ADDRESS=$address
DESK_STARTED+=("$bus_pid")
# The accessibility bus first, so that the program finds it when it starts.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

log="$DESK_TMP/usage.log"
# Reports through the first of three days of the present month; the live refresh adds the second.
mapfile -t days < <(desk_days_of_this_month)
"$KOVARINE_SAMPLE" "$log" --from "$(desk_date '-400 days')" --to "${days[0]}" >/dev/null
desk_start_meter "$log"
pid=$DESK_PID
wid=$DESK_MAIN

# A reader that gets no answer gives up after 10 s (a D-Bus call would wait 25 s).
tree() { timeout 10 "${client[@]}" tree Kovarine >"$DESK_TMP/$1.tree" 2>>"$DESK_TMP/client.log"; }
line() { desk_tree_line "$DESK_TMP/$1.tree" "$2" "$3"; }
field() { desk_tree_field "$DESK_TMP/$1.tree" "$2" "$3" "$4"; }
has_tree() { tree "$1" && [ -n "$(line "$1" image '月間積み上げｸﾞﾗﾌ')" ]; }
desk_check "the registry knows the meter" desk_wait_for 10 has_tree first

month=$(desk_date "" +%Y年\ %-m月)
desk_check "a frame named after the window" test -n "$(line first frame "$(xdotool getwindowname "$wid")")"
desk_check "the graph named after its period" test -n "$(line first chart "$month")"
described=$(field first image '月間積み上げｸﾞﾗﾌ' 3)
desk_check "the panel's lines as its description ($described)" \
  grep -Eq "^$month\\\\n制度：.*\\\\n現在：[0-9]+時間 [0-9]+分\\\\n予想：[0-9]+時間 [0-9]+分$" <<<"$described"
desk_expect_eq "back button and its key" "keys=Press:←" "$(field first 'push button' '前の月' 5)"
desk_expect_eq "forward button and its key" "keys=Press:→" "$(field first 'push button' '次の月' 5)"
desk_check "the point-mark switch starts off" test "$(field first 'check box' 'ﾎﾟｲﾝﾄ表示' 6)" = showing
cp "$DESK_TMP/first.tree" "$DESK_TMP/meter.tree"

# From here on, every event a screen reader would hear.
events="$DESK_TMP/events.log"
# exec: the coprocess is the listener itself, so that the case's clean-up ends it.
coproc LISTENER { exec "${client[@]}" listen "$events" 2>>"$DESK_TMP/client.log"; }
DESK_STARTED+=("$LISTENER_PID")
read -r -t 10 ready <&"${LISTENER[0]}"
desk_expect_eq "the listener is registered" ready "${ready:-}"
sleep 0.5
count() { grep -c "$1" "$events"; }

desk_key "$wid" Left
previous=$(date -d "$(desk_date "" +%Y-%m)-15 -1 month" +%Y年\ %-m月)
after_step() { tree step && [ -n "$(line step chart "$previous")" ]; }
desk_check "a step renames the graph" desk_wait_for 10 after_step
stepped=$(field step image '月間積み上げｸﾞﾗﾌ' 3)
desk_check "a finished month reads its result ($stepped)" grep -Eq "^$previous\\\\n制度：.*\\\\n結果：" <<<"$stepped"
sleep 0.5
desk_expect_eq "one name change for the step" 1 "$(count 'accessible-name | chart')"
desk_expect_eq "one description change for the step" 1 "$(count 'accessible-description | image')"

# Back to the present month, then a report of today: the live meter redraws by itself.
desk_key "$wid" Right
desk_check "back at the present month" desk_wait_for 10 eval 'tree back && [ -n "$(line back chart "$month")" ]'
before=$(field back image '月間積み上げｸﾞﾗﾌ' 3)
desk_expect_eq "the same description as at the start" "$described" "$before"
sleep 0.5
names=$(count 'accessible-name | chart')
descriptions=$(count 'accessible-description | image')
"$KOVARINE_SAMPLE" "$log" --from "$(desk_date '-400 days')" --to "${days[1]}" --append >/dev/null
refreshed() { tree live && [ "$(field live image '月間積み上げｸﾞﾗﾌ' 3)" != "$before" ]; }
desk_check "a live refresh changes the description" desk_wait_for 10 refreshed
desk_log "after the refresh: $(field live image '月間積み上げｸﾞﾗﾌ' 3)"
sleep 0.5
desk_expect_eq "one description change for the refresh" $((descriptions + 1)) "$(count 'accessible-description | image')"
desk_expect_eq "no name change for the refresh" "$names" "$(count 'accessible-name | chart')"

# Nothing changes: the meter keeps looking at its file and says nothing.
quiet=$(wc -l <"$events")
touch "$log"
sleep 6
desk_expect_eq "no event while nothing changes" "$quiet" "$(wc -l <"$events")"

# The point-mark switch from the keyboard: one state change.
desk_key "$wid" space
desk_check "the switch is checked" desk_wait_for 15 eval \
  'tree marks && grep -q checked <<<"$(field marks "check box" "ﾎﾟｲﾝﾄ表示" 6)"'
sleep 0.5
desk_expect_eq "one checked change" 1 "$(count 'state-changed:checked | check box | ﾎﾟｲﾝﾄ表示')"

# The menu key opens the popup menu; Esc closes it.
desk_key "$wid" Menu
desk_check "the menu key opens the popup menu" desk_wait_popup "$pid" >/dev/null
xdotool key Escape
desk_wait_no_popup "$pid"

# Keys in a menu, each once the menu has put the focus where it goes: "KEY ITEM" pairs, ITEM the
# menu item the key leads to as "ROLE | NAME" (a choice is a radio button, a switch a check box,
# a command or a submenu a menu item; the focus events heard, not a delay, pace them).
menu_keys() {
  local key item heard
  while [ $# -ge 2 ]; do
    key=$1 item=$2
    shift 2
    heard=$(count "^focus: | $item |")
    xdotool key "$key"
    desk_wait_for 10 eval '[ "$(count "^focus: | $item |")" -gt "$heard" ]' || {
      desk_log "no focus on $item"
      return 1
    }
  done
}

# The version dialog from the keyboard: the menu's last item.
desk_key "$wid" Menu
desk_wait_popup "$pid" >/dev/null
menu_keys Up 'menu item | ﾊﾞｰｼﾞｮﾝ情報...'
# Return at once, its release too: a release reaching the dialog would be a key of its own.
xdotool key Return
version_shown() { tree version && [ -n "$(line version dialog 'ﾊﾞｰｼﾞｮﾝ情報')" ]; }
if ! desk_wait_for 15 version_shown; then
  desk_fail "the version dialog is read"
  desk_finish
fi
desk_check "its name and version" test -n "$(line version image "Kovarine Version 1.5")"
notice=$(line version image "Kovarine Version 1.5" | awk -F' [|] ' '{ print $3 }')
desk_check "its notice ($notice)" test -n "$notice"
cp "$DESK_TMP/version.tree" "$DESK_TMP/version-dialog.tree"
dialog=$(desk_window_of_title 'ﾊﾞｰｼﾞｮﾝ情報')
desk_key "$dialog" Escape
desk_wait_gone "$dialog"

# The maximum-time dialog: 時間軸設定, then its third item, 固定値...
gone_from_tree() { tree closed && [ -z "$(line closed dialog "$1")" ]; }
desk_wait_for 10 gone_from_tree 'ﾊﾞｰｼﾞｮﾝ情報'
desk_key "$wid" Menu
desk_wait_popup "$pid" >/dev/null
menu_keys Down 'menu item | 表示内容' Down 'menu item | 時間軸設定' Right 'radio button | 自動' \
  Down 'radio button | 料金制度に合わせる' Down 'radio button | 固定値...'
# Return at once, its release too: a release reaching the dialog would confirm it.
xdotool key Return
mins_shown() { tree mins && [ -n "$(line mins dialog '最大時間の設定')" ]; }
if ! desk_wait_for 15 mins_shown; then
  desk_screenshot "$DESK_TMP/no-mins.png"
  desk_fail "the maximum-time dialog is read"
  desk_finish
fi
desk_check "its field with the hours" grep -Eq '^text=[0-9]+時間$' <<<"$(field mins label '最大時間' 4)"
desk_check "確定 has the focus" grep -q focused <<<"$(field mins 'push button' '確定' 6)"
desk_expect_eq "中止 and its key" "keys=Press:Esc" "$(field mins 'push button' '中止' 5)"
cp "$DESK_TMP/mins.tree" "$DESK_TMP/mins-dialog.tree"
focus_events=$(count '^focus:')
dialog=$(desk_window_of_title '最大時間の設定')
desk_key "$dialog" Tab
desk_check "Tab moves the focus to the decrease" desk_wait_for 10 eval \
  'tree tab && grep -q focused <<<"$(field tab "push button" "1時間減らす" 6)"'
sleep 0.5
desk_expect_eq "one focus event for the Tab" $((focus_events + 1)) "$(count '^focus:')"
desk_check "the focus event names the button" grep -q '^focus: | push button | 1時間減らす' "$events"
desk_key "$dialog" Escape
desk_wait_gone "$dialog"

# The read-out under the pointer is the graph's text: the pointer sweeps up the canvas's left
# columns (the line starts at day 0 on the zero line) until the graph's text changes.
read -r gx gy gw gh < <(timeout 10 "${client[@]}" extents Kovarine chart "$month")
swept=""
if [ -n "${gh:-}" ]; then
  inserts=$(count '^object:text-changed:insert | chart |')
  for ((y = gy + gh - 1; y > gy; y -= 2)); do
    for ((x = gx; x < gx + gw / 4; x += 2)); do
      xdotool mousemove "$x" "$y"
      if [ "$(count '^object:text-changed:insert | chart |')" -gt "$inserts" ]; then swept="$x $y"; break 2; fi
    done
  done
fi
desk_check "a read-out under the pointer (at ${swept:-none})" test -n "$swept"
readout=$(grep '^object:text-changed:insert | chart |' "$events" | tail -n 1 | awk -F' [|] ' '{ print $5 }')
desk_check "the graph's text announced is the read-out ($readout)" \
  grep -Eq '^[0-9]+月(先頭|[0-9]+日)  [0-9]+回  [0-9]+分$' <<<"$readout"

desk_key "$wid" Escape
desk_wait_exit "$pid" 2
desk_expect_eq "exit status" 0 "$DESK_STATUS"
kill "$LISTENER_PID" 2>/dev/null
# The trees and the events for a reader, in the case's folder.
cp "$DESK_TMP"/meter.tree "$DESK_TMP"/version-dialog.tree "$DESK_TMP"/mins-dialog.tree "$events" "$(desk_shots)"/
desk_finish
