#!/bin/sh
# Takes the picture of the window "未確定の固定費" beside the day book under a
# virtual display with a window manager: offer_window_shot.sh BUILD_FOLDER OUTPUT.png
set -eu
build=${1:-build}
out=${2:-docs/offer-window.png}
raw=$(mktemp --suffix=.png)
trap 'rm -f "$raw"' EXIT

xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '
    set -e
    openbox >/dev/null 2>&1 &
    sleep 1
    "$1/bench/offer_window_shot" 6 &
    sleep 4
    import -window root "$2"
    wait $!
' sh "$build" "$raw"
convert "$raw" -trim +repage "$out"
