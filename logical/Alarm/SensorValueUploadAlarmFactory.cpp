#include "logical/Alarm/SensorValueUploadAlarmFactory.h"

#include <functional>
#include <string>

#include "logical/Alarm/Internal/DeviceAlarmFactoryFrame.h"

namespace corvane {

void CSensorValueUploadAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report,
                                                    unsigned int length)
{
    if (!details::HoldsReport(command, alarmer, report, length, sizeof(tagNVX_SENSOR_VALUE_UPLOAD)))
        return;
    details::PostFixedReport<RawSensorValueUploadAlarm>(
        [this](auto& raw) { ProduceEIT(raw); }, command, *alarmer,
        report);
}

void CSensorValueUploadAlarmFactory::ProduceEIT(const RawSensorValueUploadAlarm& raw)
{
    const tagNVX_SENSOR_VALUE_UPLOAD& report = raw.report;
    details::RaiseDeviceInfoAlarm(Alarm::AlarmType(1800), details::LoginIDOf(raw.alarmer),
                                  std::to_string(report.bySensorNo) + "#" + FloatToString(report.fValue));
}

}  // namespace corvane
