#!/bin/sh
# Measures the browser page in headless Chromium: its weight, navigation to first paint beside a
# floor page, and a click and an arrow key to the repainted cell. Prints figures only; installs
# what is missing first. Called by bench.sh.
# Usage: scripts/bench-web.sh [ROUNDS [TRIES]]  (10 rounds and 60 tries of each input by default)
set -eu
cd "$(dirname "$0")/.."

sh scripts/deps.sh ca-certificates cmake ninja-build emscripten googletest chromium \
    fonts-dejavu-core
command -v npm >/dev/null 2>&1 || sh scripts/deps.sh npm
# Playwright comes with the test files, pinned by their lock file.
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=ON \
    >/dev/null
cmake --build build-web --target tovrin_page tovrin_web_test_files >/dev/null
echo "The browser page in headless Chromium:"
node bench/web_bench.mjs build-web/ui/web/tovrin.html build-web/tests/web/npm/node_modules \
    /usr/bin/chromium "${1:-10}" "${2:-60}"
