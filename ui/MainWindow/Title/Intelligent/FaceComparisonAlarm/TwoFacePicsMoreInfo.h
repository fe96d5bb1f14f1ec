#pragma once

// What a comparison card hands to the details dialog. The pictures are
// copies: the card may show the next alarm while the dialog is open.
#include <QByteArray>
#include <QString>

#include "logical/PublicInterface/IntelAlarmInfoStruct.h"

namespace Corvane {

struct TwoFacePicsMoreInfo
{
    corvane::IntelAlarmInfoStruct struIntelAlarmData;
    QString strTime;
    QString strCamera;
    // JPEGs of what the card's left (captured) and right (library) windows show.
    QByteArray byCapturePicture;
    QByteArray byLibraryPicture;
    // The card last showed a match (two or more pictures).
    bool bMatched = false;
};

}  // namespace Corvane
