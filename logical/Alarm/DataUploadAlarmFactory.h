#pragma once

#include "NuvexSDK/AlarmHostRecords.h"
#include "logical/Alarm/BaseAlarmFactory.h"

namespace corvane {

// Command 0x1129: data an alarm host uploads. Takes a buffer holding at least
// the 80-byte record; data kind 1 raises a device-information alarm (type
// 1900) or, with a non-zero last value, an extra-information alarm (1901),
// both with the seven values joined by "#".
class CDataUploadAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawDataUploadAlarm = CRawAlarmRecord<tagNVX_ALARMHOST_DATA_UPLOAD>;
    using CDataUploadAlarmTask = CAlarmFactoryTask<RawDataUploadAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawDataUploadAlarm& raw);
};

}  // namespace corvane
