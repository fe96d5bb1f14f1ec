#pragma once

#include <string>

#include "NuvexSDK/StorageAlarmRecords.h"
#include "logical/Alarm/BaseAlarmFactory.h"

namespace corvane {

// Command 0x4015: the health of a channel's storage medium. Takes a buffer
// holding at least the 296-byte record; raises a storage alarm (type 100902)
// on the channel, nothing when the device has no such channel.
class CAlarmStorageDetectionFactory final : public CBaseAlarmFactory
{
public:
    using RawStorgaeAlarm = CRawAlarmRecord<tagNVX_STORAGE_DETECTION_ALARM>;
    using CStorageAlarmTask = CAlarmFactoryTask<RawStorgaeAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawStorgaeAlarm& raw);
};

namespace Storagedetails {

// "Status:Good,Bad Sector Number:12,Abnormal Power Failure Times:2".
std::string GetAlarmDetails(int status, int badSectors, int powerFailures);

}  // namespace Storagedetails

}  // namespace corvane
