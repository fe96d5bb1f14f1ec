#include "logical/Alarm/DataUploadAlarmFactory.h"

#include <functional>
#include <string>

#include "logical/Alarm/ExtraInfoAlarm.h"
#include "logical/Alarm/Internal/DeviceAlarmFactoryFrame.h"

namespace corvane {

void CDataUploadAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    if (!details::HoldsReport(command, alarmer, report, length, sizeof(tagNVX_ALARMHOST_DATA_UPLOAD)))
        return;
    details::PostFixedReport<RawDataUploadAlarm>(
        [this](auto& raw) { ProduceEIT(raw); }, command, *alarmer, report);
}

void CDataUploadAlarmFactory::ProduceEIT(const RawDataUploadAlarm& raw)
{
    const tagNVX_ALARMHOST_DATA_UPLOAD& report = raw.report;
    if (report.byDataType != 1)
        return;
    std::string values = std::to_string(report.byValue1) + "#" + std::to_string(report.byValue2);
    for (const std::int32_t value : report.iValues)
        values += "#" + std::to_string(value);
    const int loginID = details::LoginIDOf(raw.alarmer);
    if (report.byValue2 == 1)
        details::RaiseDeviceInfoAlarm(Alarm::AlarmType(1900), loginID, values);
    else if (report.byValue2 == 2 && report.iValues[4] != 0)
        details::RaiseDeviceAlarm<CExtraInfoAlarm>(Alarm::AlarmType(1901), loginID, values);
}

}  // namespace corvane
