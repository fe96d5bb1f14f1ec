#pragma once

#include "NuvexSDK/ChannelEventRecords.h"
#include "logical/Alarm/BaseAlarmFactory.h"

namespace corvane {

// Command 0x1130: a camera's scene changed. Takes only reports of exactly the
// record's 280 bytes; raises a channel alarm without pictures when the device
// manager knows the channel, and nothing, silently, when not.
class CSceneChangeAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawSceneChangeAlarm = CRawAlarmRecord<NVX_SCENECHANGE_ALARM>;
    using CSceneChangeAlarmTask = CAlarmFactoryTask<RawSceneChangeAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawSceneChangeAlarm& raw);
};

}  // namespace corvane
