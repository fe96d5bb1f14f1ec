#pragma once

#include <string>

#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/RawPictureAlarmRecord.h"

namespace corvane {

// Command 0x4991: fire (sub-kind 0), smoke (1) or both (2) become an alarm of
// their own class with the pictures; a fire alarm of a scanning device also
// names the device's sub-channel and its wait mode. Other sub-kinds raise
// nothing.
class CFireDetectWithPicAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawFireDetectWithPicAlarm = CRawPictureAlarmRecord<NVX_FIREDETECTION_ALARM>;
    using CFireDetectWithPicAlarmTask = CAlarmFactoryTask<RawFireDetectWithPicAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(RawFireDetectWithPicAlarm& raw);
};

namespace SmokeFireDetails {

// A single blank, whatever the kind.
std::string GetAlarmDetails(int kind);

}  // namespace SmokeFireDetails

}  // namespace corvane
