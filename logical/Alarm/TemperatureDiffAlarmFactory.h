#pragma once

#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/RawPictureAlarmRecord.h"

namespace corvane {

// Command 0x5211: the temperature difference between two measuring regions
// crossed its rule: one temperature difference alarm with both pictures and
// the details line of the temperature alarms for two regions.
class CTemperatureDiffAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawTemperatrueDiffAlarm = CRawPictureAlarmRecord<NVX_THERMOMETRY_DIFF_ALARM>;
    using CTemperatrueDiffAlarmTask = CAlarmFactoryTask<RawTemperatrueDiffAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(RawTemperatrueDiffAlarm& raw);
};

}  // namespace corvane
