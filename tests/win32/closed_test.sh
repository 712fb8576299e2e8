#!/bin/sh
# Tovrin.exe's solved board under Wine, on a virtual X display: no input route to a closed cell
# moves anything or beeps, and the board stays solved, closed and marked.
#   closed_test.sh WINE_LOADER WINE_PREFIX TOVRIN_EXE WORK_FOLDER SOURCE_FOLDER ACCPROBE_EXE
#                  CATALOGUES_CPP
# The set-up and the probes are the window test's (wine_session.sh).
set -eu

reset_settings() {
    "$loader" reg delete 'HKCU\Software\Tovrin' /f
} >/dev/null 2>&1 </dev/null
. "$(dirname "$0")/wine_session.sh"

solved="1 4 5 8 9 12 13 16 17"
closed="5 6 7 10 11 12"

start_game closed
solution=$("$probe" solve "$layout")
acc solve press moves $solution
bells_now=$(rung)
expect "$solved" "$bells_now" "Presses on a shortest way solve the board; cell 17 shows the mark"
caption=$("$probe" solvedcaption --best "$layout" $solution)
"$probe" caption "$window" "$caption"
acc solved board "solved" "$solved" "$closed"

# Each route to every closed cell. Of the arrow keys only Down reaches one (cell 12, above the
# blank); the others take the bottom row's tiles or none. "command" is the WM_COMMAND that a
# cell's click sends, as another program can send it to a cell its board has closed.
for route in click down press command; do
    case $route in
    click) for c in $closed; do click cell "$c"; done ;;
    down) xdotool key Down ;;
    press) acc closed-press press refused $closed ;;
    command) acc closed-command closed $(printf 'cell-%s ' $closed) ;;
    esac
    expect "$solved" "$bells_now" "$route on the closed cells moves nothing and rings no bell"
    acc "after-$route" board "after $route" "$solved" "$closed"
done
"$probe" caption "$window" "$caption"

xdotool key Escape
expect_end "Esc on the solved board"
echo "PASS: Tovrin.exe's closed board under Wine"
