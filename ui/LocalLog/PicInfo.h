#pragma once

#include <QString>

namespace Corvane {

// One face alarm as its picture window shows it. The pictures are file paths
// or storage-server URLs, as the window is asked to show them; an empty
// contrast picture means the alarm has none.
struct PicInfo
{
    QString strDeviceIP;
    QString strAlarmTime;
    QString strDeviceName;
    QString strAlarmType;
    QString strDetail;
    QString strSnapPic;
    QString strContrastPic;
};

}  // namespace Corvane
