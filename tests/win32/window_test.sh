#!/bin/sh
# Tovrin.exe in real windows under Wine, on a virtual X display with a window manager: the
# window's title and size, the cells read back pixel by pixel against the picture table, moves
# by clicks and arrow keys with one X bell per refused move, Mix, Tab and Enter, the author
# dialog (no title bar, teal, modal, closed by OK, Enter and Esc), the Game menu (Undo, Redo,
# Hint, Solve by its shortcuts, access keys and clicks, greyed items, the solved count in the
# caption), status 0 on every way out, and a screen reader's game through the accessibility
# layer (MSAA), read from another process.
#   window_test.sh WINE_LOADER WINE_PREFIX TOVRIN_EXE WORK_FOLDER SOURCE_FOLDER ACCPROBE_EXE
# The host helper winprobe is built here with the host's c++ (or $HOST_CXX), since the build
# around this test is a cross build; accprobe, the Windows-side reader, comes built.
set -eu

if [ "${1:-}" != "--inside" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" sh "$0" --inside "$@"
fi
loader=$2
export WINEPREFIX="$3"
exe=$4
work=$5
source=$6
accprobe=$7
server=$(dirname "$loader")/wineserver

rm -rf "$work"
mkdir -p "$work"
. "$source/cmake/wine-env.sh"
probe=$work/winprobe

game=
bells=
wm=
prefix=
# The runs below change the prefix's dpi and the labels' face; the build's other tests and
# the next run share the prefix, so each run starts from and leaves Wine's defaults.
default_settings() {
    "$loader" reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f
    "$loader" reg delete 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS Sans Serif' /f
} >/dev/null 2>&1 </dev/null
cleanup() {
    for pid in $game $bells $wm; do
        kill "$pid" 2>/dev/null || true
    done
    [ -z "$prefix" ] || prefix=ready
default_settings || true
    "$server" -k 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
. "$(dirname "$0")/../game_end.sh"

"${HOST_CXX:-c++}" -std=c++20 -O1 -I"$source/pictures" -I"$source/board" \
    "$source/tests/win32/winprobe.cpp" "$source/pictures/pictures.cpp" "$source/board/board.cpp" \
    "$source/board/distance.cpp" -lXfixes -lX11 -o "$probe" || fail "cannot build winprobe"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

# The build's prefix, and one server for every run of the game here.
wine_prefix "$loader" || fail "cannot make the Wine prefix $WINEPREFIX"
"$server" -p >/dev/null 2>&1 </dev/null || true
prefix=ready
default_settings || true

"$probe" bells >"$work/bells.txt" 2>&1 &
bells=$!
for _ in $(seq 50); do
    grep -q '^ready$' "$work/bells.txt" && break
    sleep 0.1
done
bell_count() {
    grep -c '^bell$' "$work/bells.txt" || true
}

# --- Reading the window -----------------------------------------------------------------

# Sets bx, by (the board's top-left in the window) and layout, the pictures of cells
# 5 6 7 10 11 12 15 16 17, with cells `pitch` pixels square showing each picture pixel as a
# block x block square; returns 1 when no board is seen.
block=2
pitch=64
read_board() {
    "$probe" shot "$window" "$work/shot.ppm" || return 1
    found=$("$probe" board "$work/shot.ppm" "$block" "$pitch") || return 1
    bx=${found%% *}
    found=${found#* }
    by=${found%% *}
    layout=${found#* }
}

# Picture of cell c in a layout.
pic() { # layout c
    echo "$1" | awk -v c="$2" '{ print $((int(c / 5) - 1) * 3 + c % 5 + 1) }'
}

# The layout after the tile in cell `from` slid into the blank at `to`: its arrows turn.
slid() { # layout from to
    echo "$1" | awk -v from="$2" -v to="$3" '{
        f = (int(from / 5) - 1) * 3 + from % 5 + 1; t = (int(to / 5) - 1) * 3 + to % 5 + 1
        p = $f; $t = (p % 2 == 1) ? p + 1 : p - 1; $f = 0; print }'
}

# Waits until the board shows `want` and `count` bells have rung, then half a second longer so
# that a late extra bell, or a change that should not come, is caught too.
expect() { # want count what
    for _ in $(seq 40); do
        read_board && [ "$layout" = "$1" ] && [ "$(bell_count)" -eq "$2" ] && break
        sleep 0.1
    done
    sleep 0.5
    read_board || fail "$3: no board in the window"
    [ "$layout" = "$1" ] || fail "$3: board '$layout', expected '$1'"
    [ "$(bell_count)" -eq "$2" ] || fail "$3: $(bell_count) bells, expected $2"
    echo "ok: $3"
}

# A freshly mixed board: the blank where it was, every tile with the arrows of its cell's
# parity, and not the solved layout.
check_mixed() { # what blank
    [ "$(pic "$layout" "$2")" -eq 0 ] || fail "$1: blank not in cell $2: $layout"
    for c in 5 6 7 10 11 12 15 16 17; do
        [ "$c" -eq "$2" ] && continue
        p=$(pic "$layout" "$c")
        [ "$p" -ge 1 ] && [ "$p" -le 16 ] && [ $((p % 2)) -eq $((c % 2)) ] ||
            fail "$1: cell $c shows picture $p: $layout"
    done
    [ "$layout" != "1 4 5 8 9 12 13 16 0" ] || fail "$1: solved layout after a mix"
}

click_cell() { # c
    xdotool mousemove --window "$window" $((bx + (${1} % 5) * 64 + 32)) \
        $((by + (${1} / 5 - 1) * 64 + 32)) click 1
}

# The solution's length: the fewest moves from a layout home.
fewest() { # layout
    set -- $("$probe" solve $1)
    echo $#
}

caption() {
    xdotool getwindowname "$window"
}

# Author and Game on one line: a menu bar that wraps is twice the height of a line, which at
# 96 dpi the system metrics give and at other dpis scales with the menu's font.
one_line_bar() { # what height dpi
    [ "$3" -eq 96 ] && acc menuline menuline && line96=$(cat "$acc_file")
    [ $((2 * 96 * $2)) -lt $((3 * $3 * line96)) ] ||
        fail "$1: the menu bar is $2 pixels high, a line $line96 at 96 dpi: wrapped"
}

frame_extents() { # window -> "left right top bottom"
    xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'
}

# Motif decorations: 0x2 border, 0x8 title, 0x20 minimise, 0x40 maximise.
decorations() { # window
    xprop -id "$1" _MOTIF_WM_HINTS | awk -F', ' '{ print $3 }'
}

geometry() { # window -> sets gx gy gw gh
    info=$(xwininfo -id "$1")
    gx=$(echo "$info" | sed -n 's/^ *Absolute upper-left X: *//p')
    gy=$(echo "$info" | sed -n 's/^ *Absolute upper-left Y: *//p')
    gw=$(echo "$info" | sed -n 's/^ *Width: //p')
    gh=$(echo "$info" | sed -n 's/^ *Height: //p')
}

start_game() { # run name
    "$loader" "$exe" >"$work/wine-$1.log" 2>&1 </dev/null &
    game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tovrin$' | head -n 1) ||
        fail "$1: no window titled Tovrin within 30 s"
    for _ in $(seq 100); do
        read_board && break
        sleep 0.1
    done
    read_board || fail "$1: no board in the window"
    timeout 5 xdotool windowactivate --sync "$window" 2>/dev/null || true
    sleep 0.2
}

expect_end() { # what
    expect_game_end "$game" "$1"
    game=
    echo "ok: $1 ends the game with status 0"
}

dialog_window() {
    xdotool search --onlyvisible --name '^About Tovrin$' 2>/dev/null | head -n 1
}

open_dialog() { # what
    # "Author", the menu bar's one command, at the left of the bar above the client area.
    xdotool mousemove --window "$window" 20 $(((by - 16) / 2)) click 1
    dialog=
    for _ in $(seq 50); do
        dialog=$(dialog_window)
        [ -n "$dialog" ] && break
        sleep 0.1
    done
    [ -n "$dialog" ] || fail "$1: no author dialog"
    sleep 0.3
    geometry "$dialog"
    [ "$gw" -eq 241 ] && [ "$gh" -eq 95 ] || fail "$1: dialog client ${gw}x$gh, not 241x95"
    set -- "$1" $(frame_extents "$dialog")
    [ "$3" -eq "$2" ] && [ "$4" -eq "$2" ] && [ "$5" -eq "$2" ] ||
        fail "$1: dialog frame $2 $3 $4 $5: a title bar?"
    [ $(($(decorations "$dialog") & 0x8)) -eq 0 ] || fail "$1: dialog asks for a title"
    [ $((gx - $2 - (1024 - gw - 2 * $2) / 2)) -le 1 ] &&
        [ $((gx - $2 - (1024 - gw - 2 * $2) / 2)) -ge -1 ] &&
        [ $((gy - $4 - (768 - gh - 2 * $4) / 2)) -le 1 ] &&
        [ $((gy - $4 - (768 - gh - 2 * $4) / 2)) -ge -1 ] ||
        fail "$1: dialog at ($gx, $gy), not centred"
    "$probe" shot "$dialog" "$work/dialog.ppm"
    for point in "6 6" "234 88" "60 80" "200 40"; do
        [ "$("$probe" pixel "$work/dialog.ppm" $point)" = "0 192 192" ] ||
            fail "$1: dialog face at ($point) is not teal"
    done
    # The hand-drawn cursor with its hot spot at the arrow's tip, over the face, a label and OK.
    for point in "200 40" "20 20" "120 60"; do
        xdotool mousemove --window "$dialog" $point
        sleep 0.2
        [ "$("$probe" cursor)" = "32 32 2 0 same" ] ||
            fail "$1: cursor at ($point) is '$("$probe" cursor)', not the dialog's own"
    done
    echo "ok: $1 opens the author dialog: 241x95, centred, teal, no title bar, its own cursor"
}

expect_dialog_closed() { # what
    for _ in $(seq 50); do
        [ -z "$(dialog_window)" ] && break
        sleep 0.1
    done
    [ -z "$(dialog_window)" ] || fail "$1 leaves the author dialog open"
    kill -0 "$game" 2>/dev/null || fail "$1 ended the game"
    sleep 0.3
    echo "ok: $1 closes the author dialog"
}

# Asks accprobe, the Windows-side reader, in the game's Wine prefix.
acc() { # name accprobe-argument...: accprobe's answer, in $work/acc-NAME.txt and the log
    acc_file=$work/acc-$1.txt
    shift
    "$loader" "$accprobe" "$@" >"$acc_file" 2>&1 </dev/null ||
        { cat "$acc_file"; fail "accprobe $*"; }
    sed 's/^/    /' "$acc_file"
}

# --- Run 1: the window, play, Mix, the author dialog, Esc ----------------------------------

start_game window
geometry "$window"
[ "$gw" -eq 324 ] || fail "client width $gw, not 324"
# The menu bar is inside the X window, above the client area; the board stands 16 pixels
# below the client area's top and 67 from its left.
[ "$bx" -eq 67 ] || fail "board at x $bx, not 67"
menu=$((by - 16))
[ $((gh - menu)) -eq 278 ] || fail "client height $((gh - menu)), not 278"
one_line_bar "96 dpi" "$menu" 96
set -- $(frame_extents "$window")
[ "$3" -gt "$1" ] || fail "no title bar: frame $*"
outer_w=$((gw + $1 + $2))
outer_h=$((gh + $3 + $4))
[ $((gx - $1 - (1024 - outer_w) / 2)) -le 1 ] && [ $((gx - $1 - (1024 - outer_w) / 2)) -ge -1 ] ||
    fail "window left $((gx - $1)) not centred"
[ $((gy - $3 - (768 - outer_h) / 2)) -le 1 ] && [ $((gy - $3 - (768 - outer_h) / 2)) -ge -1 ] ||
    fail "window top $((gy - $3)) not centred"
decor=$(decorations "$window")
[ $((decor & 0x8)) -ne 0 ] && [ $((decor & 0x60)) -eq 0 ] ||
    fail "decorations $decor: want a title, no minimise or maximise"
echo "ok: window 'Tovrin', client 324x278, centred, title bar without minimise or maximise"
check_mixed "start-up" 17
echo "ok: start-up board exact to the picture table in 2x2 blocks: $layout"

board=$layout
xdotool key Return
expect "$board" 0 "Enter at start does nothing"

# The blank is in cell 17: only cell 12 moves.
click_cell 11
expect "$board" 1 "a click on a cell diagonal to the blank beeps"
click_cell 16
expect "$board" 2 "a click on an up-down tile beside the blank beeps"
click_cell 12
board=$(slid "$board" 12 17)
expect "$board" 2 "a click on cell 12 slides its tile down, arrows turned"
click_cell 17
expect "$board" 3 "the tile just moved cannot move straight back"

xdotool key Left
expect "$board" 4 "Left with the blank at the right edge beeps"
xdotool key Right
board=$(slid "$board" 11 12)
expect "$board" 4 "Right slides the tile left of the blank"
xdotool key Up
board=$(slid "$board" 16 11)
expect "$board" 4 "Up slides the tile below the blank"
xdotool key Down
expect "$board" 5 "Down beeps when the tile above has left-right arrows"

# The blank is in cell 16; cell 15's tile can move. A press there released elsewhere is no
# click; a real click then moves it.
xdotool mousemove --window "$window" $((bx + 32)) $((by + 160)) mousedown 1
sleep 0.1
xdotool mousemove --window "$window" $((bx + 32)) $((by + 32))
sleep 0.1
xdotool mouseup 1
expect "$board" 5 "a press on a cell released on another is no click"
click_cell 15
board=$(slid "$board" 15 16)
expect "$board" 5 "a click on cell 15 slides its tile right"

old=$board
xdotool key alt+m
for _ in $(seq 40); do
    read_board && [ "$layout" != "$old" ] && break
    sleep 0.1
done
sleep 0.3
read_board
[ "$layout" != "$old" ] || fail "Alt+M left the board as it was"
[ "$(bell_count)" -eq 5 ] || fail "Alt+M rang the bell"
check_mixed "Alt+M" 15
board=$layout
echo "ok: Alt+M mixes: $board"
# Alt+M also gave Mix the focus, so Enter now presses it.
xdotool key Return
for _ in $(seq 40); do
    read_board && [ "$layout" != "$board" ] && break
    sleep 0.1
done
sleep 0.3 # the first change seen may be a board half repainted
read_board
[ "$layout" != "$board" ] || fail "Enter after Alt+M did not press Mix"
check_mixed "Enter on Mix" 15
board=$layout
mixed=$layout
echo "ok: Alt+M gives Mix the focus; Enter presses it: $board"

# Blank to cell 11, so that cell 6's movable tile stands above the dialog, not under it.
xdotool key Down
board=$(slid "$board" 10 15)
expect "$board" 5 "Down slides the tile above the blank"
xdotool key Left
board=$(slid "$board" 11 10)
expect "$board" 5 "Left slides the tile right of the blank"
bells_before=$(bell_count)

open_dialog "Author"
acc labels labels
echo "ok: Label4 starts where Label1 ends, each as wide as its text"
geometry "$window"
cell6_y=$((gy + by + 6))
geometry "$dialog"
[ "$cell6_y" -lt "$gy" ] || fail "cell 6 is under the dialog; cannot test modality"
# A click on a movable cell of the puzzle window while the dialog is open.
xdotool mousemove --window "$window" $((bx + 96)) $((by + 6)) click 1
sleep 0.5
xdotool mousemove --window "$dialog" 120 60 click 1
expect_dialog_closed "OK"
expect "$board" "$(bell_count)" "the click on cell 6 under the open dialog changed nothing"

open_dialog "Author again"
# Keys go to the dialog: Down would slide cell 6's tile into the blank.
xdotool key Down
xdotool key Return
expect_dialog_closed "Enter"
open_dialog "Author a third time"
xdotool key Escape
expect_dialog_closed "Esc"
expect "$board" "$(bell_count)" "the dialog leaves the board alone"

click_cell 6
board=$(slid "$board" 6 11)
expect "$board" "$(bell_count)" "after the dialog cell 6 takes clicks again"
case "$("$probe" cursor)" in
*same) fail "the dialog's cursor outlives the dialog" ;;
esac

# A solved board closes its top two rows. Every mix can be solved: play a shortest solution
# of this one by clicks.
read_board || fail "no board before solving"
solution=$("$probe" solve $layout)
[ "$solution" != none ] || fail "the mix $layout cannot be solved"
bells_now=$(bell_count)
clicks=
for c in $solution; do
    clicks="$clicks mousemove --window $window $((bx + (c % 5) * 64 + 32))"
    clicks="$clicks $((by + (c / 5 - 1) * 64 + 32)) click 1 sleep 0.05"
done
xdotool $clicks
expect "1 4 5 8 9 12 13 16 17" "$bells_now" \
    "$(echo $solution | wc -w) clicks solve the board; cell 17 shows the completion mark"
# Three moves since the mix before the solution: Down, Left and the click on cell 6.
want="Tovrin - Solved in $((3 + $(echo $solution | wc -w))) moves; the fewest was $(fewest "$mixed")"
[ "$(caption)" = "$want" ] || fail "caption '$(caption)', expected '$want'"
echo "ok: the caption counts the moves since the mix: $want"
click_cell 12
expect "1 4 5 8 9 12 13 16 17" "$bells_now" "cell 12 of a solved board takes no click, no bell"
click_cell 5
expect "1 4 5 8 9 12 13 16 17" "$bells_now" "cell 5 of a solved board takes no click, no bell"
xdotool key Down
expect "1 4 5 8 9 12 13 16 17" "$bells_now" "Down onto the disabled cell 12 does nothing"
click_cell 16
expect "1 4 5 8 9 12 13 16 17" $((bells_now + 1)) "the bottom row of a solved board beeps"
xdotool key Return
for _ in $(seq 40); do
    read_board && [ "$layout" != "1 4 5 8 9 12 13 16 17" ] && break
    sleep 0.1
done
check_mixed "Mix after solving" 17
[ "$(caption)" = Tovrin ] || fail "caption '$(caption)' after Mix, not Tovrin"
board=$layout
click_cell 12
board=$(slid "$board" 12 17)
expect "$board" $((bells_now + 1)) "Mix opens the top rows again: cell 12 moves"

xdotool key Escape
expect_end "Esc"

# --- Run 2: Tab and Enter --------------------------------------------------------------

start_game tab
# Left after Enter beeps, the blank being at the right edge: both keys reached the game.
bells_now=$(bell_count)
xdotool key Return Left
expect "$layout" $((bells_now + 1)) "Enter at start does nothing; Left after it beeps"
old=$layout
xdotool key Tab Return
for _ in $(seq 40); do
    read_board && [ "$layout" != "$old" ] && break
    sleep 0.1
done
[ "$layout" != "$old" ] || fail "Tab then Enter did not press Mix"
check_mixed "Tab, Enter" 17
echo "ok: Tab moves the focus to Mix, Enter presses it"
xdotool key Tab Return
expect_end "Tab to Exit and Enter"

# --- Runs 3 to 5: the other ways out -----------------------------------------------------

start_game exit
# Exit: 2760, 3480 twips, 1215 x 495, in the client area below the menu bar.
xdotool mousemove --window "$window" $((184 + 40)) $((by - 16 + 232 + 16)) click 1
expect_end "a click on Exit"

start_game alt-x
xdotool key alt+x
expect_end "Alt+X"

start_game close
"$probe" close "$window"
expect_end "the close box"

# --- Run 6: a screen reader's game, through MSAA from another process ----------------------

# Every cell a push button with the action Press, at its window's place, named by the picture
# the board shows there; unavailable exactly in CLOSED.
check_cells() { # what closed
    acc cells cells
    grep -q "^layout $layout\$" "$acc_file" || fail "$1: the names are not those of $layout"
    for c in 5 6 7 10 11 12 15 16 17; do
        state=0
        case " $2 " in *" $c "*) state=1 ;; esac
        line=$(grep "^cell $c: " "$acc_file")
        case $line in
        *": role 43 (push button), state $state ("*'action "Press"'*"window same") ;;
        *) fail "$1: cell $c: $line" ;;
        esac
    done
    echo "ok: $1: nine push buttons with Press named by the board, unavailable: ${2:-none}"
}

