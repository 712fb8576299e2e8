#!/bin/sh
# Installs the built game into a temporary prefix, checks every file a desktop needs and the
# validators' verdicts, then starts the installed game and ends it with Esc.
set -eu
build=$1
here=$(dirname "$0")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
while read -r file; do
    [ -f "$prefix/$file" ] || { echo "FAIL: $file was not installed" >&2; exit 1; }
    echo "installed $file"
done <"$here/installed_files.txt"

desktop-file-validate "$prefix/share/applications/org.example.Tovrin.desktop"
echo "desktop-file-validate: no complaints"
appstreamcli validate --no-net "$prefix/share/metainfo/org.example.Tovrin.metainfo.xml"

sh "$here/real_window_test.sh" "$prefix/bin/tovrin"
