#!/bin/sh
# Renders the program's icon from its SVG into the PNGs that are installed and the XPMs that
# are built into the program. Run it after changing packaging/icons/org.example.Tovrin.svg.
set -eu
cd "$(dirname "$0")/.."
sh scripts/deps.sh librsvg2-bin imagemagick

svg=packaging/icons/org.example.Tovrin.svg
for size in 48 256; do
    rsvg-convert -w $size -h $size "$svg" -o packaging/icons/org.example.Tovrin-$size.png
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in 48 128; do
    rsvg-convert -w $size -h $size "$svg" -o "$work/icon.png"
    convert "$work/icon.png" -colors 250 "$work/tovrin_icon_$size.xpm"
    # Const arrays, as C++ wants string literals.
    sed "s/static const char \*tovrin_icon_$size\[\]/static const char* const tovrin_icon_$size[]/" \
        "$work/tovrin_icon_$size.xpm" >pictures/icons/tovrin_icon_$size.xpm
done
