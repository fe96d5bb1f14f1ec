#!/usr/bin/env bash
# Draws the local player's buttons with ImageMagick in the look of the player
# bar beside them: a light grey key with a dark glyph, blue on hover, faded
# when disabled; and the CIF and 4CIF size keys of its title bar. Each glyph
# is painted on a canvas four times its size and scaled down, so its edges
# stay smooth.
set -euo pipefail
cd "$(dirname "$0")"

player=Public/Component/Player
dialog=Public/Control/Dialog
mkdir -p "$player" "$dialog"

key() {  # key FILE EDGE GLYPH DRAW-ARGS...
    local file=$1 edge=$2 glyph=$3; shift 3
    convert -size 140x96 xc:none -fill '#ececec' -stroke "$edge" -strokewidth 4 \
        -draw 'roundrectangle 2,2 137,93 10,10' -fill "$glyph" -stroke "$glyph" "$@" \
        -resize 35x24 -strip "PNG32:$player/$file"
}

states() {  # states NAME DRAW-ARGS...: NAME, NAMEHover and NAMEDis
    local name=$1; shift
    key "$name.png" '#969696' '#404040' "$@"
    key "${name}Hover.png" '#006ec8' '#006ec8' "$@"
    key "${name}Dis.png" '#bebebe' '#afafaf' "$@"
}

states Zoom -fill none -strokewidth 9 -draw 'circle 62,44 62,20' -strokewidth 12 -draw 'line 80,62 100,82' \
    -strokewidth 7 -draw 'line 50,44 74,44' -draw 'line 62,32 62,56'
states Snapshot -strokewidth 1 -draw 'roundrectangle 36,30 104,76 8,8' -draw 'rectangle 56,20 84,32' \
    -fill '#ececec' -stroke '#ececec' -draw 'circle 70,53 70,38' -fill none -strokewidth 6 -draw 'circle 70,53 70,44'
states Video -strokewidth 1 -draw 'roundrectangle 30,30 88,70 8,8' -draw 'polygon 90,50 112,32 112,68'

size_key() {  # size_key FILE TEXT BACKGROUND TEXT-COLOUR
    convert -size 128x80 xc:none -fill "$3" -stroke none -draw 'roundrectangle 0,0 127,79 12,12' \
        -fill "$4" -font DejaVu-Sans-Bold -pointsize 40 -gravity center -annotate +0+0 "$2" \
        -resize 32x20 -strip "PNG32:$dialog/$1"
}
size_key Cif.png CIF '#5b6470' '#ffffff'
size_key CifHover.png CIF '#006ec8' '#ffffff'
size_key 4Cif.png 4CIF '#5b6470' '#ffffff'
size_key 4CifHover.png 4CIF '#006ec8' '#ffffff'
