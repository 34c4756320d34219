#!/bin/sh
# Takes the pictures of an amount entered without an item under a virtual
# display: no_item_shot.sh BUILD_FOLDER DAY.png MONTH.png
set -eu
build=${1:-build}
day=${2:-docs/no-item-day.png}
month=${3:-docs/no-item-month.png}
raw=$(mktemp --suffix=.png)
trap 'rm -f "$raw"' EXIT

for view in day month; do
    xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '
        set -e
        "$1/bench/no_item_shot" 5 "$3" &
        sleep 2
        import -window root "$2"
        wait
    ' sh "$build" "$raw" "$view"
    # No window manager runs on the virtual display: cut the window out of
    # the empty screen around it.
    if [ "$view" = day ]; then out=$day; else out=$month; fi
    convert "$raw" -trim +repage "$out"
done
