#!/bin/sh
# run_fuzz.sh TARGET SEEDS WORK SECONDS: runs a fuzz target for SECONDS over the committed SEEDS,
# keeping what it finds in WORK (never in the source tree), and prints its speed. A crash, a leak,
# a hang past 10 s on one input or a failed property fails, leaving the input in WORK.
set -eu
target=$1 seeds=$2 work=$3 seconds=$4
mkdir -p "$work/corpus"
log="$work/fuzz.log"
status=0
"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -artifact_prefix="$work/" -print_final_stats=1 "$work/corpus" "$seeds" >"$log" 2>&1 ||
    status=$?
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
echo "$(basename "$target"): ${runs:-0} runs in ${seconds} s, ${speed:-0} per second"
if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    echo "$(basename "$target") failed; the input is kept in $work/" >&2
fi
exit "$status"
