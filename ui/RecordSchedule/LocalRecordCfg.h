#pragma once

#include <cstdint>
#include <string>

#include <QList>
#include <QString>
#include <QStringList>

#include "CorvaGUIToolkit/ScheduleData.h"
#include "ui/RecordSchedule/LocalScheduleCfg.h"
#include "ui/RecordSchedule/RecordAdvanceParam.h"

class QWidget;

namespace Corvane {

class CRecordScheduleParameter;

// A camera's recording on its own device: reads the camera's record schedule
// into the page's parameter cache, shows it as a schedule map, takes the
// edited map, enable flag and advanced values back into the cached record and
// writes it to the camera or copies it to other cameras. What the operator
// did not change goes back to the device as it was read: an unchanged day
// keeps its bytes, an unchanged slot its record type. Devices whose record
// write changed the record stream type wait in a list for their reboot.
class CLocalRecordCfg final : public CLocalScheduleCfg<RecordAdvanceParam>
{
public:
    explicit CLocalRecordCfg(CRecordScheduleParameter& parameter);

    bool GetChannelRecordParameter(const corvane::CameraStruct& camera);
    bool IsEnableRecord();
    void SetEnableRecord(bool enable);
    void SetScheduleTemplateData(const CorvaGUIToolkit::ScheduleMap& schedule);
    bool IsChanged(bool enable, const CorvaGUIToolkit::ScheduleMap& schedule) const;
    bool SaveParameter(const corvane::CameraStruct& camera);
    // True when every camera took the record; m_strLastError lists the others.
    bool CopyParameter(const QList<corvane::CameraStruct>& cameras);
    // Runs the advanced record settings over the device's capabilities; an
    // accepted run takes the values (marked changed when any differs).
    void AdvanceParamCfg(QWidget* parent);
    // Slots a day of the device's record schedule takes.
    int GetTimeSlotNum() const;
    void UpdateUIData();

    bool IsNeedReboot() const { return !m_listNeedReboot.isEmpty(); }
    void ClearNeedRebootList() { m_listNeedReboot.clear(); }
    // Reboots each listed device once; failed receives the names of the
    // cameras whose device refused. The list is empty afterwards.
    void Reboot(QStringList& failed);

    // A camera the last CopyParameter failed on, beside its own error text.
    struct CopyFailure
    {
        std::uint32_t cameraID;
        QString camera;
        QString text;
    };

    QList<CopyFailure> m_listCopyFailures;

private:
    struct RebootDeviceEntry
    {
        int loginID = -1;
        std::string cameraName;
    };

    bool WriteToCamera(const corvane::CameraStruct& camera) override;
    void ApplyAdvanceParam();
    bool HolidayShown() const;
    CorvaGUIToolkit::ScheduleMap ReadSchedule() const override;

    QList<RebootDeviceEntry> m_listNeedReboot;
};

}  // namespace Corvane
