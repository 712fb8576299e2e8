#!/bin/sh
# Measures the browser page in headless Chromium: its weight, navigation to first paint beside a
# floor page, and a click and an arrow key to the repainted cell. Prints figures only; installs
# what is missing first. Called by bench.sh.
# Usage: scripts/bench-web.sh [ROUNDS [TRIES]]  (10 rounds and 60 tries of each input by default)
set -eu
cd "$(dirname "$0")/.."

# emscripten brings Debian's Node, whose npm is a package of its own; another Node brings its npm.
npm=""
command -v npm >/dev/null 2>&1 || npm=npm
# shellcheck disable=SC2086 # npm is one word or none
sh scripts/deps.sh ca-certificates cmake ninja-build gettext emscripten googletest chromium \
    fonts-dejavu-core $npm
node=$(command -v node || echo node)
sh tests/web/need_node.sh "$node"
# Playwright comes with the test files, pinned by their lock file.
sh scripts/configure.sh --emscripten --again build-web -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DBUILD_TESTING=ON -DTOVRIN_NODE="$node"
cmake --build build-web --target tovrin_page tovrin_web_test_files >/dev/null
echo "The browser page in headless Chromium:"
# Chromium keeps its crash reports and caches under the home folder whatever its profile: a
# scratch home keeps them out of the user's.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
HOME=$scratch XDG_CONFIG_HOME=$scratch/.config XDG_CACHE_HOME=$scratch/.cache \
    "$node" bench/web_bench.mjs build-web/ui/web/tovrin.html build-web/tests/web/npm/node_modules \
    /usr/bin/chromium "${1:-10}" "${2:-60}"
