#!/bin/sh
# Tovrin.exe's Today's puzzle under Wine, on a virtual X display, with the date set by the test's
# clock file, never the machine's: the Game menu item deals the pinned layout of the date set
# and leaves the chosen difficulty checked, stored and mixed by Mix; the caption names the
# puzzle while it is played and its date once solved, the date it was dealt even past midnight;
# Share result greyed until the day's puzzle is solved, then the line on the clipboard and the
# caption saying so, and greyed again when the menu opens on the next day; the Statistics row's
# streak over several days, broken by missed days, and its longest, across a restart; a clock file
# with a damaged date keeping the last one.
#   daily_test.sh WINE_LOADER WINE_PREFIX TOVRIN_EXE WORK_FOLDER SOURCE_FOLDER ACCPROBE_EXE
#                 CATALOGUES_CPP
# The set-up and the probes are the window test's (wine_session.sh).
set -eu

store='HKCU\Software\Tovrin'
# The build's other tests share the prefix: each run here starts from no settings or records and
# leaves none behind.
reset_settings() {
    "$loader" reg delete "$store" /f
} >/dev/null 2>&1 </dev/null
. "$(dirname "$0")/wine_session.sh"

by_keys() { # item (undo .. statistics)
    xdotool key "alt+$("$probe" key game)"
    sleep 0.3
    xdotool key "$("$probe" key "$1")"
}
# The Game menu, opened by a click on its title once the last one has closed, and closed by
# another.
expect_items() { # want what
    sleep 0.5
    click game
    "$probe" menu "$window" "$1" "$2"
    click game
    sleep 0.3
}
checks() { # want what
    click game
    "$probe" checks "$window" "$1" "$2"
    click game
    sleep 0.3
}
# The Game menu's first eleven items: Undo, Redo, Hint, Solve, the five difficulties, Today's
# puzzle and Share result, Share's state given.
items_fresh() { # share-state
    echo "greyed greyed enabled enabled enabled enabled enabled enabled enabled enabled $1"
}
items_solved() { # share-state
    echo "enabled greyed greyed greyed enabled enabled enabled enabled enabled enabled $1"
}
# A board's tiles as the pinned days write layouts: "6 3 7 / 1 8 4 / 5 2 .".
tiles() { # shown
    echo "$1" | awk '{ for (i = 1; i <= 9; i++) { t = int(($i + 1) / 2);
        printf "%s%s", t == 0 ? "." : t, i == 9 ? "\n" : i % 3 == 0 ? " / " : " " } }'
}
# The layout tests/board/pinned_days.h fixes for a date, given as "2027, 3, 1".
pinned() { # date
    layout=$(sed -n "s|.*{{$1}, \"\\([^\"]*\\)\"}.*|\\1|p" "$source/tests/board/pinned_days.h")
    [ -n "$layout" ] || fail "no layout pinned for $1"
    echo "$layout"
}
expect_today() { # shown date what
    got=$(tiles "$1")
    want=$(pinned "$2")
    [ "$got" = "$want" ] || fail "$3: the board holds '$got', not the day's '$want'"
    echo "ok: $3: the board holds the day's layout $want"
}
stats() { # name today-row
    by_keys statistics
    acc "$1" stats "$none" "$none" "$none" "$none" "$none" "$2"
    xdotool key Escape
    acc "$1-esc" nostats
}
none='0|0||'
solved="1 4 5 8 9 12 13 16 17"

# --- Run 1: 28 February 2027, played by clicks, shared -----------------------------------

day_at 2027-02-28
start_game today
by_keys hard
board=$(changed "$layout" 8 "choosing hard")
expect_items "$(items_fresh greyed)" "a Hard mix with no records"
by_keys today
board=$(changed "$board" 8 "choosing today's puzzle")
start=$board
expect_today "$board" "2027, 2, 28" "Today's puzzle on 28 February 2027"
"$probe" caption "$window" "Tovrin - Today's puzzle"
checks "Hard Sound" "after Today's puzzle"
expect_stored Difficulty "REG_SZ hard" "after Today's puzzle"
expect_items "$(items_fresh greyed)" "Today's puzzle unsolved"

# A move off every shortest way at 1 s, the rest at 66 s: a game of 1:05 that is no perfect one.
clock_at 1000
strays=$("$probe" stray "$board")
for c in $strays; do
    click cell "$c"
    board=$(slid "$board" "$c")
done
"$probe" caption "$window" "Tovrin - Today's puzzle - $(echo $strays | wc -w) move$(
    [ "$(echo $strays | wc -w)" = 1 ] || echo s)"