# Every cell tells a listener that its state changed while KEYS act.
expect_state_events() { # what keys...
    what=$1
    shift
    "$loader" "$accprobe" watch >"$work/acc-watch.txt" 2>&1 </dev/null &
    for _ in $(seq 100); do
        grep -q '^ready$' "$work/acc-watch.txt" && break
        sleep 0.1
    done
    "$@"
    wait $! || { cat "$work/acc-watch.txt"; fail "$what: a cell's state changed in silence"; }
    echo "ok: $what: state change events from all nine cells"
}

# The labels' face as DejaVu Sans, wider than the one the table was made for, so that
# "Written by : " runs past the name's place in the table.
"$loader" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS Sans Serif' /t REG_SZ \
    /d 'DejaVu Sans' /f >"$work/reg-font.log" 2>&1 </dev/null || fail "cannot replace a face"
start_game screen-reader
acc start start
grep -qx 'name "Tovrin, a sliding-tile puzzle"' "$acc_file" &&
    grep -q '^description "Put tiles 1 to 8 in reading order.*Esc ends the game\."$' "$acc_file" ||
    fail "the focus at start does not say what the game is and how to play"
echo "ok: the focus at start says what the game is and how to play"
check_cells "start" ""
board=$layout
bells_now=$(bell_count)

