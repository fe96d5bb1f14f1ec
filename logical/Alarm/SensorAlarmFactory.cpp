#include "logical/Alarm/SensorAlarmFactory.h"

#include <functional>

#include "logical/Alarm/Internal/DeviceAlarmFactoryFrame.h"
#include "logical/Alarm/NumberedObjectAlarms.h"

namespace corvane {

void CSensorAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    if (!details::HoldsReport(command, alarmer, report, length, sizeof(tagNVX_SENSOR_ALARM)))
        return;
    details::PostFixedReport<RawSensorAlarm>([this](auto& raw) { ProduceEIT(raw); },
                                             command, *alarmer, report);
}

void CSensorAlarmFactory::ProduceEIT(const RawSensorAlarm& raw)
{
    const tagNVX_SENSOR_ALARM& report = raw.report;
    const unsigned int kind = report.byAlarmType;
    if (kind != 255 && (kind < 1 || kind > 8))
        return;
    const long type = kind == 255 ? 1408 : 1399 + long(kind);
    details::RaiseDeviceAlarm<CSensorAlarm>(Alarm::AlarmType(type), details::LoginIDOf(raw.alarmer),
                                            std::uint32_t(report.bySensorChannel),
                                            details::FieldText(report.sSensorName));
}

}  // namespace corvane
