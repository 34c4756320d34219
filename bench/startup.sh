#!/bin/sh
# Start-up time of the day book: from launching the program to its window
# being mapped on the screen, median of several runs under a virtual X server.
# Usage: bench/startup.sh [program] [runs]
set -eu

program=$(realpath "${1:-build/mokuren}")
runs=${2:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$program" "$runs"
fi

cd "$work"
: > times
i=0
while [ "$i" -lt "$runs" ]; do
    start=$(date +%s%N)
    "$program" 2>/dev/null &
    pid=$!
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        sleep 0.002
    done
    stop=$(date +%s%N)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo $(( (stop - start) / 1000000 )) >> times
    i=$((i + 1))
done
sort -n times | awk '{ t[NR] = $1 } END {
    printf "start-up to the shown window over %d runs: median %d ms (min %d, max %d)\n", NR, t[int((NR + 1) / 2)], t[1], t[NR] }'
