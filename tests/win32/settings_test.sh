#!/bin/sh
# Tovrin.exe's difficulty and Sound under Wine, on a virtual X display: each difficulty chosen by
# the Game menu's access keys mixes within its range at once and takes the menu's check, and so
# does Mix after it; Sound off silences a refused click and key (the X bell counted); every
# difficulty and both Sound values are kept in the registry for the next run; every kind of damaged value gives that setting's default
# while the other is still read; and a settings key that cannot be written leaves the game
# playing as chosen, with nothing kept.
#   settings_test.sh WINE_LOADER WINE_PREFIX TOVRIN_EXE WORK_FOLDER SOURCE_FOLDER ACCPROBE_EXE
#                    CATALOGUES_CPP
# The set-up and the probes are the window test's (wine_session.sh): winprobe on the X display,
# and accprobe under Wine, which checks a mix's distance with the core.
set -eu

store='HKCU\Software\Tovrin'
# The build's other tests share the prefix: each run here starts from no settings and leaves
# none behind.
reset_settings() {
    "$loader" "$accprobe" store unlock
    "$loader" reg delete "$store" /f
} >/dev/null 2>&1 </dev/null
. "$(dirname "$0")/wine_session.sh"

# The Game menu's checked items, opened by a click on its title and closed by another.
checks() { # want what
    click game
    "$probe" checks "$window" "$1" "$2"
    click game
    sleep 0.3
}
# An item of the Game menu by the keyboard: Alt with the menu's key, then the item's.
by_keys() { # item (any .. hardest, sound)
    xdotool key "alt+$("$probe" key game)"
    sleep 0.3
    xdotool key "$("$probe" key "$1")"
}
# A refused click and a refused key, with the blank in cell 17 as every mix leaves it: cell 11
# is diagonal to it and Left has no tile to slide. BELLS is how many they must ring.
refused() { # bells what
    bells_now=$(rung)
    click cell 11
    xdotool key Left
    expect "$board" $((bells_now + $1)) "$2"
}
# --- Run 1: choosing by the keyboard, Mix, Sound off ------------------------------------

start_game choose
board=$layout
checks "Any Sound" "with no settings kept"
acc start-any mixed any "$board"
# Hardest once only, the fewest layouts being that far; each mix differs from the last. Easy last:
# a mix of Any is seldom that near home, so a Mix that ignores the choice shows.
for d in hardest medium any hard easy; do
    bells_now=$(rung)
    by_keys "$d"
    board=$(changed "$board" 8 "choosing $d")
    expect "$board" "$bells_now" "choosing $d mixes at once, without a bell"
    "$probe" fresh "$board" 17 "choosing $d"
    acc "mixed-$d" mixed "$d" "$board"
    checks "$(echo "$d" | sed 's/./\U&/') Sound" "after choosing $d"
    expect_stored Difficulty "REG_SZ $d" "choosing $d"
done
# Mix, by its button and by Alt+M, keeps to the chosen difficulty.
click mix
board=$(changed "$board" 8 "Mix after choosing easy")
acc mix-easy mixed easy "$board"
xdotool key alt+m
board=$(changed "$board" 8 "Alt+M after choosing easy")
acc alt-m-easy mixed easy "$board"

# The count names the difficulty, in the caption and to a screen reader, after a shortest way home
# by clicks.
solution=$("$probe" solve "$board")
for c in $solution; do
    click cell "$c"
done
# The first game solved at Easy is its best yet.
"$probe" caption "$window" "$("$probe" solvedcaption --mixed easy --best "$board" $solution)"
acc solved-easy solved "$("$probe" solvedtext --mixed easy --best "$board" $solution)"
xdotool key alt+m
board=$(changed "1 4 5 8 9 12 13 16 17" 8 "Alt+M after the solve")
acc after-solve-easy mixed easy "$board"

refused 2 "with Sound on a refused click and a refused key ring the bell"
by_keys sound
sleep 0.3
checks "Easy" "Sound off"
expect_stored Sound "REG_SZ false" "Sound off"
refused 0 "with Sound off a refused click and a refused key ring nothing"
# The moves themselves go on.
xdotool key Down
board=$("$probe" slid "$board" 12)
expect "$board" "$(rung)" "with Sound off Down still slides cell 12's tile"
xdotool key Escape
expect_end "Esc after choosing"

# --- Run 2: both kept for the next run ---------------------------------------------------

start_game kept
board=$layout
checks "Easy" "the next run"
acc kept-easy mixed easy "$board"
refused 0 "the next run keeps Sound off"
by_keys sound
sleep 0.3
checks "Easy Sound" "Sound on again"
expect_stored Sound "REG_SZ true" "Sound on again"
refused 2 "Sound on again rings the bell for both"
xdotool key Escape
expect_end "Esc after the kept run"

