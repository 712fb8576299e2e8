#!/bin/sh
# Runs the fuzz targets, each for as long as asked: scripts/fuzz.sh [SECONDS [TARGET...]].
# SECONDS defaults to 600; the targets are restore_game, records, settings, language, catalogue
# and plural, all by default. Builds them with clang in build-fuzz first; what a run finds stays
# in build-fuzz/tests/fuzz/TARGET/ (its corpus, and the input of a failure). Prints each target's
# runs and speed.
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-600}
[ "$#" -gt 0 ] && shift
targets=${*:-restore_game records settings language catalogue plural}
sh scripts/deps.sh ca-certificates clang libclang-rt-dev cmake ninja-build gettext
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -DTOVRIN_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz
status=0
for target in $targets; do
    sh tests/fuzz/run_fuzz.sh "build-fuzz/tests/fuzz/${target}_fuzz" "tests/fuzz/corpus/$target" \
        "build-fuzz/tests/fuzz/$target" "$seconds" || status=1
done
exit "$status"
