#pragma once

#include <string>

#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/RawPictureAlarmRecord.h"

namespace corvane {

// Command 0x1112: a face snapshot. Smart flag 0 gives a face capture alarm
// with a details line of what the camera read of the face, 1 a face
// detection alarm without details; any other flag nothing. The picture goes
// with the alarm.
class CFaceSnapAlarmResultFactory final : public CBaseAlarmFactory
{
public:
    using RawFaceSnapAlarm = CRawPictureAlarmRecord<NVX_FACESNAP_RESULT>;
    using CFaceSnapAlarmTask = CAlarmFactoryTask<RawFaceSnapAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(RawFaceSnapAlarm& raw);
};

namespace details {

// "Capture Time:2021-3-5 9:7:2, Face ID:17, Face Score:85, Youth, Male, No
// Glasses, Dwell Time:2.5s " with the slot texts; it always ends in a blank.
std::string GetAlarmDetails(unsigned int captureTime, int faceID, int faceScore, int ageGroup, int gender, int glasses,
                            float dwellTime);

// The same as corvane::GetTimeFromSDK.
std::string GetTimeFromSDK(unsigned int packedTime);

}  // namespace details

}  // namespace corvane
