#pragma once

#include <string>

#include "logical/Alarm/AlarmDetailsRecord.h"
#include "logical/Alarm/IFaceThermometryAlarmDetails.h"

namespace corvane {

// The details of a face-thermometry alarm. The factory hands its two
// temperatures along; they are already in the text and are not kept.
class CFaceThermometryAlarmDetails
    : public CAlarmDetailsRecord<IFaceThermometryAlarmDetails, IAlarmDetails::FaceThermometryDetails>
{
public:
    CFaceThermometryAlarmDetails(const std::string& details, const float& /*temperature*/,
                                 const float& /*alarmTemperature*/)
        : CAlarmDetailsRecord(details)
    {
    }
};

}  // namespace corvane
