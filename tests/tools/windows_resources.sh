#!/usr/bin/env bash
# The resources of the Windows programs read back from the built executables with icoutils, as
# Explorer and the loader find them: the program's icon at 16, 20, 24, 32, 40, 48, 64 and 256
# pixels, all at 32 bits and the 256-pixel one as PNG, the same as the committed Kovarine.ico; a
# manifest with long paths, per-monitor DPI awareness and the supported systems; version
# information with the project's version and each program's own names.
# Arguments: Kovarine.exe, kovarine-report.exe, the committed Kovarine.ico, the project's version.
# With a fifth argument, the icons extracted at 256 pixels are copied into that folder.
set -u
meter=$1 report=$2 committed=$3 version=$4 keep=${5:-}
command -v wrestool >/dev/null && command -v icotool >/dev/null ||
  { echo "SKIP: icoutils (wrestool, icotool) are not installed: scripts/setup"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

expected_icons=""
for size in 16 20 24 32 40 48 64 256; do
  expected_icons+="${size}x${size}x32 "
done

for exe in "$meter" "$report"; do
  name=$(basename "$exe")
  wrestool -x --type=group_icon "$exe" >"$dir/$name.ico" 2>"$dir/err" || fail "$name: no icon group: $(cat "$dir/err")"
  icons=$(icotool -l "$dir/$name.ico" 2>&1 |
    sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\) --bit-depth=\([0-9]*\).*/\1x\2x\3/p' | tr '\n' ' ')
  [ "$icons" = "$expected_icons" ] || fail "$name: icons '$icons', expected '$expected_icons'"
  # wrestool pads the file it rebuilds with zeros after the last image.
  cmp -s -n "$(stat -c %s "$committed")" "$dir/$name.ico" "$committed" ||
    fail "$name: its icon is not the committed Kovarine.ico"
  mkdir -p "$dir/$name-icons"
  icotool -x -o "$dir/$name-icons" "$dir/$name.ico" 2>/dev/null
  extracted=("$dir/$name-icons"/*256x256x32.png)
  png=${extracted[0]}
  [ -e "$png" ] || { fail "$name: no 256-pixel icon extracted"; png=""; }
  # The 256-pixel image is stored as PNG: its icon resource begins with the PNG signature.
  wrestool -x --raw --type=icon --name=8 "$exe" 2>/dev/null | head -c 8 | od -An -tx1 | tr -d ' \n' >"$dir/sig"
  [ "$(cat "$dir/sig")" = 89504e470d0a1a0a ] || fail "$name: the 256-pixel icon is not a PNG ($(cat "$dir/sig"))"
  [ -z "$keep" ] || { mkdir -p "$keep" && [ -n "$png" ] && cp "$png" "$keep/icon-256-${name%.exe}.png"; }

  wrestool -x --raw --type=24 --name=1 "$exe" >"$dir/$name.manifest" 2>/dev/null
  wrestool -x --raw --type=16 --name=1 "$exe" >"$dir/$name.version" 2>/dev/null
  [ -s "$dir/$name.manifest" ] || { fail "$name: no manifest"; continue; }
  [ -s "$dir/$name.version" ] || { fail "$name: no version information"; continue; }
  python3 - "$dir/$name.manifest" "$dir/$name.version" "$name" "$version" <<'PY' || failures=$((failures + 1))
import struct, sys
import xml.etree.ElementTree as ET

manifest_path, version_path, name, version = sys.argv[1:]
problems = []
# The manifest: well-formed XML with the settings Windows reads.
root = ET.parse(manifest_path).getroot()
def texts(tag):
    return [e.text for e in root.iter() if e.tag.endswith('}' + tag)]
if texts('longPathAware') != ['true']:
    problems.append('longPathAware %r' % texts('longPathAware'))
if texts('dpiAwareness') != ['PerMonitorV2, PerMonitor'] or texts('dpiAware') != ['true/pm']:
    problems.append('DPI awareness %r %r' % (texts('dpiAware'), texts('dpiAwareness')))
systems = {e.get('Id') for e in root.iter() if e.tag.endswith('}supportedOS')}
wanted = {'{35138b9a-5d96-4fbd-8e2d-a2440225f93a}', '{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}',
          '{1f676c76-80e1-4239-95bb-83d0f6d0da78}', '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}'}
if systems != wanted:
    problems.append('supportedOS %r' % sorted(systems))

# The version information: VS_FIXEDFILEINFO's numbers and the strings of the Japanese table.
data = open(version_path, 'rb').read()
at = data.find(struct.pack('<I', 0xFEEF04BD))
if at < 0:
    problems.append('no VS_FIXEDFILEINFO')
else:
    ms, ls = struct.unpack_from('<II', data, at + 8)
    numbers = '%d.%d.%d.%d' % (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)
    if numbers != version + '.0':
        problems.append('FILEVERSION %s' % numbers)
text = data.decode('utf-16-le', errors='replace')
def value(key):
    i = text.find(key + '\0')
    if i < 0:
        return None
    rest = text[i + len(key) + 1:].lstrip('\0')
    return rest.split('\0', 1)[0]
expected = {'FileVersion': version + '.0', 'ProductVersion': version + '.0', 'ProductName': 'Kovarine',
            'OriginalFilename': name, 'InternalName': name[:-4]}
for key, wanted_value in expected.items():
    if value(key) != wanted_value:
        problems.append('%s %r, expected %r' % (key, value(key), wanted_value))
if not value('FileDescription'):
    problems.append('no FileDescription')
if '041104B0' not in text.upper():
    problems.append('no Japanese string table')
for problem in problems:
    print('FAIL %s: %s' % (name, problem))
sys.exit(1 if problems else 0)
PY
done

[ "$failures" -eq 0 ] || exit 1
echo "windows_resources: icons, manifests and version information read back"
