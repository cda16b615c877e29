#!/usr/bin/env bash
# What a blind user hears: Orca, a real screen reader, reads the Qt meter under openbox, keys
# typed to whatever has the focus. Judged by what Orca speaks: the title and the panel's lines
# at the start; the new period with its figures after ← and → in the monthly and the yearly
# graph, after the view changed from the menu or by a double-click and after a live refresh;
# nothing more for a redraw with the same words; the days' records one by one with ↓ and ↑;
# Space's new state; the menu's items as the keys walk them, each with its kind and state (a
# submenu, a radio item selected or not, a check item checked or not, a disabled item); the maximum-time dialog's value with
# its unit at the opening, at each change and at its limit, and Enter on 中止 after Shift+Tab
# cancelling; the version dialog's texts; after each dialog, ← still steps. The transcript
# (heard.txt) is kept in the case's folder $DESK_SHOTS.
source "$(dirname "$0")/lib.sh"
desk_init qt_speech
desk_qt_env
desk_start_x 1024x768
desk_start_wm
desk_start_speech || { desk_fail "no screen reader"; desk_finish; }

log="$DESK_TMP/usage.log"
mapfile -t days < <(desk_days_of_this_month)
from=$(date -d "${days[0]} -400 days" +%F)
"$KOVARINE_SAMPLE" "$log" --from "$from" --to "${days[1]}" >/dev/null
heard="$DESK_TMP/heard.txt"
: >"$heard"

# STEP's utterances since MARK into the transcript and the case's log.
note() {
  { echo "== $1"; desk_spoken_since "$2"; } >>"$heard"
  desk_log "heard after $1: $(desk_spoken_since "$2" | paste -sd'|')"
}
# The panel's lines as the reader speaks them: the period, then 制度, 現在 or 結果 and 予想
# (a month), or 合計 and 平均 (a year).
month_line='^[0-9]{4}年 [0-9]{1,2}月 制度:.*(現在:.* 予想:|結果:)'
year_line='^[0-9]{4}年 合計:.* 平均:'
# The last utterance after MARK that matches REGEX.
last_spoken() { desk_spoken_since "$1" | grep -E -- "$2" | tail -n 1; }
# The period an utterance begins with, as "YEAR MONTH" (MONTH 0 for a year).
period_of() { sed -nE 's/^([0-9]{4})年 ([0-9]{1,2})月.*/\1 \2/p; s/^([0-9]{4})年 合計.*/\1 0/p' <<<"$1"; }
month_before() { local y=$1 m=$2; ((m == 1)) && echo "$((y - 1)) 12" || echo "$y $((m - 1))"; }

mark=$(desk_spoken_count)
desk_start_meter "$log" "$DESK_TMP/Kovarine.ini"
pid=$DESK_PID
wid=$DESK_MAIN
desk_check "the start: the window's title" desk_wait_spoken "$mark" '^Kovarine'
desk_check "the start: the month and its figures" desk_wait_spoken "$mark" "$month_line"
note "the start" "$mark"
first=$(last_spoken "$mark" "$month_line")
read -r year month < <(period_of "$first")
title_at=$(desk_spoken_since "$mark" | grep -n '^Kovarine' | head -n 1 | cut -d: -f1)
lines_at=$(desk_spoken_since "$mark" | grep -nE "$month_line" | head -n 1 | cut -d: -f1)
desk_check "the start: the title before the panel's lines" test "${title_at:-99}" -lt "${lines_at:-0}"

# KEY, then the utterance that must follow it (REGEX); the whole of it is echoed.
step() {
  local what=$1 key=$2 regex=$3
  mark=$(desk_spoken_count)
  desk_key "$wid" "$key"
  desk_check "$what: spoken" desk_wait_spoken "$mark" "$regex"
  note "$what" "$mark"
  spoken=$(last_spoken "$mark" "$regex")
}
read -r py pm < <(month_before "$year" "$month")
step "← in the monthly graph" Left "^$py年 $pm月 制度:.* 結果:"
step "→ in the monthly graph" Right "^$year年 $month月 "
desk_expect_eq "→ says the month as the start did" "${first%.}" "${spoken%.}"

