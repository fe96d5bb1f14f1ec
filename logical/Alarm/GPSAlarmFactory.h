#pragma once

#include <string>

#include "NuvexSDK/DeviceEventRecords.h"
#include "logical/Alarm/BaseAlarmFactory.h"

namespace corvane {

// Command 0x1202: a position fix of a mobile device. Takes a buffer holding
// at least the 76-byte record; raises a device-information alarm (type 1601)
// whose details give the fix's time, position, speed and heading.
class CGPSAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawGPSAlarm = CRawAlarmRecord<tagNVX_GPSALARMINFO>;
    using CGPSAlarmTask = CAlarmFactoryTask<RawGPSAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawGPSAlarm& raw);
};

namespace details {

// One coordinate in 1/360000 degree as degrees, minutes and seconds:
// 43206150 gives 120°1'1.5''. UTF-8.
std::string ConvertLongitude(unsigned int value);

// The details text of a fix, ending in a blank.
std::string GetAlarmInfo(const tagNVX_GPSALARMINFO& report);

}  // namespace details

}  // namespace corvane
