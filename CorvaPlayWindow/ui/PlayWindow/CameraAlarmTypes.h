#pragma once

#include <array>
#include <cstddef>

#include "logical/PublicInterface/AlarmType.h"

namespace CorvaPlayWindow {

// Which camera a video window marks for an alarm of a camera alarm type.
enum class CameraAlarmKey
{
    Untracked,     // the type is a camera alarm type, but no state is kept for it
    OwnCamera,     // the camera the alarm belongs to
    LinkedCamera,  // the camera linked to the alarm's source (alarm inputs, wireless and help-call alarms)
};

// How video windows treat one camera alarm type.
struct CameraAlarmTypeRule
{
    corvane::Alarm::AlarmType type;
    CameraAlarmKey key;
    // False for the types whose state keeps only that the alarm is active.
    bool keepsName;
};

// The rule of a camera alarm type; null for every other code.
const CameraAlarmTypeRule* FindCameraAlarmTypeRule(corvane::Alarm::AlarmType type);

inline constexpr std::size_t kReportedCameraAlarmTypeCount = 68;

// The types whose active alarms a window that starts showing a camera is
// told of, in the order it is told. The other tracked types reach windows
// only as they begin and end.
const std::array<corvane::Alarm::AlarmType, kReportedCameraAlarmTypeCount>& ReportedCameraAlarmTypes();

}  // namespace CorvaPlayWindow
