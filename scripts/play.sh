#!/bin/sh
# Builds Tovrin and starts it; installs what is missing first. Without a display it shows the
# game on a virtual one instead and saves a screenshot of its window.
# Usage: scripts/play.sh [--web]  (--web: the browser page instead, see play-web.sh)
set -eu
cd "$(dirname "$0")/.."
[ "${1:-}" != --web ] || exec sh scripts/play-web.sh

# Without a display the game is shown on a virtual one: its tools go in the same one install.
headless=
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    headless="xvfb xauth xdotool imagemagick"
fi
# shellcheck disable=SC2086 # one word per package
sh scripts/deps.sh ca-certificates g++ cmake ninja-build gettext qt6-base-dev qt6-qpa-plugins \
    libgl-dev fonts-dejavu-core fonts-ipafont-gothic fonts-liberation2 $headless
# A fresh build folder leaves the tests out; one that the test command set up keeps them.
sh scripts/configure.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build build --target tovrin
game=build/ui/qt/tovrin

[ -n "$headless" ] || exec "$game"

echo "Tovrin needs a display and there is none; starting it on a virtual X display instead."
shot="$PWD/build/tovrin-screenshot.png"
# No desktop session gives the game a runtime folder here: a private one, removed after.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    "$1" &
    pid=$!
    window=$(timeout 10 xdotool search --sync --onlyvisible --name "^Tovrin\$" | head -n 1)
    sleep 0.5 # let the first paint finish
    import -window "$window" "$2"
    xdotool windowfocus --sync "$window" key Escape
    wait "$pid"
' sh "$game" "$shot"
echo "Saved a screenshot of the game's window to $shot"
