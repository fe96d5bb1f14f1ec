#include "logical/Alarm/BaseAlarm.h"

#include "logical/Alarm/AlarmCenter.h"
#include "logical/PublicInterface/IExtraInfoAlarm.h"

namespace corvane {

namespace {

// Extra-information alarms of equal content differ by their text; an object
// that does not offer the text is judged on its content alone.
bool SameExtraInfo(const IAlarm* a, const IAlarm* b)
{
    const auto* extraA = dynamic_cast<const IExtraInfoAlarm*>(a);
    const auto* extraB = dynamic_cast<const IExtraInfoAlarm*>(b);
    if (extraA == nullptr || extraB == nullptr)
        return true;
    return extraA->GetExtraInfo() == extraB->GetExtraInfo();
}

}  // namespace

CBaseAlarm::CBaseAlarm(Alarm::AlarmType type, const std::string& deviceGUID, const std::string& deviceName,
                       Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime)
    : m_enumAlarmType(type), m_strDeviceGUID(deviceGUID), m_nDeviceID(kNoneID), m_strDeviceName(deviceName),
      m_enumDeviceCategory(category), m_strPluginID(pluginID), m_tmOccurred(occurredTime)
{
}

CBaseAlarm::CBaseAlarm(Alarm::AlarmType type, std::uint32_t deviceID, const std::string& deviceName,
                       Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime)
    : m_enumAlarmType(type), m_nDeviceID(deviceID), m_strDeviceName(deviceName), m_enumDeviceCategory(category),
      m_strPluginID(pluginID), m_tmOccurred(occurredTime)
{
}

int CBaseAlarm::GetExtensionKind() const
{
    return PlainAlarm;
}

std::uint32_t CBaseAlarm::GetAlarmID() const
{
    return m_nAlarmID;
}

Alarm::AlarmType CBaseAlarm::GetAlarmType() const
{
    return m_enumAlarmType;
}

std::string CBaseAlarm::GetAbstrctDeviceGUID() const
{
    return m_strDeviceGUID;
}

std::uint32_t CBaseAlarm::GetAbstrctDeviceID() const
{
    return m_nDeviceID;
}

std::string CBaseAlarm::GetDeviceName() const
{
    return m_strDeviceName;
}

Device::DeviceCategory CBaseAlarm::GetDeviceCategory() const
{
    return m_enumDeviceCategory;
}

std::string CBaseAlarm::GetPluginID() const
{
    return m_strPluginID;
}

std::time_t CBaseAlarm::GetOccurredTime() const
{
    return m_tmOccurred;
}

std::string CBaseAlarm::GetRelatedHDDNames() const
{
    return m_strRelatedHDDNames;
}

std::uint32_t CBaseAlarm::GetAlarmPicID() const
{
    return kNoneID;
}

std::uint32_t CBaseAlarm::GetAlarmPicID2() const
{
    return kNoneID;
}

std::vector<std::uint32_t> CBaseAlarm::GetAlarmPicSubIDs() const
{
    return {};
}

std::vector<AlarmPictureBufferInfo> CBaseAlarm::GetAlarmPicBufferInfo() const
{
    return {};
}

std::uint32_t CBaseAlarm::GetCameraID() const
{
    return m_nCameraID;
}

void CBaseAlarm::SetCameraID(std::uint32_t cameraID)
{
    m_nCameraID = cameraID;
}

std::int32_t CBaseAlarm::GetFireScanWaitMode() const
{
    return -1;
}

std::vector<std::string> CBaseAlarm::GetSubChannelIDs() const
{
    return {};
}

AlarmPictureUrlType::enumAlarmPictureUrlType CBaseAlarm::GetAlarmPictureUrlType() const
{
    return m_enumPictureUrlType;
}

void CBaseAlarm::SetAlarmPictureUrlType(const AlarmPictureUrlType::enumAlarmPictureUrlType& type)
{
    m_enumPictureUrlType = type;
}

const IAlarmPulse* CBaseAlarm::GetLastAlarmPulse() const
{
    return nullptr;
}

const IAlarmDetails* CBaseAlarm::GetAlarmDetails() const
{
    return nullptr;
}

bool CBaseAlarm::CopyAlarmPulse(const IAlarmPulse* /*pulse*/)
{
    return false;
}

void CBaseAlarm::SetAlarmID(std::uint32_t alarmID)
{
    m_nAlarmID = alarmID;
}

void CBaseAlarm::SetAlarmOccurredTime(std::time_t occurredTime)
{
    m_tmOccurred = occurredTime;
}

void CBaseAlarm::SetRelatedHDDNames(const std::string& names)
{
    m_strRelatedHDDNames = names;
}

bool CBaseAlarm::CompairAlarms(const IAlarm* a, const IAlarm* b)
{
    if (a == nullptr || b == nullptr || a->GetObjectType() != b->GetObjectType())
        return false;
    const IAlarm::ObjectType type = a->GetObjectType();
    if (type <= ObjectSensor)
        return details::CompareAlarmContent(a, b);
    if (type == ObjectExtraInfo)
        return details::CompareAlarmContent(a, b) && SameExtraInfo(a, b);
    return false;
}

}  // namespace corvane
