#include "logical/Alarm/ChannelIntelUrlAlarm.h"

#include <utility>

#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/Internal/AlarmPulseAdoption.h"

namespace corvane {

namespace {

std::string JoinFaceContrastUrls(const IntelAlarmInfoStruct& info)
{
    return info.strScenePicUrl + "##" + info.strLibraryPicUrl;
}

}  // namespace

CORVANE_DEFINE_ALARM_POOL(CChannelIntelUrlAlarm)
CORVANE_DEFINE_ALARM_POOL(CFaceContrastAlarm)

CChannelIntelUrlAlarm::CChannelIntelUrlAlarm(Alarm::AlarmType type, const std::string& deviceGUID,
                                             const std::string& deviceName, Device::DeviceCategory category,
                                             const std::string& pluginID, std::time_t occurredTime,
                                             const std::string& channelGUID, const std::string& channelName,
                                             std::time_t pulseTime, const std::string& picUrl,
                                             const IntelAlarmInfoStruct& info)
    : CChannelIntelAlarm(type, deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID, channelName,
                         pulseTime, kNoneID, kNoneID),
      m_urlPulse(pulseTime, picUrl)
{
    AssignIntelAlarmInfo(info);
    if (!picUrl.empty())
        SetAlarmPictureUrlType(AlarmPictureUrlType::PictureUrl);
}

IAlarm::ObjectType CChannelIntelUrlAlarm::GetObjectType() const
{
    return ObjectChannelUrl;
}

const IAlarmPulse* CChannelIntelUrlAlarm::GetLastAlarmPulse() const
{
    return &m_urlPulse;
}

bool CChannelIntelUrlAlarm::CopyAlarmPulse(const IAlarmPulse* pulse)
{
    return AlarmPulseAdoption::AdoptPulse(m_urlPulse, pulse, &IIntelUrlAlarmPulse::GetIntelUrlAlarmURL);
}

void CChannelIntelUrlAlarm::SetPulseNo(std::uint32_t pulseNo)
{
    m_urlPulse.SetPulseNo(pulseNo);
}

CFaceContrastAlarm::CFaceContrastAlarm(Alarm::AlarmType type, const std::string& deviceGUID,
                                       const std::string& deviceName, Device::DeviceCategory category,
                                       const std::string& pluginID, std::time_t occurredTime,
                                       const std::string& channelGUID, const std::string& channelName,
                                       std::time_t pulseTime, const std::string& details, std::uint32_t picID,
                                       std::vector<std::uint32_t> subPicIDs,
                                       const std::vector<AlarmPictureBufferInfo>& picBuffers,
                                       const IntelAlarmInfoStruct& info)
    : CChannelIntelUrlAlarm(type, deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID, channelName,
                            pulseTime, JoinFaceContrastUrls(info), info),
      m_details(details), m_facePicID(picID), m_vecSubPicIDs(std::move(subPicIDs)), m_vecPicBuffers(picBuffers)
{
    // The joined text is never empty; without either URL the pictures are
    // the buffers after all.
    if (info.strScenePicUrl.empty() && info.strLibraryPicUrl.empty())
        SetAlarmPictureUrlType(AlarmPictureUrlType::PictureBuffer);
}

CFaceContrastAlarm::~CFaceContrastAlarm()
{
    CAlarmImageUploader* uploader = CAlarmImageUploader::Instance();
    uploader->FreePic(m_facePicID);
    for (const std::uint32_t picID : m_vecSubPicIDs)
        uploader->FreePic(picID);
}

const IAlarmDetails* CFaceContrastAlarm::GetAlarmDetails() const
{
    return &m_details;
}

std::vector<std::uint32_t> CFaceContrastAlarm::GetAlarmPicSubIDs() const
{
    return m_vecSubPicIDs;
}

std::vector<AlarmPictureBufferInfo> CFaceContrastAlarm::GetAlarmPicBufferInfo() const
{
    return m_vecPicBuffers;
}

}  // namespace corvane
