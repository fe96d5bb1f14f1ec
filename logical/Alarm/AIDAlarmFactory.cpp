#include "logical/Alarm/AIDAlarmFactory.h"

#include "logical/Alarm/IntelAlarmFactoryFrame.h"

namespace corvane {

namespace {

namespace aid {

constexpr std::uint32_t kControlListEvent = 128;
constexpr std::uint32_t kLastEvent = 1024;
constexpr std::int32_t kFirstTrafficAlarmType = 100401;

}  // namespace aid

}  // namespace

std::optional<Alarm::AlarmType> details::TrafficEventAlarmType(std::uint32_t eventType, bool withControlList)
{
    using namespace aid;
    if (eventType == 0 || eventType > kLastEvent || (eventType & (eventType - 1)) != 0)
        return std::nullopt;
    if (eventType == kControlListEvent && !withControlList)
        return std::nullopt;
    std::int32_t bit = 0;
    while ((eventType >> bit) != 1u)
        ++bit;
    return Alarm::AlarmType(kFirstTrafficAlarmType + bit);
}

void CAIDAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    details::PostOnePictureReport(this, &CAIDAlarmFactory::ProduceEIT, command, alarmer, report, length,
                                  &NVX_AID_ALARM::pPicData, &NVX_AID_ALARM::dwPicDataLen);
}

void CAIDAlarmFactory::ProduceEIT(RawAIDAlarm& raw)
{
    const std::optional<Alarm::AlarmType> type = details::TrafficEventAlarmType(raw.report.dwIncidentType, false);
    if (type &&
        details::RaiseChannelPictureAlarm(*type, raw.report.byChannel, details::LoginIDOf(raw.alarmer), raw.picID))
        raw.HandOverPictures();
}

}  // namespace corvane
