#!/bin/sh
# Tovrin.exe's records under Wine, on a virtual X display: the moves in the caption as they are
# made and undone; a solved game's count with its time, which stops while the game is minimised
# or the session locked; the Statistics dialog's table after it, across a restart and after a
# helped game; the keyboard in the dialog; Reset asked and cancelled, then confirmed; every
# kind of damaged records value giving empty entries and no crash; and a game on the real
# clock, whose time the test cannot know.
#   stats_test.sh WINE_LOADER WINE_PREFIX TOVRIN_EXE WORK_FOLDER SOURCE_FOLDER ACCPROBE_EXE
#                 CATALOGUES_CPP
# The set-up and the probes are the window test's (wine_session.sh): winprobe on the X display,
# accprobe under Wine, which reads the caption, the cells and the dialog's table as a screen
# reader does, and hides the game as Windows does.
set -eu

store='HKCU\Software\Tovrin'
# The build's other tests share the prefix: each run here starts from no records and leaves
# none behind.
reset_settings() {
    "$loader" reg delete "$store" /f
} >/dev/null 2>&1 </dev/null
. "$(dirname "$0")/wine_session.sh"

# An item of the Game menu by the keyboard: Alt with the menu's key, then the item's.
by_keys() { # item (undo .. statistics)
    xdotool key "alt+$("$probe" key game)"
    sleep 0.3
    xdotool key "$("$probe" key "$1")"
}
# The Statistics dialog's table: the rows of Any, Easy, Medium, Hard and Hardest in turn; today's
# puzzle's, never played here, last.
none='0|0||'
stats() { # name row...
    name=$1
    shift
    acc "$name" stats "$@" '0|0|||0|0'
}
# The records' stored text, for a given generation and the five entries; today's puzzle's empty.
records() { # generation entry...
    echo "REG_SZ tovrin-records 2 $* 0,0,,,0,0,"
}
solved="1 4 5 8 9 12 13 16 17"

# --- Run 1: a game at Easy, its moves, its time and its records --------------------------

start_game records
acc moves-none moves 0
by_keys statistics
stats stats-none "$none" "$none" "$none" "$none" "$none"
acc focus-ok focus ok
# Under the dialog no route reaches the game.
acc under-stats inert click-mix mix undo redo hint solve today share author statistics \
    press-11 cell-11
xdotool key Escape
acc stats-esc nostats

by_keys easy
board=$(changed "$layout" 8 "choosing easy")
start=$board
clock_at 1000
# The blank is in cell 17: Down slides cell 12's tile, the only move there is; Right then
# cell 11's.
xdotool key Down
board=$("$probe" slid "$board" 12)
acc moves-1 moves 1
xdotool key ctrl+z
acc moves-undone moves 0
xdotool key ctrl+y
acc moves-redone moves 1
# 2 s seen, then minimised for ten minutes, which do not count, then 4 s more.
clock_at 3000
acc minimise show minimise
clock_at 603000
acc restore show restore
timeout 5 xdotool windowactivate --sync "$window" 2>/dev/null || true
clock_at 607000
xdotool key Right
board=$("$probe" slid "$board" 11)
acc moves-2 moves 2
# Then the session locked for an hour, which does not count either, and 1 s more.
acc lock show lock
clock_at 4207000
acc unlock show unlock
clock_at 4208000
solution=$("$probe" solve "$board")
for c in $solution; do
    click cell "$c"
done
expect "$solved" "$(rung)" "clicks on a shortest way solve the board"
# The first game at Easy is a best; 7 s of play.
"$probe" caption "$window" "$("$probe" solvedcaption --mixed easy --ms 7000 --best "$start" \
    12 11 $solution)"
acc solved-name solved "$("$probe" solvedtext --mixed easy --ms 7000 --best "$start" 12 11 \
    $solution)"
over=$((2 + $(echo $solution | wc -w) - $("$probe" fewest "$start")))
perfect=$((over == 0 ? 1 : 0))
easy="1|$perfect|$over|0:07"
expect_stored Records "$(records 0 0,0,, "1,$perfect,$over,7000" 0,0,, 0,0,, 0,0,,)" \
    "the solved game"

# Tab goes round the table, OK and Reset; Enter presses the focused button.
by_keys statistics
stats stats-solved "$none" "$easy" "$none" "$none" "$none"
acc focus-start focus ok
xdotool key Tab
acc focus-tab focus reset
xdotool key Tab
acc focus-tab-tab focus table
xdotool key Tab
acc focus-round focus ok
xdotool key Return
acc stats-enter nostats
xdotool key Escape
expect_end "Esc after the game at Easy"

# --- Run 2: across a restart; a helped game; Reset asked, cancelled, then confirmed -------

