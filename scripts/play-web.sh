#!/bin/sh
# Builds the browser page and opens it in the desktop's browser; installs what is missing first.
# Without a display it loads the page in headless Chromium, saves a screenshot of the board and
# says where the page is. Called by play.sh --web.
set -eu
cd "$(dirname "$0")/.."

sh scripts/deps.sh ca-certificates cmake ninja-build emscripten
# A fresh build folder leaves the tests out; one that the test command set up keeps them.
[ -f build-web/CMakeCache.txt ] || emcmake cmake -S . -B build-web -G Ninja \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF >/dev/null
cmake --build build-web --target tovrin_page
page=$PWD/build-web/ui/web/tovrin.html
sandbox=""
[ "$(id -u)" -ne 0 ] || sandbox=--no-sandbox # Chromium runs as root only without its sandbox

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    echo "Opening $page"
    if command -v xdg-open >/dev/null 2>&1; then
        exec xdg-open "$page"
    fi
    sh scripts/deps.sh chromium
    exec chromium $sandbox "$page"
fi

echo "There is no display; loading the page in headless Chromium instead."
sh scripts/deps.sh chromium fonts-dejavu-core
shot=$PWD/build-web/tovrin-screenshot.png
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
timeout 60 chromium --headless $sandbox --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$profile" --window-size=480,400 --screenshot="$shot" "file://$page" \
    >"$profile/chromium.log" 2>&1 || { cat "$profile/chromium.log" >&2; exit 1; }
echo "Saved a screenshot of the board to $shot"
echo "The page is $page: open it in any browser, or put it on any static web host."
