#pragma once

#include <string>

#include "NuvexSDK/AlarmHostRecords.h"
#include "logical/Alarm/BaseAlarmFactory.h"

namespace corvane {

// Command 0x1127: a Contact ID event of an alarm host. Takes a buffer
// holding at least the 168-byte record; raises a device-information alarm
// (type 1600) naming the zone, channel, code, sub-system and user.
class CCIDAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawCIDAlarm = CRawAlarmRecord<tagNVX_CID_ALARM>;
    using CCIDAlarmTask = CAlarmFactoryTask<RawCIDAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawCIDAlarm& raw);
};

namespace details {

// The name of a Contact ID event by its four-digit code ("1401" gives the
// text of "Disarming"); empty for a code outside the table.
std::string CIDAlarmTranslate(const std::string& cidCode);

// The details text of a report: its present fields, each "label value ".
std::string GetAlarmInfo(const tagNVX_CID_ALARM& report);

}  // namespace details

}  // namespace corvane
