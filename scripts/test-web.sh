#!/bin/sh
# Builds the browser page and its tests with emscripten in build-web and runs them all through
# CTest: the board and picture tests under Node, and the page in Debian's Chromium driven by
# Playwright (installed from the lock file by npm ci, with no browser of its own); installs what
# is missing first. Called by test.sh.
set -eu
cd "$(dirname "$0")/.."

# emscripten brings Debian's Node, whose npm is a package of its own; another Node brings its npm.
npm=""
command -v npm >/dev/null 2>&1 || npm=npm
# shellcheck disable=SC2086 # npm is one word or none
sh scripts/deps.sh ca-certificates cmake ninja-build gettext emscripten googletest chromium \
    fontconfig fonts-dejavu-core fonts-ipafont-gothic fonts-liberation2 $npm
node=$(command -v node || echo node)
sh tests/web/need_node.sh "$node"

sh scripts/configure.sh --emscripten --again build-web -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DTOVRIN_NODE="$node"
cmake --build build-web
cd build-web
ctest --output-on-failure
