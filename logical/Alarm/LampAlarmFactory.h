#pragma once

#include <string>

#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/RawPictureAlarmRecord.h"

namespace corvane {

// Command 0x6002: a lamp switched on or off becomes a lamp alarm with the
// state as its details and the picture.
class CLampAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawLampAlarm = CRawPictureAlarmRecord<NVX_LAMP_ALARM>;
    using CLampAlarmTask = CAlarmFactoryTask<RawLampAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(RawLampAlarm& raw);
};

namespace Lampdetails {

// "Close" for 0, "Open" for 1, empty for any other state.
std::string GetAlarmDetails(int state);

}  // namespace Lampdetails

}  // namespace corvane
