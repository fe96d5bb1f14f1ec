#!/usr/bin/env bash
# Draws the event-management pictures with ImageMagick. Each is painted on a
# canvas four times its size and scaled down, so its edges stay smooth. The
# tab pictures come in pairs: grey when the tab is idle, blue when it is current.
set -euo pipefail
cd "$(dirname "$0")"

BLUE='#2f6fc9'; GREY='#6b7280'; RED='#d9443a'; DARK='#3a3f47'; GREEN='#2e9e4f'; ORANGE='#e8902a'

icon() {  # icon FILE SIZE DRAW-ARGS...
    local file=$1 size=$2; shift 2
    local big=$((size * 4))
    mkdir -p "$(dirname "$file")"
    convert -size "${big}x${big}" xc:none "$@" -resize "${size}x${size}" -strip "PNG32:$file"
}

ic=Public/Icon
em=EventManagement

# Tool pictures of the area editors (16 pixels).
icon $ic/AllArea.png 16 -fill "${BLUE}55" -stroke "$BLUE" -strokewidth 5 -draw 'rectangle 6,6 58,58'
icon $ic/Remove.png 16 -fill none -stroke "$DARK" -strokewidth 5 -draw 'rectangle 14,18 50,60' \
    -draw 'line 8,14 56,14' -draw 'line 24,6 40,6' -draw 'line 26,26 26,52' -draw 'line 38,26 38,52'
icon $ic/DeletArea.png 16 -fill none -stroke "$BLUE" -strokewidth 4 -draw 'stroke-dasharray 8 5 rectangle 4,4 48,48' \
    -stroke "$RED" -strokewidth 8 -draw 'line 34,34 60,60' -draw 'line 60,34 34,60'
icon $em/Draw.png 16 -fill "$BLUE" -stroke none -draw 'polygon 12,44 44,12 54,22 22,54' \
    -fill "$DARK" -draw 'polygon 6,60 12,44 22,54'
icon $em/Select.png 16 -fill "$DARK" -stroke none -draw 'polygon 10,4 10,52 22,40 32,60 40,56 30,36 48,36'
icon $em/Delete.png 16 -stroke "$RED" -strokewidth 10 -draw 'line 12,12 52,52' -draw 'line 52,12 12,52'

# Tab pictures (24 pixels), each drawn in the idle and the current colour.
pair() {  # pair NORMAL HOVER DRAW-FUNCTION
    "$3" "$GREY" "$1"
    "$3" "$BLUE" "$2"
}
camera() { icon "$2" 24 -fill "$1" -stroke none -draw 'roundrectangle 6,28 68,72 8,8' -draw 'polygon 68,42 90,30 90,70 68,58' \
    -fill white -draw 'circle 30,50 30,40'; }
alarm_in() { icon "$2" 24 -fill "$1" -stroke none -draw 'arc 20,14 76,70 180,360' -draw 'rectangle 20,42 76,70' \
    -draw 'roundrectangle 12,70 84,80 4,4' -draw 'circle 48,88 48,82' -fill white -draw 'rectangle 45,26 51,58'; }
device() { icon "$2" 24 -fill "$1" -stroke none -draw 'roundrectangle 6,22 90,74 8,8' \
    -fill white -draw 'circle 22,48 22,42' -draw 'rectangle 40,44 78,52' -fill "$1" -draw 'rectangle 24,74 72,84'; }
card_link() { icon "$2" 24 -fill "$1" -stroke none -draw 'roundrectangle 4,18 70,64 6,6' \
    -fill white -draw 'rectangle 4,28 70,36' -fill none -stroke "$1" -strokewidth 7 \
    -draw 'arc 54,50 90,86 90,270' -draw 'line 72,50 86,50'; }
cross_device() { icon "$2" 24 -fill "$1" -stroke none -draw 'roundrectangle 4,10 40,46 5,5' -draw 'roundrectangle 56,50 92,86 5,5' \
    -fill none -stroke "$1" -strokewidth 6 -draw 'line 40,28 74,28' -draw 'line 74,28 74,50' -draw 'line 22,46 22,68' \
    -draw 'line 22,68 56,68'; }
chan_ctrl() { icon "$2" 24 -fill none -stroke "$1" -strokewidth 6 -draw 'line 20,10 20,86' -draw 'line 48,10 48,86' -draw 'line 76,10 76,86' \
    -fill "$1" -stroke none -draw 'roundrectangle 10,24 30,38 3,3' -draw 'roundrectangle 38,56 58,70 3,3' \
    -draw 'roundrectangle 66,34 86,48 3,3'; }
panel() { icon "$2" 24 -fill "$1" -stroke none -draw 'polygon 48,6 86,20 80,60 48,90 16,60 10,20' \
    -fill white -draw 'roundrectangle 36,42 60,66 3,3' -fill none -stroke white -strokewidth 5 -draw 'arc 38,26 58,52 180,360'; }

pair $em/Camera.png $em/CameraHover.png camera
pair $em/AlarmImport.png $em/AlarmInputHover.png alarm_in
pair $em/Device.png $em/DeviceHover.png device
pair $em/EventCardLink.png $em/EventCardLinkHover.png card_link
pair $em/CrossDevice.png $em/CrossDeviceHover.png cross_device
pair $em/ChannelControllerEventLink.png $em/ChannelControllerEventLinkHover.png chan_ctrl
pair $em/Ferrant.png $em/FerrantHover.png panel

# The page's pictures in the navigation bar (32) and in the system menu (16).
shield() {  # shield FILE SIZE
    icon "$1" "$2" -fill "$BLUE" -stroke none -draw "polygon $(($2*2)),4 $(($2*4-8)),$(($2/2+6)) $(($2*4-12)),$(($2*5/2)) $(($2*2)),$(($2*4-4)) 12,$(($2*5/2)) 8,$(($2/2+6))" \
        -fill white -draw "polygon $(($2*2+4)),$(($2)) $(($2*3/2)),$(($2*2+2)) $(($2*2)),$(($2*2+2)) $(($2*2-4)),$(($2*3)) $(($2*5/2)),$(($2*2-2)) $(($2*2)),$(($2*2-2))"
}
shield Public/Component/Navigate/EventManagement.png 32
shield System/Menu/EventManagement.png 16

# The linkage switches (30 x 17): a blue track with the knob right when
# linked, a grey one with the knob left when not.
switch_pic() {  # switch_pic FILE TRACK KNOB-X
    mkdir -p "$(dirname "$1")"
    convert -size 120x68 xc:none -fill "$2" -stroke none -draw 'roundrectangle 2,4 117,63 30,30' \
        -fill white -draw "circle $3,34 $3,12" -resize 30x17 -strip "PNG32:$1"
}
switch_pic $ic/Link.png "$BLUE" 84
switch_pic $ic/NotLink.png "#9aa1ab" 36
