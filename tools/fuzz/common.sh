# Shared settings of the fuzz scripts (sourced, not run).
# The fuzzed program: korvelq54 built with AFL++ instrumentation, AddressSanitizer
# and UBSan; every switch that writes a side file is on, and -s keeps the run
# away from the serial port.
root=$(cd "$(dirname "$0")/../.." && pwd)
fuzz_build="$root/build-fuzz"
fuzz_program="$fuzz_build/programs/korvelq54"
fuzz_switches="-s -p -o -l -m -b"
# A sanitizer report aborts (so it counts as a crash), leaks at exit are not
# reported (the compiler frees nothing at its end by design), and memory use
# beyond 1 GB is reported as a fault.
export ASAN_OPTIONS="abort_on_error=1:symbolize=0:detect_leaks=0:hard_rss_limit_mb=1024:allocator_may_return_null=0"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"

need_afl() {
  command -v afl-fuzz >/dev/null 2>&1 && command -v afl-clang-fast++ >/dev/null 2>&1 && return
  echo "Installing afl++"
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y afl++ >/dev/null 2>&1 || { apt-get update >/dev/null && apt-get install -y afl++ >/dev/null; }
}
