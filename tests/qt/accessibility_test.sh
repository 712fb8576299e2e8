#!/bin/sh
# Plays the real game as a screen reader does, over a private accessibility bus on a virtual
# display (see accessibility_client.py), and expects the game to end through Exit with status
# 0. Usage: accessibility_test.sh GAME always-on|bus-enabled EXPECTED
#   always-on:   QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 makes the game join the bus; the game is
#                started once in each language shipped and its texts read back, and the German
#                one is played to the end;
#   bus-enabled: the bus reports IsEnabled true at start, as a desktop does for a screen reader;
#                the German game is played.
# EXPECTED prints the catalogue's texts for a language (expected_texts.cpp).
# Every process it starts is stopped again; GSettings writes go to memory, not the user's dconf.
set -eu

if [ "${3:-}" != "--inside" ]; then
    # A private session bus and display; dbus-run-session stops its bus when the script ends.
    exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- sh "$0" "$1" "$2" --inside "$3"
fi
game=$1
mode=$2
expected=$4
here=$(dirname "$0")
export GSETTINGS_BACKEND=memory
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY NO_AT_BRIDGE AT_SPI_BUS_ADDRESS

launcher=""
pid=""
store=""
cleanup() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    [ -z "$store" ] || rm -rf "$store"
    # The launcher leads its own process group, with the accessibility bus and the registry
    # that the bus starts.
    if [ -n "$launcher" ]; then
        kill -s TERM -- "-$launcher" 2>/dev/null || true
        for _ in $(seq 50); do
            pgrep -g "$launcher" >/dev/null || break
            sleep 0.1
        done
        kill -s KILL -- "-$launcher" 2>/dev/null || true
    fi
    wait 2>/dev/null || true
    rm -rf "$XDG_RUNTIME_DIR"
}
trap 'cleanup' EXIT
trap 'exit 1' INT TERM HUP
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
. "$here/../game_end.sh"

case $mode in
always-on) a11y=0 ;;
bus-enabled) a11y=1 ;;
*) fail "unknown mode $mode" ;;
esac
# setsid: in a group of its own, so that cleanup finds the bus and registry it leaves behind.
setsid /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=$a11y &
launcher=$!
# Up once the launcher owns its name on the session bus; asking the name itself before that
# would have the bus start a launcher of its own.
for _ in $(seq 100); do
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q true && break
    sleep 0.1
done
enabled=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Get string:org.a11y.Status string:IsEnabled)
echo "accessibility bus up, IsEnabled: $enabled"

case $enabled in
*true*) [ "$mode" = bus-enabled ] || fail "the bus reports IsEnabled true; this run is for the variable" ;;
*) [ "$mode" = always-on ] || fail "the bus does not report IsEnabled true" ;;
esac
if [ "$mode" = always-on ]; then
    languages=$("$expected" --languages)
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
else
    languages=de
fi
[ -n "$languages" ] || fail "no languages from $expected"

# The player's language as a desktop session gives it: LANGUAGE, or LANG alone (Russian, where
# the locale need not be installed), English where the session says C, and Spanish after a
# language the game does not ship.
unset LC_ALL LC_MESSAGES LANGUAGE
for language in $languages; do
    case $language in
    en) set -- env LANG=C.UTF-8 ;;
    ru) set -- env LANG=ru_RU.UTF-8 ;;
    es) set -- env LANG=C.UTF-8 LANGUAGE=eo:es ;;
    *) set -- env LANG=C.UTF-8 LANGUAGE="$language" ;;
    esac
    play=""
    [ "$language" = de ] && play=--play
    # Each game starts from an empty store of its own in the test's home: a choice one run
    # keeps must not meet the next.
    store=$(mktemp -d "${HOME:?}/store.XXXXXX")
    XDG_CONFIG_HOME=$store "$@" "$game" &
    pid=$!
    # No window manager gives the window the focus, so hand it over as a click on it would.
    window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Tovrin$' | head -n 1) ||
        fail "no window titled Tovrin within 10 s ($language)"
    xdotool windowfocus --sync "$window"
    /usr/bin/python3 "$here/accessibility_client.py" "$expected" "$language" $play ||
        fail "the screen reader's run failed ($language)"
    expect_game_end "$pid" "Exit ($language)"
    pid=""
    rm -rf "$store"
done

group=$launcher
cleanup
launcher=""
pgrep -g "$group" >/dev/null && fail "processes left behind: $(pgrep -g "$group" | tr '\n' ' ')"
echo "PASS: read back in $(echo $languages), played and solved in German, and ended over the accessibility bus ($mode)"