# ↓ and ↑ walk the graph's records: the first day's read-out, the next, back to the first; ← is
# heard on the panel again.
day_line="^$month月[0-9]+日 +[0-9]+回 +-?[0-9]+分"
step "↓ on the monthly graph" Down "$day_line"
first_day=${spoken%.}
desk_check "↓: the graph, the first day ($first_day)" desk_spoken_matches "$mark" "^$year年 $month月 [^制]"
step "↓ again" Down "$day_line"
desk_check "↓ again: another day (${spoken%.})" test "${spoken%.}" != "$first_day"
step "↑" Up "$day_line"
desk_expect_eq "↑: the first day again" "$first_day" "${spoken%.}"
step "← after the walk" Left "^$py年 $pm月 "
step "→ after the walk" Right "^$year年 $month月 "

# Space: the point marks' switch and its new state, each time; ← is heard on the panel again.
mark=$(desk_spoken_count)
desk_key "$wid" space
desk_check "Space: the switch" desk_wait_spoken "$mark" '^ポイント表示'
note "Space" "$mark"
switched=$(desk_spoken_since "$mark" | grep -A1 '^ポイント表示' | paste -sd' ')
mark=$(desk_spoken_count)
desk_key "$wid" space
desk_check "Space again: a new state" desk_wait_for 10 eval \
  '[ -n "$(desk_spoken_since "$mark" | grep -v "^space$")" ]'
note "Space again" "$mark"
desk_check "the two states are told apart ($switched)" test \
  "$(desk_spoken_since "$mark" | grep -v '^space$' | paste -sd' ')" != "$switched"
step "← after Space" Left "^$py年 $pm月 "
step "→ after Space" Right "^$year年 $month月 "

