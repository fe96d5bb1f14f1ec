#pragma once

#include "logical/Alarm/AlarmDetailsRecord.h"
#include "logical/Alarm/IPanoramicLinkageAlarmDetails.h"

namespace corvane {

// The details of a panoramic-linkage alarm.
class CPanoramicLinkageAlarmDetails
    : public CAlarmDetailsRecord<IPanoramicLinkageAlarmDetails, IAlarmDetails::PanoramicLinkageDetails>
{
public:
    using CAlarmDetailsRecord::CAlarmDetailsRecord;
};

}  // namespace corvane
