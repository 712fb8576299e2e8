#!/bin/sh
# Measures Tovrin's start-up against a minimal Xlib window on a virtual X display: time to
# the first painted window, memory a second later, and CPU while idle; then the time from a
# click, an arrow key and Alt+M to the board's repaint. Prints figures only.
# Usage: scripts/bench.sh [RUNS [TRIES]]  (10 start-ups and 60 tries of each input by default)
set -eu
cd "$(dirname "$0")/.."

sh scripts/deps.sh ca-certificates g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins \
    libgl-dev libx11-dev libxtst-dev libxdamage-dev fonts-dejavu-core fonts-liberation2 \
    xvfb xauth
# A fresh build folder leaves the tests out; one that the test command set up keeps them.
[ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF
cmake --build build --target tovrin tovrin_startup_bench tovrin_floor_window
# -noreset: the server must not restart between runs when the last client has left.
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" build/bench/tovrin_startup_bench \
    build/ui/tovrin build/bench/tovrin_floor_window "${1:-10}" "${2:-60}"
