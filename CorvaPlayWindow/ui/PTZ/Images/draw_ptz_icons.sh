#!/usr/bin/env bash
# Draws the PTZ panel's pictures with ImageMagick: each is painted on a
# 64-pixel canvas and scaled down (to 21, 24 or 32 pixels), so its edges
# stay smooth. Rewrites the pictures it names.
set -euo pipefail
cd "$(dirname "$0")"

RED='#d9443a'; GREEN='#2e9e4f'; BLUE='#2f6fc9'; GREY='#6b7280'; ORANGE='#e8902a'; DARK='#3a3f47'; LIGHT='#d8dde6'
YELLOW='#f2c230'

icon() {  # icon SIZE FILE DRAW-ARGS...
    local size=$1 file=$2; shift 2
    mkdir -p "$(dirname "$file")"
    convert -size 64x64 xc:none "$@" -resize "${size}x${size}" -strip "PNG32:$file"
}

button() {  # button FILE FILL BORDER
    mkdir -p "$(dirname "$1")"
    convert -size 32x32 xc:none -fill "$2" -stroke "$3" -strokewidth 1 -draw 'roundrectangle 0,0 31,31 4,4' \
        -strip "PNG32:$1"
}

ptz=Public/Component/PTZ
ic=Public/Icon
tb=Public/Control/Toolbar

arrow() {  # arrow FILE ANGLE
    icon 32 "$1" -fill "$BLUE" -stroke none -draw 'polygon 32,10 52,38 40,38 40,54 24,54 24,38 12,38' \
        -distort SRT "$2"
}
arrow $ptz/PtzUp.png 0
arrow $ptz/PtzUpRight.png 45
arrow $ptz/PtzRight.png 90
arrow $ptz/PtzDownRight.png 135
arrow $ptz/PtzDown.png 180
arrow $ptz/PtzDownLeft.png 225
# The client has one picture per resource path: the mixed-target console's
# camera tree takes the same up and down arrows for its branches.
console=../../../../ui/MainWindow/Title/Intelligent/MixedTargetAlarm/Images/$ptz
cp $ptz/PtzUp.png $ptz/PtzDown.png "$console"/
arrow $ptz/PtzLeft.png 270
arrow $ptz/PtzUpLeft.png 315
icon 32 $ptz/Middle.png -fill none -stroke "$BLUE" -strokewidth 6 -draw 'arc 10,10 54,54 30,330' \
    -fill "$BLUE" -stroke none -draw 'polygon 50,14 60,34 40,30'
icon 21 $ptz/AddSpeed.png -fill "$DARK" -draw 'rectangle 10,28 54,36' -draw 'rectangle 28,10 36,54'
icon 21 $ptz/MinusSpeed.png -fill "$DARK" -draw 'rectangle 10,28 54,36'
icon 21 $ptz/FocusDistance.png -fill none -stroke "$DARK" -strokewidth 6 -draw 'circle 26,26 26,8' \
    -strokewidth 9 -draw 'line 40,40 58,58'
icon 21 $ptz/FoucusPoint.png -fill none -stroke "$DARK" -strokewidth 5 -draw 'rectangle 10,10 54,54' \
    -fill "$DARK" -stroke none -draw 'circle 32,32 32,24'
icon 21 $ptz/Aperture.png -fill none -stroke "$DARK" -strokewidth 5 -draw 'circle 32,32 32,6' \
    -draw 'line 32,6 44,32' -draw 'line 54,44 26,40' -draw 'line 12,46 22,20'
icon 21 $ptz/Location.png -fill "$BLUE" -font DejaVu-Sans-Bold -pointsize 34 -gravity center -annotate 0 '3D'
icon 21 $ptz/OnekeyFocus.png -fill none -stroke "$DARK" -strokewidth 5 -draw 'line 6,20 6,6' -draw 'line 6,6 20,6' \
    -draw 'line 58,44 58,58' -draw 'line 58,58 44,58' -draw 'line 6,44 6,58' -draw 'line 6,58 20,58' \
    -draw 'line 44,6 58,6' -draw 'line 58,6 58,20' -fill "$BLUE" -stroke none -draw 'circle 32,32 32,22'
icon 21 $ptz/ResetMotor.png -fill none -stroke "$DARK" -strokewidth 6 -draw 'arc 10,10 54,54 60,360' \
    -fill "$DARK" -stroke none -draw 'polygon 44,4 60,20 40,24'
