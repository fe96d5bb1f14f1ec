#!/usr/bin/env bash
# Draws the cross-device linkage page's two list pictures with ImageMagick, on
# a canvas four times their size scaled down so their edges stay smooth: an
# access controller (a card reader with its light) for the host rows and a
# bell for the rule rows.
set -euo pipefail
cd "$(dirname "$0")"

BLUE='#2f6fc9'; ORANGE='#e8902a'; DARK='#3a3f47'

icon() {  # icon FILE SIZE DRAW-ARGS...
    local file=$1 size=$2; shift 2
    local big=$((size * 4))
    mkdir -p "$(dirname "$file")"
    convert -size "${big}x${big}" xc:none "$@" -resize "${size}x${size}" -strip "PNG32:$file"
}

icon Public/Control/Tree/AcsDevice.png 16 -fill "$BLUE" -stroke none -draw 'roundrectangle 14,4 50,60 6,6' \
    -fill white -draw 'roundrectangle 20,12 44,30 3,3' -fill '#41b35d' -draw 'circle 32,44 32,39' \
    -fill white -draw 'rectangle 24,52 40,54'
icon Public/Icon/Alarm.png 16 -fill "$ORANGE" -stroke none -draw 'arc 12,8 52,48 180,360' \
    -draw 'polygon 12,28 52,28 56,48 8,48' -fill "$DARK" -draw 'roundrectangle 6,46 58,52 3,3' \
    -fill "$ORANGE" -draw 'circle 32,57 32,52'
