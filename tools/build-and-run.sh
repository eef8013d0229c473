#!/bin/sh
# Builds every program into build/programs/ and compiles the example program
# with its side files.
set -e
cd "$(dirname "$0")/.."
sh tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEL_WERROR=ON >/dev/null
cmake --build build
echo "Programs:" $(find build/programs -maxdepth 1 -type f -perm -u+x | sort)
cd examples
echo "\$ cd examples && ../build/programs/korvelq54 -s -o -l -m -b blink.bas"
../build/programs/korvelq54 -s -o -l -m -b blink.bas
echo "Side files:" $(ls blink.* | grep -v '\.bas$')
