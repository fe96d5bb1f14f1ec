#pragma once

#include <string>

#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/RawPictureAlarmRecord.h"

namespace corvane {

// Command 0x4994: the temperature a camera measured on a face becomes a face
// thermometry alarm with both pictures and a details line of the detection
// type and the current and triggering temperatures, rounded to a tenth.
class CFaceThermometryAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawFaceThermometryAlarm = CRawPictureAlarmRecord<NVX_FACE_THERMOMETRY_ALARM>;
    using CFaceThermometryAlarmTask = CAlarmFactoryTask<RawFaceThermometryAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(RawFaceThermometryAlarm& raw);
};

namespace FaceThermometryDetails {

// "Detection Type:Body Thermometry, Current Temperature:37.5degreeC,
// Triggering Temperature:37.3degreeC" with the slot texts; the type and unit
// from the report, the temperatures as given.
std::string GetAlarmDetails(const NVX_FACE_THERMOMETRY_ALARM& report, float triggeringTemperature,
                            float currentTemperature);
std::string GetDetectionState(int detectionType);
std::string GetTemperatureUnit(int unit);

}  // namespace FaceThermometryDetails

}  // namespace corvane
