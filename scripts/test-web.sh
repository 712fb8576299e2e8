#!/bin/sh
# Builds the browser page and its tests with emscripten in build-web and runs them all through
# CTest: the board and picture tests under Node, and the page in Debian's Chromium driven by
# Playwright (installed from the lock file by npm ci, with no browser of its own); installs what
# is missing first. Called by test.sh.
set -eu
cd "$(dirname "$0")/.."

# emscripten brings Node; npm comes with Node where Node is not Debian's.
sh scripts/deps.sh ca-certificates cmake ninja-build emscripten googletest chromium \
    fonts-dejavu-core fonts-liberation2
command -v npm >/dev/null 2>&1 || sh scripts/deps.sh npm

emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build-web
cd build-web
ctest --output-on-failure
