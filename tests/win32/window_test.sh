#!/bin/sh
# Tovrin.exe in real windows under Wine, on a virtual X display with a window manager: the
# window's title and size, the cells read back pixel by pixel against the picture table, moves
# by clicks and arrow keys with one X bell per refused move, Mix, Tab and Enter, the author
# dialog (no title bar, teal, modal, closed by OK, Enter and Esc), the Game menu (Undo, Redo,
# Hint, Solve by its shortcuts, access keys and clicks, greyed items, the solved count in the
# caption), status 0 on every way out, a screen reader's game through the accessibility layer
# (MSAA) from another process, and every command by every route under the author dialog, where
# none may act, and after it, where each must; then the game in each of its languages, its
# texts read back against the catalogue, the Statistics dialog's and Reset's question's among
# them; and the Statistics dialog at other resolutions.
#   window_test.sh WINE_LOADER WINE_PREFIX TOVRIN_EXE WORK_FOLDER SOURCE_FOLDER ACCPROBE_EXE
#                  CATALOGUES_CPP
# This script starts and stops the game and sends the input, with wine_session.sh's set-up and
# helpers; the probes beside it read the game and check it: winprobe on the X display, accprobe
# under Wine as a screen reader.
set -eu

# The runs below change the prefix's dpi and the labels' face, and the game keeps its settings;
# the build's other tests and the next run share the prefix, so each run starts from and leaves
# Wine's defaults and no settings.
# Windows' proportional Japanese UI faces, one a line, which the game picks for Japanese: in the
# runs in every language, the proportional Japanese font installed. A Japanese system's own UI
# face, which its menus and message boxes use, is the fixed-pitch one, in the Japanese run only:
# mapped everywhere, it would be every language's fallback for the system's missing faces. A
# game that does not pick its own face for Japanese so draws in another.
japanese_faces='Meiryo UI
Yu Gothic UI'
japanese_system_face='MS UI Gothic'
reset_settings() {
    "$loader" reg delete 'HKCU\Software\Tovrin' /f
    "$loader" reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f
    "$loader" reg delete 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS Sans Serif' /f
    printf '%s\n%s\n' "$japanese_faces" "$japanese_system_face" | while read -r face; do
        "$loader" reg delete 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /f
    done
} >/dev/null 2>&1 </dev/null
. "$(dirname "$0")/wine_session.sh"

solved="1 4 5 8 9 12 13 16 17"

open_dialog() { # what
    click author
    "$probe" dialog "$1"
}

expect_dialog_closed() { # what
    "$probe" nodialog "$1"
    kill -0 "$game" 2>/dev/null || fail "$1 ended the game"
    sleep 0.3
    echo "ok: $1 closes the author dialog"
}

# A check whose failure leaves the runs after it going, so that one run reports what each
# language lacks; the test fails at its end.
later=$work/later.txt
: >"$later"
acc_later() { # name accprobe-argument...
    acc_file=$work/acc-$1.txt
    echo "$1" >"$later.now"
    shift
    if "$loader" "$accprobe" "$@" >"$acc_file" 2>"$acc_file.wine" </dev/null; then
        cat "$acc_file"
    else
        cat "$acc_file" "$acc_file.wine"
        cat "$later.now" >>"$later"
    fi
}

# --- Run 1: the window, play, Mix, the author dialog, Esc ----------------------------------

start_game window
acc menuline menuline
"$probe" window "$window" "$dpi" "$work/acc-menuline.txt"
"$probe" frame "$window"
"$probe" fresh "$layout" 17 "start-up"

board=$layout
xdotool key Return
expect "$board" 0 "Enter at start does nothing"

# The blank is in cell 17: only cell 12 moves.
click cell 11
expect "$board" 1 "a click on a cell diagonal to the blank beeps"
click cell 16
expect "$board" 2 "a click on an up-down tile beside the blank beeps"
click cell 12
board=$(slid "$board" 12)
expect "$board" 2 "a click on cell 12 slides its tile down, arrows turned"
click cell 17
expect "$board" 3 "the tile just moved cannot move straight back"

