#!/usr/bin/env bash
# Draws the alarm preview's title and tool-bar pictures with ImageMagick: each
# is painted on a canvas four times its size and scaled down, so its edges
# stay smooth. The restore picture is drawn like the client's maximise one,
# dark on the button's light face.
set -euo pipefail
cd "$(dirname "$0")"

GREY='#4a4a4a'; FACE='#dfe2e6'; BLUE='#2f6fc9'; DARK='#3a3f47'

icon() {  # icon FILE WIDTHxHEIGHT DRAW-ARGS...
    local file=$1 size=$2; shift 2
    local width=${size%x*} height=${size#*x}
    mkdir -p "$(dirname "$file")"
    convert -size $((width * 4))x$((height * 4)) xc:none "$@" -resize "$size!" -strip "PNG32:$file"
}

dialog=Public/Control/Dialog
toolbar=Public/Control/Toolbar

# Restore: two overlapping windows.
icon $dialog/Normal.png 24x23 -fill none -stroke "$GREY" -strokewidth 6 \
    -draw 'rectangle 36,20 72,54' -fill "$FACE" -draw 'rectangle 24,34 60,68'
# Hover: a soft dark shade over the button's face.
icon $dialog/DialogBtnHover.png 24x23 -fill '#0000002a' -draw 'roundrectangle 0,0 95,91 10,10'
# Split choice: four panes with a small arrow below.
icon $toolbar/MoreScreen.png 32x33 -fill none -stroke "$DARK" -strokewidth 5 \
    -draw 'rectangle 22,18 106,90' -draw 'line 64,18 64,90' -draw 'line 22,54 106,54' \
    -stroke none -fill "$BLUE" -draw 'polygon 50,102 78,102 64,120'
