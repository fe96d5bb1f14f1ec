#pragma once

#include "NuvexSDK/ChannelEventRecords.h"
#include "logical/Alarm/BaseAlarmFactory.h"

namespace corvane {

// Command 0x1151: a camera's picture went out of focus. Takes only reports of
// exactly the record's 216 bytes; raises a channel alarm without pictures when
// the device manager knows the channel, and nothing, silently, when not.
class CDefocusAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawDefocusAlarm = CRawAlarmRecord<NVX_DEFOCUS_ALARM>;
    using CDefocusAlarmTask = CAlarmFactoryTask<RawDefocusAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawDefocusAlarm& raw);
};

}  // namespace corvane
