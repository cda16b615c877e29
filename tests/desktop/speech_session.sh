#!/usr/bin/env bash
# A screen reader's session in a folder of its own, run as the first process of a private PID
# namespace (unshare --pid --fork --mount-proc --kill-child): a D-Bus session bus listening on
# DIR/bus, the AT-SPI bus it starts on demand, speech-dispatcher whose only output module writes
# each utterance as a line to DIR/spoken.txt, and Orca. Orca refuses to start beside any other
# process of its name the user runs; in the namespace it sees none but its own. When this script
# ends, by Orca ending or a signal, the kernel ends every process of the namespace with it.
# Usage: speech_session.sh DIR (DIR/ready is written once Orca has been started; it says it is
# on, its first utterance, once it listens).
set -u
dir=$1
# The screen reader and its services are the harness: on the real clock whatever day the suite
# gives the programs (tests/clock/on_day.sh).
unset LD_PRELOAD FAKETIME FAKETIME_FMT FAKETIME_SHARED FAKETIME_ONLY_CMDS FAKETIME_DONT_FAKE_MONOTONIC
mkdir -p "$dir/config/speech-dispatcher/modules" "$dir/runtime" "$dir/orca" "$dir/home"
chmod 700 "$dir/runtime"
export HOME=$dir/home XDG_CONFIG_HOME=$dir/config XDG_RUNTIME_DIR=$dir/runtime
export XDG_DATA_HOME=$dir/home/.local/share XDG_CACHE_HOME=$dir/home/.cache
: >"$dir/spoken.txt"

# The generic output module hands each message to a shell command, $DATA in single quotes; the
# command turns line breaks into blanks, so that an utterance is one line of the file. After a
# message of several lines it sometimes writes pieces of it again, a line each (its handling of
# speech-dispatcher's index marks, such as '="__spd_0"/'): a case judges the lines an utterance
# begins with.
cat >"$dir/config/speech-dispatcher/modules/spoken.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' | tr '\\\\n' ' ' >>'$dir/spoken.txt'; echo >>'$dir/spoken.txt'"
GenericStripPunctChars ""
GenericDelimiters ""
GenericMaxChunkLength 10000
GenericLanguage "ja" "ja" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "ja" "MALE1" "ja"
AddVoice "en" "MALE1" "en"
CONF
# With no sound device the default audio output hangs, and Orca with it: libao's null driver.
echo default_driver=null >"$HOME/.libao"
mkdir -p "$dir/log"
cat >"$dir/config/speech-dispatcher/speechd.conf" <<CONF
AudioOutputMethod "libao"
LogLevel 3
LogDir "$dir/log"
DefaultModule spoken
DefaultLanguage "ja"
AddModule "spoken" "sd_generic" "$dir/config/speech-dispatcher/modules/spoken.conf"
CONF

dbus-daemon --session --address="unix:path=$dir/bus" --nofork --nopidfile >"$dir/dbus.log" 2>&1 &
export DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/bus"
for _ in $(seq 100); do [ -S "$dir/bus" ] && break; sleep 0.05; done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
speech-dispatcher -s -t 0 -C "$dir/config/speech-dispatcher" >"$dir/speechd.log" 2>&1 &
for _ in $(seq 100); do [ -S "$dir/runtime/speech-dispatcher/speechd.sock" ] && break; sleep 0.05; done

orca --debug-file "$dir/orca-debug.txt" >"$dir/orca.log" 2>&1 &
touch "$dir/ready"
wait "$!"
