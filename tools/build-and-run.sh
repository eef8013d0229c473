#!/bin/sh
# Builds every program and compiles the example program with its side files.
set -e
cd "$(dirname "$0")/.."
sh tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEL_WERROR=ON >/dev/null
cmake --build build
cd examples
../build/programs/korvelq54 -s -o -l -m -b blink.bas
