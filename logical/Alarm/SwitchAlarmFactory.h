#pragma once

#include "NuvexSDK/AlarmHostRecords.h"
#include "logical/Alarm/BaseAlarmFactory.h"

namespace corvane {

// Command 0x1122: a switch input of an alarm host is short-circuited, broken
// or abnormal (kinds 1 to 3). Takes a buffer holding at least the 80-byte
// record; raises a switch alarm of type 1299 + kind on switch index + 1.
class CSwitchAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawSwitchAlarm = CRawAlarmRecord<tagNVX_SWITCH_ALARM>;
    using CSwitchAlarmTask = CAlarmFactoryTask<RawSwitchAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawSwitchAlarm& raw);
};

}  // namespace corvane
