#include "logical/Alarm/DefocusAlarmFactory.h"

#include <functional>

#include "logical/Alarm/IntelAlarmFactoryFrame.h"

namespace corvane {

namespace {

constexpr Alarm::AlarmType kDefocusAlarmType = Alarm::AlarmType(1101);

}  // namespace

void CDefocusAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    if (!details::IsExactReport(command, alarmer, report, length, sizeof(NVX_DEFOCUS_ALARM)))
        return;
    details::PostFixedReport<RawDefocusAlarm>([this](auto& raw) { ProduceEIT(raw); },
                                              command, *alarmer, report);
}

void CDefocusAlarmFactory::ProduceEIT(const RawDefocusAlarm& raw)
{
    details::RaiseChannelAlarm(kDefocusAlarmType, details::ReportChannelNo(raw.report.wChannelEx, raw.report.byChannel),
                               details::LoginIDOf(raw.alarmer));
}

}  // namespace corvane