expect_state_events "the author dialog opens" open_dialog "Author for a screen reader"
check_cells "under the dialog" "5 6 7 10 11 12 15 16 17"
acc labels labels wider
echo "ok: in a wider face, Label4 starts where Label1 ends, each as wide as its text"
# Cell 12 would take the tile above the blank down.
acc under press 12
grep -qx 'press 12: E_FAIL, changes none' "$acc_file" || fail "Press on cell 12 under the dialog"
check_cells "after Press under the dialog" "5 6 7 10 11 12 15 16 17"
expect_state_events "the author dialog closes" xdotool key Escape
expect_dialog_closed "Esc"
expect "$board" "$bells_now" "Press under the dialog changed nothing"
check_cells "after the dialog" ""

# Solved by Press alone: every mix can be solved.
solution=$("$probe" solve $layout)
[ "$solution" != none ] || fail "the mix $layout cannot be solved"
acc solve press $solution
[ "$(grep -c '^press [0-9]*: S_OK, changes .*:name.*:name' "$acc_file")" -eq \
    "$(echo $solution | wc -w)" ] || fail "a Press of the solution did not move a tile"
expect "1 4 5 8 9 12 13 16 17" "$bells_now" \
    "$(echo $solution | wc -w) Presses solve the board; cell 17 shows the completion mark"
