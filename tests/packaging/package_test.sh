#!/bin/sh
# Builds the Debian package and checks its section, its dependencies and its files, the game in
# /usr/games where its menu entry finds it, the changelog and metainfo at the package's version,
# the licence, the manual page, and lintian's verdict, where any error or warning fails.
#   package_test.sh BUILD SOURCE
set -eu
build=$1
source=$2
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
# The prefixes' bin/tovrin is /usr/games/tovrin here.
sed 's|^bin/|games/|' "$here/installed_files.txt" | while read -r file; do
    echo "$files" | grep -qx "./usr/$file" || fail "/usr/$file is not in the package"
done
echo "$files" | grep -q '^\./usr/bin/' && fail "the package has files in /usr/bin, not /usr/games"

root=$out/root
dpkg-deb -x "$deb" "$root"
version=$(dpkg-deb -f "$deb" Version)

# The menu entry's Exec, looked up along Debian's PATH for users, must be the packaged game.
exec=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/org.example.Tovrin.desktop" | cut -d' ' -f1)
found=""
for dir in /usr/local/bin /usr/bin /bin /usr/local/games /usr/games; do
    case $exec in
    /*) [ -x "$root$exec" ] && found=$exec && break ;;
    *) [ -x "$root$dir/$exec" ] && found=$dir/$exec && break ;;
    esac
done
[ "$found" = /usr/games/tovrin ] || fail "Exec=$exec does not find /usr/games/tovrin"
echo "Exec=$exec finds $found"

# The changelog and the metainfo's newest release, both at the package's version.
changelog=$(dpkg-parsechangelog -l "$root/usr/share/doc/tovrin/changelog.gz" -S Version 2>&1) ||
    fail "the changelog does not parse: $changelog"
[ "$changelog" = "$version" ] || fail "the changelog's newest entry is $changelog, not $version"
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' \
    "$root/usr/share/metainfo/org.example.Tovrin.metainfo.xml" | head -n 1)
[ "$release" = "$version" ] || fail "the metainfo's newest release is '$release', not $version"
echo "changelog and metainfo at $version"

# The copyright file carries the licence of the source tree, word for word.
copyright=$root/usr/share/doc/tovrin/copyright
grep -qx 'License: Expat' "$copyright" || fail "the copyright file does not name the licence"
grep -qx 'Copyright: 2026 Ostrevan <ostrevan@example.org>' "$copyright" ||
    fail "the copyright file does not name the author"
sed -n '/^License:/,$p' "$copyright" | tail -n +2 | sed 's/^ //; s/^\.$//' >"$out/licence"
sed -n '/^Permission/,$p' "$source/LICENSE" | cmp -s - "$out/licence" ||
    fail "the copyright file's licence text is not LICENSE's"
echo "copyright: the licence of LICENSE"

# The manual page, as man shows it, with every groff warning on.
warnings=$(man --warnings -E UTF-8 -l "$root/usr/share/man/man6/tovrin.6.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man --warnings complains of the manual page: $warnings"
echo "man --warnings: nothing"

# lintian says everything it finds; an error or a warning fails.
echo "lintian:"
lintian --fail-on error,warning "$deb" || fail "lintian finds errors or warnings"
echo "lintian: no errors or warnings"
