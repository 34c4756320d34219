#!/bin/sh
# Takes the pictures of the budget window and of the donut with budgets under
# a virtual display, and of the printed page of May's totals with the budget
# table: budget_window_shot.sh BUILD_FOLDER
set -eu
build=${1:-build}
for shot in budgets donut; do
    raw=$(mktemp --suffix=.png)
    xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '
        set -e
        "$1/bench/budget_window_shot" 5 5 "$3" &
        sleep 3
        import -window root "$2"
        wait
    ' sh "$build" "$raw" "$shot"
    out=docs/budget-window.png
    [ "$shot" = donut ] && out=docs/donut-budgets.png
    convert "$raw" -trim +repage "$out"
    rm -f "$raw"
done
pdf=$(mktemp --suffix=.pdf)
QT_QPA_PLATFORM=offscreen "$build/bench/budget_window_shot" 0 0 print "$pdf"
pdftoppm -r 72 -png -singlefile "$pdf" docs/print-budgets
rm -f "$pdf"
