#include "logical/Alarm/VQDAlarmFactory.h"

#include <functional>

#include "logical/Alarm/IntelAlarmFactoryFrame.h"

namespace corvane {

namespace {

constexpr Alarm::AlarmType kVQDAlarmType = Alarm::AlarmType(17);

}  // namespace

void CVQDAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    if (!details::IsExactReport(command, alarmer, report, length, sizeof(NVX_VQD_ALARM)))
        return;
    details::PostFixedReport<RawVQDAlarm>([this](auto& raw) { ProduceEIT(raw); },
                                          command, *alarmer, report);
}

void CVQDAlarmFactory::ProduceEIT(const RawVQDAlarm& raw)
{
    const unsigned int channelNo = static_cast<unsigned int>(raw.report.nChannel);
    if (!details::RaiseChannelAlarm(kVQDAlarmType, channelNo, details::LoginIDOf(raw.alarmer)))
        CORVANE_LOG_CHANNEL_NOT_FOUND(details::kWundLogger, raw.report.nChannel);
}

}  // namespace corvane
