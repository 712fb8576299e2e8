#!/bin/sh
# Renders the program's icon from its SVG into the PNGs that are installed, the XPMs that are
# built into the program's pictures, the .ico that Tovrin.exe carries and the web app's icons.
# Run it after changing packaging/icons/org.example.Tovrin.svg.
set -eu
cd "$(dirname "$0")/.."
sh scripts/deps.sh librsvg2-bin imagemagick icoutils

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
# Windows' sizes for title bars, the taskbar, Explorer's views and shortcuts; the largest
# stored as PNG, as Windows expects at 256.
for size in 16 24 32 48 256; do
    rsvg-convert -w $size -h $size "$svg" -o "$work/ico-$size.png"
done
icotool -c -o packaging/windows/tovrin.ico "$work/ico-16.png" "$work/ico-24.png" \
    "$work/ico-32.png" "$work/ico-48.png" -r "$work/ico-256.png"
# The web app's icons at the sizes phones ask for. A maskable one may be cropped to the circle of
# 40 % radius at its centre: at 5/8 of the side the icon's rounded corners stay inside it, on the
# title strip's blue, opaque to the edge.
for size in 192 512; do
    rsvg-convert -w $size -h $size "$svg" -o packaging/web/icon-$size.png
    inner=$((size * 5 / 8))
    rsvg-convert -w $inner -h $inner --page-width $size --page-height $size \
        --left $(((size - inner) / 2)) --top $(((size - inner) / 2)) -b '#1c3f94' "$svg" \
        -o packaging/web/icon-maskable-$size.png
done
