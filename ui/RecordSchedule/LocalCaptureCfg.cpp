#include "ui/RecordSchedule/LocalCaptureCfg.h"

#include "NuvexSDK/DeviceConfig.h"

namespace Corvane {

// Nothing is supported, so there is nothing to read, compare or write.
bool CLocalCaptureCfg::GetChannelCaptureParameter(const corvane::CameraStruct&)
{
    return true;
}

bool CLocalCaptureCfg::IsChanged(bool, const CorvaGUIToolkit::ScheduleMap&) const
{
    return false;
}

bool CLocalCaptureCfg::SaveParameter(const corvane::CameraStruct&)
{
    return true;
}

bool CLocalCaptureCfg::CopyParameter(const QList<corvane::CameraStruct>&)
{
    return true;
}

int CLocalCaptureCfg::GetTimeSlotNum() const
{
    return NVX_MAX_TIMESEGMENT;
}

}  // namespace Corvane
