#pragma once

#include <string>

#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/RawPictureAlarmRecord.h"

namespace corvane {

// Command 0x1116: the extended video-quality diagnosis. Takes only reports of
// exactly the record's 312 bytes; raises an extended video-quality alarm with
// the diagnosis's name and the report's picture.
class CVQDExAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawVQDExAlarm = CRawPictureAlarmRecord<NVX_VQD_DIAGNOSE_INFO>;
    using CVQDExAlarmTask = CAlarmFactoryTask<RawVQDExAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(RawVQDExAlarm& raw);
};

namespace VQDdetails {

// "Blurred Image" for 1 to "Video Tampering" for 11; empty for any other.
std::string GetAlarmDetails(int diagnosisType);

}  // namespace VQDdetails

}  // namespace corvane
