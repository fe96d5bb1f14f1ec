#!/usr/bin/env bash
# Draws the tool-bar icons of the snapshot and clip browsers with ImageMagick:
# a printer, a waste bin, an envelope and a floppy disk in the browser's grey
# and blue, each on a canvas four times its size and scaled down, so its
# edges stay smooth.
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p Public/Control/Toolbar MainView

icon() {  # icon FILE DRAW...
    local file=$1
    shift
    convert -size 64x64 xc:none "$@" -resize 16x16 -strip "PNG32:$file"
}
icon Public/Control/Toolbar/Print.png \
    -fill '#e8ecf0' -stroke '#4a5a6a' -strokewidth 4 -draw 'rectangle 18,6 46,24' \
    -fill '#6f8398' -draw 'roundrectangle 6,22 58,46 6,6' \
    -fill white -draw 'rectangle 18,38 46,58'
icon Public/Control/Toolbar/Remove.png \
    -fill '#d9534f' -stroke '#9e2b27' -strokewidth 4 -draw 'polygon 14,18 50,18 46,58 18,58' \
    -draw 'line 8,12 56,12' -draw 'rectangle 26,6 38,12'
icon Public/Control/Toolbar/Email.png \
    -fill '#f4f6f8' -stroke '#2f6fb3' -strokewidth 4 -draw 'rectangle 6,14 58,50' \
    -fill none -draw 'polyline 6,14 32,36 58,14'
icon MainView/Save.png \
    -fill '#2f6fb3' -stroke '#1d4a7a' -strokewidth 4 -draw 'polygon 6,6 50,6 58,14 58,58 6,58' \
    -fill white -stroke none -draw 'rectangle 16,8 44,24' -fill '#dfe7ef' -draw 'rectangle 14,36 50,56'
