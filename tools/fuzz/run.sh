#!/bin/sh
# Fuzzes the whole compile of a source (preprocessor, scanner, parser,
# statement actions, wrap-up and side files) with AFL++.
# Usage: run.sh [SECONDS] [INSTANCES] [OUTPUT_DIR]
#   SECONDS    how long every instance runs (default 60)
#   INSTANCES  fuzzer processes run side by side (default 1)
#   OUTPUT_DIR findings (default build-fuzz/findings); an existing one is
#              resumed, so several runs add up to one campaign.
# The program ends most runs through its exit routine with status 0 or 1:
# both are normal ends. A signal (a sanitizer report aborts) is a crash and a
# run longer than the time limit is a hang. Exits 1 when any was found.
set -e
. "$(dirname "$0")/common.sh"
seconds=${1:-60}
instances=${2:-1}
out=${3:-$fuzz_build/findings}
sh "$root/tools/fuzz/build.sh"
mkdir -p "$out"
rm -rf "$fuzz_build/seeds"
sh "$root/tools/fuzz/seeds.sh" "$fuzz_build/seeds" "$fuzz_build/keywords.dict"
export AFL_SKIP_CPUFREQ=1 AFL_NO_UI=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1
export AFL_NO_AFFINITY=1 AFL_QUIET=1
pids=""
i=0
while [ "$i" -lt "$instances" ]; do
  if [ "$i" -eq 0 ]; then name=main; role="-M main"; else name=s$i; role="-S s$i"; fi
  # An instance that ran before resumes from its own queue; a new one starts
  # from the seeds (and then takes in what the others found).
  input="-i $fuzz_build/seeds"
  [ -d "$out/$name/queue" ] && input="-i -"
  mkdir -p "$out/$name"
  # Every instance compiles its own copy of the input, so side files of
  # parallel runs never meet.
  afl-fuzz $input -o "$out" $role -x "$fuzz_build/keywords.dict" -m none -t 3000 \
    -V "$seconds" -f "$out/$name/input.bas" -- "$fuzz_program" $fuzz_switches "$out/$name/input.bas" \
    >"$out/$name.log" 2>&1 &
  pids="$pids $!"
  i=$((i + 1))
done
# A fuzzer that could not start or stopped on an error is no clean run.
failed=""
for pid in $pids; do wait "$pid" || failed=yes; done
if [ -n "$failed" ]; then
  echo "A fuzzer stopped on an error:"
  tail -n 5 "$out"/*.log
  exit 2
fi
found=$(find "$out" -path '*/crashes/id:*' -o -path '*/hangs/id:*' | sort)
execs=$(cat "$out"/*/fuzzer_stats 2>/dev/null | awk '$1 == "execs_done" { n += $3 } END { print n + 0 }')
echo "Fuzzing: $instances x ${seconds} s, $execs runs in all."
if [ -n "$found" ]; then
  echo "Faults found (replay with tools/fuzz/replay.sh):"
  echo "$found"
  exit 1
fi
echo "No crash or hang found."
