#pragma once

#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/RawPictureAlarmRecord.h"

namespace corvane {

// Command 0x4010: a face detection with its picture; every report of a known
// channel raises one face detection alarm carrying the picture.
class CFaceDetectWithPicAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawFaceDetectWithPicAlarm = CRawPictureAlarmRecord<NVX_FACEDETECT_WITHPIC_ALARM>;
    using CFaceDetectWithPicAlarmTask = CAlarmFactoryTask<RawFaceDetectWithPicAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(RawFaceDetectWithPicAlarm& raw);
};

}  // namespace corvane