xdotool key Left
expect "$board" 4 "Left with the blank at the right edge beeps"
xdotool key Right
board=$(slid "$board" 11)
expect "$board" 4 "Right slides the tile left of the blank"
xdotool key Up
board=$(slid "$board" 16)
expect "$board" 4 "Up slides the tile below the blank"
xdotool key Down
expect "$board" 5 "Down beeps when the tile above has left-right arrows"

# The blank is in cell 16; cell 15's tile can move. A press there released elsewhere is no
# click; a real click then moves it.
move_to cell 15
xdotool mousedown 1
sleep 0.1
move_to cell 5
sleep 0.1
xdotool mouseup 1
expect "$board" 5 "a press on a cell released on another is no click"
click cell 15
board=$(slid "$board" 15)
expect "$board" 5 "a click on cell 15 slides its tile right"

xdotool key alt+m
board=$(changed "$board" 4 "Alt+M")
expect "$board" 5 "Alt+M mixes without a bell"
"$probe" fresh "$board" 15 "Alt+M"
# Alt+M also gave Mix the focus, so Enter now presses it.
xdotool key Return
board=$(changed "$board" 4 "Enter after Alt+M")
expect "$board" 5 "Enter after Alt+M presses Mix, without a bell"
"$probe" fresh "$board" 15 "Enter on Mix"
mixed=$board

# Blank to cell 11, so that cell 6's movable tile stands above the dialog, not under it.
xdotool key Down
board=$(slid "$board" 10)
expect "$board" 5 "Down slides the tile above the blank"
xdotool key Left
board=$(slid "$board" 11)
expect "$board" 5 "Left slides the tile right of the blank"

open_dialog "Author"
acc labels labels
# A click on a movable cell of the puzzle window while the dialog is open.
click uncovered 6
sleep 0.5
click ok
expect_dialog_closed "OK"
expect "$board" "$(rung)" "the click on cell 6 under the open dialog changed nothing"

open_dialog "Author again"
# Keys go to the dialog: Down would slide cell 6's tile into the blank.
xdotool key Down
xdotool key Return
expect_dialog_closed "Enter"
open_dialog "Author a third time"
xdotool key Escape
expect_dialog_closed "Esc"
expect "$board" "$(rung)" "the dialog leaves the board alone"

bells_now=$(rung)
click cell 6
board=$(slid "$board" 6)
expect "$board" "$bells_now" "after the dialog cell 6 takes clicks again"
"$probe" cursor other "after the dialog"

# A solved board closes its top two rows. Every mix can be solved: play a shortest solution
# of this one by clicks.
solution=$("$probe" solve "$board")
for c in $solution; do
    click cell "$c"
done
expect "$solved" "$bells_now" "clicks on a shortest way solve the board; cell 17 shows the mark"
# The count: Down, Left and the click on cell 6 since the mix, then the solution; with no
# records yet, the best so far.
"$probe" caption "$window" "$("$probe" solvedcaption --best "$mixed" 10 11 6 $solution)"
click cell 12
expect "$solved" "$bells_now" "cell 12 of a solved board takes no click, no bell"
click cell 5
expect "$solved" "$bells_now" "cell 5 of a solved board takes no click, no bell"
xdotool key Down
expect "$solved" "$bells_now" "Down onto the disabled cell 12 does nothing"
click cell 16
expect "$solved" $((bells_now + 1)) "the bottom row of a solved board beeps"
xdotool key Return
board=$(changed "$solved" 4 "Mix after solving")
"$probe" fresh "$board" 17 "Mix after solving"
"$probe" caption "$window" Tovrin
click cell 12
board=$(slid "$board" 12)
expect "$board" $((bells_now + 1)) "Mix opens the top rows again: cell 12 moves"

xdotool key Escape
expect_end "Esc"

# --- Run 2: Tab and Enter --------------------------------------------------------------

