#!/bin/sh
# Start-up of the day book against the floor, a bare Qt window with one label,
# both under one virtual X server: time from launch to the first painted
# window and the peak resident size (VmHWM), with no ledger and with a
# full-year ledger opened at start. A warm-up round, then ROUNDS rounds in
# which the two programs take turns going first.
# Usage: bench/startup.sh [build folder] [rounds] [program]
# The program defaults to the build folder's mokuren; naming another build's
# program compares that one against the same floor.
set -eu

build=$(realpath "${1:-build}")
rounds=${2:-10}
program=$(realpath "${3:-$build/mokuren}")
bare=$build/bench/bare_window
mark=$build/bench/libfirst_paint_mark.so

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$build" "$rounds" "$program"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/none" "$work/full"
"$build/bench/full_year_folder" "$work/full"

# One start in the folder of a case; appends "milliseconds kilobytes".
run() {
    rm -f "$work/mark"
    start=$(date +%s%N)
    (cd "$work/$2" && FIRST_PAINT_MARK=$work/mark LD_PRELOAD=$mark "$1" 2>/dev/null) || true
    if [ ! -s "$work/mark" ]; then
        echo "no painted window from $1 in $2" >&2
        exit 1
    fi
    read -r painted peak < "$work/mark"
    echo "$(( (painted - start) / 1000 )) $peak" >> "$3"
}

round() {
    for case in none full; do
        if [ $(( $1 % 2 )) -eq 0 ]; then
            run "$program" "$case" "$work/ours.$case.$2"
            run "$bare" "$case" "$work/bare.$case.$2"
        else
            run "$bare" "$case" "$work/bare.$case.$2"
            run "$program" "$case" "$work/ours.$case.$2"
        fi
    done
}

round 1 warmup
i=0
while [ "$i" -lt "$rounds" ]; do
    round "$i" kept
    i=$((i + 1))
done

# Median, min and max of one column of a series, in the series' own order.
stats() {
    cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        print m, v[1], v[NR] }'
}

for case in none full; do
    label=$([ "$case" = none ] && echo "no ledger" || echo "full-year ledger")
    set -- $(stats "$work/ours.$case.kept" 1) $(stats "$work/bare.$case.kept" 1) \
        $(stats "$work/ours.$case.kept" 2) $(stats "$work/bare.$case.kept" 2)
    awk -v label="$label" -v n="$rounds" -v ot="$1" -v otl="$2" -v oth="$3" -v bt="$4" -v btl="$5" -v bth="$6" \
        -v om="$7" -v oml="$8" -v omh="$9" -v bm="${10}" -v bml="${11}" -v bmh="${12}" 'BEGIN {
        printf "%s, %d rounds:\n", label, n
        printf "  first painted window: mokuren %.1f ms (%.1f-%.1f), bare %.1f ms (%.1f-%.1f), ratio %.3f\n",
            ot / 1000, otl / 1000, oth / 1000, bt / 1000, btl / 1000, bth / 1000, ot / bt
        printf "  peak memory (VmHWM):  mokuren %d kB (%d-%d), bare %d kB (%d-%d), ratio %.3f\n",
            om, oml, omh, bm, bml, bmh, om / bm }'
done
