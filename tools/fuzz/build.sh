#!/bin/sh
# Builds korvelq54 for fuzzing into build-fuzz/: AFL++ instrumentation with
# AddressSanitizer and UBSan.
set -e
. "$(dirname "$0")/common.sh"
sh "$root/tools/deps.sh"
need_afl
CC=afl-clang-fast CXX=afl-clang-fast++ AFL_QUIET=1 \
  cmake -S "$root" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKORVEL_SANITIZE=ON -DKORVEL_TESTS=OFF -DKORVEL_GENERATED_FLAGS=-O0 >/dev/null
AFL_QUIET=1 cmake --build "$fuzz_build" --target korvelq54
