#pragma once

#include "NuvexSDK/ChannelEventRecords.h"
#include "logical/Alarm/BaseAlarmFactory.h"

namespace corvane {

// Command 0x4013: a vandal-proof camera was struck. Takes the record's first
// 416 bytes (a shorter report is dropped) and raises an intelligent alarm of
// the channel without pictures; a channel the device manager does not know is
// logged.
class CVanDalproofAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawVanDalproofAlarm = CRawAlarmRecord<NVX_VANDALPROOF_ALARM>;
    using CVanDalproofAlarmTask = CAlarmFactoryTask<RawVanDalproofAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawVanDalproofAlarm& raw);
};

}  // namespace corvane