start_game tab
# Left after Enter beeps, the blank being at the right edge: both keys reached the game.
bells_now=$(rung)
xdotool key Return Left
expect "$layout" $((bells_now + 1)) "Enter at start does nothing; Left after it beeps"
xdotool key Tab Return
board=$(changed "$layout" 4 "Tab then Enter")
"$probe" fresh "$board" 17 "Tab, then Enter on Mix"
xdotool key Tab Return
expect_end "Tab to Exit and Enter"

# --- Runs 3 to 5: the other ways out -----------------------------------------------------

start_game exit
click exit
expect_end "a click on Exit"

start_game alt-x
xdotool key alt+x
expect_end "Alt+X"

start_game close
"$probe" close "$window"
expect_end "the close box"

# --- Run 6: a screen reader's game, through MSAA from another process ----------------------

# Every cell tells a listener that its state changed while the command given acts.
expect_state_events() { # what command...
    what=$1
    shift
    "$loader" "$accprobe" watch >"$work/acc-watch.txt" 2>&1 </dev/null &
    watcher=$!
    "$probe" ready "$work/acc-watch.txt"
    "$@"
    wait $watcher || { cat "$work/acc-watch.txt"; fail "$what: a cell's state changed in silence"; }
    echo "ok: $what: state change events from all nine cells"
}

# The labels' face as DejaVu Sans, wider than the one the table was made for, so that
# "Written by : " runs past the name's place in the table.
"$loader" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS Sans Serif' /t REG_SZ \
    /d 'DejaVu Sans' /f >"$work/reg-font.log" 2>&1 </dev/null || fail "cannot replace a face"
start_game screen-reader
acc start start
board=$layout
acc start-cells board "start" "$board" none
bells_now=$(rung)

all="5 6 7 10 11 12 15 16 17"
expect_state_events "the author dialog opens" open_dialog "Author for a screen reader"
acc under-dialog board "under the dialog" "$board" "$all"
acc labels-wider labels wider
# Cell 12 would take the tile above the blank down.
acc under press refused 12
acc after-press board "after Press under the dialog" "$board" "$all"
expect_state_events "the author dialog closes" xdotool key Escape
expect_dialog_closed "Esc"
expect "$board" "$bells_now" "Press under the dialog changed nothing"
acc after-dialog board "after the dialog" "$board" none

# Solved by Press alone: every mix can be solved.
acc solve press moves $("$probe" solve "$board")
expect "$solved" "$bells_now" "Presses on a shortest way solve the board; cell 17 shows the mark"
acc solved board "after the solve" "$solved" "5 6 7 10 11 12"
# A closed cell takes no Press; an open one takes it as it takes a click, and beeps.
acc closed press refused 12
acc open press stays 16
expect "$solved" $((bells_now + 1)) "Press on closed cell 12 does nothing; on 16 beeps"
xdotool key Escape
expect_end "Esc after a screen reader's game"

# --- Run 7: the Game menu: Undo, Redo, Hint and Solve ------------------------------------

start_game game-menu
# Undo, Redo, Hint and Solve as the Game menu draws them, opened by a click on its title and
# closed by another.
expect_items() { # want what
    click game
    "$probe" menu "$window" "$1" "$2"
    click game
    sleep 0.3
}
pick() { # item: 0 Undo, 1 Redo, 2 Hint, 3 Solve, clicked in the open menu
    click game
    sleep 0.3
    click item "$1"
}
redo_undo() { # redo-keys undo-keys
    xdotool key $1
    expect "$moved" "$bells_now" "$1 redoes the move"
    xdotool key $2
    expect "$start" "$bells_now" "$2 undoes it"
}

bells_now=$(rung)
start=$layout
expect_items "greyed greyed enabled enabled" "at start nothing to undo or redo"
# The blank is in cell 17; cell 12's tile slides up and down after every mix.
xdotool key Down
moved=$(slid "$start" 12)
expect "$moved" "$bells_now" "Down slides cell 12's tile"
expect_items "enabled greyed enabled enabled" "after a move"
xdotool key ctrl+z
expect "$start" "$bells_now" "Ctrl+Z undoes the move"
expect_items "greyed enabled enabled enabled" "after Undo"
# Each shortcut of Redo, and the menu's access keys for both.
redo_undo ctrl+y ctrl+z
redo_undo ctrl+shift+z ctrl+z
redo_undo "alt+g r" "alt+g u"
xdotool key ctrl+y
expect "$moved" "$bells_now" "the move again"

