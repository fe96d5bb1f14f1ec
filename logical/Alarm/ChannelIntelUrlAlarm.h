#pragma once

// The intelligent channel alarms whose pictures travel as URL texts: their
// pulse carries the URL, which the center forwards to the listeners.

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "logical/Alarm/ChannelIntelAlarm.h"
#include "logical/Alarm/FaceContrastAlarmDetails.h"
#include "logical/Alarm/IntelUrlAlarmPulse.h"

namespace corvane {

// Has no picture IDs; its pictures travel as URLs once it is given a URL.
class CChannelIntelUrlAlarm : public CChannelIntelAlarm
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CChannelIntelUrlAlarm(Alarm::AlarmType type, const std::string& deviceGUID, const std::string& deviceName,
                          Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                          const std::string& channelGUID, const std::string& channelName, std::time_t pulseTime,
                          const std::string& picUrl, const IntelAlarmInfoStruct& info);

    ObjectType GetObjectType() const override;
    // The URL pulse; the intelligent pulse of the base is no longer reported.
    const IAlarmPulse* GetLastAlarmPulse() const override;
    // Takes only a pulse of kind 6, its URL with it.
    bool CopyAlarmPulse(const IAlarmPulse* pulse) override;
    void SetPulseNo(std::uint32_t pulseNo) override;

private:
    CIntelUrlAlarmPulse m_urlPulse;
};

// A face comparison: its URL is the scene picture's and the library picture's
// URL joined by "##"; it also carries sub-pictures and picture buffers for the
// picture services.
class CFaceContrastAlarm : public CChannelIntelUrlAlarm
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    // The factory's picture ID is not reported: the alarm's pictures are its
    // URLs, sub-pictures and buffers. The alarm owns the pictures the
    // uploader stored under picID and the sub-picture IDs.
    CFaceContrastAlarm(Alarm::AlarmType type, const std::string& deviceGUID, const std::string& deviceName,
                       Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                       const std::string& channelGUID, const std::string& channelName, std::time_t pulseTime,
                       const std::string& details, std::uint32_t picID, std::vector<std::uint32_t> subPicIDs,
                       const std::vector<AlarmPictureBufferInfo>& picBuffers, const IntelAlarmInfoStruct& info);
    CFaceContrastAlarm(const CFaceContrastAlarm&) = delete;
    CFaceContrastAlarm& operator=(const CFaceContrastAlarm&) = delete;
    // Gives the stored pictures back to the picture uploader.
    ~CFaceContrastAlarm() override;

    const IAlarmDetails* GetAlarmDetails() const override;
    std::vector<std::uint32_t> GetAlarmPicSubIDs() const override;
    std::vector<AlarmPictureBufferInfo> GetAlarmPicBufferInfo() const override;

private:
    CFaceContrastAlarmDetails m_details;
    std::uint32_t m_facePicID;
    std::vector<std::uint32_t> m_vecSubPicIDs;
    std::vector<AlarmPictureBufferInfo> m_vecPicBuffers;
};

}  // namespace corvane
