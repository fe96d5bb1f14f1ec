#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "logical/Alarm/AlarmDetailsRecord.h"
#include "logical/Alarm/ITemperatureAlarmDetails.h"

namespace corvane {

// The details of a temperature alarm.
class CTemperatureAlarmDetails : public CAlarmDetailsRecord<ITemperatureAlarmDetails, IAlarmDetails::TemperatureDetails>
{
public:
    CTemperatureAlarmDetails(const std::string& details, std::uint32_t preset, std::uint32_t regionID, std::time_t time,
                             const std::string& curThmp);

    std::uint32_t GetPreset() const override;
    std::uint32_t GetRegionID() const override;
    std::time_t GetTime() const override;
    std::string GetCurThmp() const override;

private:
    std::uint32_t m_nPreset;
    std::uint32_t m_nRegionID;
    std::time_t m_tmTrigger;
    std::string m_strCurThmp;
};

}  // namespace corvane
