#!/usr/bin/env bash
# Without a display the program says so on stderr and fails, instead of crashing.
set -uo pipefail
program="$1"
[ -n "$program" ] || { echo "no program target built: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY "$program") >"$work/out" 2>"$work/err"
code=$?
cat "$work/err"
if [ "$code" -eq 0 ] || [ "$code" -ge 128 ]; then
  echo "exit code $code: expected a plain failure"
  exit 1
fi
grep -q "cannot open a display" "$work/err" || { echo "no message on stderr"; exit 1; }
