#pragma once

#include <string>

#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/RawPictureAlarmRecord.h"

namespace corvane {

// Command 0x3059: a recognised plate on the device's block list (flag 1) or
// allow list (flag 0) becomes a list alarm with the plate and the picture;
// the alarm names no channel. Any other flag raises nothing.
class CBlackWhiteListWithPicAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawBlackWhiteListWithPicAlarm = CRawPictureAlarmRecord<NVX_VEHICLE_LIST_ALARM>;
    using CBlackWhiteListWithPicAlarmTask = CAlarmFactoryTask<RawBlackWhiteListWithPicAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(RawBlackWhiteListWithPicAlarm& raw);
};

namespace details {

// "Plate No: AB1234 ": the plate alone; colour and type are not shown.
std::string GetAlarmDetails(const std::string& plate, int colour, int type);

}  // namespace details

}  // namespace corvane
