#pragma once

#include <cstdint>

#include <QList>
#include <QString>

#include "CorvaGUIToolkit/ScheduleData.h"
#include "ui/RecordSchedule/CaptureAdvanceParam.h"

class QWidget;

namespace corvane {
struct CameraStruct;
}

namespace Corvane {

class CRecordScheduleParameter;

// A camera's scheduled snapshots on its own device: reads the channel's
// capture schedule and capture settings into the page's parameter cache
// (each only when the channel's capability offers it), shows the schedule as
// a schedule map, takes the edited map, enable flag and capture values back
// and writes them to the camera or copies them to other cameras. What the
// operator did not change goes back as it was read: an unchanged day keeps
// its bytes, an unchanged slot its capture type.
class CLocalCaptureCfg
{
public:
    explicit CLocalCaptureCfg(CRecordScheduleParameter& parameter);

    bool GetChannelCaptureParameter(const corvane::CameraStruct& camera);
    bool IsSupportScheduleCfg() const;
    bool IsSupportParameterCfg() const;
    bool IsEnableCapture();
    void SetEnableCapture(bool enable);
    void GetScheduleTemplateData(CorvaGUIToolkit::ScheduleMap& schedule);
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
    const CaptureAdvanceParam& GetAdvanceParam() const { return m_advanceParam; }
    void SetAdvanceParam(const CaptureAdvanceParam& param);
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

    QString m_strLastError;
    QList<CopyFailure> m_listCopyFailures;

private:
    bool HolidayShown() const;
    CorvaGUIToolkit::ScheduleMap ReadSchedule() const;
    void ApplyAdvanceParam();
    bool WriteToCamera(const corvane::CameraStruct& camera);

    CRecordScheduleParameter& m_parameter;
    const bool m_bHoliday = true;
    bool m_bEnable = false;
    CorvaGUIToolkit::ScheduleMap m_mapSchedule;
    bool m_bAdvanceChanged = false;
    CaptureAdvanceParam m_advanceParam;
};

}  // namespace Corvane
