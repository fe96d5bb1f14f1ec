#!/usr/bin/env bash
# Draws the 16-pixel pictures of the live-view menu with ImageMagick: each is
# painted on a 64-pixel canvas and scaled down, so its edges stay smooth.
# It rewrites the pictures it names, the toolkit's muted speaker among them.
set -euo pipefail
cd "$(dirname "$0")"
toolkit_volume=../../../../platform/CorvaGUIToolkit/Images/Volume

RED='#d9443a'; GREEN='#2e9e4f'; BLUE='#2f6fc9'; GREY='#6b7280'; ORANGE='#e8902a'; DARK='#3a3f47'

icon() {  # icon FILE DRAW-ARGS...
    local file=$1; shift
    mkdir -p "$(dirname "$file")"
    convert -size 64x64 xc:none "$@" -resize 16x16 -strip "PNG32:$file"
}

tb=Public/Control/Toolbar
ic=Public/Icon

camera_body=(-fill "$BLUE" -stroke none -draw 'roundrectangle 4,18 60,54 6,6' -draw 'rectangle 22,10 42,20'
             -fill white -draw 'circle 32,36 32,24' -fill "$BLUE" -draw 'circle 32,36 32,30')
dome=(-fill "$GREY" -stroke none -draw 'rectangle 6,8 46,16' -fill "$DARK" -draw 'arc 10,2 42,38 0,180'
      -fill white -draw 'circle 26,24 26,20')
magnifier=(-fill none -stroke "$DARK" -strokewidth 7 -draw 'circle 26,26 26,8' -strokewidth 10 -draw 'line 40,40 58,58')

icon $tb/StopSmall.png -fill "$RED" -draw 'roundrectangle 12,12 52,52 6,6'
icon $tb/PlaySmall.png -fill "$GREEN" -draw 'polygon 16,8 56,32 16,56'
icon $tb/SnapshotSmall.png "${camera_body[@]}"
icon $tb/SnapshotCustom.png "${camera_body[@]}" -fill "$ORANGE" -stroke white -strokewidth 3 \
    -draw 'polygon 44,40 52,40 52,48 60,48 60,56 52,56 52,64 44,64 44,56 36,56 36,48 44,48'
icon $tb/Record.png -fill none -stroke "$RED" -strokewidth 6 -draw 'circle 32,32 32,6' \
    -fill "$RED" -stroke none -draw 'circle 32,32 32,20'
icon $tb/Recording.png -fill "$RED" -stroke '#9c1f17' -strokewidth 6 -draw 'circle 32,32 32,4' \
    -fill white -stroke none -draw 'circle 32,32 32,24'
icon $tb/PTZ.png -fill "$BLUE" -stroke none -draw 'polygon 32,2 44,16 20,16' -draw 'polygon 32,62 44,48 20,48' \
    -draw 'polygon 2,32 16,20 16,44' -draw 'polygon 62,32 48,20 48,44' -fill "$DARK" -draw 'circle 32,32 32,22'
icon $tb/EZoom.png "${magnifier[@]}" -stroke "$BLUE" -strokewidth 6 -draw 'line 16,26 36,26' -draw 'line 26,16 26,36'
icon $ic/Search.png "${magnifier[@]}"
icon $tb/Switch.png -fill none -stroke "$BLUE" -strokewidth 6 -draw 'arc 6,6 58,58 200,520' \
    -fill "$BLUE" -stroke none -draw 'polygon 2,14 20,26 4,34' \
    -stroke "$DARK" -strokewidth 5 -draw 'line 32,32 32,16' -draw 'line 32,32 44,38'
icon $tb/StreamState.png -fill "$GREEN" -draw 'rectangle 6,40 18,58' -draw 'rectangle 26,24 38,58' \
    -draw 'rectangle 46,8 58,58' -fill none -stroke "$DARK" -strokewidth 3 -draw 'line 2,61 62,61'
icon $tb/RemoteConfigure.png -fill none -stroke "$GREY" -strokewidth 12 -draw 'stroke-dasharray 8 6 circle 32,32 32,8' \
    -strokewidth 0 -stroke none -fill "$GREY" -draw 'circle 32,32 32,12' -fill white -draw 'circle 32,32 32,24'
icon $tb/VCAConfigure.png -fill none -stroke "$BLUE" -strokewidth 4 -draw 'stroke-dasharray 8 5 rectangle 4,4 60,60' \
    -stroke none -fill "$DARK" -draw 'circle 32,20 32,12' -draw 'roundrectangle 20,30 44,54 8,8'
icon $tb/StartBallLinkage.png "${dome[@]}" -fill "$GREEN" -draw 'polygon 38,34 62,47 38,60'
icon $tb/StopBallLinkage.png "${dome[@]}" -fill "$RED" -draw 'rectangle 38,36 62,60'
icon $tb/Speech.png -fill "$GREY" -stroke none -draw 'roundrectangle 22,4 42,38 10,10' \
    -fill none -stroke "$GREY" -strokewidth 5 -draw 'arc 14,14 50,48 0,180' -draw 'line 32,48 32,58' \
    -draw 'line 20,59 44,59'
