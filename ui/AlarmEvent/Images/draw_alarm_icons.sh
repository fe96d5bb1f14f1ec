#!/usr/bin/env bash
# Draws the alarm panel's pictures with ImageMagick. Each is painted on a
# canvas four times its size and scaled down, so its edges stay smooth. The
# strip's glyphs are light, to read on its dark background; the list's cell
# pictures are blue, to read on its white rows.
set -euo pipefail
cd "$(dirname "$0")/Alarm"

RED='#e53935'; DIMRED='#6d2b2b'; GREEN='#43c463'; BLUE='#2f6fc9'; LIGHT='#f2f4f7'; GREY='#8a929c'
AMBER='#ffb300'

icon() {  # icon FILE SIZE DRAW-ARGS...  (drawn on a 4x canvas: 64 for 16, 88 for 22, ...)
    local file=$1 size=$2; shift 2
    local big=$((size * 4))
    convert -size "${big}x${big}" xc:none "$@" -resize "${size}x${size}" -strip "PNG32:$file"
}

# The strip's background: a dark band, a little lighter at its top edge.
convert -size 64x35 gradient:'#3b4350-#23282f' -fill '#56606e' -draw 'line 0,0 63,0' -strip PNG32:AlarmInfo.png

# The lamp: lit red with a glow, or dark; drawn on the canvas of a 30-pixel
# picture and shown at 26, so that it stays inside the 35-pixel strip.
lamp() {  # lamp FILE BODY GLOW
    convert -size 120x120 xc:none -fill "$3" -draw 'circle 60,64 60,6' -fill "$2" -stroke '#20242a' -strokewidth 4 \
        -draw 'arc 30,28 90,96 180,360' -draw 'rectangle 30,62 90,90' \
        -fill "$GREY" -draw 'roundrectangle 20,90 100,104 4,4' \
        -fill none -stroke white -strokewidth 5 -draw 'arc 42,40 62,64 190,260' \
        -resize 26x26 -strip "PNG32:$1"
}
lamp AlarmOn.png "$RED" '#e5393560'
lamp AlarmOff.png "$DIMRED" none

# Clear: a light eraser sweeping a line.
icon AlarmClear.png 22 -fill "$LIGHT" -stroke none -draw 'polygon 40,10 80,50 46,84 6,44' \
    -fill "$RED" -draw 'polygon 6,44 26,64 46,84 32,84 2,54' \
    -stroke "$LIGHT" -strokewidth 6 -draw 'line 40,84 84,84'

# Automatic preview: a picture frame, green mountains when on, grey and struck through when off.
picture=(-fill none -stroke "$LIGHT" -strokewidth 7 -draw 'roundrectangle 6,14 82,74 6,6')
icon AlarmImageOn.png 22 "${picture[@]}" -stroke none -fill "$GREEN" -draw 'polygon 14,68 36,36 50,54 60,44 76,68' \
    -fill "$AMBER" -draw 'circle 62,30 62,22'
icon AlarmImageOff.png 22 "${picture[@]}" -stroke none -fill "$GREY" -draw 'polygon 14,68 36,36 50,54 60,44 76,68' \
    -stroke "$RED" -strokewidth 8 -draw 'line 10,82 80,8'

# Sound: a light speaker with waves when on, a red cross when off.
speaker=(-fill "$LIGHT" -stroke none -draw 'polygon 4,34 18,34 38,14 38,74 18,54 4,54')
icon VolumeOpen.png 22 "${speaker[@]}" -fill none -stroke "$LIGHT" -strokewidth 6 \
    -draw 'stroke-linecap round path "M 54,30 A 20,20 0 0,1 54,58 M 67,17 A 38,38 0 0,1 67,71"'
icon VolumeOff.png 22 "${speaker[@]}" -stroke "$RED" -strokewidth 8 -draw 'line 56,30 80,58' -draw 'line 80,30 56,58'

# The lock button: a pin pushed in (pinned) or lying loose (auto hide).
pin() {  # pin FILE ANGLE
    icon "$1" 24 -fill "$LIGHT" -stroke none \
        -draw "translate 48,48 rotate $2 roundrectangle -14,-40 14,-30 4,4 rectangle -9,-30 9,-4 polygon -20,-4 20,-4 20,4 -20,4" \
        -stroke "$LIGHT" -strokewidth 5 -draw "translate 48,48 rotate $2 line 0,4 0,40"
}
pin Ding.png 0
pin DingRelease.png 45

# Maximise into a tab: four light corners.
icon FullScreen.png 24 -fill none -stroke "$LIGHT" -strokewidth 8 \
    -draw 'polyline 14,38 14,14 38,14' -draw 'polyline 58,14 82,14 82,38' \
    -draw 'polyline 82,58 82,82 58,82' -draw 'polyline 38,82 14,82 14,58'

# Show the list (the strip grows upwards) and hide it again.
chevron=(-fill none -stroke "$LIGHT" -strokewidth 10)
icon Show.png 24 "${chevron[@]}" -draw 'stroke-linecap round stroke-linejoin round polyline 18,62 48,32 78,62'
icon Hide.png 24 "${chevron[@]}" -draw 'stroke-linecap round stroke-linejoin round polyline 18,34 48,64 78,34'

# The list's cell pictures: preview, e-mail, TV wall.
icon Preview.png 16 -fill "$BLUE" -stroke none -draw 'roundrectangle 2,14 46,50 6,6' -draw 'polygon 46,26 62,16 62,48 46,38' \
    -fill white -draw 'polygon 18,22 34,32 18,42'
icon Email.png 16 -fill "$BLUE" -stroke none -draw 'roundrectangle 2,12 62,52 5,5' \
    -fill none -stroke white -strokewidth 5 -draw 'polyline 6,16 32,36 58,16'
icon TVWall.png 16 -fill "$BLUE" -stroke none -draw 'rectangle 2,6 30,26' -draw 'rectangle 34,6 62,26' \
    -draw 'rectangle 2,30 30,50' -draw 'rectangle 34,30 62,50' -draw 'rectangle 22,54 42,60'
