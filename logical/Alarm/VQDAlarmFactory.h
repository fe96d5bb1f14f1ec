#pragma once

#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/BaseAlarmFactory.h"

namespace corvane {

// Command 0x6000: a video-quality diagnosis of a channel. Takes only reports
// of exactly the record's 64 bytes; raises a channel alarm without pictures,
// or logs the channel the device manager does not know.
class CVQDAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawVQDAlarm = CRawAlarmRecord<NVX_VQD_ALARM>;
    using CVQDAlarmTask = CAlarmFactoryTask<RawVQDAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawVQDAlarm& raw);
};

}  // namespace corvane
