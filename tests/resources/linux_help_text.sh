#!/usr/bin/env bash
# The help text beside the Linux program: the source's text (UTF-8 after a byte-order mark, CR LF
# line ends) without its mark and with LF line ends.
# Usage: linux_help_text.sh SOURCE_TEXT BUILT_TEXT
set -u
source_text=$1 built_text=$2
status=0
if [ "$(head -c 3 "$source_text" | od -An -tx1 | tr -d ' \n')" != efbbbf ]; then
  echo "FAIL: $source_text does not open with the UTF-8 byte-order mark" >&2
  status=1
fi
if ! tail -c +4 "$source_text" | tr -d '\r' | cmp -s - "$built_text"; then
  echo "FAIL: $built_text is not $source_text without its mark and its CRs" >&2
  status=1
fi
if grep -q $'\r' "$built_text"; then
  echo "FAIL: $built_text holds a CR" >&2
  status=1
fi
exit $status
