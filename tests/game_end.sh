# Sourced by the shell tests that start the game, after they define fail().
# expect_game_end PID WHAT: the game PID, started by this shell, ends within 5 s of WHAT, with
# status 0.
expect_game_end() {
    for _ in $(seq 50); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$1" 2>/dev/null && fail "still running 5 s after $2"
    status=0
    wait "$1" || status=$?
    [ "$status" -eq 0 ] || fail "ended with status $status after $2"
}
