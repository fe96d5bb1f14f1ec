#!/usr/bin/env bash
# Draws the door-request window's pictures with ImageMagick: the door shown
# beside a request and the pager's arrows. The pager shows the *Disabled
# pictures on a button that can be clicked and the plain ones on a disabled
# button, so the *Disabled ones are drawn blue and the plain ones grey. Each
# is painted on a canvas four times its size and scaled down, so its edges
# stay smooth.
set -euo pipefail
cd "$(dirname "$0")"

BLUE='#2f6fc9'; DARK='#23282f'; GREY='#b4bac2'; LIGHT='#f2f4f7'

# A door ajar in its frame, with its handle.
convert -size 192x192 xc:none \
    -fill none -stroke "$DARK" -strokewidth 10 -draw 'rectangle 44,20 148,176' \
    -fill "$BLUE" -stroke "$DARK" -strokewidth 6 -draw 'polygon 52,28 124,40 124,168 52,170' \
    -fill "$LIGHT" -stroke none -draw 'circle 110,100 110,110' \
    -resize 48x48 -strip PNG32:Public/Icon/Door.png

arrow() {  # arrow FILE COLOUR POINTS
    convert -size 96x96 xc:none -fill "$2" -draw "roundrectangle 4,4 92,92 14,14" \
        -fill "$LIGHT" -draw "polygon $3" -resize 24x24 -strip "PNG32:Dialog/$1"
}
arrow PreviousPage.png "$GREY" '60,22 60,74 30,48'
arrow PreviousPageDisabled.png "$BLUE" '60,22 60,74 30,48'
arrow NextPage.png "$GREY" '36,22 36,74 66,48'
arrow NextPageDisabled.png "$BLUE" '36,22 36,74 66,48'