# A redraw with the same words says nothing: the style changes from the menu (グラフタイプ →
# 立体); the panel's lines are heard once, as the focus comes back from the menu, until ←.
# Each item is "KEY WORDS": after KEY, the utterances joined by spaces match the regex WORDS
# (the item's name, then what the reader says of its kind and state: a submenu is 畳んだ状態,
# collapsed; a choice a radio button, selected or not; a switch a check box, checked or not; a
# disabled item 無効).
heard_since() { desk_spoken_since "$1" | paste -sd' '; }
heard_matches() { heard_since "$1" | grep -Eq -- "$2"; }
menu_walk() {
  local item
  for item in "$@"; do
    if [ "$item" = Return ] || [ "$item" = Escape ]; then xdotool key "$item"; continue; fi
    local before key=${item%% *} words=${item#* }
    before=$(desk_spoken_count)
    xdotool key "$key"
    desk_check "menu: $key speaks $words" desk_wait_for 10 heard_matches "$before" "$words"
    walked=$(heard_since "$before")
  done
}
submenu='畳んだ状態'
on='selected ラジオボタン'
off='not selected ラジオボタン'
menu_mark=$(desk_spoken_count)
desk_key "$wid" Menu
desk_wait_popup "$pid" >/dev/null || desk_fail "the menu key opens no menu"
menu_walk "Down ^表示内容 $submenu" "Down ^時間軸設定 $submenu" "Down ^グラフタイプ $submenu" \
  "Right ^通常\. $on" "Down ^立体\. $off" Return
desk_check "the menu has gone" desk_wait_no_popup "$pid"
desk_check "the focus back on the panel" desk_wait_spoken "$menu_mark" "^$year年 $month月 "
note "the menu walked to グラフタイプ → 立体" "$menu_mark"
step "← after the style changed" Left "^$py年 $pm月 "
desk_expect_eq "the new style's redraw said no figures (the month heard, until ←)" 1 \
  "$(desk_spoken_since "$menu_mark" | grep -cE "^$year年 $month月 ")"
step "→ back" Right "^$year年 $month月 "

# The yearly graph from the menu: 表示内容 → 年間ｱｸｾｽ量ｸﾞﾗﾌ.
mark=$(desk_spoken_count)
desk_key "$wid" Menu
desk_wait_popup "$pid" >/dev/null || desk_fail "the menu key opens no menu"
menu_walk "Down 表示内容" "Right ^年間アクセス量グラフ\. $off" Return
desk_check "the yearly graph: its name" desk_wait_spoken "$mark" '^年間アクセス量グラフ 画像'
desk_check "the yearly graph: the year and its figures" desk_wait_spoken "$mark" "^$year年 合計:.* 平均:"
note "the yearly graph chosen from the menu" "$mark"
step "← in the yearly graph" Left "^$((year - 1))年 合計:"
step "→ in the yearly graph" Right "^$year年 合計:"

# Back to the monthly graph, then a live refresh: a day more in the file.
mark=$(desk_spoken_count)
desk_key "$wid" Menu
desk_wait_popup "$pid" >/dev/null || desk_fail "the menu key opens no menu"
menu_walk "Down 表示内容" "Right ^年間アクセス量グラフ\. $on" "Down ^月間積み上げグラフ\. $off" Return
desk_check "the monthly graph again" desk_wait_spoken "$mark" "^$year年 $month月 "
note "the monthly graph chosen from the menu" "$mark"
before=$(last_spoken "$mark" "^$year年 $month月 ")
mark=$(desk_spoken_count)
"$KOVARINE_SAMPLE" "$log" --from "$from" --to "${days[2]}" --append >/dev/null
desk_check "a live refresh: the new figures" desk_wait_spoken "$mark" "^$year年 $month月 制度:" 15
note "a live refresh" "$mark"
desk_check "a live refresh: other figures than before" test "$(last_spoken "$mark" "^$year年 $month月 ")" != "$before"

# The disabled fall-back (ｵｰﾊﾞｰしたら自動, off while the axis is 自動) is named, not passed over.
mark=$(desk_spoken_count)
desk_key "$wid" Menu
desk_wait_popup "$pid" >/dev/null || desk_fail "the menu key opens no menu"
menu_walk "Down 表示内容" "Down 時間軸設定" "Right ^自動\. $on" "Down ^料金制度に合わせる\. $off" \
  "Down ^固定値.* $off" "Down ^オーバーしたら自動 チェックボックス (not )?checked\. 無効" Escape Escape
desk_check "the menu has gone" desk_wait_no_popup "$pid"
note "the menu walked to the disabled ｵｰﾊﾞｰしたら自動" "$mark"
desk_check "the focus back on the panel" desk_wait_spoken "$mark" "^$year年 $month月 "

# The switch 料金制度の通知, chosen: the next time the menu opens it says the other state.
mark=$(desk_spoken_count)
switch='^料金制度の通知 チェックボックス'
desk_key "$wid" Menu
desk_wait_popup "$pid" >/dev/null || desk_fail "the menu key opens no menu"
menu_walk "Down 表示内容" "Down 時間軸設定" "Down グラフタイプ" "Down $switch (not )?checked\." Return
was=$walked
desk_check "the menu has gone" desk_wait_no_popup "$pid"
desk_check "the focus back on the panel" desk_wait_spoken "$mark" "^$year年 $month月 "
desk_key "$wid" Menu
desk_wait_popup "$pid" >/dev/null || desk_fail "the menu key opens no menu"
menu_walk "Down 表示内容" "Down 時間軸設定" "Down グラフタイプ" "Down $switch (not )?checked\." Return
state_of() { [[ $1 == *"not checked"* ]] && echo off || echo on; }
desk_check "料金制度の通知: both states are said ($was, then $walked)" test \
  "$(state_of "$was")" != "$(state_of "$walked")"
desk_check "the menu has gone" desk_wait_no_popup "$pid"
note "料金制度の通知 chosen twice" "$mark"
desk_check "the focus back on the panel" desk_wait_spoken "$mark" "^$year年 $month月 "

# The maximum-time dialog (時間軸設定 → 固定値...): its value with the unit at the opening and at
# each change, the limit's refusal, then Shift+Tab to 中止 and Enter, which cancels.
still_steps() {
  step "$1, ←" Left "^$py年 $pm月 "
  step "$1, →" Right "^$year年 $month月 "
}
mark=$(desk_spoken_count)
desk_key "$wid" Menu
desk_wait_popup "$pid" >/dev/null || desk_fail "the menu key opens no menu"
menu_walk "Down 表示内容" "Down 時間軸設定" "Right 自動" "Down 料金制度に合わせる" "Down 固定値" Return
dialog=$(desk_wait_window "$pid" '最大時間の設定') || desk_fail "no maximum-time dialog"
desk_check "the dialog: its title" desk_wait_spoken "$mark" '^最大時間の設定'
desk_check "the dialog: 確定 has the focus" desk_wait_spoken "$mark" '^確定'
desk_check "the dialog: the value with its unit" desk_wait_spoken "$mark" '^最大時間 3時間'
note "the maximum-time dialog opened" "$mark"
wid_main=$wid
wid=$dialog
for hours in 2 1; do
  mark=$(desk_spoken_count)
  desk_key "$dialog" Left
  desk_check "the dialog: ← says $hours時間" desk_wait_spoken "$mark" "^最大時間 $hours時間$"
  note "← in the dialog" "$mark"
done
mark=$(desk_spoken_count)
desk_key "$dialog" Left
desk_check "the dialog: the limit is said" desk_wait_spoken "$mark" '^最大時間 1時間 これ以上減らせません'
note "← at the limit" "$mark"
mark=$(desk_spoken_count)
desk_key "$dialog" shift+Tab
desk_check "the dialog: Shift+Tab to 中止" desk_wait_spoken "$mark" '^中止'
note "Shift+Tab" "$mark"
mark=$(desk_spoken_count)
desk_key "$dialog" Return
desk_check "Enter on 中止 closes the dialog" desk_wait_gone "$dialog"
wid=$wid_main
desk_check "the focus back on the panel" desk_wait_spoken "$mark" "^$year年 $month月 "
note "Enter on 中止" "$mark"
still_steps "after the maximum-time dialog"

# The version dialog (the menu's last item); any key closes it.
mark=$(desk_spoken_count)
desk_key "$wid" Menu
desk_wait_popup "$pid" >/dev/null || desk_fail "the menu key opens no menu"
menu_walk "Up バージョン情報" Return
dialog=$(desk_wait_window "$pid" 'ﾊﾞｰｼﾞｮﾝ情報') || desk_fail "no version dialog"
desk_check "the version dialog: its title" desk_wait_spoken "$mark" '^バージョン情報'
desk_check "the version dialog: the name and version" desk_wait_spoken "$mark" '^Kovarine Version [0-9]'
desk_check "the version dialog: the notice" desk_wait_spoken "$mark" '^Copyright \(C\) [0-9]{4} '
note "the version dialog opened" "$mark"
mark=$(desk_spoken_count)
desk_key "$dialog" a
desk_check "a key closes the version dialog" desk_wait_gone "$dialog"
desk_check "the focus back on the panel" desk_wait_spoken "$mark" "^$year年 $month月 "
note "the version dialog closed" "$mark"
still_steps "after the version dialog"

# A double-click on the graph: the yearly graph of the month's year, then (on a month's column)
# a monthly graph again, each spoken with its name and figures.
read -r _ _ w h < <(desk_client_geometry "$wid")
mark=$(desk_spoken_count)
desk_move_pointer "$wid" $((w - 60)) $((h / 2))
xdotool click --repeat 2 --delay 80 1
desk_check "a double-click: the yearly graph" desk_wait_spoken "$mark" '^年間アクセス量グラフ'
desk_check "a double-click: the year and its figures" desk_wait_spoken "$mark" "^$year年 合計:.* 平均:"
note "a double-click on the monthly graph" "$mark"
mark=$(desk_spoken_count)
xdotool click --repeat 2 --delay 80 1
desk_check "a double-click on a month: the monthly graph" desk_wait_spoken "$mark" '^月間積み上げグラフ'
desk_check "a double-click on a month: that month" desk_wait_spoken "$mark" "^$year年 [0-9]{1,2}月 "
note "a double-click on the yearly graph" "$mark"

desk_key "$wid" Escape
desk_wait_exit "$pid" 2
desk_expect_eq "exit status" 0 "$DESK_STATUS"
desk_expect_eq "中止 saved no fixed maximum" "AxisMode=0 AxisMins=180" \
  "$(grep -E '^(AxisMode|AxisMins)=' "$DESK_TMP/Kovarine.ini" | tr -d '\r' | paste -sd' ')"
desk_keep "$heard"
desk_keep "$DESK_SPOKEN"
desk_finish