# Hint: heard as the hinted cell's new description, seen as a blink of that cell.
"$loader" "$accprobe" hear >"$work/acc-hear.txt" 2>&1 </dev/null &
hearer=$!
"$probe" ready "$work/acc-hear.txt"
xdotool key ctrl+h
"$probe" frames "$window" "$dpi" 2 >"$work/frames.txt"
wait $hearer || { cat "$work/acc-hear.txt"; fail "Ctrl+H: no description change heard"; }
cat "$work/acc-hear.txt"
hinted=$("$probe" hint "$moved" "$work/acc-hear.txt" "$work/frames.txt")
expect "$moved" "$bells_now" "the hint's blink ends on the cell's own picture"
acc hint described "$hinted" "$("$probe" hinttext "$moved" "$hinted")"
echo "ok: Ctrl+H blinks cell $hinted, whose move starts a shortest way, and describes it"
click cell "$hinted"
hinted_move=$(slid "$moved" "$hinted")
expect "$hinted_move" "$bells_now" "the hinted move"
acc after-hint described none

# Off the shortest ways, so that the count has more moves than the fewest: clicks on the tile
# that slides into the blank, the other one where two can, until one move leaves the way.
stray=$("$probe" stray "$hinted_move")
board=$hinted_move
for c in $stray; do
    click cell "$c"
    board=$(slid "$board" "$c")
    expect "$board" "$bells_now" "a click on cell $c"
done
# Helped by Hint and Solve: no best, whatever the records hold.
want=$("$probe" solvedcaption "$start" 12 "$hinted" $stray)
want_count=$("$probe" solvedtext "$start" 12 "$hinted" $stray)
made=$((2 + $(echo $stray | wc -w) + $("$probe" fewest "$board")))

# Solve, by a click in the menu, one move at a time up to the completion mark.
pick 3
"$probe" solving "$window" "$dpi" "$board" "Solve" >/dev/null
expect "$solved" "$bells_now" "Solve plays to the completion mark" 60
"$probe" caption "$window" "$want"
acc solved solved "$want_count"
expect_items "enabled greyed greyed greyed" "on the solved board only Undo"
xdotool key ctrl+z
changed "$solved" 5 "Ctrl+Z on the solved board" >/dev/null
acc undone moves $((made - 1))
xdotool key ctrl+y
expect "$solved" "$bells_now" "Ctrl+Y closes the board again"
"$probe" caption "$window" "$want"
echo "ok: Undo opens the solved board, the moves in the caption; Redo closes it, the count again"

# A key stops Solve, and so does the author dialog, which it does not outlive.
xdotool key alt+m
board=$(changed "$solved" 5 "Alt+M after the solve")
"$probe" fresh "$board" 17 "Alt+M after the solve"
pick 3
changed "$board" 5 "Solve after Alt+M" >/dev/null
xdotool key shift
board=$("$probe" steady "$window" "$dpi" 1.5 "Shift stops Solve")
expect "$board" "$bells_now" "Shift stops Solve"
pick 3
changed "$board" 5 "Solve after Shift" >/dev/null
open_dialog "Author during Solve"
# The dialog covers the board: read it through its names.
acc dialog-open layout
board=$(cat "$work/acc-dialog-open.txt")
sleep 1.5
xdotool key ctrl+z ctrl+y ctrl+h
acc dialog-later board "the dialog stops Solve; Ctrl+Z, Ctrl+Y and Ctrl+H do nothing under it" \
    "$board" "$all"
xdotool key Escape
expect_dialog_closed "Esc"
expect "$board" "$bells_now" "Solve does not go on after the dialog"
xdotool key Escape
expect_end "Esc after the Game menu"

# --- Runs 8 and 9: every command by every route, under the author dialog and after it ------

