#!/usr/bin/env bash
# Draws the guard states of the arming dialog with ImageMagick: a red shield
# with a tick for an armed device, a grey shield with a bar for a disarmed
# one, an amber shield with an exclamation mark for a failed arming. Each is painted on a canvas four times its size and scaled down, so
# its edges stay smooth.
set -euo pipefail
cd "$(dirname "$0")"

SHIELD='polygon 10,8 78,8 78,44 44,82 10,44'

shield() {  # shield FILE FILL EDGE MARK
    convert -size 88x88 xc:none \
        -fill "$2" -stroke "$3" -strokewidth 6 -draw "$SHIELD" \
        -fill none -stroke white -strokewidth 10 -draw "$4" \
        -resize 22x22 -strip "PNG32:Alarm/$1"
}
shield Alarm.png '#d93a32' '#a3231d' 'polyline 24,38 40,54 66,26'
shield DisArm.png '#9aa1aa' '#6b727b' 'line 26,40 62,40'
shield ArmFailed.png '#e39b2d' '#a86a12' 'line 44,20 44,46 line 44,60 44,64'
