#include "logical/Alarm/ScreenControllerAlarmDetails.h"

namespace corvane {

CScreenControllerAlarmDetails::CScreenControllerAlarmDetails(const std::string& details, BoardType boardType,
                                                             std::int32_t subExceptionType)
    : CAlarmDetailsRecord(details), m_enumBoardType(boardType), m_nSubExceptionType(subExceptionType)
{
}

IScreenControllerAlarmDetails::BoardType CScreenControllerAlarmDetails::GetBoardType() const
{
    return m_enumBoardType;
}

std::int32_t CScreenControllerAlarmDetails::GetSubExceptionType() const
{
    return m_nSubExceptionType;
}

}  // namespace corvane
