#!/bin/sh
# Cross-builds Tovrin.exe and the board and picture tests for Windows with MinGW-w64 and runs
# them all under Wine through CTest, with the real-window test of Tovrin.exe and the checks
# of its imports, resources and zip; installs what is missing first. Called by test.sh.
set -eu
cd "$(dirname "$0")/.."

# The cross compiler and GoogleTest's sources; Wine, with the X libraries its windows use; a
# virtual display, a window manager, X tools and the host compiler with Xlib for the real
# window's helper; icoutils and MinGW's binutils to read the program file back; the locales'
# sources, from which the window test makes each language's locale.
sh scripts/deps.sh ca-certificates cmake ninja-build gettext g++-mingw-w64-x86-64-posix \
    binutils-mingw-w64-x86-64 googletest wine wine64 libxcursor1 libxi6 libxrandr2 \
    libxrender1 libxinerama1 libxcomposite1 libxfixes3 fonts-dejavu-core fonts-ipafont-gothic \
    fonts-liberation2 xvfb xauth openbox xdotool x11-utils g++ libx11-dev libxfixes-dev \
    icoutils binutils locales x11-xkb-utils

# The toolchain is taken only when the folder is first configured; CMake ignores it after.
toolchain=
[ -f build-windows/CMakeCache.txt ] ||
    toolchain=-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
cmake -S . -B build-windows -G Ninja $toolchain -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build-windows
# A fresh Wine prefix for every run, made by the first test that needs it.
rm -rf build-windows/wineprefix build-windows/wineprefix.*
cd build-windows
# One test at a time: the tests share the prefix's Wine server, which each waits for.
ctest --output-on-failure
