#pragma once

#include <string>

#include "NuvexSDK/DeviceEventRecords.h"
#include "logical/Alarm/BaseAlarmFactory.h"

namespace corvane {

// Command 0x1133: an alarm of a video-intercom station or its smart lock
// (kinds 1 to 13). Takes a buffer holding at least the 560-byte record;
// raises a device-information alarm named after the station's flat when
// the organisation tree knows it.
class CVideoIntercomAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawVideoIntercomAlarm = CRawAlarmRecord<tagNVX_VIDEO_INTERCOM_ALARM>;
    using CVideoIntercomAlarmTask = CAlarmFactoryTask<RawVideoIntercomAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawVideoIntercomAlarm& raw);
};

namespace details {

// "Zone Alarm_Gas Alarm" for a gas zone; the alarm's name for the others.
std::string GetAlarmInfo(const tagNVX_VIDEO_INTERCOM_ALARM& report);

}  // namespace details

}  // namespace corvane
