#pragma once

#include "NuvexSDK/ChannelEventRecords.h"
#include "logical/Alarm/BaseAlarmFactory.h"

namespace corvane {

// Command 0x1150: a channel's audio input failed or its level rose or fell
// sharply. Takes only reports of exactly the record's 220 bytes; raises a
// channel alarm without pictures, of the type of the exception's kind, when
// the kind is one of the three and the device manager knows the channel;
// nothing, silently, otherwise.
class CAudioExceptionAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawAudioExceptionAlarm = CRawAlarmRecord<NVX_AUDIOEXCEPTION_ALARM>;
    using CAudioExceptionAlarmTask = CAlarmFactoryTask<RawAudioExceptionAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawAudioExceptionAlarm& raw);
};

}  // namespace corvane
