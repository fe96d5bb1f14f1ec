#pragma once

#include "NuvexSDK/StorageAlarmRecords.h"
#include "logical/Alarm/BaseAlarmFactory.h"

namespace corvane {

// Command 0x4006: a hot-spare exception of a storage server. The report
// states its own length: one whose stated length differs from the length
// handed in, or that is shorter than the 408-byte record, is dropped.
// Raises an alarm of type 2100 on the device as a whole.
class CHotSpareExceptedAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawHotSpareExceptionAlarm = CRawAlarmRecord<tagNVX_HOTSPARE_ALARM>;
    using CHotSpareExceptedAlarmTask = CAlarmFactoryTask<RawHotSpareExceptionAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawHotSpareExceptionAlarm& raw);
};

}  // namespace corvane
