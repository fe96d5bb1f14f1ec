#pragma once

#include "logical/Alarm/AlarmDetailsRecord.h"
#include "logical/Alarm/IFaceSnapBlackWhiteAlarmDetails.h"

namespace corvane {

// The details of a face-capture block-list or allow-list alarm.
class CFaceSnapBlackWhiteListAlarmDetails
    : public CAlarmDetailsRecord<IFaceSnapBlackWhiteAlarmDetails, IAlarmDetails::FaceSnapBlackWhiteListDetails>
{
public:
    using CAlarmDetailsRecord::CAlarmDetailsRecord;
};

}  // namespace corvane