check_cells "after the solve" "5 6 7 10 11 12"
# A closed cell takes no Press; an open one takes it as it takes a click, and beeps.
acc closed press 12 16
grep -qx 'press 12: E_FAIL, changes none' "$acc_file" &&
    grep -qx 'press 16: S_OK, changes none' "$acc_file" || fail "Press on a solved board"
expect "1 4 5 8 9 12 13 16 17" $((bells_now + 1)) "Press on closed cell 12 does nothing; on 16 beeps"
xdotool key Escape
expect_end "Esc after a screen reader's game"

# --- Run 7: the Game menu: Undo, Redo, Hint and Solve ------------------------------------

start_game game-menu
bar=$((by - 16)) # the menu bar's height, above the client area
# Opens the Game menu with a click on its title, right of Author; sets popup.
game_menu() {
    xdotool mousemove --window "$window" 75 $((bar / 2)) click 1
    popup=
    for _ in $(seq 30); do
        popup=$(xdotool search --onlyvisible --classname tovrin.exe | grep -vx "$window" | head -n 1)
        [ -n "$popup" ] && break
        sleep 0.1
    done
    [ -n "$popup" ] || fail "no Game menu below its title"
    sleep 0.3
}
# Undo, Redo, Hint and Solve, each "enabled" or "greyed" as the open menu draws it.
expect_items() { # want what
    game_menu
    "$probe" shot "$popup" "$work/menu.ppm"
    items=$("$probe" menu "$work/menu.ppm" 4)
    xdotool mousemove --window "$window" 75 $((bar / 2)) click 1 # the title again closes it
    sleep 0.3
    [ "$items" = "$1" ] || fail "$2: the Game menu shows '$items', expected '$1'"
    echo "ok: $2: Undo, Redo, Hint, Solve $items"
}
pick() { # item: 0 Undo, 1 Redo, 2 Hint, 3 Solve, clicked in the open menu
    game_menu
    geometry "$popup"
    xdotool mousemove --window "$popup" 30 $((1 + (gh - 2) / 4 * $1 + (gh - 2) / 8)) click 1
}
# Waits up to `seconds` for the board to leave the layout `from`, then reads it again once
# every cell has been repainted.
changed() { # from seconds
    for _ in $(seq $(($2 * 10))); do
        if read_board && [ "$layout" != "$1" ]; then
            sleep 0.3
            read_board
            return 0
        fi
        sleep 0.1
    done
    return 1
}

