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
#include "ui/RecordSchedule/RecordScheduleParameter.h"
#include "ui/RecordSchedule/ScheduleSlots.h"

namespace Corvane {

namespace {

using CorvaGUIToolkit::ScheduleData;
using Segments = std::vector<ScheduleData>;
using schedule_slots::ConvertScheduleDataToSchedTime;

constexpr char kLocalRecordLogger[] = "RecordSchedule";
constexpr int kHolidayKey = 7;

// Device record types: 0 continuous, 5 command, every other code an event.
int SegmentTypeOfRecordCode(int code)
{
    switch (code) {
        case 0:
            return CorvaGUIToolkit::kContinuousSegment;
        case 5:
            return CorvaGUIToolkit::kCommandSegment;
        default:
            return CorvaGUIToolkit::kEventSegment;
    }
}

std::uint8_t RecordCodeOfSegmentType(int type)
{
    switch (type) {
        case CorvaGUIToolkit::kContinuousSegment:
            return 0;
        case CorvaGUIToolkit::kEventSegment:
            return 13;
        case CorvaGUIToolkit::kCommandSegment:
            return 5;
        default:
            return 255;
    }
}

// The device's own code while it still reads as that segment type: an event
// slot stays a motion or alarm slot.
std::uint8_t KeptRecordCode(std::uint8_t code, int type)
{
    return SegmentTypeOfRecordCode(code) == type ? code : RecordCodeOfSegmentType(type);
}

// A day's segments: one whole-day segment of the all-day type, else its slots in order.
template <class Slot>
Segments ReadSlots(bool allDay, std::uint8_t allDayType, const Slot (&daySlots)[NVX_MAX_TIMESEGMENT])
{
    Segments segments;
    ScheduleData segment;
    if (allDay) {
        segments.push_back(ScheduleData{QTime(0, 0), QTime(23, 59, 59), SegmentTypeOfRecordCode(allDayType), 0});
        return segments;
    }
    for (const Slot& slot : daySlots) {
        if (!schedule_slots::IsEmptySlot(slot.struRecordTime) &&
            schedule_slots::SegmentOfSlot(slot.struRecordTime, SegmentTypeOfRecordCode(slot.byRecordType), segment)) {
            segments.push_back(segment);
        }
    }
    return segments;
}

// The slots of the segments, in order; a segment the device had already
// keeps the device's slot whole, its record type and reserved bytes included.
template <class Slot>
void WriteSlots(const Segments& segments, Slot (&daySlots)[NVX_MAX_TIMESEGMENT])
{
    if (segments.size() > NVX_MAX_TIMESEGMENT) {
        FOUNDRY_LOG_WARN(kLocalRecordLogger, "A day of %d segments keeps its first %d.",
                         static_cast<int>(segments.size()), NVX_MAX_TIMESEGMENT);
    }
    Slot written[NVX_MAX_TIMESEGMENT]{};
    const std::size_t count = std::min<std::size_t>(segments.size(), NVX_MAX_TIMESEGMENT);
    for (std::size_t i = 0; i < count; ++i) {
        const NVX_SCHEDTIME time = ConvertScheduleDataToSchedTime(segments[i]);
        const Slot* kept = std::find_if(std::begin(daySlots), std::end(daySlots), [&](const Slot& slot) {
            return std::memcmp(&slot.struRecordTime, &time, sizeof(time)) == 0 &&
                   SegmentTypeOfRecordCode(slot.byRecordType) == segments[i].iType;
        });
        if (kept != std::end(daySlots)) {
            written[i] = *kept;
            continue;
        }
        written[i].struRecordTime = time;
        written[i].byRecordType = RecordCodeOfSegmentType(segments[i].iType);
    }
    std::copy(std::begin(written), std::end(written), std::begin(daySlots));
}

bool StartsWithWholeDay(const Segments& segments)
{
    return !segments.empty() && schedule_slots::IsWholeDay(ConvertScheduleDataToSchedTime(segments.front()));
}

// A day of the week: unchanged, it keeps its bytes; a whole day on a day the
// device records whole keeps the device's slots; otherwise its slots are the
// segments.
void WriteDay(const Segments& segments, NVX_RECORDDAY& allDay, NVX_RECORDSCHED (&daySlots)[NVX_MAX_TIMESEGMENT])
{
    if (segments == ReadSlots(allDay.byAllDayRecord != 0, allDay.byRecordType, daySlots))
        return;
    if (allDay.byAllDayRecord != 0 && StartsWithWholeDay(segments)) {
        allDay.byRecordType = KeptRecordCode(allDay.byRecordType, segments.front().iType);
        return;
    }
    allDay.byAllDayRecord = 0;
    WriteSlots(segments, daySlots);
}

bool IsWholeDayOnly(const Segments& segments)
{
    return !segments.empty() && std::all_of(segments.begin(), segments.end(), [](const ScheduleData& segment) {
        return schedule_slots::IsWholeDay(ConvertScheduleDataToSchedTime(segment));
    });
}

void WriteHoliday(const Segments& segments, tagNVX_HOLIDAY_RECORD& holiday)
{
    if (segments == ReadSlots(holiday.wAllDayRecord != 0, holiday.byRecordType, holiday.struRecordSched))
        return;
    const bool wholeDay = IsWholeDayOnly(segments);
    if (wholeDay && holiday.wAllDayRecord != 0) {
        holiday.byRecordType = KeptRecordCode(holiday.byRecordType, segments.front().iType);
        return;
    }
    if (!wholeDay)
        holiday.wAllDayRecord = 0;
    WriteSlots(segments, holiday.struRecordSched);
}

QString LastDeviceErrorText()
{
    const auto code = static_cast<std::int32_t>(NVX_GetLastError());
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->GetErrorInfoByCode(1, code);
}

}  // namespace

CLocalRecordCfg::CLocalRecordCfg(CRecordScheduleParameter& parameter) : m_parameter(parameter) {}

bool CLocalRecordCfg::GetChannelRecordParameter(const corvane::CameraStruct& camera)
{
    m_bAdvanceChanged = false;
    if (!m_parameter.GetCameraRecordParmeter(camera.UserID, camera.ChannelNo, m_bHoliday)) {
        m_strLastError = LastDeviceErrorText();
        return false;
    }
    const NVX_RECORD_V40& record = m_parameter.m_struRecordV40;
    m_advanceParam.iPreRecordTime = static_cast<int>(record.dwPreRecordTime);
    m_advanceParam.iPostRecordTime = static_cast<int>(record.dwPostRecordTime);
    m_advanceParam.iRecordDuration = static_cast<int>(record.dwRecorderDuration);
    m_advanceParam.bRedundancy = record.byRedundancyRec != 0;
    m_advanceParam.bAudioRecord = record.byAudioRec != 0;
    m_advanceParam.iStreamType = record.byStreamType;
    return true;
}

bool CLocalRecordCfg::IsEnableRecord()
{
    m_bEnable = m_parameter.m_struRecordV40.dwRecord != 0;
    return m_bEnable;
}

void CLocalRecordCfg::SetEnableRecord(bool enable)
{
    m_parameter.m_struRecordV40.dwRecord = enable ? 1 : 0;
}

void CLocalRecordCfg::GetScheduleTemplateData(CorvaGUIToolkit::ScheduleMap& schedule)
{
    schedule = ReadSchedule();
    m_mapSchedule = schedule;
}

void CLocalRecordCfg::SetScheduleTemplateData(const CorvaGUIToolkit::ScheduleMap& schedule)
{
    NVX_RECORD_V40& record = m_parameter.m_struRecordV40;
    for (int day = 0; day < NVX_MAX_DAYS; ++day)
        WriteDay(schedule.value(day), record.struRecAllDay[day], record.struRecordSched[day]);
    if (HolidayShown())
        WriteHoliday(schedule.value(kHolidayKey), m_parameter.m_struHolidayRecord);
}

bool CLocalRecordCfg::IsChanged(bool enable, const CorvaGUIToolkit::ScheduleMap& schedule) const
{
    if (enable != m_bEnable)
        return true;
    if (!enable)
        return false;
    return schedule != m_mapSchedule || m_bAdvanceChanged;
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
    QString errors;
    m_listCopyFailures.clear();
    for (const corvane::CameraStruct& camera : cameras) {
        if (!WriteToCamera(camera)) {
            const QString name = CorvaGUIToolkit::ConvertToUnicode(camera.CameraName);
            const QString text = LastDeviceErrorText();
            m_listCopyFailures.append({camera.CameraID, name, text});
            errors += QStringLiteral("\n") + name + QStringLiteral(": ") + text;
        }
    }
    m_strLastError = errors;
    return errors.isEmpty();
}

void CLocalRecordCfg::SetAdvanceParam(const RecordAdvanceParam& param)
{
    m_bAdvanceChanged = param != m_advanceParam;
    m_advanceParam = param;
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
    NVX_RECORD_V40& record = m_parameter.m_struRecordV40;
    record.dwPreRecordTime = static_cast<std::uint32_t>(m_advanceParam.iPreRecordTime);
    record.dwPostRecordTime = static_cast<std::uint32_t>(m_advanceParam.iPostRecordTime);
    record.dwRecorderDuration = static_cast<std::uint32_t>(m_advanceParam.iRecordDuration);
    record.byRedundancyRec = m_advanceParam.bRedundancy ? 1 : 0;
    record.byAudioRec = m_advanceParam.bAudioRecord ? 1 : 0;
    record.byStreamType = static_cast<std::uint8_t>(m_advanceParam.iStreamType);
}

bool CLocalRecordCfg::HolidayShown() const
{
    return m_bHoliday && m_parameter.m_bHolidayEnable;
}

CorvaGUIToolkit::ScheduleMap CLocalRecordCfg::ReadSchedule() const
{
    const NVX_RECORD_V40& record = m_parameter.m_struRecordV40;
    CorvaGUIToolkit::ScheduleMap schedule;
    for (int day = 0; day < NVX_MAX_DAYS; ++day) {
        const NVX_RECORDDAY& allDay = record.struRecAllDay[day];
        schedule.insert(day, ReadSlots(allDay.byAllDayRecord != 0, allDay.byRecordType, record.struRecordSched[day]));
    }
    if (HolidayShown()) {
        const tagNVX_HOLIDAY_RECORD& holiday = m_parameter.m_struHolidayRecord;
        schedule.insert(kHolidayKey,
                        ReadSlots(holiday.wAllDayRecord != 0, holiday.byRecordType, holiday.struRecordSched));
    }
    return schedule;
}

}  // namespace Corvane
