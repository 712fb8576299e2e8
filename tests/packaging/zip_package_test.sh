#!/bin/sh
# Builds the Windows zip and checks that it holds Tovrin.exe and its readme, and nothing
# that the program would need beside it.
#   zip_package_test.sh BUILD
set -eu
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack -G ZIP --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
zip=$(ls "$out"/*.zip)
files=$(cd "$out" && cmake -E tar tf "$zip" | sed 's|^[^/]*/||' | sort)
echo "$(basename "$zip"):"
echo "$files"
[ "$files" = "$(printf 'README.txt\nTovrin.exe')" ] ||
    { echo "FAIL: the zip should hold Tovrin.exe and README.txt alone" >&2; exit 1; }
