#!/usr/bin/env bash
# The desktop suite's last case: no process that a case of this build started is still running,
# since every case ends what it started however it ended. A process is the suite's when its
# environment carries the suite's mark (KOVARINE_SUITE=the build folder), which CTest gives every
# case and which lib.sh passes on to what it starts with an empty environment.
set -u
mark="KOVARINE_SUITE=${KOVARINE_SUITE:?KOVARINE_SUITE is not set}"
# This check's own helpers must not carry the mark.
unset KOVARINE_SUITE
left=0
for dir in /proc/[0-9]*; do
  pid=${dir#/proc/}
  [ "$pid" = $$ ] && continue
  tr '\0' '\n' <"$dir/environ" 2>/dev/null | grep -qxF "$mark" || continue
  command=$(tr '\0' ' ' <"$dir/cmdline" 2>/dev/null | cut -c1-160)
  [ -n "$command" ] || continue
  parent=$(awk '{ print $4 }' "$dir/stat" 2>/dev/null)
  echo "FAIL: still running: $pid (parent ${parent:-?}): $command" >&2
  left=$((left + 1))
done
[ "$left" -eq 0 ] && echo "ok: no process of the desktop suite is left"
exit $((left > 0))
