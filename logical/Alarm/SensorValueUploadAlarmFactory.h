#pragma once

#include "NuvexSDK/AlarmHostRecords.h"
#include "logical/Alarm/BaseAlarmFactory.h"

namespace corvane {

// Command 0x1120: the value of an analog sensor of an alarm host. Takes a
// buffer holding at least the 80-byte record; raises a device-information
// alarm (type 1800) whose details are "number#value".
class CSensorValueUploadAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawSensorValueUploadAlarm = CRawAlarmRecord<tagNVX_SENSOR_VALUE_UPLOAD>;
    using CSensorValueUploadAlarmTask = CAlarmFactoryTask<RawSensorValueUploadAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawSensorValueUploadAlarm& raw);
};

}  // namespace corvane
