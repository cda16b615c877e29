#!/usr/bin/env bash
# The Windows program as a screen reader that follows the focus hears it through Active
# Accessibility, in a Wine virtual desktop: kovarine-win32-reader follow writes what the focused
# object says as the focus arrives and as it changes. At the start the meter's panel takes the
# focus with its lines; ← and → change its description to the new period; Space gives the point
# marks' switch the focus with its state and a second Space a new state; ↓ gives the graph the
# focus, described by the first record; ← gives the panel the focus back. A view change from the
# menu, a live refresh and the maximum-time dialog's value are heard too.
source "$(dirname "$0")/lib.sh"
desk_init win32_follow
desk_start_x 1024x768
desk_wine_env
where="$DESK_TMP/where.txt"
log="$DESK_TMP/usage.log"
mapfile -t days < <(desk_days_of_this_month)
desk_wine_run "$KOVARINE_SAMPLE" "$(desk_winpath "$log")" --from "$(date -d "${days[0]} -400 days" +%F)" \
  --to "${days[1]}" >/dev/null
# The reader first, as a screen reader runs before the programs it reads.
heard="$DESK_TMP/heard.txt"
desk_start "$DESK_ROOT/scripts/wine-run" "$KOVARINE_READER" follow "$(desk_winpath "$heard")" 60
reader=$DESK_PID
desk_check "the reader follows the focus" desk_wait_for 20 grep -q '^ready$' "$heard"
desk_start_meter --wine "$(desk_winpath "$log")"
pid=$DESK_PID
form=$DESK_FORM
read -r _ _ l t _ _ <<<"$form"
count() { grep -c '' "$heard"; }
since() { tail -n "+$(($1 + 1))" "$heard"; }
heard_after() { since "$1" | grep -Eq -- "$2"; }
# KEY, then the line that must follow it (REGEX).
expect_after() {
  local what=$1 key=$2 regex=$3 mark
  mark=$(count)
  xdotool key "$key"
  desk_check "$what" desk_wait_for 10 heard_after "$mark" "$regex"
  desk_log "heard after $what: $(since "$mark" | paste -sd'|')"
}
period='[0-9]{4}年 [0-9]{1,2}月'
# The meter has the keyboard from its start; a click on its caption, as a user's, changes nothing.
desk_check "at the start: the panel and its lines" desk_wait_for 10 heard_after 1 \
  "^focus \\| graphic \\| 月間積み上げｸﾞﾗﾌ \\| $period\\\\n制度：.*\\\\n予想：.* \\| focused$"
desk_log "heard at the start: $(since 1 | paste -sd'|')"
# The focus given once, as a user's click on the caption gives it.
desk_wine_activate "$l" "$t"
first=$(grep '^focus | graphic' "$heard" | tail -n 1 | awk -F' [|] ' '{ print $4 }')
expect_after "←: the month before, finished" Left "^description \\| $period\\\\n制度：.*\\\\n結果："
expect_after "→: the month again" Right "^description \\| ${first//\\/\\\\}$"
expect_after "Space: the switch and its state" space '^focus \| check button \| ﾎﾟｲﾝﾄ表示 \|  \| checked,focused$'
expect_after "Space again: the new state" space '^state \| focused$'
expect_after "↓: the graph and the first record" Down "^focus \\| chart \\| $period \\| [0-9]+月[0-9]+日  [0-9]+回  [0-9]+分 \\| focused$"
expect_after "↓ again: the next record" Down '^description \| [0-9]+月[0-9]+日  [0-9]+回  [0-9]+分$'
expect_after "←: the panel again" Left "^focus \\| graphic \\| 月間積み上げｸﾞﾗﾌ \\| $period\\\\n"

# The yearly graph chosen from the menu (表示内容 → 年間ｱｸｾｽ量ｸﾞﾗﾌ): the panel's new name and the
# year's lines. (Wine's Active Accessibility reads no popup menu, so the menu's own keys go
# unheard; the keys wait for the menu's window.)
menu_keys() {
  xdotool key Menu
  desk_wine_wait_where "$where" '^menu ' >/dev/null || desk_fail "no popup menu"
  xdotool key "$@"
}
heard_now() {
  desk_check "$1" desk_wait_for "${4:-10}" heard_after "$2" "$3"
  desk_log "heard after $1: $(since "$2" | paste -sd'|')"
}
mark=$(count)
menu_keys Down Right Return
heard_now "the yearly graph from the menu: its name" "$mark" '^name \| 年間ｱｸｾｽ量ｸﾞﾗﾌ$'
heard_now "the yearly graph from the menu: the year's lines" "$mark" '^description \| [0-9]{4}年\\n合計：.*\\n平均：'
# Back to the monthly graph (still on the month before), → to this month, then a live refresh:
# a day more in the file gives this month's new figures.
mark=$(count)
menu_keys Down Right Down Return
heard_now "the monthly graph from the menu" "$mark" '^name \| 月間積み上げｸﾞﾗﾌ$'
expect_after "→: this month again" Right "^description \\| ${first//\\/\\\\}$"
mark=$(count)
desk_wine_run "$KOVARINE_SAMPLE" "$(desk_winpath "$log")" --from "$(date -d "${days[0]} -400 days" +%F)" \
  --to "${days[2]}" --append >/dev/null
heard_now "a live refresh: this month's figures" "$mark" "^description \\| $period\\\\n制度：.*\\\\n現在：" 15
desk_check "a live refresh: new figures" test "$(since "$mark" | grep '^description' | tail -n 1)" != "description | $first"

# The maximum-time dialog (時間軸設定 → 固定値...): 確定 takes the focus, described by the value
# with its unit; ← says the new value; Esc cancels and the panel has the focus again.
mark=$(count)
menu_keys Down Down Right Down Down Return
heard_now "the maximum-time dialog: 確定 and the value" "$mark" '^focus \| push button \| 確定 \| 最大時間 3時間 \| focused$'
expect_after "← in the dialog: the new value" Left '^description \| 最大時間 2時間$'
expect_after "Esc: the panel again" Escape "^focus \\| graphic \\| 月間積み上げｸﾞﾗﾌ \\| $period\\\\n"

xdotool key Escape
desk_wait_exit "$pid" 5
desk_expect_eq "exit status" 0 "$DESK_STATUS"
kill "$reader" 2>/dev/null
desk_keep "$heard" win32-heard.txt
desk_finish
