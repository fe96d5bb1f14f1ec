#pragma once

#include <cstdint>

#include <QList>
#include <QString>

#include "CorvaGUIToolkit/ScheduleData.h"
#include "ui/RecordSchedule/CaptureAdvanceParam.h"
#include "ui/RecordSchedule/LocalScheduleCfg.h"

class QWidget;

namespace Corvane {

class CRecordScheduleParameter;

// A camera's scheduled snapshots on its own device: reads the channel's
// capture schedule and capture settings into the page's parameter cache
// (each only when the channel's capability offers it), shows the schedule as
// a schedule map, takes the edited map, enable flag and capture values back
// and writes them to the camera or copies them to other cameras. What the
// operator did not change goes back as it was read: an unchanged day keeps
// its bytes, an unchanged slot its capture type.
class CLocalCaptureCfg final : public CLocalScheduleCfg<CaptureAdvanceParam>
{
public:
    explicit CLocalCaptureCfg(CRecordScheduleParameter& parameter);

    bool GetChannelCaptureParameter(const corvane::CameraStruct& camera);
    bool IsSupportScheduleCfg() const;
    bool IsSupportParameterCfg() const;
    bool IsEnableCapture();
    void SetEnableCapture(bool enable);
    void SetScheduleTemplateData(const CorvaGUIToolkit::ScheduleMap& schedule);
    bool IsChanged(bool enable, const CorvaGUIToolkit::ScheduleMap& schedule) const;
    // A failed write leaves the cached blocks as they were read.
    bool SaveParameter(const corvane::CameraStruct& camera);
    // True when every camera took the blocks; m_strLastError lists the others,
    // m_listCopyFailures names each by its login and channel.
    bool CopyParameter(const QList<corvane::CameraStruct>& cameras);
    // Runs the advanced snapshot settings over the channel's capability; an
    // accepted run takes the values (marked changed when any differs).
    void AdvanceParamCfg(const corvane::CameraStruct& camera, QWidget* parent);
    // Slots a day of the capture schedule takes.
    int GetTimeSlotNum() const;
    void UpdateUIData();

    struct CopyFailure
    {
        int loginID;
        int channel;
        QString camera;
        QString text;
    };

    QList<CopyFailure> m_listCopyFailures;

private:
    bool HolidayShown() const;
    CorvaGUIToolkit::ScheduleMap ReadSchedule() const override;
    void ApplyAdvanceParam();
    bool WriteToCamera(const corvane::CameraStruct& camera) override;
};

}  // namespace Corvane
