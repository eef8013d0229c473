#!/bin/sh
# Compile benchmark: whole-process wall time and instruction count of
# korvelq54 on generated sources of growing size, beside a C++ program that
# does nothing. Linear compile time shows as a steady time per line. Then the
# start-up of a compile that writes its side files: korvelq54, korvelq74 and
# korvelq33 on a small program with -s -o and -s -o -l, each against the
# program that does nothing.
#
#   sh tools/bench.sh            (build dir: build-bench, Release)
#   BUILD_DIR=dir RUNS=7 sh tools/bench.sh
#
# Not a test: the figures depend on the machine.
set -e
cd "$(dirname "$0")/.."
root=$(pwd)
build=${BUILD_DIR:-build-bench}
runs=${RUNS:-5}
# A case slower than this (in ms) is run once and not counted under the
# instruction counter, which runs programs many times slower.
slow_ms=${SLOW_MS:-1000}

# ------------------------------------------------------------ build

if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "Configuring a Release build in $build ..."
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVEL_TESTS=OFF \
    -DKORVEL_BENCH=ON >/dev/null
fi
startup_programs="korvelq54 korvelq74 korvelq33"
if ! ninja -C "$build" -j4 $startup_programs kv_trivial >"$build/bench-build.log" 2>&1; then
  cat "$build/bench-build.log"
  exit 1
fi
compiler="$build/programs/korvelq54"
trivial="$build/kv_trivial"

# ------------------------------------------------------------ instruction counter

# perf when the machine lets it count instructions, else callgrind.
perf_counts() {
  command -v perf >/dev/null 2>&1 || return 1
  perf stat -x, -e instructions -- true 2>&1 >/dev/null | grep -q '^[0-9][0-9]*,'
}

if perf_counts; then
  counter=perf
elif command -v valgrind >/dev/null 2>&1; then
  counter=callgrind
else
  echo "Neither perf (with an instruction counter) nor valgrind is available."
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "Installing valgrind with apt-get ..."
    DEBIAN_FRONTEND=noninteractive apt-get install -y valgrind >/dev/null 2>&1 ||
      { apt-get update >/dev/null && DEBIAN_FRONTEND=noninteractive apt-get install -y valgrind >/dev/null; }
    counter=callgrind
  else
    echo "Install valgrind (apt-get install valgrind) for instruction counts."
    counter=none
  fi
fi

# Instructions of one whole run of "$@" (its output is dropped).
instructions() {
  case $counter in
    perf)
      perf stat -x, -e instructions -- "$@" 2>&1 >/dev/null | awk -F, '/instructions/ { print $1; exit }' ;;
    callgrind)
      valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        sed -n 's/.*Collected : *//p' | tr -d , ;;
    *) echo - ;;
  esac
}

# ------------------------------------------------------------ timing

now_ns() { date +%s%N; }

# Wall time in ms (three decimals) of one whole run of "$@".
wall_once() {
  start=$(now_ns)
  "$@" >/dev/null 2>&1 || true
  end=$(now_ns)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", (b - a) / 1e6 }'
}

# Median wall time in ms of $runs runs (one run when the first is slow).
wall_median() {
  first=$(wall_once "$@")
  if awk -v t="$first" -v s="$slow_ms" 'BEGIN { exit !(t > s) }'; then
    echo "$first"
    return
  fi
  { echo "$first"; i=1; while [ $i -lt "$runs" ]; do wall_once "$@"; i=$((i + 1)); done; } |
    sort -n | awk '{ t[NR] = $1 } END { print (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }'
}

# ------------------------------------------------------------ sources

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# gen KIND LINES FILE
gen() {
  awk -v kind="$1" -v n="$2" 'BEGIN {
    for (i = 0; i < n; i++) {
      if (kind == "statements") print "b" (i % 28) " = b" ((i + 1) % 28) " + " (i % 200)
      else if (kind == "comments") print "'"'"' comment line " i
      else if (kind == "symbols") print "symbol name" i " = b" (i % 28)
      else if (kind == "labels") print "label" i ":"
      else if (kind == "defines") print "#define NAME" i
    }
  }' >"$3"
}

gen_long_line() {
  awk 'BEGIN { s = "xxxxxxxxxx"; while (length(s) < 1000000) s = s s;
               printf "b0 = 1 '"'"'%s\n", substr(s, 1, 1000000) }' >"$1"
}

# ------------------------------------------------------------ table

