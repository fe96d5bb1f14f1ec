#!/usr/bin/env bash
# Draws the help-call pane's state and tool-bar pictures with ImageMagick:
# each is painted on a canvas four times its size and scaled down, so its
# edges stay smooth. Light shapes, as the pane's tool bar is dark.
set -euo pipefail
cd "$(dirname "$0")"

LIGHT='#d8dde4'; DIM='#6b7078'; GREEN='#37b24d'; RED='#e03131'; AMBER='#f59f00'; BLUE='#4dabf7'

icon() {  # icon NAME DRAW-ARGS...
    local file=AlarmForHelp/$1; shift
    mkdir -p AlarmForHelp
    convert -size 120x120 xc:none "$@" -resize '30x30!' -strip "PNG32:$file"
}
# A white telephone handset.
handset=(-fill white -stroke none -draw 'roundrectangle 22,52 98,70 9,9'
    -draw 'roundrectangle 18,44 42,80 8,8' -draw 'roundrectangle 78,44 102,80 8,8')

# State icons of the title bar and the call list: ringing, answered, over.
icon icon-alarmwait.png -fill "$AMBER" -draw 'circle 60,60 60,14' "${handset[@]}"
icon icon-alarmwait2.png -fill "$GREEN" -draw 'circle 60,60 60,14' "${handset[@]}"
icon icon-alarmfinish.png -fill "$DIM" -draw 'circle 60,60 60,14' "${handset[@]}"
# Answer, reject, refuse and call wait.
icon btn-answer.png -fill "$GREEN" -draw 'circle 60,60 60,10' "${handset[@]}"
icon btn-reject.png -fill "$RED" -draw 'circle 60,60 60,10' "${handset[@]}"
icon btn-refuse.png -fill "$RED" -draw 'circle 60,60 60,10' -stroke white -strokewidth 10 \
    -draw 'line 40,40 80,80' -draw 'line 80,40 40,80'
icon btn-answerwait.png -fill "$BLUE" -draw 'circle 60,60 60,10' -fill none -stroke white -strokewidth 9 \
    -draw 'circle 60,60 60,30' -draw 'line 60,60 60,40' -draw 'line 60,60 74,68'
icon btn-answerwait-dis.png -fill "$DIM" -draw 'circle 60,60 60,10' -fill none -stroke "$LIGHT" -strokewidth 9 \
    -draw 'circle 60,60 60,30' -draw 'line 60,60 60,40' -draw 'line 60,60 74,68'
# Electric lock: open offers closing and the reverse.
icon btn-alarmbox-on.png -fill "$LIGHT" -draw 'roundrectangle 28,56 92,104 8,8' -fill none -stroke "$LIGHT" \
    -strokewidth 10 -draw 'arc 38,18 82,74 180,360'
icon btn-alarmbox-close.png -fill "$GREEN" -draw 'roundrectangle 28,56 92,104 8,8' -fill none -stroke "$GREEN" \
    -strokewidth 10 -draw 'arc 56,14 100,70 180,330'
# Alarm lamp.
icon btn-alarmlight-on.png -fill "$LIGHT" -draw 'rectangle 26,90 94,104' -draw 'arc 30,30 90,130 180,360'
icon btn-alarmlight-close.png -fill "$RED" -draw 'rectangle 26,90 94,104' -draw 'arc 30,30 90,130 180,360' \
    -stroke "$RED" -strokewidth 7 -draw 'line 60,8 60,20' -draw 'line 18,30 27,38' -draw 'line 102,30 93,38'
# Siren: a horn.
icon sirenopen.png -fill "$LIGHT" -draw 'polygon 20,46 44,46 84,18 84,102 44,74 20,74'
icon sirenclose.png -fill "$AMBER" -draw 'polygon 20,46 44,46 84,18 84,102 44,74 20,74' -fill none \
    -stroke "$AMBER" -strokewidth 7 -draw 'arc 78,36 110,84 -60,60'
# Volumes: a microphone and a loudspeaker, struck through when off.
mic='roundrectangle 46,14 74,70 14,14'
icon microphone-on.png -fill "$LIGHT" -draw "$mic" -fill none -stroke "$LIGHT" -strokewidth 7 \
    -draw 'arc 34,40 86,86 0,180' -draw 'line 60,86 60,104'
icon microphone-clo.png -fill "$DIM" -draw "$mic" -fill none -stroke "$DIM" -strokewidth 7 \
    -draw 'arc 34,40 86,86 0,180' -draw 'line 60,86 60,104' -stroke "$RED" -draw 'line 24,24 96,96'
spk='polygon 18,46 40,46 70,20 70,100 40,74 18,74'
icon Loudspeaker-on.png -fill "$LIGHT" -draw "$spk" -fill none -stroke "$LIGHT" -strokewidth 7 \
    -draw 'arc 60,36 96,84 -60,60'
icon Loudspeaker-clo.png -fill "$DIM" -draw "$spk" -stroke "$RED" -strokewidth 7 -draw 'line 80,44 106,76' \
    -draw 'line 106,44 80,76'
# The pane's hover close button, 16 x 16.
close() {  # close NAME FACE
    convert -size 64x64 xc:none -fill "$2" -draw 'circle 32,32 32,2' -stroke white -strokewidth 7 \
        -draw 'line 20,20 44,44' -draw 'line 44,20 20,44' -resize '16x16!' -strip "PNG32:AlarmForHelp/$1"
}
close CloseView.png '#5c6068'
close CloseViewHover.png "$RED"
# The call list's red icon of a call that waits for a free pane.
icon alarmwait.png -fill "$RED" -draw 'circle 60,60 60,14' "${handset[@]}"
# The split button's background while it is disabled, as its other two (32 x 33).
mkdir -p Public/Control/Toolbar
convert -size 32x33 xc:none -fill '#3a3d42' -draw 'roundrectangle 1,1 30,31 4,4' -strip \
    PNG32:Public/Control/Toolbar/ToolBtnBgDis.png
