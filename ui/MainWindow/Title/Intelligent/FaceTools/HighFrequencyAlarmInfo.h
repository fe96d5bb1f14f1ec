#pragma once

// One frequently-appeared-person alarm pulse (type 100112) as the
// face-comparison page queues and shows it: what a face-comparison record
// carries, with its own copies of the pictures, and the camera.
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastAlarmInfo.h"

namespace corvane {
class ICamera;
}

namespace Corvane {

struct HighFrequencyAlarmInfo : FaceContrastAlarmInfo
{
    static constexpr int kHighFrequencyAlarm = 100112;

    HighFrequencyAlarmInfo() { nAlarmType = kHighFrequencyAlarm; }

    // The public client controller's copy: valid until the camera is deleted,
    // so a page drops the alarms of a camera that goes.
    corvane::ICamera* pCamera = nullptr;
};

}  // namespace Corvane
