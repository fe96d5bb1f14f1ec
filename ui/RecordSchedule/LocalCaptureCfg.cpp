#include "ui/RecordSchedule/LocalCaptureCfg.h"

#include <cstddef>
#include <cstring>

#include "CorvaGUIToolkit/TextConvert.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "ui/RecordSchedule/AdvancedSnapshotCfg.h"
#include "ui/RecordSchedule/DeviceErrorText.h"
#include "ui/RecordSchedule/RecordScheduleParameter.h"
#include "ui/RecordSchedule/ScheduleSlots.h"

namespace Corvane {

namespace {

// The fields of the capture schedule the client reads and writes, laid over
// the device's 596-byte record: a whole-day entry per day, 8 slots a day of
// 8 bytes (times, capture type, 3 reserved), then the holiday's.
struct CaptureAllDay
{
    std::uint8_t byAllDayRecord;
    std::uint8_t byRecordType;
    std::uint8_t byRes[2];
};

struct CaptureSchedule
{
    std::uint32_t dwSize;
    std::uint8_t byEnable;
    std::uint8_t byRes1[3];
    CaptureAllDay struAllDay[NVX_MAX_DAYS];
    NVX_HOLIDAY_SCHED struSched[NVX_MAX_DAYS][NVX_MAX_TIMESEGMENT];
    CaptureAllDay struHolidayAllDay;
    NVX_HOLIDAY_SCHED struHolidaySched[NVX_MAX_TIMESEGMENT];
    std::uint8_t byRes2[44];
};

static_assert(sizeof(CaptureSchedule) == sizeof(tagNVX_SCHED_CAPTURECFG) &&
                  offsetof(CaptureSchedule, struAllDay) == 8 && offsetof(CaptureSchedule, struSched) == 36 &&
                  offsetof(CaptureSchedule, struHolidayAllDay) == 484 &&
                  offsetof(CaptureSchedule, struHolidaySched) == 488,
              "capture schedule: whole days from 8, slots from 36, the holiday from 484");

// The capture settings the advanced values mirror.
constexpr std::size_t kContinuousResolution = 4;
constexpr std::size_t kContinuousQuality = 6;
constexpr std::size_t kContinuousInterval = 8;
constexpr std::size_t kEventResolution = 24;
constexpr std::size_t kEventQuality = 26;
constexpr std::size_t kEventInterval = 28;
constexpr std::size_t kEventCount = 1760;

// A day with its whole-day flag reads as the whole day in place of slot 0
// and its other slots as they are.
constexpr schedule_slots::DayReading kCaptureDay{true};

CaptureSchedule Layout(const tagNVX_SCHED_CAPTURECFG& record)
{
    CaptureSchedule schedule{};
    std::memcpy(&schedule, &record, sizeof(schedule));
    return schedule;
}

template <class Field>
int FieldAt(const tagNVX_JPEG_CAPTURE_CFG& record, std::size_t offset)
{
    Field field{};
    std::memcpy(&field, reinterpret_cast<const std::uint8_t*>(&record) + offset, sizeof(field));
    return static_cast<int>(field);
}

// The value cut to the field's width.
template <class Field>
void PutField(tagNVX_JPEG_CAPTURE_CFG& record, std::size_t offset, int value)
{
    const auto field = static_cast<Field>(value);
    std::memcpy(reinterpret_cast<std::uint8_t*>(&record) + offset, &field, sizeof(field));
}

}  // namespace

CLocalCaptureCfg::CLocalCaptureCfg(CRecordScheduleParameter& parameter) : CLocalScheduleCfg(parameter) {}

bool CLocalCaptureCfg::GetChannelCaptureParameter(const corvane::CameraStruct& camera)
{
    m_bAdvanceChanged = false;
    if (!m_parameter.GetCameraCaptureParmeter(camera.UserID, camera.ChannelNo, m_bHoliday)) {
        m_strLastError = LastDeviceErrorText();
        return false;
    }
    const tagNVX_JPEG_CAPTURE_CFG& settings = m_parameter.m_struJpegCaptureCfg;
    m_advanceParam.iContinuousResolution = FieldAt<std::uint16_t>(settings, kContinuousResolution);
    m_advanceParam.iContinuousQuality = FieldAt<std::uint16_t>(settings, kContinuousQuality);
    m_advanceParam.iContinuousInterval = FieldAt<std::uint32_t>(settings, kContinuousInterval);
    m_advanceParam.iEventResolution = FieldAt<std::uint16_t>(settings, kEventResolution);
    m_advanceParam.iEventQuality = FieldAt<std::uint16_t>(settings, kEventQuality);
    m_advanceParam.iEventInterval = FieldAt<std::uint32_t>(settings, kEventInterval);
    m_advanceParam.iEventCount = FieldAt<std::uint8_t>(settings, kEventCount);
    return true;
}

bool CLocalCaptureCfg::IsSupportScheduleCfg() const
{
    return m_parameter.m_bSupportCaptureSched;
}

bool CLocalCaptureCfg::IsSupportParameterCfg() const
{
    return m_parameter.m_bSupportCaptureCfg;
}

bool CLocalCaptureCfg::IsEnableCapture()
{
    m_bEnable = Layout(m_parameter.m_struSchedCaptureCfg).byEnable != 0;
    return m_bEnable;
}

void CLocalCaptureCfg::SetEnableCapture(bool enable)
{
    if (!IsSupportScheduleCfg())
        return;
    CaptureSchedule schedule = Layout(m_parameter.m_struSchedCaptureCfg);
    if ((schedule.byEnable != 0) != enable)
        schedule.byEnable = enable ? 1 : 0;
    std::memcpy(&m_parameter.m_struSchedCaptureCfg, &schedule, sizeof(schedule));
}

void CLocalCaptureCfg::SetScheduleTemplateData(const CorvaGUIToolkit::ScheduleMap& map)
{
    if (!IsSupportScheduleCfg())
        return;
    CaptureSchedule schedule = Layout(m_parameter.m_struSchedCaptureCfg);
    for (int day = 0; day < NVX_MAX_DAYS; ++day) {
        schedule_slots::WriteDay(map.value(day), schedule.struAllDay[day], schedule.struSched[day],
                                 schedule_slots::kCaptureEventCode, kCaptureDay);
    }
    if (HolidayShown()) {
        schedule_slots::WriteHoliday(map.value(schedule_slots::kHolidayDay), schedule.struHolidayAllDay.byAllDayRecord,
                                     schedule.struHolidayAllDay.byRecordType, schedule.struHolidaySched,
                                     schedule_slots::kCaptureEventCode, kCaptureDay);
    }
    std::memcpy(&m_parameter.m_struSchedCaptureCfg, &schedule, sizeof(schedule));
}

bool CLocalCaptureCfg::IsChanged(bool enable, const CorvaGUIToolkit::ScheduleMap& schedule) const
{
    if (IsSupportScheduleCfg() && (enable != m_bEnable || (m_bEnable && !schedule_slots::SameSchedule(schedule, m_mapSchedule))))
        return true;
    return IsSupportParameterCfg() && m_bAdvanceChanged;
}

bool CLocalCaptureCfg::SaveParameter(const corvane::CameraStruct& camera)
{
    const tagNVX_JPEG_CAPTURE_CFG settings = m_parameter.m_struJpegCaptureCfg;
    const tagNVX_SCHED_CAPTURECFG schedule = m_parameter.m_struSchedCaptureCfg;
    ApplyAdvanceParam();
    if (!WriteToCamera(camera)) {
        m_strLastError = LastDeviceErrorText();
        m_parameter.m_struJpegCaptureCfg = settings;
        m_parameter.m_struSchedCaptureCfg = schedule;
        return false;
    }
    UpdateUIData();
    return true;
}

bool CLocalCaptureCfg::CopyParameter(const QList<corvane::CameraStruct>& cameras)
{
    ApplyAdvanceParam();
    return CopyToCameras(cameras, m_listCopyFailures,
                         [](const corvane::CameraStruct& camera, const QString& name, const QString& text) {
                             return CopyFailure{camera.UserID, camera.ChannelNo, name, text};
                         });
}

void CLocalCaptureCfg::AdvanceParamCfg(const corvane::CameraStruct& camera, QWidget* parent)
{
    CAdvancedSnapshotCfg dialog(parent);
    dialog.m_jpegCaptureAbility = m_parameter.m_jpegCaptureAbility;
    const Featrix::JpegCaptureAbility& ability = m_parameter.m_jpegCaptureAbility;
    dialog.SetSnapshotParam(camera.UserID, camera.ChannelNo, m_advanceParam, ability.bResolution,
                            !ability.vecContinuousResolutions.empty() || !ability.vecEventResolutions.empty());
    if (dialog.exec() != 1)
        return;
    CaptureAdvanceParam accepted;
    dialog.GetSnapshotParam(accepted);
    SetAdvanceParam(accepted);
}

int CLocalCaptureCfg::GetTimeSlotNum() const
{
    const Featrix::JpegCaptureAbility& ability = m_parameter.m_jpegCaptureAbility;
    return ability.bValid && ability.bTimeSlotNum ? ability.iTimeSlotNum : NVX_MAX_TIMESEGMENT;
}

void CLocalCaptureCfg::UpdateUIData()
{
    m_bAdvanceChanged = false;
    IsEnableCapture();
    m_mapSchedule = ReadSchedule();
}

bool CLocalCaptureCfg::HolidayShown() const
{
    const Featrix::JpegCaptureAbility& ability = m_parameter.m_jpegCaptureAbility;
    return m_bHoliday && (ability.bHolidaySchedule || ability.bHolidayAllDay) && m_parameter.m_bHolidayEnable;
}

CorvaGUIToolkit::ScheduleMap CLocalCaptureCfg::ReadSchedule() const
{
    const CaptureSchedule schedule = Layout(m_parameter.m_struSchedCaptureCfg);
    CorvaGUIToolkit::ScheduleMap map;
    for (int day = 0; day < NVX_MAX_DAYS; ++day) {
        const CaptureAllDay& allDay = schedule.struAllDay[day];
        map.insert(day, schedule_slots::ReadSlots(allDay.byAllDayRecord != 0, allDay.byRecordType,
                                                  schedule.struSched[day], kCaptureDay));
    }
    if (HolidayShown()) {
        const CaptureAllDay& allDay = schedule.struHolidayAllDay;
        map.insert(schedule_slots::kHolidayDay, schedule_slots::ReadSlots(allDay.byAllDayRecord != 0, allDay.byRecordType,
                                                          schedule.struHolidaySched, kCaptureDay));
    }
    return map;
}

void CLocalCaptureCfg::ApplyAdvanceParam()
{
    if (!m_bAdvanceChanged)
        return;
    tagNVX_JPEG_CAPTURE_CFG& settings = m_parameter.m_struJpegCaptureCfg;
    PutField<std::uint16_t>(settings, kContinuousResolution, m_advanceParam.iContinuousResolution);
    PutField<std::uint16_t>(settings, kContinuousQuality, m_advanceParam.iContinuousQuality);
    PutField<std::uint32_t>(settings, kContinuousInterval, m_advanceParam.iContinuousInterval);
    PutField<std::uint16_t>(settings, kEventResolution, m_advanceParam.iEventResolution);
    PutField<std::uint16_t>(settings, kEventQuality, m_advanceParam.iEventQuality);
    PutField<std::uint32_t>(settings, kEventInterval, m_advanceParam.iEventInterval);
    PutField<std::uint8_t>(settings, kEventCount, m_advanceParam.iEventCount);
}

bool CLocalCaptureCfg::WriteToCamera(const corvane::CameraStruct& camera)
{
    return m_parameter.SetCameraCaptureParmeter(camera.UserID, camera.ChannelNo);
}

}  // namespace Corvane
