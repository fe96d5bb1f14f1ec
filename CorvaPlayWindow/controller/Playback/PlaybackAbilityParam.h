#pragma once

#include <QVector>

#include "Featrix/PlaybackCapability.h"

namespace CorvaPlayWindow {

// What a camera can do in playback, as a copyable record.
struct PlaybackAbilityParam
{
    bool bSupportReversePlayback = false;
    bool bSupportLabel = false;
    // Dynamic (motion) smart search in playback.
    bool bSupportDynamic = false;
    bool bSupportPlayConvert = false;
    bool bSupportTraversePlane = false;
    bool bSupportIntrusion = false;
    bool bFishEyeAbility = false;
    // Fish-eye place type 1, 2 or 3; -1 when not read.
    int iPlaceType = -1;
    // The device is an ATM recorder (card-number search).
    bool bSupportATMCard = false;
    bool bSupportATMCond = false;
    QVector<Featrix::VideoResolutionEntryOfPlayConvert> vecConvertAbility;
    // The channel has a POS input.
    bool bSupportPosPlayback = false;
};

}  // namespace CorvaPlayWindow
