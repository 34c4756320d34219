#!/bin/sh
# Instructions from launch to the first painted window, counted by callgrind,
# for the day book and the bare window, with no ledger, with a full-year
# ledger opened at start, with the same ledger beside a side file of 20
# fixed costs, and beside a side file of ten budgets and one for all money, a
# year of incomes, the 20 fixed costs and 2,000 imported statement rows.
# Unlike the times of startup.sh the counts do not
# depend on what else the machine is doing, so they show a change of a few
# per cent. Usage: bench/startup_instructions.sh [build folder] [program]
set -eu

build=$(realpath "${1:-build}")
program=$(realpath "${2:-$build/mokuren}")
bare=$build/bench/bare_window
mark=$build/bench/libfirst_paint_mark.so

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$build" "$program"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/none" "$work/full" "$work/fixed" "$work/side"
"$build/bench/full_year_folder" "$work/full"
"$build/bench/full_year_folder" "$work/fixed" --fixed-costs
"$build/bench/full_year_folder" "$work/side" --side-file

# Prints the instructions one start took; a process the program forks (Qt
# starts helpers) is not counted, nor allowed to print a count of its own. Without a session bus a thread of
# Qt forks to start one; that child's count is not the program's.
count() {
    (cd "$work/$2" && FIRST_PAINT_EXIT=1 FIRST_PAINT_MARK=$work/mark LD_PRELOAD=$mark \
        valgrind --tool=callgrind --child-silent-after-fork=yes --callgrind-out-file="$work/counts" "$1" 2>&1) |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

for case in none full fixed side; do
    case $case in
    none) label="no ledger" ;;
    full) label="full-year ledger" ;;
    fixed) label="full-year ledger with 20 fixed costs" ;;
    side) label="full-year ledger with side file" ;;
    esac
    ours=$(count "$program" "$case")
    floor=$(count "$bare" "$case")
    awk -v label="$label" -v o="$ours" -v b="$floor" 'BEGIN {
        printf "%s: mokuren %d instructions, bare %d, ratio %.3f\n", label, o, b, o / b }'
done
