#pragma once

#include <string>

#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/RawPictureAlarmRecord.h"

namespace corvane {

// Command 0x5212: a measuring region's temperature crossed its rule. One
// temperature alarm with both pictures, the preset, the region, the current
// temperature and a details line whose temperatures are rounded to a tenth.
class CTemperatureAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawTemperatrueAlarm = CRawPictureAlarmRecord<NVX_THERMOMETRY_ALARM>;
    using CTemperatrueAlarmTask = CAlarmFactoryTask<RawTemperatrueAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(RawTemperatrueAlarm& raw);
};

// "Preset No.:1, Region No.:2, Alarm Level:Alarm, Alarm Type:Max.
// Temperature, Current Temperature56.3degreeCMore thanTriggering
// Temperature50degreeC" with the slot texts.
std::string GetAlarmDetails(int level, int type, int rule, float triggeringTemperature, float currentTemperature,
                            int preset, int region, int unit);
// The same for two regions: "Region No.:1 & 2".
std::string GetAlarmDetails(int level, int type, int rule, float triggeringTemperature, float currentTemperature,
                            int preset, int region1, int region2, int unit);

}  // namespace corvane
