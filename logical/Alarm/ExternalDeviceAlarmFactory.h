#pragma once

#include "NuvexSDK/AlarmHostRecords.h"
#include "logical/Alarm/BaseAlarmFactory.h"

namespace corvane {

// Command 0x1128: the state of an external device wired to an alarm host
// (kinds 1 to 4). Takes a buffer holding at least the 96-byte record; raises
// an extra-information alarm of type 1699 + kind with its three values.
class CExternalDeviceAlarmFactory final : public CBaseAlarmFactory
{
public:
    using ExternalDeviceAlarm = CRawAlarmRecord<tagNVX_ALARMHOST_EXTERNAL_DEVICE_STATE>;
    using CExternalDeviceAlarmTask = CAlarmFactoryTask<ExternalDeviceAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const ExternalDeviceAlarm& raw);
};

}  // namespace corvane
