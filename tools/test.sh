#!/bin/sh
# Builds and runs every test: a normal build (build/), a build with
# AddressSanitizer and UndefinedBehaviorSanitizer (build-san/), then a
# one-minute fuzz run (build-fuzz/). Each stage prints a few lines, failures
# in full; the last line names what passed and what failed, and the exit
# status is 1 when anything failed. JOBS sets the parallel build and test
# jobs (default: every core).
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
export CMAKE_BUILD_PARALLEL_LEVEL="$jobs"
passed=""
failed=""
start=$(date +%s)

record() {  # record STATUS TEXT
  if [ "$1" -eq 0 ]; then passed="$passed${passed:+, }$2"; else failed="$failed${failed:+, }$2"; fi
}

# Configures and builds one directory; the compiler's messages are shown only
# when the build fails (the whole log stays in DIR/build.log).
build() {  # build DIR CMAKE_ARGS...
  dir=$1
  shift
  t=$(date +%s)
  mkdir -p "$dir"
  if ! cmake -S . -B "$dir" -G Ninja -DKORVEL_WERROR=ON "$@" >"$dir/build.log" 2>&1 ||
    ! cmake --build "$dir" >>"$dir/build.log" 2>&1; then
    grep -v '^\[[0-9]*/[0-9]*\] ' "$dir/build.log"
    echo "Build of $dir/ failed."
    return 1
  fi
  echo "Built $dir/ in $(($(date +%s) - t)) s."
}

# One build with its tests: "NAME (750 tests)" on success.
stage() {  # stage NAME DIR CMAKE_ARGS...
  name=$1
  dir=$2
  shift 2
  echo "== $name: $dir/ ($*)"
  if ! build "$dir" "$@"; then
    record 1 "$name (build)"
    return
  fi
  sh tools/ctest-brief.sh "$dir" "$jobs"
  status=$?
  record "$status" "$name ($(cat "$dir/Testing/brief.txt" 2>/dev/null || echo "no test ran"))"
}

if ! sh tools/deps.sh; then
  echo "FAILED: the build tools could not be installed."
  exit 1
fi

# For the sanitizer build: leaks are not reported (the compiler frees nothing
# at its end by design). The fuzz scripts set their own options.
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
stage "normal build" build -DCMAKE_BUILD_TYPE=RelWithDebInfo
stage "sanitizer build" build-san -DCMAKE_BUILD_TYPE=Debug -DKORVEL_SANITIZE=ON

echo "== fuzz: 1 minute of AFL++ (2 fuzzers) on mutated sources, korvelq54 with the sanitizers in build-fuzz/"
mkdir -p build-fuzz
sh tools/fuzz/run.sh 60 2 >build-fuzz/run.log 2>&1
status=$?
grep -v -e '^\[[0-9]*/[0-9]*\] ' -e '^ninja: no work to do' build-fuzz/run.log
runs=$(sed -n 's/^Fuzzing: .*, \([0-9]*\) runs in all\.$/\1/p' build-fuzz/run.log)
if [ "$status" -eq 0 ]; then
  record 0 "fuzz (60 s, $runs runs)"
elif grep -q '^Faults found' build-fuzz/run.log; then
  record 1 "fuzz (faults found)"
else
  record 1 "fuzz (did not run to the end)"
fi

took="$(($(date +%s) - start)) s"
if [ -z "$failed" ]; then
  echo "PASSED in $took: $passed."
  exit 0
fi
echo "FAILED: $failed${passed:+; passed: $passed} ($took)."
exit 1
