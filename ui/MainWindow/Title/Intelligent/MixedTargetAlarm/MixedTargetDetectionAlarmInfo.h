#pragma once

#include <cstdint>

#include <QByteArray>
#include <QString>
#include <QVector>

#include "logical/PublicInterface/IntelAlarmInfoStruct.h"

namespace Corvane {

// One accepted mixed-target alarm as the console gets it. The alarm layer's
// picture records only point at bytes it owns; this record keeps its own
// copy of every picture and points its records at the copy instead. Copies
// of the record share those bytes (they are never changed), so each copy's
// pointers stay valid for as long as that copy lives.
struct MixedTargetDetectionAlarmInfo
{
    static constexpr std::uint32_t kNoCamera = 0xFFFFFFFF;

    MixedTargetDetectionAlarmInfo() = default;
    // Copies every picture the alarm's targets carry.
    MixedTargetDetectionAlarmInfo(std::uint32_t camera, const QString& cameraName,
                                  const corvane::IntelAlarmInfoStruct& intelAlarmInfo);

    std::uint32_t idCamera = kNoCamera;
    QString strCameraName;
    // Its picture pointers lead into m_vecPictureBytes; targets assigned here
    // directly would not be owned, so records are built by the constructor.
    corvane::IntelAlarmInfoStruct struIntelAlarmInfo;

private:
    QVector<QByteArray> m_vecPictureBytes;
};

}  // namespace Corvane
