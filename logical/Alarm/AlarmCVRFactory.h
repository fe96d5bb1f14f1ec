#pragma once

#include <string>

#include "NuvexSDK/StorageAlarmRecords.h"
#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/PublicInterface/AlarmType.h"

namespace corvane {

// Command 0x4005: a part of a CVR (power, fan, disk, RAID, ...) failed. Takes
// a buffer holding at least the 376-byte record; raises a device-information
// alarm with the mapped type and text, or nothing when the mapping names no
// type or the device is unknown.
class CAlarmCVRFactory final : public CBaseAlarmFactory
{
public:
    using RawCVRAlarm = CRawAlarmRecord<tagNVX_CVR_ALARM>;
    using CCVRAlarmTask = CAlarmFactoryTask<RawCVRAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawCVRAlarm& raw);
};

namespace details {

// The detail text and type of a CVR report. False, and the type untouched,
// when the report names no type; the text is then untouched too unless the
// last part type is one the mapping does not know.
bool GetCVRAlarmInfoAndType(const tagNVX_CVR_ALARM& report, std::string& text, Alarm::AlarmType& type);

// The display text of one part type ("fan" gives " fan"); empty for another.
std::string ConvertCVRAlarmString(const std::string& partType);

// Appends the part text and its index.
void ProduceCVRAlarmString(std::string& text, const std::string& partText, const std::string& index);

}  // namespace details

}  // namespace corvane
