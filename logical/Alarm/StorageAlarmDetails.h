#pragma once

#include "logical/Alarm/AlarmDetailsRecord.h"
#include "logical/Alarm/IStorageAlarmDetails.h"

namespace corvane {

// The details of a storage alarm.
class CStorageAlarmDetails : public CAlarmDetailsRecord<IStorageAlarmDetails, IAlarmDetails::StorageDetails>
{
public:
    using CAlarmDetailsRecord::CAlarmDetailsRecord;
};

}  // namespace corvane
