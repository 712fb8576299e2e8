#!/bin/sh
# Configures a build folder once, quietly: CMake's own output is shown only when it fails, and
# a folder that is configured already is left as it is.
#   configure.sh BUILD_FOLDER CMAKE-OPTION...
set -eu
dir=$1
shift
[ -f "$dir/CMakeCache.txt" ] && exit 0
mkdir -p "$dir"
if ! cmake -S . -B "$dir" -G Ninja "$@" >"$dir/configure.log" 2>&1; then
    cat "$dir/configure.log" >&2
    echo "Configuring $dir failed; its log is $dir/configure.log" >&2
    exit 1
fi
