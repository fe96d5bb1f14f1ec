#pragma once

#include <string>

#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/RawPictureAlarmRecord.h"

namespace corvane {

// Command 0x4521: the ships a camera counted become one ship detection alarm
// with both pictures and a details text of the time, the count and each
// ship listed (at most the twenty the record holds).
class CShipsDetectionAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawShipsDetectionAlarm = CRawPictureAlarmRecord<NVX_SHIPSDETECTION_ALARM>;
    using CShipsDetectionAlarmTask = CAlarmFactoryTask<RawShipsDetectionAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(RawShipsDetectionAlarm& raw);
};

// The time item, the count item (the count as given) and, for each of the
// first count ships the record holds, its direction and measures, run on.
std::string GetAlarmDetails(int shipCount, const tagNVX_SHIPSDETECTION_ALARM& report);

}  // namespace corvane
