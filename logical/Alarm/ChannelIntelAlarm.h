#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/IDSIntelAlarmPulse.h"
#include "logical/PublicInterface/IIntelAlarmInfo.h"
#include "logical/PublicInterface/IntelAlarmInfoStruct.h"

namespace corvane {

// An intelligent (video-analysis) alarm on a channel: it carries the
// intelligent-alarm information and a pulse that the center numbers and that
// takes over the pulses of merged repeats.
class CChannelIntelAlarm : public CChannelAlarm, public IIntelAlarmInfo
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CChannelIntelAlarm(Alarm::AlarmType type, const std::string& deviceGUID, const std::string& deviceName,
                       Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                       const std::string& channelGUID, const std::string& channelName, std::time_t pulseTime,
                       std::uint32_t picID, std::uint32_t picID2);

    const IAlarmPulse* GetLastAlarmPulse() const override;
    // Takes only a pulse of kind 0.
    bool CopyAlarmPulse(const IAlarmPulse* pulse) override;

    virtual void SetPulseNo(std::uint32_t pulseNo);
    IntelAlarmInfoStruct GetIntelAlarmInfoData() const override;

protected:
    // For the constructors of the classes that are given the information.
    void AssignIntelAlarmInfo(const IntelAlarmInfoStruct& info);

private:
    IntelAlarmInfoStruct m_struInfo;
    CIDSIntelAlarmPulse m_pulse;
};

}  // namespace corvane