start_game restart
by_keys statistics
stats stats-restart "$none" "$easy" "$none" "$none" "$none"
xdotool key Escape
acc stats-restart-esc nostats
# Any, and Solve to the end: solved, but no best.
by_keys any
board=$(changed "$layout" 8 "choosing any")
by_keys solve
expect "$solved" "$(rung)" "Solve plays to the completion mark" 60
"$probe" caption "$window" "$("$probe" solvedcaption "$board")"
by_keys statistics
stats stats-helped "1|0||" "$easy" "$none" "$none" "$none"

# Reset by Tab and Enter; its question cancelled by Esc, then by Enter on Cancel.
xdotool key Tab Return
acc question question
xdotool key Escape
acc question-esc focus reset
stats stats-kept "1|0||" "$easy" "$none" "$none" "$none"
xdotool key Return
acc question-again question
xdotool key Return
acc question-enter focus reset
stats stats-kept-again "1|0||" "$easy" "$none" "$none" "$none"
expect_stored Records "$(records 0 1,0,, "1,$perfect,$over,7000" 0,0,, 0,0,, 0,0,,)" \
    "Reset cancelled"
# Confirmed by the answer's access key.
xdotool key "alt+$("$probe" key reset)"
acc question-third question
xdotool key "alt+$("$probe" key yes)"
acc question-yes focus reset
stats stats-reset "$none" "$none" "$none" "$none" "$none"
expect_stored Records "$(records 1 0,0,, 0,0,, 0,0,, 0,0,, 0,0,,)" "Reset confirmed"
xdotool key Escape
acc stats-reset-esc nostats
xdotool key Escape
expect_end "Esc after Reset"

start_game after-reset
by_keys statistics
stats stats-after-reset "$none" "$none" "$none" "$none" "$none"
xdotool key Escape
# The game's own Esc only once the dialog has gone: a key sent before lands in the closing dialog.
acc stats-after-reset-esc nostats
xdotool key Escape
expect_end "Esc after the reset run"

# --- Runs 4 to 9: damaged records ---------------------------------------------------------

# Each row: the value's type and data, and Easy's entry that must show; the other entries show
# none. A damaged entry beside a sound one leaves the sound one.
long=$(head -c 3000 /dev/zero | tr '\0' 7)
row=0
while IFS='|' read -r type data want; do
    row=$((row + 1))
    reset_settings || true
    "$loader" reg add "$store" /v Records /t "$type" /d "$data" /f >>"$work/reg-add.log" 2>&1 \
        </dev/null || fail "cannot store the records as $type"
    start_game "damaged-$row"
    by_keys statistics
    stats "damaged-$row" "$none" "${want:-$none}" "$none" "$none" "$none"
    xdotool key Escape
    acc "damaged-$row-esc" nostats
    xdotool key Escape
    expect_end "Esc, damaged records $row ($type)"
done <<EOF
REG_DWORD|7|
REG_BINARY|746f7672696e2d7265636f7264732031203020302c302c2c20312c302c332c3930303020302c302c2c20302c302c2c20302c302c2c|
REG_EXPAND_SZ|tovrin-records 1 0 0,0,, 1,0,3,9000 0,0,, 0,0,, 0,0,,|
REG_SZ|tovrin-records 1 0 0,0,, 1,0,3,9000 0,0,, 0,0,, 0,0,,$long|
REG_SZ|garbage|
REG_SZ|tovrin-records 1 0 0,0,, 2,1,0,5000 3,5,, 0,0,, 0,0,,|2|1|0|0:05
EOF

# A text stored without its terminator is read to its end, and no further.
reset_settings || true
acc raw store raw "tovrin-records 1 0 0,0,, 3,0,2,61000 0,0,, 0,0,, 0,0,,"
start_game unterminated
by_keys statistics
stats unterminated "$none" "3|0|2|1:01" "$none" "$none" "$none"
xdotool key Escape
acc unterminated-esc nostats
xdotool key Escape
expect_end "Esc, records without their terminator"

# --- Run 10: on the real clock, over a damaged value -------------------------------------

reset_settings || true
"$loader" reg add "$store" /v Records /t REG_DWORD /d 7 /f >>"$work/reg-add.log" 2>&1 \
    </dev/null || fail "cannot store the records as REG_DWORD"
unset TOVRIN_TEST_CLOCK
start_game real-clock
board=$layout
solution=$("$probe" solve "$board")
for c in $solution; do
    click cell "$c"
done
expect "$solved" "$(rung)" "clicks on a shortest way solve the board"
"$probe" caption "$window" "$("$probe" solvedcaption --ms any --best "$board" $solution)"
by_keys statistics
stats real-clock "1|1|0|?" "$none" "$none" "$none" "$none"
xdotool key Escape
acc real-clock-esc nostats
xdotool key Escape
expect_end "Esc on the real clock"
[ "$(stored Records | cut -c 1-27)" = "REG_SZ tovrin-records 2 0 1" ] ||
    fail "the game on the real clock left '$(stored Records)' in the store"
echo "ok: the game on the real clock is stored over the damaged value"

echo "PASS: Tovrin.exe's records under Wine"
