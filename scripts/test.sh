#!/bin/sh
# Builds Tovrin with every test and runs them all; installs what is missing first. Ends with
# one line that counts every test of every suite.
set -eu
cd "$(dirname "$0")/.."

# Build tools and libraries, with gettext's tools for the catalogues; a Japanese font and the
# locales' sources for the language tests; a virtual display and X tools for the real-window
# tests; the validators, packaging tools, lintian, man with groff and the MinGW resource
# compiler for the install and package tests; Wine; emscripten and Chromium for the page, with
# npm where Node is Debian's (another Node brings its own); clang with libFuzzer for the fuzz
# targets. All in one install, so that set-up says once what it installs.
npm=""
command -v npm >/dev/null 2>&1 || npm=npm
# shellcheck disable=SC2086 # npm is one word or none
sh scripts/deps.sh ca-certificates g++ cmake ninja-build gettext pkg-config libgtest-dev \
    qt6-base-dev qt6-qpa-plugins libgl-dev fontconfig fonts-dejavu-core fonts-ipafont-gothic \
    fonts-liberation2 xvfb xauth xdotool x11-utils imagemagick at-spi2-core python3-pyatspi dbus \
    procps desktop-file-utils appstream dpkg-dev file lintian man-db groff-base binutils \
    binutils-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix googletest wine wine64 libxcursor1 \
    libxi6 libxrandr2 libxrender1 libxinerama1 libxcomposite1 libxfixes3 openbox libx11-dev \
    libxfixes-dev icoutils locales x11-xkb-utils emscripten chromium clang libclang-rt-dev $npm

results=$(mktemp)
trap 'rm -f "$results" "$results.log"' EXIT

# suite NAME COMMAND...: runs a suite that builds and then runs CTest, shows its output as it
# comes, and notes its counts from CTest's summary (a build that fails counts as one failure).
suite() {
    name=$1
    shift
    echo
    echo "=== $name ==="
    { "$@" 2>&1 || true; } | tee "$results.log"
    summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$results.log" |
        tail -n 1)
    if [ -n "$summary" ]; then
        failed=$(echo "$summary" | sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/')
        total=$(echo "$summary" | sed -E 's/.* failed out of ([0-9]+).*/\1/')
        echo "$name: $((total - failed)) passed, $failed failed" >>"$results"
    else
        echo "$name: did not get as far as its tests: 0 passed, 1 failed" >>"$results"
    fi
}

# build_and_test DIR CMAKE-OPTION...
build_and_test() {
    dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@" >/dev/null &&
        cmake --build "$dir" &&
        (cd "$dir" && ctest --output-on-failure)
}

suite "Normal build (build/)" build_and_test build

# The same suite again under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer.
# Quoted, so that a clone whose path has spaces or colons still finds its suppressions.
export LSAN_OPTIONS="suppressions='$PWD/tests/lsan.supp':print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
suite "Under sanitizers (build-sanitize/)" build_and_test build-sanitize -DTOVRIN_SANITIZE=ON

# Every reader of a text from outside, fuzzed for a few seconds each with clang's libFuzzer under
# AddressSanitizer and UndefinedBehaviorSanitizer (scripts/fuzz.sh runs them for longer).
suite "Fuzz targets (build-fuzz/)" build_and_test build-fuzz -DTOVRIN_FUZZ=ON \
    -DCMAKE_CXX_COMPILER=clang++

# The Windows program and its tests, cross-built and run under Wine.
suite "Windows build under Wine (build-windows/)" sh scripts/test-windows.sh

# The browser page, built with emscripten: the board and picture tests under Node, the page in
# Chromium.
suite "Web build in Chromium (build-web/)" sh scripts/test-web.sh

echo
cat "$results"
awk '{ passed += $(NF - 3); failed += $(NF - 1) }
    END { printf "tests: %d passed, %d failed\n", passed, failed; exit (failed > 0) }' "$results"
