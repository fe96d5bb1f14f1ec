#pragma once

#include "logical/Alarm/AlarmDetailsRecord.h"
#include "logical/Alarm/IFaceSnapAlarmDetails.h"

namespace corvane {

// The details of a face-capture alarm.
class CFaceSnapAlarmDetails : public CAlarmDetailsRecord<IFaceSnapAlarmDetails, IAlarmDetails::FaceSnapDetails>
{
public:
    using CAlarmDetailsRecord::CAlarmDetailsRecord;
};

}  // namespace corvane
