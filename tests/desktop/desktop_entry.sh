#!/usr/bin/env bash
# desktop_entry.sh: the installed desktop entry and MIME type, as a desktop uses them. The build
# tree is installed into a private prefix; with a fresh HOME the desktop's tools (xdg-mime, gio)
# type billing files named *.log, *.txt and without an extension by their content, and text files
# of those names as text, and files that are no billing reports (UTF-16, binary, NUL bytes) as
# they are typed without Kovarine, installed in the prefix and per user; the entry, launched on a billing file (gio launch), starts the meter with
# the settings file in the user's configuration folder, which closing writes there
# (~/.config/kovarine/, or $XDG_CONFIG_HOME/kovarine/), also from a prefix with a blank in it;
# with neither HOME nor XDG_CONFIG_HOME the meter runs without a settings file and says so.
source "$(dirname "$0")/lib.sh"
desk_init desktop_entry
desk_qt_env
# A prefix with a blank in it: the entry's Exec line quotes the launcher's path.
prefix="$DESK_TMP/a prefix"
cmake --install "$KOVARINE_BUILD" --prefix "$prefix" >"$DESK_TMP/install.log" 2>&1 ||
  { desk_fail "install: $(tail -n 5 "$DESK_TMP/install.log")"; desk_finish; }
export HOME=$DESK_TMP/home
mkdir -p "$HOME"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
export XDG_DATA_DIRS=$prefix/share:/usr/share
# xdg-mime asks gio on GNOME.
export XDG_CURRENT_DESKTOP=GNOME
update-mime-database "$prefix/share/mime"
update-desktop-database "$prefix/share/applications"
shots=$(desk_shots)

files=$DESK_TMP/files
mkdir -p "$files"
"$KOVARINE_SAMPLE" "$files/ab123456.log" --years 2 >/dev/null
cp "$files/ab123456.log" "$files/usage.txt"
cp "$files/ab123456.log" "$files/usage"
printf 'connected\r\ndisconnected\r\n' >"$files/dial.log"
printf 'a note\n' >"$files/note.txt"
for case in "ab123456.log application/x-kovarine-billing" "usage.txt application/x-kovarine-billing" \
            "usage application/x-kovarine-billing" "dial.log text/x-log" "note.txt text/plain"; do
  read -r name type <<<"$case"
  desk_expect_eq "xdg-mime: $name" "$type" "$(xdg-mime query filetype "$files/$name")"
done

# Files that are no billing reports keep the type they have without Kovarine, installed in the
# prefix as in a user's own data folder (a database of its own there): UTF-16 text, binary
# bytes, text with NUL bytes, under either name.
others=$DESK_TMP/others
mkdir -p "$others"
for ext in log txt; do
  { printf '\xff\xfe'; printf 'connected to the provider\r\n' | iconv -t UTF-16LE; } >"$others/utf16.$ext"
  head -c 3000 /dev/urandom >"$others/binary.$ext"
  printf 'connected\0\r\ndisconnected\0\r\n' >"$others/nul.$ext"
done
types_of() {  # the type of each file of $others, as gio and xdg-mime give it, one a line
  local file
  for file in "$others"/*; do
    echo "$(basename "$file") $(gio info -a standard::content-type "$file" | sed -n 's/.*content-type: //p') $(xdg-mime query filetype "$file")"
  done
}
without=$(XDG_DATA_DIRS=/usr/share types_of)
desk_log "without Kovarine: $(echo "$without" | paste -sd, -)"
desk_expect_eq "installed in the prefix: the types of other files" "$without" "$(types_of)"
user_data=$DESK_TMP/user-data
mkdir -p "$user_data/mime/packages"
cp "$prefix/share/mime/packages/kovarine-billing.xml" "$user_data/mime/packages/"
update-mime-database "$user_data/mime"
desk_expect_eq "installed per user: the types of other files" "$without" \
  "$(XDG_DATA_HOME=$user_data XDG_DATA_DIRS=/usr/share types_of)"
desk_expect_eq "installed per user: a billing file" "application/x-kovarine-billing" \
  "$(XDG_DATA_HOME=$user_data XDG_DATA_DIRS=/usr/share xdg-mime query filetype "$files/ab123456.log")"
gio mime application/x-kovarine-billing >"$DESK_TMP/billing-apps" 2>&1
desk_check "the meter is offered for billing files" grep -q kovarine.desktop "$DESK_TMP/billing-apps"
for type in text/x-log text/plain; do
  gio mime "$type" >"$DESK_TMP/text-apps" 2>&1
  desk_check "the meter is not offered for $type" sh -c "! grep -q kovarine.desktop '$DESK_TMP/text-apps'"
done

desk_start_x 1024x768
desk_start_wm
alive() { kill -0 "$1" 2>/dev/null; }
# Launches the entry on the billing file and closes the meter with Esc; $1 names the round. The
# desktop's launcher (gio) starts the meter here, not desk_start_meter: the entry's own command
# line is what is judged, and the meter is found by its caption, not by gio's process.
launch_and_close() {
  desk_start gio launch "$prefix/share/applications/kovarine.desktop" "$files/ab123456.log"
  local wid pid
  wid=$(desk_wait_for 10 desk_window_of_title '^Kovarine \(AB123456\)$') ||
    { desk_fail "$1: no window captioned for the billing file (so no settings path)"; return 1; }
  pid=$(xprop -id "$wid" _NET_WM_PID | sed -n 's/.*= //p')
  desk_wait_framed "$wid"
  desk_screenshot "$shots/desktop-entry-$1.png"
  desk_key "$wid" Escape
  desk_check "$1: the meter ended" desk_wait_for 5 eval '[ -n "$pid" ] && ! alive "$pid"'
}
settings_ok() {  # the twelve lines the meter writes, with the default placement
  [ "$(tr -d '\r' <"$1" | paste -sd' ')" = "[Settings] State=0 Left=339 Top=314 Width=346 Height=139 PosMode=0 AxisMode=0 AxisMins=180 AxisOver=True ViewMode=1 GrafType=0" ]
}

# The meter itself runs as on any desktop (Qt would take GNOME's theme and its fonts).
unset XDG_CURRENT_DESKTOP
launch_and_close home
desk_check "home: the settings in ~/.config/kovarine" settings_ok "$HOME/.config/kovarine/Kovarine.ini"

export XDG_CONFIG_HOME=$DESK_TMP/config
launch_and_close config
desk_check "config: the settings in \$XDG_CONFIG_HOME/kovarine" settings_ok "$XDG_CONFIG_HOME/kovarine/Kovarine.ini"

# Neither XDG_CONFIG_HOME nor HOME: the launcher says so and the meter runs without a settings
# file (its caption names no billing file), asking for none in /.config.
stray=/.config/kovarine/Kovarine.ini
[ -e "$stray" ] && desk_log "$stray was there before: its absence is not judged"
before_stray=$([ -e "$stray" ] && echo there)
desk_start_meter --try --wait shown --unset HOME --unset XDG_CONFIG_HOME --program "$prefix/libexec/kovarine/kovarine-launch" \
  "$files/ab123456.log" || desk_fail "no home: no window"
wid=$DESK_MAIN
desk_expect_eq "no home: the caption without a settings file" "Kovarine" "$(xdotool getwindowname "$wid")"
desk_close "$wid" "$DESK_PID" "no home"
desk_check "no home: the launcher says it keeps nothing" \
  grep -q "running without a settings file" "$DESK_TMP/program-$DESK_PROGRAMS.log"
[ -n "$before_stray" ] || desk_check "no home: nothing written in /.config" test ! -e "$stray"
desk_finish
