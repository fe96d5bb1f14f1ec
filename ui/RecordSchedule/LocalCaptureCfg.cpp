#include "ui/RecordSchedule/LocalCaptureCfg.h"

#include <QCoreApplication>

#include "NuvexSDK/DeviceConfig.h"

namespace Corvane {

namespace {

QString NotConfigurableText()
{
    return QCoreApplication::translate("Corvane::CLocalCaptureCfg",
                                       "Snapshot schedules cannot be configured by this client yet.");
}

}  // namespace

// Nothing is supported, so there is nothing to read.
bool CLocalCaptureCfg::GetChannelCaptureParameter(const corvane::CameraStruct&)
{
    return true;
}

// No snapshot schedule is read, so one asked for is a change.
bool CLocalCaptureCfg::IsChanged(bool enable, const CorvaGUIToolkit::ScheduleMap&) const
{
    return enable;
}

// A save that asks for no snapshots has nothing to write; one that asks for
// them is refused, since nothing would reach the device.
bool CLocalCaptureCfg::SaveParameter(const corvane::CameraStruct&)
{
    if (!m_bEnableAsked)
        return true;
    m_strLastError = NotConfigurableText();
    return false;
}

bool CLocalCaptureCfg::CopyParameter(const QList<corvane::CameraStruct>&)
{
    m_strLastError = NotConfigurableText();
    return false;
}

int CLocalCaptureCfg::GetTimeSlotNum() const
{
    return NVX_MAX_TIMESEGMENT;
}

}  // namespace Corvane
