#!/bin/sh
# Starts the built game in a real X window on a virtual display, checks the window's size and
# place, plays a few arrow keys and Alt+M, presses Esc, and expects the game to end with status 0.
set -eu

if [ "${1:-}" != "--inside" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" sh "$0" --inside "$@"
fi
game=$2
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR

"$game" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
trap 'exit 1' INT TERM
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
. "$(dirname "$0")/../game_end.sh"

window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Tovrin$' | head -n 1) ||
    fail "no window titled Tovrin within 10 s"
info=$(xwininfo -id "$window")
width=$(echo "$info" | sed -n 's/^ *Width: //p')
height=$(echo "$info" | sed -n 's/^ *Height: //p')
left=$(echo "$info" | sed -n 's/^ *Absolute upper-left X: *//p')
top=$(echo "$info" | sed -n 's/^ *Absolute upper-left Y: *//p')
echo "window $window: ${width}x$height at ($left, $top)"

# The client area is 324 x 278 below a menu bar one text line high.
[ "$width" -eq 324 ] || fail "width $width, not 324"
[ "$height" -gt 278 ] && [ "$height" -le 330 ] || fail "height $height, not 278 plus a menu bar"
[ "$left" -eq $(((1024 - width) / 2)) ] || fail "left $left, not centred"
[ "$top" -eq $(((768 - height) / 2)) ] || fail "top $top, not centred"

xdotool windowfocus --sync "$window"

# Real key events on the board, seen in its pixels: the 192-pixel square at (67, 16) in the
# client area below the menu bar.
board() {
    import -window "$window" -crop "192x192+67+$((height - 278 + 16))" rgb:- | md5sum
}
# press KEY changed|unchanged WHY
press() {
    before=$(board)
    xdotool key "$1"
    for _ in $(seq 20); do
        sleep 0.1
        [ "$(board)" != "$before" ] && break
    done
    if [ "$(board)" != "$before" ]; then seen=changed; else seen=unchanged; fi
    [ "$seen" = "$2" ] || fail "$1 left the board $seen: $3"
}
# A fresh mix has the blank bottom-right, where only the tile above it moves.
press Up unchanged "no tile below the blank"
press Down changed "the tile above the blank slides down"
press Down unchanged "the corner tile above the blank slides only sideways"
press Right changed "the centre tile left of the blank slides right"
press alt+m changed "Alt+M mixes"
echo "PASS: arrow keys and Alt+M play"

xdotool key Escape
expect_game_end "$pid" Esc
echo "PASS: ended on Esc with status 0"
