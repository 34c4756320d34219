#!/bin/sh
# Takes the picture of the window "明細の振り分け" under a virtual display:
# store_rules_shot.sh BUILD_FOLDER
set -eu
build=${1:-build}
raw=$(mktemp --suffix=.png)
xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '
    set -e
    "$1/bench/store_rules_shot" 5 &
    sleep 3
    import -window root "$2"
    wait
' sh "$build" "$raw"
convert "$raw" -trim +repage docs/store-rules.png
rm -f "$raw"
