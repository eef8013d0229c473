#!/bin/sh
# Runs the fuzz build on saved inputs and tells how each run ended, with the
# sanitizer's report symbolized. Usage: replay.sh FILE...
. "$(dirname "$0")/common.sh"
export ASAN_OPTIONS="$ASAN_OPTIONS:symbolize=1"
dir=$(mktemp -d)
status=0
for f in "$@"; do
  cp "$f" "$dir/input.bas"
  timeout 60 "$fuzz_program" $fuzz_switches "$dir/input.bas" >"$dir/out" 2>&1
  rc=$?
  if [ "$rc" -gt 1 ]; then
    status=1
    echo "== $f: status $rc"
    tail -40 "$dir/out"
  else
    echo "== $f: normal end (status $rc)"
  fi
done
rm -rf "$dir"
exit $status
