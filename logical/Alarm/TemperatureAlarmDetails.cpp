#include "logical/Alarm/TemperatureAlarmDetails.h"

namespace corvane {

CTemperatureAlarmDetails::CTemperatureAlarmDetails(const std::string& details, std::uint32_t preset,
                                                   std::uint32_t regionID, std::time_t time, const std::string& curThmp)
    : CAlarmDetailsRecord(details), m_nPreset(preset), m_nRegionID(regionID), m_tmTrigger(time), m_strCurThmp(curThmp)
{
}

std::uint32_t CTemperatureAlarmDetails::GetPreset() const
{
    return m_nPreset;
}

std::uint32_t CTemperatureAlarmDetails::GetRegionID() const
{
    return m_nRegionID;
}

std::time_t CTemperatureAlarmDetails::GetTime() const
{
    return m_tmTrigger;
}

std::string CTemperatureAlarmDetails::GetCurThmp() const
{
    return m_strCurThmp;
}

}  // namespace corvane
