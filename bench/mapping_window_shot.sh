#!/bin/sh
# Takes the picture of the window "明細の列" under a virtual display:
# mapping_window_shot.sh BUILD_FOLDER
set -eu
build=${1:-build}
raw=$(mktemp --suffix=.png)
xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '
    set -e
    "$1/bench/mapping_window_shot" 5 &
    sleep 3
    import -window root "$2"
    wait
' sh "$build" "$raw"
convert "$raw" -trim +repage docs/mapping-window.png
rm -f "$raw"