bells_now=$(bell_count)
start=$layout
expect_items "greyed greyed enabled enabled" "at start nothing to undo or redo"
# The blank is in cell 17; cell 12's tile slides up and down after every mix.
xdotool key Down
moved=$(slid "$start" 12 17)
expect "$moved" "$bells_now" "Down slides cell 12's tile"
expect_items "enabled greyed enabled enabled" "after a move"
xdotool key ctrl+z
expect "$start" "$bells_now" "Ctrl+Z undoes the move"
expect_items "greyed enabled enabled enabled" "after Undo"
# Each shortcut of Redo, and the menu's access keys for both.
for redo in ctrl+y ctrl+shift+z "alt+g r"; do
    xdotool key $redo
    expect "$moved" "$bells_now" "$redo redoes the move"
    undo=ctrl+z
    [ "$redo" = "alt+g r" ] && undo="alt+g u"
    xdotool key $undo
    expect "$start" "$bells_now" "$undo undoes it"
done
xdotool key ctrl+y
expect "$moved" "$bells_now" "the move again"

# Hint: heard as the hinted cell's new description, seen as a blink of that cell.
"$loader" "$accprobe" hear >"$work/acc-hear.txt" 2>&1 </dev/null &
hear=$!
for _ in $(seq 100); do
    grep -q '^ready$' "$work/acc-hear.txt" && break
    sleep 0.1
