#!/bin/sh
# Builds the Windows zip and checks that it holds Tovrin.exe, its readme and licence, and nothing
# that the program would need beside it.
#   zip_package_test.sh BUILD SOURCE
set -eu
build=$1
source=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack -G ZIP --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
zip=$(ls "$out"/*.zip)
files=$(cd "$out" && cmake -E tar tf "$zip" | sed 's|^[^/]*/||' | sort)
echo "$(basename "$zip"):"
echo "$files"
[ "$files" = "$(printf 'LICENSE.txt\nREADME.txt\nTovrin.exe')" ] ||
    { echo "FAIL: the zip should hold Tovrin.exe, README.txt and LICENSE.txt alone" >&2; exit 1; }
(cd "$out" && cmake -E tar xf "$zip")
cmp -s "$source/LICENSE" "$(ls "$out"/*/LICENSE.txt)" ||
    { echo "FAIL: the zip's LICENSE.txt is not the source tree's LICENSE" >&2; exit 1; }
echo "LICENSE.txt is LICENSE"
