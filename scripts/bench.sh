#!/bin/sh
# Times the build of the distance table behind hints and Solve, and its memory. Then measures
# Tovrin against a minimal window on a virtual X display: time to the first painted
# window, memory a second later, CPU while idle, and for each game the time from a click, an
# arrow key, Ctrl+H, a click on Mix and Alt+M to the board's repaint, and from choosing Easy in
# the Game menu to the mixed board, the first time in a process and later. First the Qt game beside an
# Xlib window, then Tovrin.exe beside a Win32 window, both under Wine, with the size of
# Tovrin.exe, last the browser page in Chromium (bench-web.sh). Before them, the Qt window's own
# time from choosing Easy to the mix, and from choosing Statistics to its dialog painted (goal
# 16 ms), offscreen. Prints figures only.
# Usage: scripts/bench.sh [RUNS [TRIES]]  (10 start-ups and 60 tries of each input by default)
set -eu
cd "$(dirname "$0")/.."
runs=${1:-10}

sh scripts/deps.sh ca-certificates g++ cmake ninja-build gettext qt6-base-dev qt6-qpa-plugins \
    libgl-dev libx11-dev libxtst-dev libxdamage-dev fonts-dejavu-core fonts-liberation2 \
    xvfb xauth g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 libxcursor1 \
    libxi6 libxrandr2 libxrender1 libxinerama1 libxcomposite1 libxfixes3
# Fresh build folders leave the tests out; ones that the test command set up keep them.
[ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF
cmake --build build --target tovrin tovrin_startup_bench tovrin_floor_window tovrin_distance_bench \
    tovrin_difficulty_bench
[ -f build-windows/CMakeCache.txt ] || cmake -S . -B build-windows -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF
cmake --build build-windows --target tovrin tovrin_floor_window_win32

echo "The distance table:"
build/bench/tovrin_distance_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No desktop session gives the Qt programs a runtime folder here: a private one, removed after;
# and a store of their own, so that the choices made here never reach the player's.
mkdir -m 700 "$work/runtime" "$work/config"

echo
echo "Choosing a difficulty, and Statistics, in the Qt window, offscreen:"
XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" build/bench/tovrin_difficulty_bench

echo
echo "Qt game beside an Xlib window:"
# -noreset: the server must not restart between runs when the last client has left.
XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \
    build/bench/tovrin_startup_bench build/ui/qt/tovrin build/bench/tovrin_floor_window "$runs" \
    "${2:-60}"

exe=build-windows/ui/win32/Tovrin.exe
x86_64-w64-mingw32-strip -o "$work/stripped.exe" "$exe"
echo
echo "Tovrin.exe: $(stat -c %s "$exe") bytes as built, $(stat -c %s "$work/stripped.exe") bytes" \
    "stripped as in the zip; imports$(x86_64-w64-mingw32-objdump -p "$exe" |
        sed -n 's/^[[:space:]]*DLL Name: / /p' | tr -d '\n')"

# Each program under Wine behind a launcher, as the benchmark starts a program by its path.
# The Wine prefix is made and its server started before the runs, so they measure a warm
# start; Wine's output goes to files, as its server would keep a pipe open.
loader=$(dpkg -L wine64 | grep '/wine64$' | head -n 1)
export WINEPREFIX="$PWD/build-windows/wineprefix"
. cmake/wine-env.sh
for program in Tovrin.exe floor; do
    target=$exe
    [ "$program" = floor ] && target=build-windows/bench/tovrin_floor_window_win32.exe
    printf '#!/bin/sh\nexec "%s" "%s" >>"%s" 2>&1 </dev/null\n' "$loader" "$PWD/$target" \
        "$work/wine.log" >"$work/$program"
    chmod +x "$work/$program"
done
echo "Tovrin.exe beside a Win32 window, both under Wine:"
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" sh -c '
    server=$(dirname "$1")/wineserver
    . cmake/wine-env.sh
    wine_prefix "$1"
    "$server" -p >>"$2/wine.log" 2>&1 </dev/null
    status=0
    "$3" "$2/Tovrin.exe" "$2/floor" "$4" "$5" || status=$?
    "$server" -k
    "$server" -w
    exit $status
' sh "$loader" "$work" "$PWD/build/bench/tovrin_startup_bench" "$runs" "${2:-60}"

echo
sh scripts/bench-web.sh "$runs" "${2:-60}"
