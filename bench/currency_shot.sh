#!/bin/sh
# Takes the pictures of the currency word ドル (the settings window, and the
# day book's widened total caption) and of an amount box's right-click menu
# under a virtual display:
#   currency_shot.sh BUILD_FOLDER settings|main|menu OUTPUT.png
set -eu
build=${1:-build}
mode=${2:-main}
out=${3:-currency-$mode.png}
raw=$(mktemp --suffix=.png)
trap 'rm -f "$raw"' EXIT

xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '
    set -e
    "$1/bench/currency_shot" 5 "$2" &
    sleep 2.5
    import -window root "$3"
    wait
' sh "$build" "$mode" "$raw"
# No window manager runs on the virtual display: cut the windows out of the
# empty screen around them.
convert "$raw" -trim +repage "$out"
