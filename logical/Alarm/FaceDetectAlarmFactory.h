#pragma once

#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/RawPictureAlarmRecord.h"

namespace corvane {

// Command 0x1106: a face the camera found, its kind (abnormal, normal,
// several faces, sunglasses, a mobile phone) choosing the alarm type; an
// unknown kind raises nothing. The picture goes with the alarm.
class CFaceDetectAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawFaceDetectAlarm = CRawPictureAlarmRecord<NVX_FACEDETECT_ALARM>;
    using CFaceDetectAlarmTask = CAlarmFactoryTask<RawFaceDetectAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(RawFaceDetectAlarm& raw);
};

}  // namespace corvane
