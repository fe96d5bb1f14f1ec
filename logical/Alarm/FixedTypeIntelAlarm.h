#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "logical/Alarm/ChannelIntelAlarm.h"

namespace corvane {

// What the intelligent alarms of one fixed alarm type share: the type and a
// details record of class Details, built from the arguments the concrete
// class passes on. Each concrete class has its own pool.
template <class Details, std::int32_t Type>
class CFixedTypeIntelAlarm : public CChannelIntelAlarm
{
public:
    static constexpr Alarm::AlarmType kAlarmType = static_cast<Alarm::AlarmType>(Type);

    const IAlarmDetails* GetAlarmDetails() const override { return &m_details; }

protected:
    template <class... DetailsArgs>
    CFixedTypeIntelAlarm(const std::string& deviceGUID, const std::string& deviceName, Device::DeviceCategory category,
                         const std::string& pluginID, std::time_t occurredTime, const std::string& channelGUID,
                         const std::string& channelName, std::time_t pulseTime, std::uint32_t picID,
                         std::uint32_t picID2, const DetailsArgs&... detailsArgs)
        : CChannelIntelAlarm(kAlarmType, deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID,
                             channelName, pulseTime, picID, picID2),
          m_details(detailsArgs...)
    {
    }

private:
    Details m_details;
};

// The fixed-type alarms whose details are read from the report's details
// text alone and which show one picture; each takes this constructor as its
// own.
template <class Details, std::int32_t Type>
class COnePictureIntelAlarm : public CFixedTypeIntelAlarm<Details, Type>
{
public:
    COnePictureIntelAlarm(const std::string& deviceGUID, const std::string& deviceName, Device::DeviceCategory category,
                          const std::string& pluginID, std::time_t occurredTime, const std::string& channelGUID,
                          const std::string& channelName, std::time_t pulseTime, const std::string& details,
                          std::uint32_t picID)
        : CFixedTypeIntelAlarm<Details, Type>(deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID,
                                              channelName, pulseTime, picID, IAlarm::kNoneID, details)
    {
    }
};

// The same with a second picture.
template <class Details, std::int32_t Type>
class CTwoPictureIntelAlarm : public CFixedTypeIntelAlarm<Details, Type>
{
public:
    CTwoPictureIntelAlarm(const std::string& deviceGUID, const std::string& deviceName, Device::DeviceCategory category,
                          const std::string& pluginID, std::time_t occurredTime, const std::string& channelGUID,
                          const std::string& channelName, std::time_t pulseTime, const std::string& details,
                          std::uint32_t picID, std::uint32_t picID2)
        : CFixedTypeIntelAlarm<Details, Type>(deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID,
                                              channelName, pulseTime, picID, picID2, details)
    {
    }
};

}  // namespace corvane
