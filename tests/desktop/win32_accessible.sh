#!/usr/bin/env bash
# The Windows program as a screen reader reads it through Active Accessibility, in a Wine virtual
# desktop: kovarine-win32-reader (AccessibleObjectFromWindow on each picture window) reads the
# panel, the graph and the buttons with their keys; after a step the graph and the panel's
# description follow, announced once each (win events heard by the reader from its own process),
# and nothing is announced while the meter only looks at its file.
source "$(dirname "$0")/lib.sh"
desk_init win32_accessible
desk_start_x 1024x768
desk_wine_env
where="$DESK_TMP/where.txt"
reader() { desk_wine_run "$KOVARINE_READER" "$@" >/dev/null 2>&1; }
tree() { rm -f "$DESK_TMP/$1.tree"; reader tree "$(desk_winpath "$DESK_TMP/$1.tree")"; [ -s "$DESK_TMP/$1.tree" ]; }
line() { desk_tree_line "$DESK_TMP/$1.tree" "$2" "$3"; }
field() { desk_tree_field "$DESK_TMP/$1.tree" "$2" "$3" "$4"; }

log="$DESK_TMP/usage.log"
mapfile -t days < <(desk_days_of_this_month)
desk_wine_run "$KOVARINE_SAMPLE" "$(desk_winpath "$log")" --from "$(desk_date '-400 days')" \
  --to "${days[0]}" >/dev/null
desk_start_meter --wine "$(desk_winpath "$log")"
pid=$DESK_PID
form=$DESK_FORM
read -r _ _ l t _ _ <<<"$form"

month=$(desk_date "" +%Y年\ %-m月)
desk_check "the reader reads the meter" desk_wait_for 10 eval 'tree first && [ -n "$(line first chart "$month")" ]'
described=$(field first graphic '月間積み上げｸﾞﾗﾌ' 3)
desk_check "the panel's lines as its description ($described)" \
  grep -Eq "^$month\\\\n制度：.*\\\\n現在：[0-9]+時間 [0-9]+分\\\\n予想：[0-9]+時間 [0-9]+分$" <<<"$described"
desk_expect_eq "back button and its key" "key=←" "$(field first 'push button' '前の月' 5)"
desk_expect_eq "forward button and its key" "key=→" "$(field first 'push button' '次の月' 5)"
desk_expect_eq "the point-mark switch's key" "key=スペース" "$(field first 'check button' 'ﾎﾟｲﾝﾄ表示' 5)"
cp "$DESK_TMP/first.tree" "$DESK_TMP/meter.tree"

events="$DESK_TMP/events.log"
desk_start "$DESK_ROOT/scripts/wine-run" "$KOVARINE_READER" listen "$(desk_winpath "$events")" 30
listener=$DESK_PID
desk_check "the listener is registered" desk_wait_for 20 grep -q '^ready$' "$events"

desk_wine_activate "$l" "$t"
xdotool key Left
previous=$(date -d "$(desk_date "" +%Y-%m)-15 -1 month" +%Y年\ %-m月)
desk_check "a step renames the graph" desk_wait_for 10 eval 'tree step && [ -n "$(line step chart "$previous")" ]'
stepped=$(field step graphic '月間積み上げｸﾞﾗﾌ' 3)
desk_check "a finished month reads its result ($stepped)" grep -Eq "^$previous\\\\n制度：.*\\\\n結果：" <<<"$stepped"
sleep 1
desk_expect_eq "one name change of the graph" 1 "$(grep -c "^name | chart | $previous$" "$events")"
desk_expect_eq "one description change of the panel" 1 "$(grep -c '^description | graphic | 月間積み上げｸﾞﾗﾌ$' "$events")"
desk_expect_eq "nothing said of the buttons" 0 "$(grep -c ' | push button | ' "$events")"

# Nothing changes: the meter keeps looking at its file and says nothing.
quiet=$(wc -l <"$events")
touch "$log"
sleep 6
desk_expect_eq "no event while nothing changes" "$quiet" "$(wc -l <"$events")"
cp "$events" "$DESK_TMP/events.txt"

desk_wine_activate "$l" "$t"
xdotool key Escape
desk_wait_exit "$pid" 5
desk_expect_eq "exit status" 0 "$DESK_STATUS"
kill "$listener" 2>/dev/null
desk_keep "$DESK_TMP/meter.tree" win32-meter.tree
desk_keep "$DESK_TMP/events.txt" win32-events.txt
desk_finish
