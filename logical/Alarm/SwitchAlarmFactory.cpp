#include "logical/Alarm/SwitchAlarmFactory.h"

#include <functional>

#include "logical/Alarm/Internal/DeviceAlarmFactoryFrame.h"
#include "logical/Alarm/NumberedObjectAlarms.h"

namespace corvane {

void CSwitchAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    if (!details::HoldsReport(command, alarmer, report, length, sizeof(tagNVX_SWITCH_ALARM)))
        return;
    details::PostFixedReport<RawSwitchAlarm>([this](auto& raw) { ProduceEIT(raw); },
                                             command, *alarmer, report);
}

void CSwitchAlarmFactory::ProduceEIT(const RawSwitchAlarm& raw)
{
    const tagNVX_SWITCH_ALARM& report = raw.report;
    const unsigned int kind = report.byAlarmType;
    if (kind < 1 || kind > 3)
        return;
    // Hosts count switches from 0, the client from 1.
    details::RaiseDeviceAlarm<CSwitchAlarm>(Alarm::AlarmType(1299 + long(kind)), details::LoginIDOf(raw.alarmer),
                                            std::uint32_t(report.wSwitchChannel) + 1, details::FieldText(report.sName));
}

}  // namespace corvane
