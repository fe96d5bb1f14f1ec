#pragma once

#include "logical/Alarm/AlarmDetailsRecord.h"
#include "logical/Alarm/IFaceContrastAlarmDetails.h"

namespace corvane {

// The details of a face-comparison alarm.
class CFaceContrastAlarmDetails
    : public CAlarmDetailsRecord<IFaceContrastAlarmDetails, IAlarmDetails::FaceContrastDetails>
{
public:
    using CAlarmDetailsRecord::CAlarmDetailsRecord;
};

}  // namespace corvane
