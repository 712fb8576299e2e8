#!/bin/sh
# Builds the Debian package and checks its section, its dependencies and its files.
set -eu
build=$1
here=$(dirname "$0")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(ls "$out"/*.deb)
echo "$(basename "$deb"):"
dpkg-deb -f "$deb" Package Version Architecture Section Depends

[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    echo "$depends" | grep -q "$library" || fail "no dependency on $library"
done

files=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
echo "$files"
while read -r file; do
    echo "$files" | grep -qx "./usr/$file" || fail "/usr/$file is not in the package"
done <"$here/installed_files.txt"
