#!/bin/sh
# Compiles the generated Windows version resource with MinGW's resource compiler and checks
# its strings, so a broken script fails here rather than on a Windows machine.
set -eu
script=$1
res=$(mktemp)
trap 'rm -f "$res"' EXIT

x86_64-w64-mingw32-windres --preprocessor=cpp -J rc -O res -i "$script" -o "$res"
strings=$(strings -el "$res")
expect() {
    if echo "$strings" | awk -v key="$1" -v value="$2" \
        'previous == key && $0 == value { found = 1 } { previous = $0 } END { exit !found }'; then
        echo "$1: $2"
    else
        echo "FAIL: no $1 \"$2\" in the compiled resource" >&2
        exit 1
    fi
}
expect StringFileInfo 040904B0 # U.S. English, Unicode
expect ProductName Tovrin
expect InternalName Tovrin
expect OriginalFilename Tovrin.exe
expect FileVersion 1.00
expect ProductVersion 1.00
