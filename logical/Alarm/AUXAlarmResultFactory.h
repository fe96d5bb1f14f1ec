#pragma once

#include "NuvexSDK/DeviceEventRecords.h"
#include "logical/Alarm/BaseAlarmFactory.h"

namespace corvane {

// Command 0x2820: an auxiliary alarm of a network camera. Takes only reports
// of exactly the record's 340 bytes; raises a PIR alarm on the channel (801),
// or an alarm on the wireless (802) or call-for-help (803) alarm input.
class CAUXAlarmResultFactory final : public CBaseAlarmFactory
{
public:
    using RawAUXAlarm = CRawAlarmRecord<tagNVX_AUX_ALARM_RESULT>;
    using CAUXAlarmTask = CAlarmFactoryTask<RawAUXAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawAUXAlarm& raw);
};

}  // namespace corvane
