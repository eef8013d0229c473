#!/bin/sh
# Download benchmark: korvelq54 downloads a whole image to the chip double,
# which paces each echo at the line's speed (the byte's 10 bits in, the
# echo's 10 bits out), beside kv_echo_sender, a plain host that sends the same
# bytes and waits for each echo on the port descriptor. Prints the time of the
# echoed bytes (median and best of several runs) against the line's limit.
#
#   sh tools/bench-download.sh        (build dir: build-bench, Release; 4800 baud)
#   BAUD=9600 RUNS=5 BUILD_DIR=dir KORVELQ54=path sh tools/bench-download.sh
#
# Not a test: the figures depend on the machine and its load.
set -e
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build-bench}
runs=${RUNS:-5}
baud=${BAUD:-4800}

# ------------------------------------------------------------ build

sh tools/deps.sh
if ! grep -q '^KORVEL_TESTS:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  echo "Configuring a Release build in $build ..."
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVEL_TESTS=ON -DKORVEL_BENCH=ON >/dev/null
fi
mkdir -p "$build"
if ! ninja -C "$build" -j4 korvelq54 kv_chip_double kv_echo_sender >"$build/bench-download-build.log" 2>&1; then
  cat "$build/bench-download-build.log"
  exit 1
fi
compiler=${KORVELQ54:-$build/programs/korvelq54}
double="$build/tests/kv_chip_double"
sender="$build/tests/kv_echo_sender"

work=$(mktemp -d)
double_pid=
cleanup() {
  if [ -n "$double_pid" ]; then kill -TERM "$double_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
  echo "bench-download: $*" >&2
  exit 1
}

# ------------------------------------------------------------ chip double

# start_double SCRIPT: the double in the background; sets double_pid and port.
start_double() {
  rm -f "$work/received" "$work/timing"
  : >"$work/double.out"
  "$double" --received "$work/received" --settings "$work/settings" --timing "$work/timing" "$1" \
    >"$work/double.out" &
  double_pid=$!
  tries=0
  while [ "$(wc -l <"$work/double.out")" -lt 1 ]; do
    tries=$((tries + 1))
    [ $tries -lt 500 ] || fail "the chip double did not start"
    sleep 0.02
  done
  port=$(head -n 1 "$work/double.out")
}

# stop_double: ends the double; prints the seconds of its paced echoes.
stop_double() {
  kill -TERM "$double_pid"
  wait "$double_pid" || true
  double_pid=
  sed -n 's/^echoes [0-9]* seconds //p' "$work/timing"
}

# ------------------------------------------------------------ sources

source_lines() {
  awk -v n="$1" 'BEGIN {
    print "table (1)"
    for (i = 0; i < n; i++) print "b" (i % 28) " = b" ((i + 1) % 28) " + " (i % 200)
  }'
}

# The largest program of statements (and a table) that still compiles.
full_source() {
  lo=0 hi=4096
  while [ $((hi - lo)) -gt 1 ]; do
    mid=$(((lo + hi) / 2))
    source_lines $mid >"$work/probe.bas"
    if "$compiler" -s "$work/probe.bas" >/dev/null 2>&1; then lo=$mid; else hi=$mid; fi
  done
  source_lines $lo >"$1"
}

# Program pages of a source, from its binary file's page count field.
pages_of() {
  "$compiler" -s -b "$1" >/dev/null 2>&1 || fail "$1 does not compile"
  od -An -tu1 -j82 -N1 "${1%.bas}.kvb" | tr -d ' '
}

# ------------------------------------------------------------ runs

# The median and the best of the times in a file.
median_best() {
  sort -n "$1" | awk '{ t[NR] = $1 } END { print ((NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2), t[1] }'
}

# run_case NAME SOURCE: one table row.
run_case() {
  name=$1 source=$2
  pages=$(pages_of "$source")
  echoed=$((pages * 512 + 256))
  # The chip echoes the program and data bytes; the final byte is not waited for.
  script="open; send A5 DA; echo after=2 mute=$echoed baud=$baud"
  : >"$work/program.times"
  : >"$work/reference.times"
  i=0
  while [ $i -lt "$runs" ]; do
    start_double "$script"
    "$compiler" -c"$port" "$source" >"$work/program.out" 2>&1 || true
    stop_double >>"$work/program.times"
    grep -q "PASS - programmed" "$work/program.out" || { cat "$work/program.out"; fail "the download failed"; }
    cp "$work/received" "$work/image"

    start_double "$script"
    "$sender" "$port" "$work/image" || fail "the reference host failed"
    stop_double >>"$work/reference.times"
    cmp -s "$work/received" "$work/image" || fail "the reference host sent other bytes"
    i=$((i + 1))
  done
  program=$(median_best "$work/program.times")
  reference=$(median_best "$work/reference.times")
  awk -v name="$name" -v pages="$pages" -v n="$echoed" -v baud="$baud" -v p="$program" -v r="$reference" 'BEGIN {
    split(p, pt, " ")
    split(r, rt, " ")
    limit = n * 20 / baud
    printf "%-20s %5d %6d %8.3f %9.3f %6.3fx %6.3fx %9.3f %6.3fx %6.3fx %9.3f\n", name, pages, n, limit,
      pt[1], pt[1] / limit, pt[2] / limit, rt[1], rt[1] / limit, rt[2] / limit, pt[1] / rt[1]
  }'
}

printf '%-20s %5s %6s %8s %9s %7s %7s %9s %7s %7s %9s\n' case pages echoed "limit s" "program s" limit best \
  "ref s" limit best "prog/ref"
printf '%0102d\n' 0 | tr 0 -

: >"$work/empty.bas"
run_case "empty program" "$work/empty.bas"
full_source "$work/full.bas"
run_case "full program memory" "$work/full.bas"

echo
echo "Echoed bytes at $baud baud against the chip double, from the first program byte on the line to the"
echo "last echo: seconds (median of $runs runs), that time against the limit (the echoed bytes x 20 bits at"
echo "$baud baud), the best run against the limit. program: $compiler"
echo "ref: kv_echo_sender, the same bytes sent by a plain host that waits on the port descriptor."
echo "prog/ref: the medians' ratio."
