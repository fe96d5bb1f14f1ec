#pragma once

#include "NuvexSDK/AlarmHostRecords.h"
#include "logical/Alarm/BaseAlarmFactory.h"

namespace corvane {

// Command 0x1121: an analog sensor of an alarm host crossed a limit (kinds 1
// to 8) or failed (255). Takes a buffer holding at least the 80-byte record;
// raises a sensor alarm of type 1399 + kind (1408 for a fault).
class CSensorAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawSensorAlarm = CRawAlarmRecord<tagNVX_SENSOR_ALARM>;
    using CSensorAlarmTask = CAlarmFactoryTask<RawSensorAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawSensorAlarm& raw);
};

}  // namespace corvane
