#include "ui/RecordSchedule/LocalRecordCfg.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "ui/RecordSchedule/AdvancedRecordCfg.h"
#include "ui/RecordSchedule/DeviceErrorText.h"
#include "ui/RecordSchedule/RecordScheduleParameter.h"
#include "ui/RecordSchedule/ScheduleSlots.h"

namespace Corvane {

CLocalRecordCfg::CLocalRecordCfg(CRecordScheduleParameter& parameter) : CLocalScheduleCfg(parameter) {}

bool CLocalRecordCfg::GetChannelRecordParameter(const corvane::CameraStruct& camera)
{
    m_bAdvanceChanged = false;
    if (!m_parameter.GetCameraRecordParmeter(camera.UserID, camera.ChannelNo, m_bHoliday)) {
        m_strLastError = LastDeviceErrorText();
        return false;
    }
    m_advanceParam = RecordAdvanceParam::Of(m_parameter.m_struRecordV40);
    return true;
}

bool CLocalRecordCfg::IsEnableRecord()
{
    m_bEnable = m_parameter.m_struRecordV40.dwRecord != 0;
    return m_bEnable;
}

void CLocalRecordCfg::SetEnableRecord(bool enable)
{
    // A word that already reads as asked keeps the device's value.
    std::uint32_t& word = m_parameter.m_struRecordV40.dwRecord;
    if ((word != 0) != enable)
        word = enable ? 1 : 0;
}

void CLocalRecordCfg::SetScheduleTemplateData(const CorvaGUIToolkit::ScheduleMap& schedule)
{
    schedule_slots::WriteWeek(schedule, m_parameter.m_struRecordV40);
    if (HolidayShown()) {
        tagNVX_HOLIDAY_RECORD& holiday = m_parameter.m_struHolidayRecord;
        schedule_slots::WriteHoliday(schedule.value(schedule_slots::kHolidayDay), holiday.wAllDayRecord, holiday.byRecordType,
                                     holiday.struRecordSched, schedule_slots::kRecordEventCode);
    }
}

bool CLocalRecordCfg::IsChanged(bool enable, const CorvaGUIToolkit::ScheduleMap& schedule) const
{
    if (enable != m_bEnable)
        return true;
    if (!enable)
        return false;
    return !schedule_slots::SameSchedule(schedule, m_mapSchedule) || m_bAdvanceChanged;
}

bool CLocalRecordCfg::SaveParameter(const corvane::CameraStruct& camera)
{
    ApplyAdvanceParam();
    if (!WriteToCamera(camera)) {
        m_strLastError = LastDeviceErrorText();
        return false;
    }
    UpdateUIData();
    return true;
}

bool CLocalRecordCfg::CopyParameter(const QList<corvane::CameraStruct>& cameras)
{
    ApplyAdvanceParam();
    return CopyToCameras(cameras, m_listCopyFailures,
                         [](const corvane::CameraStruct& camera, const QString& name, const QString& text) {
                             return CopyFailure{camera.CameraID, name, text};
                         });
}

void CLocalRecordCfg::AdvanceParamCfg(QWidget* parent)
{
    CAdvancedRecordCfg dialog(parent, false);
    dialog.SetChannelInputAbility(m_parameter.m_channelInputAbility);
    dialog.SetRecordAbility(m_parameter.m_recordAbility);
    dialog.m_recordParam = m_advanceParam;
    ParamShowOption option;
    option.bIsStornix = m_parameter.m_struDeviceCfgV40.wDevType == NVX_DEVICE_TYPE_STORNIX;
    const Featrix::BasicCapability& basic = m_parameter.m_basicCapability;
    option.bSupportRedundancy = basic.bRecordBlock ? basic.bRecordRedundancy : true;
    const Featrix::ChannelInputAbility& input = m_parameter.m_channelInputAbility;
    option.bEnableStreamType = input.bValid && input.bStreamType;
    dialog.ShowAdvancedInfo(option);
    if (dialog.exec() == 1)
        SetAdvanceParam(dialog.m_recordParam);
}

int CLocalRecordCfg::GetTimeSlotNum() const
{
    const Featrix::RecordAbility& ability = m_parameter.m_recordAbility;
    return ability.bValid ? ability.iTimeSlotNum : NVX_MAX_TIMESEGMENT;
}

void CLocalRecordCfg::UpdateUIData()
{
    m_bAdvanceChanged = false;
    IsEnableRecord();
    m_mapSchedule = ReadSchedule();
}

void CLocalRecordCfg::Reboot(QStringList& failed)
{
    std::set<int> rebooted;
    for (const RebootDeviceEntry& entry : m_listNeedReboot) {
        if (!rebooted.insert(entry.loginID).second)
            continue;
        if (!m_parameter.Reboot(entry.loginID))
            failed.append(CorvaGUIToolkit::ConvertToUnicode(entry.cameraName));
    }
    m_listNeedReboot.clear();
}

// Writes the cached record; a camera whose write changed the record stream
// type joins the reboot list.
bool CLocalRecordCfg::WriteToCamera(const corvane::CameraStruct& camera)
{
    if (!m_parameter.SetCameraRecordParmeter(camera.UserID, camera.ChannelNo, m_bHoliday))
        return false;
    if (m_parameter.m_bNeedReboot)
        m_listNeedReboot.append(RebootDeviceEntry{camera.UserID, camera.CameraName});
    return true;
}

void CLocalRecordCfg::ApplyAdvanceParam()
{
    if (!m_bAdvanceChanged)
        return;
    m_advanceParam.Into(m_parameter.m_struRecordV40);
}

bool CLocalRecordCfg::HolidayShown() const
{
    return m_bHoliday && m_parameter.m_bHolidayEnable;
}

CorvaGUIToolkit::ScheduleMap CLocalRecordCfg::ReadSchedule() const
{
    CorvaGUIToolkit::ScheduleMap schedule = schedule_slots::ReadWeek(m_parameter.m_struRecordV40);
    if (HolidayShown()) {
        const tagNVX_HOLIDAY_RECORD& holiday = m_parameter.m_struHolidayRecord;
        schedule.insert(schedule_slots::kHolidayDay, schedule_slots::ReadSlots(holiday.wAllDayRecord != 0, holiday.byRecordType,
                                                               holiday.struRecordSched));
    }
    return schedule;
}

}  // namespace Corvane
