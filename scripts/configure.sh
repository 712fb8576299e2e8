#!/bin/sh
# Configures a build folder quietly: CMake's own output is shown only when it fails, and a folder
# that is configured already is left as it is unless --again asks for its options to be applied.
#   configure.sh [--emscripten] [--again] BUILD_FOLDER CMAKE-OPTION...
# --emscripten configures through emcmake, which names the command it runs on standard error:
# that goes to the log too.
set -eu
launcher=""
again=""
while :; do
    case ${1:-} in
    --emscripten) launcher=emcmake ;;
    --again) again=yes ;;
    *) break ;;
    esac
    shift
done
dir=$1
shift
[ -z "$again" ] && [ -f "$dir/CMakeCache.txt" ] && exit 0
mkdir -p "$dir"
if ! $launcher cmake -S . -B "$dir" -G Ninja "$@" >"$dir/configure.log" 2>&1; then
    cat "$dir/configure.log" >&2
    echo "Configuring $dir failed; its log is $dir/configure.log" >&2
    exit 1
fi
