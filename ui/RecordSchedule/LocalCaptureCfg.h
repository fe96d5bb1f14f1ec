#pragma once

#include <QList>
#include <QString>

#include "CorvaGUIToolkit/ScheduleData.h"

class QWidget;

namespace corvane {
struct CameraStruct;
}

namespace Corvane {

// A camera's scheduled snapshots on its own device. This client does not
// configure them yet: it reports neither the schedule nor the capture
// parameters as supported, so the page keeps the snapshot row disabled and
// nothing of it is read from or written to a device. A save asking for
// snapshots and every copy are refused with m_strLastError.
class CLocalCaptureCfg
{
public:
    bool GetChannelCaptureParameter(const corvane::CameraStruct& camera);
    bool IsSupportScheduleCfg() const { return false; }
    bool IsSupportParameterCfg() const { return false; }
    bool IsEnableCapture() const { return false; }
    void SetEnableCapture(bool enable) { m_bEnableAsked = enable; }
    void GetScheduleTemplateData(CorvaGUIToolkit::ScheduleMap& schedule) const { schedule.clear(); }
    void SetScheduleTemplateData(const CorvaGUIToolkit::ScheduleMap&) {}
    bool IsChanged(bool enable, const CorvaGUIToolkit::ScheduleMap& schedule) const;
    bool SaveParameter(const corvane::CameraStruct& camera);
    bool CopyParameter(const QList<corvane::CameraStruct>& cameras);
    void AdvanceParamCfg(const corvane::CameraStruct&, QWidget*) {}
    int GetTimeSlotNum() const;
    void UpdateUIData() {}

    QString m_strLastError;

private:
    bool m_bEnableAsked = false;
};

}  // namespace Corvane
