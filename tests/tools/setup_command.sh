#!/usr/bin/env bash
# scripts/setup as a user without root and without sudo, once everything is installed (the
# suite runs after setup): it checks first, needs no root, prints nothing and ends with 0.
# Needs root itself to become that user; otherwise it is skipped (status 77).
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
  echo "skipped: needs root and setpriv to run setup as another user"
  exit 77
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
chmod 755 "$dir"
# A PATH without sudo: the system's folders hold no sudo here, or setup would be free to use it.
if PATH=/usr/bin:/bin command -v sudo >/dev/null; then
  echo "skipped: sudo is installed, so setup may ask it"
  exit 77
fi
status=0
setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$dir" PATH=/usr/bin:/bin \
  bash "$root/scripts/setup" >"$dir/out" 2>&1 || status=$?
if [ "$status" -ne 0 ] || [ -s "$dir/out" ]; then
  echo "FAIL: setup as a user without root: status $status, output:"
  cat "$dir/out"
  exit 1
fi
echo "ok: setup as a user without root checks first and does nothing"