icon 21 $ptz/LightOff.png -fill "$LIGHT" -stroke "$GREY" -strokewidth 3 -draw 'circle 32,26 32,6' \
    -fill "$GREY" -stroke none -draw 'rectangle 24,44 40,58'
icon 21 $ptz/LightOn.png -fill "$YELLOW" -stroke "$ORANGE" -strokewidth 3 -draw 'circle 32,26 32,6' \
    -fill "$GREY" -stroke none -draw 'rectangle 24,44 40,58'
icon 21 $ptz/WiperLeft.png -fill none -stroke "$GREY" -strokewidth 4 -draw 'arc 4,20 60,76 180,360' \
    -stroke "$DARK" -strokewidth 6 -draw 'line 32,48 10,26'
icon 21 $ptz/WiperRight.png -fill none -stroke "$GREY" -strokewidth 4 -draw 'arc 4,20 60,76 180,360' \
    -stroke "$BLUE" -strokewidth 6 -draw 'line 32,48 54,26'
icon 21 $ptz/Menu.png -fill "$DARK" -draw 'rectangle 8,12 56,20' -draw 'rectangle 8,28 56,36' -draw 'rectangle 8,44 56,52'
icon 21 $ptz/cruise.png -fill none -stroke "$GREEN" -strokewidth 5 -draw 'polyline 8,52 24,16 40,44 56,12' \
    -fill "$GREEN" -stroke none -draw 'circle 8,52 8,46' -draw 'circle 56,12 56,6'
icon 21 $ptz/lighthouse.png -fill "$DARK" -draw 'polygon 24,58 40,58 36,18 28,18' -fill "$ORANGE" \
    -draw 'polygon 22,8 42,8 40,18 24,18' -fill "$YELLOW" -draw 'polygon 42,10 62,4 62,22'
icon 21 $ptz/Deicing.png -fill none -stroke "$BLUE" -strokewidth 5 -draw 'line 32,4 32,60' -draw 'line 8,18 56,46' \
    -draw 'line 8,46 56,18' -stroke "$RED" -draw 'line 20,58 44,58'
icon 21 $ptz/DeicingRight.png -fill none -stroke "$BLUE" -strokewidth 5 -draw 'line 32,4 32,60' \
    -draw 'line 8,18 56,46' -draw 'line 8,46 56,18'
icon 21 $ptz/FaceSnap.png -fill none -stroke "$DARK" -strokewidth 5 -draw 'circle 32,30 32,10' \
    -draw 'line 6,6 18,6' -draw 'line 6,6 6,18' -draw 'line 58,58 46,58' -draw 'line 58,58 58,46' \
    -fill "$DARK" -stroke none -draw 'circle 25,26 25,23' -draw 'circle 39,26 39,23'
icon 21 $ptz/ManualTracking.png -fill none -stroke "$RED" -strokewidth 5 -draw 'rectangle 12,12 52,52' \
    -draw 'line 32,2 32,20' -draw 'line 32,44 32,62'

icon 24 $ic/Add.png -fill "$GREEN" -draw 'rectangle 10,28 54,36' -draw 'rectangle 28,10 36,54'
icon 24 $ic/Remove.png -fill "$RED" -draw 'rectangle 10,28 54,36'
icon 24 $ic/ModifySmall.png -fill "$BLUE" -stroke none -draw 'polygon 12,44 44,12 52,20 20,52' \
    -fill "$DARK" -draw 'polygon 8,56 12,44 20,52'
icon 24 $ic/start.png -fill "$RED" -draw 'circle 32,32 32,12'
icon 24 $ic/stop.png -fill "$DARK" -draw 'rectangle 16,16 48,48'
icon 24 $tb/StartRun.png -fill "$GREEN" -draw 'polygon 18,10 54,32 18,54'
icon 24 $tb/StopRun.png -fill "$RED" -draw 'roundrectangle 14,14 50,50 6,6'
icon 24 $tb/CloseDynamicAnalysis.png -fill none -stroke "$RED" -strokewidth 8 -draw 'line 14,14 50,50' \
    -draw 'line 50,14 14,50'

button Control/Button/Button.png '#e9edf2' '#b5bcc7'
button Control/Button/ButtonHover.png '#bfd4f2' '#2f6fc9'