# The outcome of a compile: ok, or the head of its error message.
#   outcome SOURCE             korvelq54 -s SOURCE
#   outcome PROGRAM ARGS...    that run
outcome() {
  [ $# -eq 1 ] && set -- "$compiler" -s "$1"
  if "$@" >"$work/out" 2>&1; then
    echo ok
  else
    sed -n 's/^Error: //p' "$work/out" | head -n 1 | sed 's/ - .*//' | cut -c 1-32
  fi
}

printf '%-22s %8s %11s %10s %14s %10s  %s\n' case lines "wall ms" "us/line" instructions "instr/line" result
line=$(printf '%0100d' 0 | tr 0 -)
echo "$line" | cut -c 1-100

# row NAME LINES [SOURCE]: one table row; without SOURCE the trivial program.
row() {
  name=$1 lines=$2 source=$3
  if [ -z "$source" ]; then
    set -- "$trivial"
    result=-
  else
    set -- "$compiler" -s "$source"
    result=$(outcome "$source")
  fi
  ms=$(wall_median "$@")
  if awk -v t="$ms" -v s="$slow_ms" 'BEGIN { exit !(t > s) }'; then
    ins="(slow)"
  else
    ins=$(instructions "$@")
  fi
  awk -v name="$name" -v lines="$lines" -v ms="$ms" -v ins="$ins" -v result="$result" 'BEGIN {
    per = lines > 0 ? sprintf("%.3f", ms * 1000 / lines) : "-"
    iper = (lines > 0 && ins ~ /^[0-9]+$/) ? sprintf("%.0f", ins / lines) : "-"
    printf "%-22s %8s %11.3f %10s %14s %10s  %s\n", name, (lines > 0 ? lines : "-"), ms, per, ins, iper, result
  }'
}

: >"$work/empty.bas"
row "trivial C++ program" 0
row "empty source" 0 "$work/empty.bas"
for kind in statements comments symbols labels defines; do
  for n in 1000 10000 100000; do
    gen $kind $n "$work/$kind$n.bas"
    row "$kind" $n "$work/$kind$n.bas"
  done
done
gen_long_line "$work/long.bas"
row "1 MB comment line" 1 "$work/long.bas"

# ------------------------------------------------------------ start-up with side files

# A small program that every generation compiles.
cat >"$work/small.bas" <<'EOF'
main:
  b0 = b0 + 1
  pause 500
  if b0 > 10 then main
  b1 = b0 * 2
  goto main
EOF

echo
printf '%-22s %-10s %11s %14s %10s  %s\n' start-up switches "wall ms" instructions "x trivial" result
echo "$line" | cut -c 1-84

# startup_row NAME SWITCHES [PROGRAM]: one run on the small program (without
# PROGRAM the trivial program) and its cost against the trivial program's:
# instructions where they are counted, else wall time.
startup_row() {
  name=$1 switches=$2 program=$3
  if [ -z "$program" ]; then
    set -- "$trivial"
    result=-
  else
    # The switches unquoted: each is a word of its own.
    set -- "$build/programs/$program" $switches "$work/small.bas"
    result=$(outcome "$@")
  fi
  ms=$(wall_median "$@")
  ins=$(instructions "$@")
  if [ -z "$program" ]; then
    trivial_ms=$ms trivial_ins=$ins
  fi
  awk -v name="$name" -v sw="$switches" -v ms="$ms" -v ins="$ins" -v tms="$trivial_ms" -v tins="$trivial_ins" \
      -v result="$result" 'BEGIN {
    if (ins ~ /^[0-9]+$/ && tins ~ /^[0-9]+$/ && tins > 0) ratio = sprintf("%.2f", ins / tins)
    else if (tms > 0) ratio = sprintf("%.2f", ms / tms)
    else ratio = "-"
    printf "%-22s %-10s %11.3f %14s %10s  %s\n", name, (sw == "" ? "-" : sw), ms, ins, ratio, result
  }'
}

startup_row "trivial C++ program" ""
for program in $startup_programs; do
  startup_row "$program" "-s -o" "$program"
  startup_row "$program" "-s -o -l" "$program"
done

echo
echo "Build: $build ($(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt")); instructions: $counter; wall time: median of $runs runs."
echo "Statements stop with \"Memory full\" once the program memory is full (correct behaviour)."
echo "Start-up: the small program (six lines); x trivial: its instructions (else wall time) against the trivial program's."
