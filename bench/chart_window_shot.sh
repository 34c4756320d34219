#!/bin/sh
# Takes the picture of the chart window beside the day book under a virtual
# display with a window manager, on a screen wide enough for both:
# chart_window_shot.sh BUILD_FOLDER OUTPUT.png
set -eu
build=${1:-build}
out=${2:-docs/chart-window.png}
raw=$(mktemp --suffix=.png)
trap 'rm -f "$raw"' EXIT

xvfb-run -a -s '-screen 0 1920x1080x24' sh -c '
    set -e
    openbox >/dev/null 2>&1 &
    sleep 1
    "$1/bench/chart_window_shot" 6 &
    sleep 5
    import -window root "$2"
    wait $!
' sh "$build" "$raw"
convert "$raw" -trim +repage "$out"
