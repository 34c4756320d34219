#!/bin/sh
# Takes the picture of the preview of a statement import under a virtual display:
# import_preview_shot.sh BUILD_FOLDER
set -eu
build=${1:-build}
raw=$(mktemp --suffix=.png)
xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '
    set -e
    "$1/bench/import_preview_shot" 5 &
    sleep 3
    import -window root "$2"
    wait
' sh "$build" "$raw"
convert "$raw" -trim +repage docs/import-preview.png
rm -f "$raw"
