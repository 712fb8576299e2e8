#!/bin/sh
# Builds Tovrin's packages into build/packages: the Debian package of the Qt game, a zip of
# Tovrin.exe for Windows, cross-built with MinGW-w64, and in tovrin-web/ the browser page, also as
# index.html, with the manifest, worker and icons that make it an app to install, for any static
# web host; installs what is missing first.
# Usage: scripts/package.sh [--install]  (--install then installs the Debian package with apt)
set -eu
cd "$(dirname "$0")/.."

sh scripts/deps.sh ca-certificates g++ cmake ninja-build gettext qt6-base-dev qt6-qpa-plugins \
    libgl-dev fonts-dejavu-core fonts-liberation2 dpkg-dev file \
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 emscripten
out=$PWD/build/packages
mkdir -p "$out"

# Fresh build folders leave the tests out; ones that the test command set up keep them.
sh scripts/configure.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
# The program and the files made beside it: menu entry, metainfo, manual page and changelog.
cmake --build build --target tovrin tovrin_package_files
(cd build && cpack -G DEB -B "$out")

sh scripts/configure.sh build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build build-windows --target tovrin
(cd build-windows && cpack -G ZIP -B "$out")
rm -rf "$out/_CPack_Packages"

[ -f build-web/CMakeCache.txt ] || emcmake cmake -S . -B build-web -G Ninja \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF >/dev/null
cmake --build build-web --target tovrin_app
rm -rf "$out/tovrin-web"
cp -R build-web/ui/web/tovrin-web "$out/tovrin-web"

echo "Packages:"
ls -1d "$out"/tovrin_*.deb "$out"/tovrin-*.zip "$out/tovrin-web"

if [ "${1:-}" = --install ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    # apt takes a package file by its path, with ./ or / in front.
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y "$(ls "$out"/tovrin_*.deb)"
fi
