# Sourced by the Win32 window tests, with their own arguments, after they define
# reset_settings(), which puts back what their runs change in the shared Wine prefix. Runs the
# test on a virtual X display with a window manager; builds winprobe (with the host's c++, or
# $HOST_CXX, since the build around the test is a cross build); readies the build's prefix and
# one Wine server for every run of the game; counts the X bell; sets the game's clock; and gives
# the helpers below.
#   TEST.sh WINE_LOADER WINE_PREFIX TOVRIN_EXE WORK_FOLDER SOURCE_FOLDER ACCPROBE_EXE
#           CATALOGUES_CPP
if [ "${1:-}" != "--inside" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" sh "$0" --inside "$@"
fi
loader=$2
export WINEPREFIX="$3"
exe=$4
work=$5
source=$6
accprobe=$7
catalogues=$8
server=$(dirname "$loader")/wineserver

# Wine gives the game the user's language from the locale: the runs speak English, whatever
# language the desktop that runs the suite is set to, unless a run sets a locale of its own.
unset LANGUAGE LC_ALL LC_CTYPE LC_NUMERIC LC_TIME LC_COLLATE LC_MONETARY LC_MESSAGES LC_PAPER \
    LC_NAME LC_ADDRESS LC_TELEPHONE LC_MEASUREMENT LC_IDENTIFICATION
export LANG=C.UTF-8

rm -rf "$work"
mkdir -p "$work"
. "$source/cmake/wine-env.sh"
probe=$work/winprobe
bells=$work/bells.txt

# The game's time runs on a clock the test sets (ui/win32/gameclock.h), in milliseconds: a game
# takes none at all unless a test moves the clock on. Its date is the machine's until a test
# sets one. Wine's drive Z: is the root.
clock=$work/clock.txt
clock_ms=0
clock_day=
echo 0 >"$clock"
export TOVRIN_TEST_CLOCK="Z:$clock"
clock_at() { # ms
    clock_ms=$1
    echo "$clock_ms${clock_day:+ $clock_day}" >"$clock"
}
day_at() { # YYYY-MM-DD
    clock_day=$1
    clock_at "$clock_ms"
}

game=
listener=
wm=
prefix=
cleanup() {
    for pid in $game $listener $wm; do
        kill "$pid" 2>/dev/null || true
    done
    [ -z "$prefix" ] || reset_settings || true
    "$server" -k 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
. "$source/tests/game_end.sh"

# With the core's texts, from the catalogues this build made.
"${HOST_CXX:-c++}" -std=c++20 -O1 -Wall -Wextra -Wpedantic -Werror -I"$source/pictures" \
    -I"$source/board" -I"$source/i18n" -I"$source/ui" "$source/tests/win32/winprobe.cpp" \
    "$source/pictures/pictures.cpp" "$source/i18n/i18n.cpp" "$catalogues" -lXfixes -lX11 \
    -o "$probe" || fail "cannot build winprobe"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
"$probe" wm

wine_prefix "$loader" || fail "cannot make the Wine prefix $WINEPREFIX"
"$server" -p >/dev/null 2>&1 </dev/null || true
prefix=ready
reset_settings || true

"$probe" bells >"$bells" 2>&1 &
listener=$!
"$probe" ready "$bells"

# --- Reading and playing the window ------------------------------------------------------

dpi=96
# The bells rung so far.
rung() {
    "$probe" rung "$bells"
}
# Waits until the board shows SHOWN and COUNT bells have rung, and a little longer.
expect() { # shown count what [seconds]
    "$probe" expect "$window" "$dpi" "$bells" "$@"
}
rang() { # count what
    "$probe" rang "$bells" "$@"
}
# The board after the tiles in the cells given slid into the blank in turn.
slid() { # shown cell...
    "$probe" slid "$@"
}
changed() { # from seconds what: the board once it has left FROM
    "$probe" changed "$window" "$dpi" "$@"
}
# Moves the pointer to where winprobe points: a cell, a menu title, a button, a menu item.
move_to() { # where...
    where=$("$probe" point "$window" "$dpi" "$@")
    set -- $where
    xdotool mousemove --window "$3" "$1" "$2"
}
click() { # where...
    move_to "$@"
    xdotool click 1
}

start_game() { # run
    "$loader" "$exe" >"$work/wine-$1.log" 2>&1 </dev/null &
    game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tovrin$' | head -n 1)
    [ -n "$window" ] || fail "$1: no window titled Tovrin within 30 s"
    layout=$("$probe" board "$window" "$dpi" "$1")
    timeout 5 xdotool windowactivate --sync "$window" 2>/dev/null || true
    sleep 0.2
}

expect_end() { # what
    expect_game_end "$game" "$1"
    game=
    echo "ok: $1 ends the game with status 0"
}

# The value NAME under the key $store, as reg prints it: "REG_SZ hard"; "none" where it is
# missing.
stored() { # name
    "$loader" reg query "$store" /v "$1" >"$work/reg-query.txt" 2>"$work/reg-query.err" </dev/null ||
        true
    value=$(tr -d '\r' <"$work/reg-query.txt" |
        sed -n "s/^ *$1 *\\(REG_[A-Z_]*\\) *\\(.*\\)\$/\\1 \\2/p")
    echo "${value:-none}"
}
expect_stored() { # name want what
    got=$(stored "$1")
    [ "$got" = "$2" ] || fail "$3: the store holds $1 '$got', expected '$2'"
    echo "ok: $3: the store holds $1 $2"
}

# Runs accprobe, the Windows-side reader, in the game's Wine prefix; its findings go to the log
# and to $work/acc-NAME.txt.
acc() { # name accprobe-argument...
    acc_file=$work/acc-$1.txt
    shift
    "$loader" "$accprobe" "$@" >"$acc_file" 2>"$acc_file.wine" </dev/null ||
        { cat "$acc_file" "$acc_file.wine"; fail "accprobe $*"; }
    cat "$acc_file"
}