# --- Runs 3 to 8: every value kept -------------------------------------------------------

# Each row: the difficulty chosen through the menu and whether Sound is on after it, then a
# restart in the same prefix. The rows toggle Sound each time, so each run keeps both settings
# changed, every difficulty and both Sound values once.
reset_settings || true
sound=on
start_game every-value
board=$layout
while read -r d want_sound; do
    by_keys "$d"
    changed "$board" 8 "choosing $d" >/dev/null
    if [ "$want_sound" != "$sound" ]; then
        by_keys sound
        sleep 0.3
        sound=$want_sound
    fi
    name="$(echo "$d" | sed 's/./\U&/')"
    menu="$name$([ "$sound" = on ] && echo " Sound" || true)"
    stored_sound="REG_SZ $([ "$sound" = on ] && echo true || echo false)"
    checks "$menu" "choosing $d, Sound $sound"
    xdotool key Escape
    expect_end "Esc after choosing $d, Sound $sound"
    start_game "kept-$d"
    checks "$menu" "$d and Sound $sound kept for the next run"
    expect_stored Difficulty "REG_SZ $d" "$d kept"
    expect_stored Sound "$stored_sound" "Sound $sound kept"
    acc "kept-$d" mixed "$d" "$layout"
    board=$layout
done <<'EOF2'
hardest off
easy on
medium off
hard on
any off
EOF2
xdotool key Escape
expect_end "Esc after the kept values"

# --- Runs 9 to 19: damaged values ---------------------------------------------------------

# Each row: the Difficulty and Sound values as reg's type and data ("none": missing), the checks
# the menu must show and the difficulty of the first mix. One value damaged, the other valid and
# not its default, so that a damaged value that spoils the other shows too.
put() { # name type data
    if [ "$2" != none ]; then
        "$loader" reg add "$store" /v "$1" /t "$2" /d "$3" /f >>"$work/reg-add.log" 2>&1 \
            </dev/null || fail "cannot store $1 as $2 '$3'"
    fi
}
row=0
while IFS='|' read -r dtype ddata stype sdata want mix; do
    row=$((row + 1))
    reset_settings || true
    put Difficulty "$dtype" "$ddata"
    put Sound "$stype" "$sdata"
    what="damaged $row (Difficulty $dtype '$ddata', Sound $stype '$sdata')"
    start_game "damaged-$row"
    checks "$want" "$what"
    acc "damaged-$row" mixed "$mix" "$layout"
    xdotool key Escape
    expect_end "Esc, $what"
done <<'EOF'
REG_DWORD|3|REG_SZ|false|Any|any
REG_BINARY|68617264|REG_SZ|false|Any|any
REG_SZ|Hard|REG_SZ|false|Any|any
REG_SZ||REG_SZ|false|Any|any
none||REG_SZ|false|Any|any
REG_SZ|hardesthardesthardesthardest|REG_SZ|false|Any|any
REG_SZ|medium|REG_DWORD|0|Medium Sound|medium
REG_SZ|medium|REG_SZ|no|Medium Sound|medium
REG_SZ|medium|REG_SZ||Medium Sound|medium
REG_SZ|medium|none||Medium Sound|medium
REG_EXPAND_SZ|hard|REG_MULTI_SZ|false|Any Sound|any
EOF

# --- Runs 20 and 21: a store that cannot be written -----------------------------------------------

reset_settings || true
acc lock store lock
start_game locked
board=$layout
checks "Any Sound" "with the store locked"
by_keys medium
board=$(changed "$board" 8 "choosing medium with the store locked")
acc locked-medium mixed medium "$board"
checks "Medium Sound" "choosing medium with the store locked"
by_keys sound
sleep 0.3
checks "Medium" "Sound off with the store locked"
refused 0 "with the store locked Sound off still silences a refused click and key"
click mix
board=$(changed "$board" 8 "Mix with the store locked")
acc locked-mix mixed medium "$board"
# No message took the window's place: the keys still reach the board.
xdotool key Down
board=$("$probe" slid "$board" 12)
expect "$board" "$(rung)" "with the store locked the game plays on"
expect_stored Difficulty none "with the store locked"
expect_stored Sound none "with the store locked"
xdotool key Escape
expect_end "Esc with the store locked"
acc unlock store unlock
start_game after-lock
checks "Any Sound" "after the locked run, nothing was kept"
xdotool key Escape
expect_end "Esc after the locked run"

echo "PASS: Tovrin.exe's difficulty and Sound under Wine ($(rung) bells in all)"