done
xdotool key ctrl+h
frames=,
for _ in $(seq 10); do
    read_board && frames="$frames$layout,"
done
wait $hear || { cat "$work/acc-hear.txt"; fail "Ctrl+H: no description change heard"; }
sed 's/^/    /' "$work/acc-hear.txt"
line=$(grep '^cell ' "$work/acc-hear.txt")
hinted=$(echo "$line" | sed 's/^cell \([0-9]*\):.*/\1/')
p=$(pic "$moved" "$hinted")
distance=$(fewest "$moved")
case $((12 - hinted)) in 1) way=right ;; -1) way=left ;; 5) way=down ;; *) way=up ;; esac
want="Slide tile $(((p + 1) / 2)) $way: $distance moves to go"
[ "$line" = "cell $hinted: description \"$want\"" ] || fail "Ctrl+H: heard '$line', want '$want'"
blinked=$(echo "$moved" | awk -v c="$hinted" '{ $((int(c / 5) - 1) * 3 + c % 5 + 1) = 0; print }')
case $frames in
*",$blinked,"*",$moved,"*) ;;
*) fail "Ctrl+H: no blink of cell $hinted between blank and its picture: $frames" ;;
esac
expect "$moved" "$bells_now" "the hint's blink ends on the cell's own picture"
acc hint cells
grep -q "^cell $hinted: .*description \"$want\"" "$acc_file" ||
    fail "the hinted cell does not describe the hint"
