#pragma once

#include <string>

#include "NuvexSDK/StorageAlarmRecords.h"
#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/PublicInterface/AlarmType.h"

namespace corvane {

// Command 0x4009: a CVR device report (video loss found by patrol, monitoring
// and recording exceptions, ...). Takes a buffer holding at least the
// 792-byte record; raises a device-information alarm for a kind it knows,
// nothing for another kind or an unknown device.
class CAlarmCVRDeviceV40Factory final : public CBaseAlarmFactory
{
public:
    using RawCVRDeviceAlarmV40 = CRawAlarmRecord<tagNVX_ALARMINFO_DEV_V40>;
    using CAlarmCVRDeviceV40Task = CAlarmFactoryTask<RawCVRDeviceAlarmV40>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawCVRDeviceAlarmV40& raw);
};

namespace details {

// Appends the detail text of the report's kind and sets its type; false,
// both untouched, for a kind it does not know.
bool GetCVRDeviceAlarmInfoAndType(const tagNVX_ALARMINFO_DEV_V40& report, std::string& text, Alarm::AlarmType& type);

}  // namespace details

}  // namespace corvane
