#pragma once

// One target-capture alarm pulse (type 100104) as the target-capture page
// receives it. The pictures point at bytes the alarm event holds only while
// it is being delivered: a receiver that keeps a picture copies its bytes.
#include <vector>

#include <QString>

#include "logical/PublicInterface/AlarmPictureBufferInfo.h"

namespace Corvane {

struct ObjectSnapAlarmInfo
{
    static constexpr int kTargetCaptureAlarm = 100104;

    unsigned int uCameraID = 0xFFFFFFFF;
    QString strTime;      // hh:mm:ss, local time
    QString strDateTime;  // yyyy.MM.dd hh:mm:ss
    std::vector<corvane::AlarmPictureBufferInfo> vsPicBufferInfo;
};

}  // namespace Corvane
