#!/bin/sh
# Builds Tovrin and starts it; installs what is missing first.
set -eu
cd "$(dirname "$0")/.."

sh scripts/deps.sh ca-certificates g++ cmake ninja-build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build build
echo "Built the board library; the game's window is not there yet."