icon $tb/ManualThermometry.png -fill none -stroke "$DARK" -strokewidth 4 -draw 'roundrectangle 24,2 40,44 8,8' \
    -draw 'circle 32,50 32,38' -fill "$RED" -stroke none -draw 'circle 32,50 32,42' -draw 'rectangle 29,20 35,46'
icon $tb/CancelSingle.png -stroke "$RED" -strokewidth 10 -draw 'line 12,12 52,52' -draw 'line 52,12 12,52'
icon $tb/PointSelect.png -fill none -stroke "$DARK" -strokewidth 4 -draw 'circle 32,32 32,14' \
    -draw 'line 32,2 32,20' -draw 'line 32,44 32,62' -draw 'line 2,32 20,32' -draw 'line 44,32 62,32' \
    -fill "$RED" -stroke none -draw 'circle 32,32 32,26'
icon $tb/RegionSelect.png -fill none -stroke "$BLUE" -strokewidth 4 -draw 'stroke-dasharray 8 6 rectangle 8,8 56,56' \
    -fill "$DARK" -stroke none -draw 'rectangle 2,2 14,14' -draw 'rectangle 50,2 62,14' \
    -draw 'rectangle 2,50 14,62' -draw 'rectangle 50,50 62,62'
icon $ic/FishEyeExpansion.png -fill '#dbe8fa' -stroke "$BLUE" -strokewidth 5 -draw 'circle 32,32 32,4' \
    -fill none -strokewidth 4 -draw 'ellipse 32,32 12,28 0,360' -draw 'line 4,32 60,32'
icon $ic/Vantix.png -fill '#dbe8fa' -stroke "$BLUE" -strokewidth 5 -draw 'rectangle 6,12 58,52' \
    -fill "$GREEN" -stroke none -draw 'polygon 10,48 26,28 38,42 44,34 54,48'
icon $ic/VantixExpand.png -fill '#dbe8fa' -stroke "$BLUE" -strokewidth 5 -draw 'rectangle 12,20 52,44' \
    -fill "$DARK" -stroke none -draw 'polygon 0,32 10,22 10,42' -draw 'polygon 64,32 54,22 54,42'

icon System/Menu/Synchronization.png -fill none -stroke "$BLUE" -strokewidth 6 -draw 'arc 8,8 56,56 190,340' \
    -draw 'arc 8,8 56,56 10,160' -fill "$BLUE" -stroke none -draw 'polygon 62,16 50,30 44,12' \
    -draw 'polygon 2,48 14,34 20,52'

lamp() {  # lamp FILE COLOUR LIT
    local rays=()
    if [ "$3" = lit ]; then
        rays=(-stroke "$ORANGE" -strokewidth 5 -draw 'line 32,2 32,10' -draw 'line 6,14 12,20' -draw 'line 58,14 52,20')
    fi
    icon "$1" "${rays[@]}" -stroke none -fill "$2" -draw 'arc 14,14 50,56 180,360' -draw 'rectangle 14,34 50,50' \
        -fill "$DARK" -draw 'roundrectangle 8,50 56,60 3,3'
}
lamp AlarmForHelp/btn-alarmlight-on.png "$RED" lit
lamp AlarmForHelp/btn-alarmlight-close.png '#9aa0a8' dark

box() {  # box FILE COLOUR BOLT
    icon "$1" -fill "$2" -stroke "$DARK" -strokewidth 4 -draw 'roundrectangle 6,10 58,56 5,5' \
        -fill "$3" -stroke none -draw 'polygon 36,14 18,36 30,36 26,52 46,28 34,28'
}
box AlarmForHelp/btn-alarmbox-on.png '#fbd25a' "$DARK"
box AlarmForHelp/btn-alarmbox-close.png '#c8ccd2' "$GREY"

icon "$toolkit_volume/CloseSound.png" -fill '#e6e6e6' -stroke "$GREY" -strokewidth 4 \
    -draw 'polygon 4,22 16,22 32,8 32,56 16,42 4,42' -stroke "$RED" -strokewidth 6 \
    -draw 'line 40,22 58,42' -draw 'line 58,22 40,42'

# The camera-state dialog's button for the connected computers' addresses.
icon MainView/ip.png -fill "$BLUE" -draw 'roundrectangle 4,8 60,44 5,5' -fill white -draw 'rectangle 10,14 54,38' \
    -fill "$BLUE" -draw 'rectangle 26,44 38,52' -draw 'rectangle 16,52 48,58'

# The playback transport buttons of the video-window tool bar.
icon $tb/ReversePlaySmall.png -fill "$GREEN" -draw 'polygon 48,8 8,32 48,56'
icon $tb/PauseSmall.png -fill "$GREEN" -draw 'rectangle 14,10 26,54' -draw 'rectangle 38,10 50,54'
icon $tb/PlayFast.png -fill "$GREEN" -draw 'polygon 6,12 30,32 6,52' -draw 'polygon 32,12 56,32 32,52'
icon $tb/PlaySlow.png -fill "$GREEN" -draw 'polygon 58,12 34,32 58,52' -draw 'polygon 32,12 8,32 32,52'
icon $tb/ReverseFrame.png -fill "$GREEN" -draw 'rectangle 10,10 18,54' -draw 'polygon 54,10 22,32 54,54'
icon $tb/ForwardPlay.png -fill "$GREEN" -draw 'polygon 10,10 42,32 10,54' -draw 'rectangle 46,10 54,54'