[ "$(grep -c 'description "Row' "$acc_file")" -eq 8 ] || fail "more than one cell hinted"
echo "ok: Ctrl+H blinks cell $hinted, and its description says '$want'"
click_cell "$hinted"
hinted_move=$(slid "$moved" "$hinted" 12)
expect "$hinted_move" "$bells_now" "the hinted move"
[ "$(fewest "$hinted_move")" -eq $((distance - 1)) ] || fail "the hint is not a shortest way"
acc after-hint cells
[ "$(grep -c 'description "Row' "$acc_file")" -eq 9 ] || fail "the hint outlives the move"
echo "ok: the hinted move starts a shortest way home; the description goes with the move"

# Off the shortest ways, so that the count has more moves than the fewest: clicks on the tile
# that slides into the blank, the other one where two can, until one move leaves the way.
off=0
for _ in $(seq 12); do
    here=$layout
    d=$(fewest "$here")
    blank=$(echo "$here" | awk '{ for (i = 1; i <= 9; i++) if ($i == 0) print 5 * int((i + 2) / 3) + (i - 1) % 3 }')
    # The neighbours whose arrows point at the blank: left-right (odd picture) or up-down.
    movers=$(echo "$here" | awk -v b="$blank" '{ split("5 6 7 10 11 12 15 16 17", cell)
        for (i = 1; i <= 9; i++) { d = cell[i] - b
            if ((d * d == 1 && $i % 2 == 1) || (d * d == 25 && $i > 0 && $i % 2 == 0)) print cell[i] } }')
    for c in $movers; do
        [ "$(fewest "$(slid "$here" "$c" "$blank")")" -ne $((d - 1)) ] && break
    done
    click_cell "$c"
    expect "$(slid "$here" "$c" "$blank")" "$bells_now" "a click on cell $c"
    off=$((off + 1))
    [ "$(fewest "$layout")" -ne $((d - 1)) ] && break
done
[ "$(fewest "$layout")" -ne $((d - 1)) ] || fail "no move off the shortest ways in 12"
moves=$((2 + off + $(fewest "$layout")))

# Solve, by a click in the menu, one move at a time up to the completion mark.
from=$layout
pick 3
changed "$from" 5 || fail "Solve made no move"
[ "$layout" != "1 4 5 8 9 12 13 16 17" ] || fail "Solve made every move at once"
changed "$layout" 1 # a second move
for _ in $(seq $((moves + 10))); do
    [ "$layout" = "1 4 5 8 9 12 13 16 17" ] && break
    sleep 0.5
    read_board
done
expect "1 4 5 8 9 12 13 16 17" "$bells_now" "Solve plays to the completion mark"
want="Solved in $moves moves; the fewest was $(fewest "$start")"
[ "$(caption)" = "Tovrin - $want" ] || fail "caption '$(caption)', expected 'Tovrin - $want'"
acc solved cells
grep -q "^cell 17: .*name \"Empty cell, puzzle solved. $want\"" "$acc_file" ||
    fail "the completion cell's name does not carry the count"
echo "ok: Solve ends on the completion mark; the caption and cell 17 say '$want'"
expect_items "enabled greyed greyed greyed" "on the solved board only Undo"
xdotool key ctrl+z
changed "1 4 5 8 9 12 13 16 17" 5 || fail "Ctrl+Z on the solved board"
[ "$(caption)" = Tovrin ] || fail "caption '$(caption)' after Undo opened the board"
xdotool key ctrl+y
expect "1 4 5 8 9 12 13 16 17" "$bells_now" "Ctrl+Y closes the board again"
[ "$(caption)" = "Tovrin - $want" ] || fail "caption '$(caption)' after Redo"
echo "ok: Undo opens the solved board, caption Tovrin; Redo closes it, the count again"

# A key stops Solve, and so does the author dialog, which it does not outlive.
xdotool key alt+m
changed "1 4 5 8 9 12 13 16 17" 5 || fail "Alt+M after the solve"
board=$layout
pick 3
changed "$board" 5 || fail "Solve made no move"
xdotool key shift
sleep 0.3
read_board
board=$layout
sleep 1.5
expect "$board" "$bells_now" "Shift stops Solve"
pick 3
changed "$board" 5 || fail "Solve made no move after Shift"
open_dialog "Author during Solve"
# The dialog covers the board: read it through its names.
acc dialog-open cells
sleep 1.5
xdotool key ctrl+z ctrl+y ctrl+h
acc dialog-later cells
board=$(sed -n 's/^layout //p' "$work/acc-dialog-later.txt")
[ "$(sed -n 's/^layout //p' "$work/acc-dialog-open.txt")" = "$board" ] ||
    fail "Solve or a key of the Game menu played on under the dialog"
echo "ok: the dialog stops Solve; Ctrl+Z, Ctrl+Y and Ctrl+H do nothing under it"
xdotool key Escape
expect_dialog_closed "Esc"
expect "$board" "$bells_now" "Solve does not go on after the dialog"
xdotool key Escape
expect_end "Esc after the Game menu"

# --- Runs 8 to 10: other screen resolutions ---------------------------------------------

# dpi, block, cell, client width and height, board left and top: the twip table at that dpi
# (MulDiv rounds halves away from zero), and the largest whole blocks that fit a cell.
for setting in "120 2 80 405 348 84 20" "144 3 96 486 417 101 24" "192 4 128 648 556 134 32"; do
    set -- $setting
    "$loader" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
        >"$work/reg-$1.log" 2>&1 </dev/null || fail "cannot set $1 dpi"
    block=$2
    pitch=$3
    start_game "dpi-$1"
    geometry "$window"
    [ "$gw" -eq "$4" ] || fail "$1 dpi: client width $gw, not $4"
    [ "$bx" -eq "$6" ] || fail "$1 dpi: board at x $bx, not $6"
    [ $((gh - (by - $7))) -eq "$5" ] || fail "$1 dpi: client height $((gh - (by - $7))), not $5"
    one_line_bar "$1 dpi" $((by - $7)) "$1"
    check_mixed "$1 dpi" 17
    # Where whole blocks leave a margin in a cell, it is the picture's white.
    for c in 5 6 7 10 11 12 15 16 17; do
        corner=$("$probe" pixel "$work/shot.ppm" $((bx + (c % 5) * pitch)) \
            $((by + (c / 5 - 1) * pitch)))
        [ "$corner" = "255 255 255" ] || fail "$1 dpi: cell $c's corner is $corner, not white"
    done
    echo "ok: $1 dpi: client ${gw}x$5, cells of $pitch pixels in ${block}x$block blocks: $layout"
    xdotool key Escape
    expect_end "Esc at $1 dpi"
done

echo "PASS: Tovrin.exe under Wine ($(bell_count) bells in all)"
