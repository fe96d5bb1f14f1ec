#include "logical/Alarm/AlarmCVRDeviceV40Factory.h"

#include <functional>

#include "libFoundry/TimeUtil.h"
#include "logical/Alarm/AlarmTranslation.h"
#include "logical/Alarm/Internal/DeviceAlarmFactoryFrame.h"

namespace corvane {

namespace {

namespace cvr_device_factory {

const std::string& Slot(std::size_t slot)
{
    return g_struAlarmDetailsTranslation.strSlot[slot];
}

// "label:value ".
std::string Segment(std::size_t slot, const std::string& value)
{
    return Slot(slot) + ":" + value + " ";
}

std::string DeviceTime(const tagNVX_TIME_EX& time)
{
    return Foundry::TimeUtil::TimeT2StrDatetime(Foundry::TimeUtil::DVRTime2TimeTEx(time));
}

template <class Part>
std::string EncoderSegments(const Part& part)
{
    return Segment(172, details::FieldText(part.szIPAddress)) + Segment(173, std::to_string(part.dwChannelNo)) +
           Segment(174, std::to_string(part.dwEncoderID)) + Segment(175, details::FieldText(part.szEncoderName));
}

std::string PatrolVideoLossText(const tagNVX_CVR_PATROL_VIDEOLOSS& part)
{
    return Segment(170, DeviceTime(part.struPatrolStart)) + Segment(171, DeviceTime(part.struPatrolEnd)) +
           EncoderSegments(part) + Segment(176, DeviceTime(part.struLossStart)) +
           Segment(177, DeviceTime(part.struLossEnd)) + Segment(178, std::to_string(part.dwLostNumber));
}

std::string MonitorExceptionText(const tagNVX_CVR_MONITOR_EXCEPTION& part)
{
    std::string text = EncoderSegments(part);
    if (part.byExceptionType == 0)
        text += Slot(179);
    else if (part.byExceptionType == 1)
        text += Slot(180);
    return text;
}

std::string RecordExceptionText(const tagNVX_CVR_RECORD_EXCEPTION& part)
{
    static const std::size_t kKindSlots[] = {184, 185, 186};
    std::string text = part.byExceptionType < 3 ? Slot(kKindSlots[part.byExceptionType]) : std::string();
    return text + " " + Slot(187) + ":" + details::FieldText(part.szVolumeName) + " " + Slot(188) + ":" +
           std::to_string(part.dwVolumeID);
}

}  // namespace cvr_device_factory

}  // namespace

bool details::GetCVRDeviceAlarmInfoAndType(const tagNVX_ALARMINFO_DEV_V40& report, std::string& text,
                                           Alarm::AlarmType& type)
{
    using namespace cvr_device_factory;
    const auto& part = report.uAlarmInfo;
    std::string built;
    long mapped = 0;
    switch (report.dwAlarmType) {
        case 1:
            built = Slot(189), mapped = 417;
            break;
        case 2:
            built = Slot(190), mapped = 418;
            break;
        case 4:
            built = Slot(191), mapped = 419;
            break;
        case 5:
            built = Slot(192), mapped = 420;
            break;
        case 8:
            built = PatrolVideoLossText(part.struPatrolVideoLoss), mapped = 421;
            break;
        case 9:
            built = MonitorExceptionText(part.struMonitorException), mapped = 422;
            break;
        case 10:
            built = part.byUsageLevel == 0 ? Slot(181) : Slot(182) + ": " + std::to_string(part.byUsageLevel);
            mapped = 423;
            break;
        case 11:
            built = Slot(183), mapped = 424;
            break;
        case 12:
            built = RecordExceptionText(part.struRecordException), mapped = 425;
            break;
        default:
            return false;
    }
    text += built;
    type = Alarm::AlarmType(mapped);
    return true;
}

void CAlarmCVRDeviceV40Factory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    if (!details::HoldsReport(command, alarmer, report, length, sizeof(tagNVX_ALARMINFO_DEV_V40)))
        return;
    auto task = details::NewFixedReportTask<RawCVRDeviceAlarmV40>(
        [this](auto& raw) { ProduceEIT(raw); }, command, *alarmer, report);
    // The copy keeps no pointer into the device's buffer.
    task->Record().report.pNO = nullptr;
    details::PostAlarmFactoryTask(std::move(task));
}

void CAlarmCVRDeviceV40Factory::ProduceEIT(const RawCVRDeviceAlarmV40& raw)
{
    std::string text;
    Alarm::AlarmType type{};
    if (details::GetCVRDeviceAlarmInfoAndType(raw.report, text, type))
        details::RaiseDeviceInfoAlarm(type, details::LoginIDOf(raw.alarmer), text);
}

}  // namespace corvane
