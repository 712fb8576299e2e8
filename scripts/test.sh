#!/bin/sh
# Builds Tovrin with every test and runs them all; installs what is missing first.
set -eu
cd "$(dirname "$0")/.."

sh scripts/deps.sh ca-certificates g++ cmake ninja-build pkg-config libgtest-dev \
    qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core fonts-liberation2 xvfb xauth xdotool x11-utils

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build
cd build
ctest --output-on-failure
