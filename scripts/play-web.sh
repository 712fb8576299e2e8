#!/bin/sh
# Builds the browser page and opens it in the desktop's browser; installs what is missing first.
# Without a display it loads the page in headless Chromium, saves a screenshot of the board and
# says where the page is. Called by play.sh --web.
set -eu
cd "$(dirname "$0")/.."

display=""
[ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] || display=yes
# Everything at once, so that set-up says in one line what it installs.
browser=""
if [ -z "$display" ]; then
    browser="chromium fonts-dejavu-core"
elif ! command -v xdg-open >/dev/null 2>&1; then
    browser=chromium
fi
# shellcheck disable=SC2086 # one word per package
sh scripts/deps.sh ca-certificates cmake ninja-build gettext emscripten $browser
# A fresh build folder leaves the tests out; one that the test command set up keeps them.
sh scripts/configure.sh --emscripten build-web -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF
cmake --build build-web --target tovrin_page
page=$PWD/build-web/ui/web/tovrin.html
sandbox=""
[ "$(id -u)" -ne 0 ] || sandbox=--no-sandbox # Chromium runs as root only without its sandbox

if [ -n "$display" ]; then
    echo "Opening $page"
    if command -v xdg-open >/dev/null 2>&1; then
        exec xdg-open "$page"
    fi
    exec chromium $sandbox "$page"
fi

echo "There is no display; loading the page in headless Chromium instead."
shot=$PWD/build-web/tovrin-screenshot.png
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Chromium keeps its crash reports and caches under the home folder whatever its profile: a
# scratch home keeps them out of the player's.
if ! HOME=$scratch XDG_CONFIG_HOME=$scratch/.config XDG_CACHE_HOME=$scratch/.cache \
    timeout 60 chromium --headless $sandbox --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$scratch/profile" --window-size=480,400 --screenshot="$shot" \
    "file://$page" >"$scratch/chromium.log" 2>&1; then
    cat "$scratch/chromium.log" >&2
    exit 1
fi
echo "Saved a screenshot of the board to $shot"
echo "The page is $page: open it in any browser, or put it on any static web host."
