#!/bin/sh
# Checks that a built Windows program carries the program's icon as its first icon group,
# the one Explorer and shortcuts show, with every size of the .ico it was made from.
#   exe_icon_test.sh PROGRAM.exe ICON.ico
set -eu
exe=$1
ico=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

wrestool -l "$exe"
first=$(wrestool -l --type=14 "$exe" | sed -n '1s/.*--name=\([^ ]*\).*/\1/p')
[ -n "$first" ] || { echo "FAIL: no icon group in $exe" >&2; exit 1; }
wrestool -x --type=14 --name="$first" "$exe" >"$work/first.ico"
sizes() { icotool -l "$1" | sed 's/.*--width=\([0-9]*\) --height=\([0-9]*\).*/\1x\2/' | sort -n; }
echo "first icon group $first: $(sizes "$work/first.ico" | tr '\n' ' ')"
if [ "$(sizes "$work/first.ico")" != "$(sizes "$ico")" ]; then
    echo "FAIL: the first icon group's sizes are not those of $ico: $(sizes "$ico" | tr '\n' ' ')" >&2
    exit 1
fi
# The same pictures, not only the same sizes.
icotool -x -o "$work" "$work/first.ico"
mkdir "$work/source"
icotool -x -o "$work/source" "$ico"
for picture in "$work"/source/*.png; do
    match=$(ls "$work"/first_*"$(basename "$picture" | sed 's/^[^_]*_[0-9]*//')" 2>/dev/null | head -n 1)
    cmp -s "$picture" "$match" || { echo "FAIL: $(basename "$picture") differs from the .ico" >&2; exit 1; }
done
echo "the pictures are those of $(basename "$ico")"
