#!/usr/bin/env bash
# Draws the two switch looks of the I/O control's operation cell with
# ImageMagick: a green switch with its knob on the right for an output that
# is on, a grey one with the knob on the left for one that is off. Each is
# painted four times its size and scaled down, so its edges stay smooth.
set -euo pipefail
cd "$(dirname "$0")"

switch() {  # switch FILE FILL EDGE KNOB_X
    convert -size 128x64 xc:none \
        -fill "$2" -stroke "$3" -strokewidth 4 -draw 'roundrectangle 4,6 124,58 26,26' \
        -fill white -stroke "$3" -strokewidth 3 -draw "circle $4,32 $(($4 + 20)),32" \
        -resize 32x16 -strip "PNG32:System/Status/$1"
}
switch IOOn.png '#2fa84f' '#1e7a37' 94
switch IOOff.png '#b8bec6' '#858c95' 34
