#include "logical/Alarm/ExternalDeviceAlarmFactory.h"

#include <functional>
#include <string>

#include "logical/Alarm/ExtraInfoAlarm.h"
#include "logical/Alarm/Internal/DeviceAlarmFactoryFrame.h"

namespace corvane {

void CExternalDeviceAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report,
                                                 unsigned int length)
{
    if (!details::HoldsReport(command, alarmer, report, length, sizeof(tagNVX_ALARMHOST_EXTERNAL_DEVICE_STATE)))
        return;
    details::PostFixedReport<ExternalDeviceAlarm>(
        [this](auto& raw) { ProduceEIT(raw); }, command, *alarmer, report);
}

void CExternalDeviceAlarmFactory::ProduceEIT(const ExternalDeviceAlarm& raw)
{
    const tagNVX_ALARMHOST_EXTERNAL_DEVICE_STATE& report = raw.report;
    const unsigned int kind = report.byDevType;
    if (kind < 1 || kind > 4)
        return;
    const std::string values =
        std::to_string(report.byValue1) + "#" + std::to_string(report.byValue2) + "#" + std::to_string(report.iValue3);
    details::RaiseDeviceAlarm<CExtraInfoAlarm>(Alarm::AlarmType(1699 + long(kind)), details::LoginIDOf(raw.alarmer),
                                               values);
}

}  // namespace corvane
