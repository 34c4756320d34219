#!/bin/sh
# Takes the picture of the chart window under a virtual display:
# chart_window_shot.sh BUILD_FOLDER OUTPUT.png
set -eu
build=${1:-build}
out=${2:-docs/chart-window.png}
raw=$(mktemp --suffix=.png)
trap 'rm -f "$raw"' EXIT

xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '
    set -e
    "$1/bench/chart_window_shot" 5 &
    sleep 3
    import -window root "$2"
    wait
' sh "$build" "$raw"
# No window manager runs on the virtual display: cut the window out of the
# empty screen around it.
convert "$raw" -trim +repage "$out"