clock_at 66000
solution=$("$probe" solve "$board")
for c in $solution; do
    click cell "$c"
done
expect "$solved" "$(rung)" "clicks on a shortest way solve the board"
fewest=$("$probe" fewest "$start")
moves=$(($(echo $strays $solution | wc -w)))
over=$((moves - fewest))
[ "$over" -gt 0 ] || fail "the stray moves left the game perfect"
"$probe" caption "$window" "Tovrin - Solved in $moves moves and 1:05; the fewest was $fewest \
(Today's puzzle, 28 February 2027). Your best yet at Today's puzzle."
expect_items "$(items_solved enabled)" "the day's puzzle solved"

by_keys share
acc shared clipboard \
    "Tovrin, 28 February 2027: solved in $moves moves (the fewest is $fewest) in 1:05."
"$probe" caption "$window" "Tovrin - The result is on the clipboard"
stats stats-day1 "1|0|$over|1:05|1|1"

# Mix after it is Hard's, the caption the game's own again; Share stays while the day lasts, and
# is greyed as the menu opens after midnight, though nothing else has changed.
xdotool key "alt+$("$probe" key mix)"
board=$(changed "$solved" 8 "Mix after Today's puzzle")
acc mix-after mixed hard "$board"
"$probe" caption "$window" "Tovrin"
expect_items "$(items_fresh enabled)" "a mix on the day the puzzle was solved"
day_at 2027-03-01
expect_items "$(items_fresh greyed)" "the same mix on the next day"
xdotool key Escape
expect_end "Esc after the first day"
expect_stored Difficulty "REG_SZ hard" "after the first day"

# --- Run 2: 1 March, solved past midnight; then a gap of two days -------------------------

start_game next-days
acc start-hard mixed hard "$layout"
by_keys today
board=$(changed "$layout" 8 "choosing today's puzzle")
expect_today "$board" "2027, 3, 1" "Today's puzzle on 1 March 2027"
stats stats-day2-unsolved "1|0|$over|1:05|1|1"
# Midnight passes with the puzzle dealt: it stays 1 March's. Solve is help: no best, but the day
# counts for the streak.
day_at 2027-03-02
fewest=$("$probe" fewest "$board")
by_keys solve
expect "$solved" "$(rung)" "Solve plays to the completion mark" 60
"$probe" caption "$window" "Tovrin - Solved in $fewest moves and 0:00; the fewest was $fewest \
(Today's puzzle, 1 March 2027)"
by_keys share
acc shared-day2 clipboard \
    "Tovrin, 1 March 2027: solved in $fewest moves (the fewest is $fewest) in 0:00."
stats stats-day2 "2|0|$over|1:05|2|2"

# 2 and 3 March missed: the streak is broken, the longest kept.
day_at 2027-03-04
stats stats-missed "2|0|$over|1:05|0|2"
by_keys today
board=$(changed "$solved" 8 "choosing today's puzzle on 4 March")
day4=$board
"$probe" caption "$window" "Tovrin - Today's puzzle"
expect_items "$(items_fresh greyed)" "4 March's puzzle unsolved, 1 March's solved"
by_keys solve
expect "$solved" "$(rung)" "Solve plays 4 March's puzzle to the completion mark" 60
stats stats-day4 "3|0|$over|1:05|1|2"
# The same day's puzzle again is the same layout, and counts no second day.
by_keys today
board=$(changed "$solved" 8 "choosing today's puzzle again")
[ "$board" = "$day4" ] || fail "Today's puzzle again on 4 March deals '$board', not '$day4'"
echo "ok: Today's puzzle again deals the same layout"
by_keys solve
expect "$solved" "$(rung)" "Solve plays it again" 60
stats stats-day4-again "3|0|$over|1:05|1|2"

# A clock file whose date is missing or no day keeps the date last read: Share stays for a mix on
# the day solved until a real next day is written.
xdotool key "alt+$("$probe" key mix)"
board=$(changed "$solved" 8 "Mix on 4 March")
expect_items "$(items_fresh enabled)" "a mix on 4 March, its puzzle solved"
echo "70000 2027-02-31" >"$clock"
expect_items "$(items_fresh enabled)" "a clock file dated 31 February"
echo "71000" >"$clock"
expect_items "$(items_fresh enabled)" "a clock file with no date"
day_at 2027-03-05
expect_items "$(items_fresh greyed)" "a clock file dated 5 March"
xdotool key Escape
expect_end "Esc after the fourth day"
expect_stored Difficulty "REG_SZ hard" "after the fourth day"

echo "PASS: Tovrin.exe's Today's puzzle under Wine"