# The routes from another program (accprobe): BM_CLICK to Mix and Exit, as a screen reader's
# proxy presses a button; WM_COMMAND with each command's id and with a cell's; and Press on a
# cell. Under the dialog none may act or beep, keys go to the dialog and a click on the window
# it disables rings the system's bell once; after it each route must act, so that a route that
# never reaches the game cannot pass for inert. One run ends by each route to Exit.
dialog_routes() { # run exit-route
    start_game "$1"
    bells_now=$(rung)
    # A move to undo and one to redo: cell 12's tile down, then cell 11's right, as after every
    # mix, the second undone.
    xdotool key Down
    made=$(slid "$layout" 12)
    redone=$(slid "$made" 11)
    xdotool key Right
    expect "$redone" "$bells_now" "$1: Down, then Right"
    xdotool key ctrl+z
    expect "$made" "$bells_now" "$1: Ctrl+Z leaves a move to undo and one to redo"

    open_dialog "$1: Author"
    xdotool key Down ctrl+z ctrl+y ctrl+h alt+m alt+x
    rang "$bells_now" "$1: keys under the dialog ring no bell"
    for spot in "uncovered 6" author mix exit; do
        click $spot
    done
    bells_now=$((bells_now + 4))
    rang "$bells_now" "$1: a click on the window under the dialog rings the system's bell, once"
    acc under inert click-mix click-exit author mix exit undo redo hint solve statistics \
        press-11 cell-11
    rang "$bells_now" "$1: no route under the dialog rings the bell"
    acc under-board board "$1: under the dialog" "$made" "$all"
    xdotool key Escape
    expect_dialog_closed "$1: Esc"
    expect "$made" "$bells_now" "$1: nothing under the dialog changed the board"

    xdotool key ctrl+y
    expect "$redone" "$bells_now" "$1: after the dialog Ctrl+Y redoes"
    xdotool key ctrl+z
    expect "$made" "$bells_now" "$1: and Ctrl+Z undoes"
    acc after acts redo undo hint press-11
    expect "$redone" "$bells_now" "$1: after the dialog Redo, Undo, Hint and Press act"
    # The blank stays in cell 11 through the mixes, and cell 16's tile slides up into it.
    acc after-more acts mix click-mix cell-16 author statistics solve "$2"
    expect_end "$1: $2 after the dialog"
    rang "$bells_now" "$1: no route after the dialog rings the bell"
}
dialog_routes routes-exit exit
dialog_routes routes-click-exit click-exit

# --- Runs 10 to 16: every language the game speaks ---------------------------------------

# The game's texts, read back, are the catalogue's; each fits its control in the face the
# language needs, with real glyphs; Alt with Mix's key mixes and the Game menu's keys undo; a
# solve by Press gives the count in the language's plural. Wine takes the user's language from
# the locale, made here for each language since a machine may have no locale but C.
"$loader" reg delete 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS Sans Serif' /f \
    >/dev/null 2>&1 </dev/null || true
while read -r face; do
    "$loader" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /t REG_SZ \
        /d IPAPGothic /f >>"$work/reg-japanese.log" 2>&1 </dev/null || fail "cannot map $face"
