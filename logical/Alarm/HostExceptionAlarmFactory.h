#pragma once

#include "NuvexSDK/AlarmHostRecords.h"
#include "logical/Alarm/BaseAlarmFactory.h"

namespace corvane {

// Command 0x1123: an exception of an alarm host. Takes a buffer holding at
// least the 44-byte record; raises an extra-information alarm (type 1500)
// whose text is the exception type, except for the restoring types.
class CHostExceptionAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawHostExceptionAlarm = CRawAlarmRecord<tagNVX_ALARMHOST_EXCEPTION>;
    using CHostExceptionAlarmTask = CAlarmFactoryTask<RawHostExceptionAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawHostExceptionAlarm& raw);
};

}  // namespace corvane
