#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "logical/Alarm/AlarmBlockPool.h"
#include "logical/Alarm/BaseAlarm.h"

namespace corvane {

// An alarm on one video channel of a device, named by the channel's GUID
// (its object ID is always none). It may carry up to two pictures stored with
// the picture uploader, and a picture URL that the center forwards when the
// alarm's pictures travel as URLs.
class CChannelAlarm : public CBaseAlarm
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CChannelAlarm(Alarm::AlarmType type, const std::string& deviceGUID, const std::string& deviceName,
                  Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                  const std::string& channelGUID, const std::string& channelName, std::uint32_t picID,
                  std::uint32_t picID2);

    ObjectType GetObjectType() const override;
    std::uint32_t GetObjectID() const override;
    std::string GetObjectGUID() const override;
    std::string GetObjectName() const override;
    std::uint32_t GetAlarmPicID() const override;
    std::uint32_t GetAlarmPicID2() const override;

    virtual void SetAlarmPicUrl(const std::string& url);
    virtual std::string GetAlarmPicUrl() const;

private:
    std::uint32_t m_nObjectID = kNoneID;
    std::string m_strChannelGUID;
    std::string m_strChannelName;
    std::uint32_t m_nPicID;
    std::uint32_t m_nPicID2;
    std::string m_strPicUrl;
};

}  // namespace corvane
