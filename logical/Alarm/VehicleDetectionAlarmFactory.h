#pragma once

#include <string>

#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/RawPictureAlarmRecord.h"

namespace corvane {

// Command 0x3050: a plate recognition with the vehicle's colour, type,
// brand, direction and the confidence. Detection kinds 0 to 4 give a vehicle
// detection alarm, 5 a mixed-traffic detection alarm, others nothing; of the
// picture records (at most the six the record holds) the first scene or
// close-up carried in the report goes with the alarm.
class CVehicleDetectionAlarmResultFactory final : public CBaseAlarmFactory
{
public:
    using RawVehicleDetectionAlarm = CRawPictureAlarmRecord<NVX_VEHICLE_DETECT_RESULT>;
    using CVehicleDetectionAlarmTask = CAlarmFactoryTask<RawVehicleDetectionAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(RawVehicleDetectionAlarm& raw);
};

namespace vehicle {

// "Plate No:ABC123, Vehicle Color:LightWhite, Vehicle Type:Car, Brand:,
// Direction:Forward, Validity:90%" for kind 0 with the slot texts; the items
// of kind 5 differ, other kinds give only the scene item.
std::string GetAlarmDetails(int detectionKind, const std::string& plate, int colourDepth, int colour, int vehicleType,
                            int sceneID, int direction, const std::string& confidence, const std::string& brand);

}  // namespace vehicle

}  // namespace corvane
