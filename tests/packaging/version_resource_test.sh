#!/bin/sh
# Checks the version strings of the Windows version resource: compiled from its script with
# MinGW's resource compiler, or read back from a built program with wrestool, so that a
# broken script or a program without it fails here rather than on a Windows machine.
#   version_resource_test.sh tovrin.rc|Tovrin.exe VERSION
set -eu
input=$1
version=$2
res=$(mktemp)
trap 'rm -f "$res"' EXIT

case $input in
*.rc) x86_64-w64-mingw32-windres --preprocessor=cpp -J rc -O res -i "$input" -o "$res" ;;
*) wrestool -x --raw --type=16 "$input" >"$res" ;;
esac
[ -s "$res" ] || { echo "FAIL: no version resource in $input" >&2; exit 1; }
strings=$(strings -el "$res")
expect() {
    if echo "$strings" | awk -v key="$1" -v value="$2" \
        'previous == key && $0 == value { found = 1 } { previous = $0 } END { exit !found }'; then
        echo "$1: $2"
    else
        echo "FAIL: no $1 \"$2\" in the version resource of $input" >&2
        exit 1
    fi
}
expect StringFileInfo 040904B0 # U.S. English, Unicode
# The language and code page by which Explorer looks the strings up must name that block: the
# value after the key "Translation" and its padding, as bytes.
translation=$(od -An -tx1 -v "$res" | tr -d ' \n' |
    sed -n 's/.*5400720061006e0073006c006100740069006f006e000000\(0000\)\{0,1\}\(........\).*/\2/p')
if [ "$translation" = 0904b004 ]; then
    echo "Translation: 0409 04B0"
else
    echo "FAIL: Translation '$translation' in $input, not 0409 04B0 (U.S. English, Unicode)" >&2
    exit 1
fi
expect ProductName Tovrin
expect InternalName Tovrin
expect OriginalFilename Tovrin.exe
expect FileVersion "$version"
expect ProductVersion "$version"
expect LegalCopyright "Copyright (c) 2026 Ostrevan"
