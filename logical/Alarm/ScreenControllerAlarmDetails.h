#pragma once

#include <cstdint>
#include <string>

#include "logical/Alarm/AlarmDetailsRecord.h"
#include "logical/Alarm/IScreenControllerAlarmDetails.h"

namespace corvane {

// The details of a screen-controller or signal-input alarm.
class CScreenControllerAlarmDetails
    : public CAlarmDetailsRecord<IScreenControllerAlarmDetails, IAlarmDetails::ScreenControllerDetails>
{
public:
    CScreenControllerAlarmDetails(const std::string& details, BoardType boardType, std::int32_t subExceptionType);

    BoardType GetBoardType() const override;
    std::int32_t GetSubExceptionType() const override;

private:
    BoardType m_enumBoardType;
    std::int32_t m_nSubExceptionType;
};

}  // namespace corvane