done <<EOF
$japanese_faces
EOF
locales=$work/locales
mkdir -p "$locales"
for language in $("$probe" languages); do
    locale=$(grep -E -m 1 "^${language}(_[A-Z]+)?\.UTF-8 UTF-8\$" /usr/share/i18n/SUPPORTED |
        cut -d ' ' -f 1) || true
    [ -n "$locale" ] || fail "$language: no UTF-8 locale in /usr/share/i18n/SUPPORTED"
    localedef -c -i "${locale%.UTF-8}" -f UTF-8 "$locales/$locale" \
        >"$work/localedef-$language.log" 2>&1 || true
    [ -d "$locales/$locale" ] || fail "$language: cannot make the locale $locale"
    export LOCPATH="$locales" LC_ALL="$locale" TOVRIN_TEST_LANGUAGE="$language"
    if [ "$language" = ja ]; then
        "$loader" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$japanese_system_face" \
            /t REG_SZ /d IPAGothic /f >>"$work/reg-japanese.log" 2>&1 </dev/null ||
            fail "cannot map $japanese_system_face"
    else
        "$loader" reg delete 'HKCU\Software\Wine\Fonts\Replacements' /v \
            "$japanese_system_face" /f >/dev/null 2>&1 </dev/null || true
    fi

    # A language whose keys are not Latin letters gets its own keyboard layout beside the US
    # one before the game starts, as its players have: Wine reads the layout when it starts.
    case $("$probe" key mix) in
    [a-z]) setxkbmap -layout us ;;
    *) setxkbmap -layout "us,$language" || fail "$language: no keyboard layout" ;;
    esac
    # No records: the game solved below is the best yet.
    "$loader" reg delete 'HKCU\Software\Tovrin' /v Records /f >/dev/null 2>&1 </dev/null || true
    start_game "language-$language"
    acc "texts-$language" texts
    acc "menuline-$language" menuline
    "$probe" window "$window" "$dpi" "$work/acc-menuline-$language.txt"
    bells_now=$(rung)
    key=$("$probe" key mix)
    xdotool key "alt+$key"
    board=$(changed "$layout" 4 "$language: Alt+$key")
    expect "$board" "$bells_now" "$language: Alt+$key mixes without a bell"
    "$probe" fresh "$board" 17 "$language: Alt+$key"

    solution=$("$probe" solve "$board")
    acc "solve-$language" press moves $solution
    "$probe" caption "$window" "$("$probe" solvedcaption --best "$board" $solution)"
    acc "solved-$language" solved "$("$probe" solvedtext --best "$board" $solution)"
    # The Game menu by its access key, then Undo by its own, opens the board again.
    xdotool key "alt+$("$probe" key game)"
    sleep 0.3
    xdotool key "$("$probe" key undo)"
    changed "$solved" 4 "$language: Undo through the Game menu's access keys" >/dev/null
    acc "undone-$language" moves $(($(echo $solution | wc -w) - 1))

    # Statistics by the access keys: the game just solved in the fewest moves and no time. Reset
    # by Tab and Enter: Wine's dialogs match only Latin access keys.
    xdotool key "alt+$("$probe" key game)"
    sleep 0.3
    xdotool key "$("$probe" key statistics)"
    acc_later "stats-$language" stats "1|1|0|0:00" "0|0||" "0|0||" "0|0||" "0|0||" \
        "0|0|||0|0"
    acc "stats-focus-$language" focus ok
    xdotool key Tab Return
    acc_later "question-$language" question
    xdotool key Escape
    acc "question-gone-$language" focus reset
    xdotool key Escape
    acc "stats-gone-$language" nostats

    open_dialog "$language: Author"
    acc "labels-$language" labels
    xdotool key Escape
    expect_dialog_closed "$language: Esc"
    xdotool key Escape
    expect_end "$language: Esc"
    unset LOCPATH LC_ALL TOVRIN_TEST_LANGUAGE
done

# --- Runs 17 to 19: other screen resolutions --------------------------------------------

"$loader" reg delete 'HKCU\Software\Tovrin' /v Records /f >/dev/null 2>&1 </dev/null || true
for dpi in 120 144 192; do
    "$loader" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
        >"$work/reg-$dpi.log" 2>&1 </dev/null || fail "cannot set $dpi dpi"
    start_game "dpi-$dpi"
    "$probe" window "$window" "$dpi" "$work/acc-menuline.txt"
    "$probe" fresh "$layout" 17 "$dpi dpi"
    xdotool key "alt+$("$probe" key game)"
    sleep 0.3
    xdotool key "$("$probe" key statistics)"
    acc "stats-$dpi" stats "0|0||" "0|0||" "0|0||" "0|0||" "0|0||" "0|0|||0|0"
    xdotool key Escape
    acc "stats-gone-$dpi" nostats
    xdotool key Escape
    expect_end "Esc at $dpi dpi"
done

[ ! -s "$later" ] || fail "$(wc -l <"$later") checks failed on the way: $(tr '\n' ' ' <"$later")"
echo "PASS: Tovrin.exe under Wine ($(rung) bells in all)"
