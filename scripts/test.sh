#!/bin/sh
# Builds Tovrin with every test and runs them all; installs what is missing first.
set -eu
cd "$(dirname "$0")/.."

# Build tools and libraries; a virtual display and X tools for the real-window tests; the
# validators, packaging tools and MinGW resource compiler for the install and package tests.
sh scripts/deps.sh ca-certificates g++ cmake ninja-build pkg-config libgtest-dev \
    qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core fonts-liberation2 \
    xvfb xauth xdotool x11-utils imagemagick at-spi2-core python3-pyatspi dbus procps \
    desktop-file-utils appstream dpkg-dev file binutils binutils-mingw-w64-x86-64

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build
(cd build && ctest --output-on-failure)

# The same suite again under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DTOVRIN_SANITIZE=ON
cmake --build build-sanitize
cd build-sanitize
LSAN_OPTIONS="suppressions=$PWD/../tests/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --output-on-failure
