#include "logical/Alarm/DeviceInfoAlarmDetails.h"

namespace corvane {

CDeviceInfoAlarmDetails::CDeviceInfoAlarmDetails(const std::string& details, std::uint32_t regionNo,
                                                 const std::string& absRegionGUID, const std::string& channelGUID,
                                                 const std::string& cidCode, std::uint32_t subSysNo,
                                                 std::uint32_t userType, const std::string& userName,
                                                 std::uint32_t keyUserNo)
    : CAlarmDetailsRecord(details), m_nRegionNo(regionNo), m_strAbsRegionGUID(absRegionGUID),
      m_strChannelGUID(channelGUID), m_strCIDCode(cidCode), m_nSubSysNo(subSysNo), m_nUserType(userType),
      m_nKeyUserNo(keyUserNo), m_strUserName(userName)
{
}

std::uint32_t CDeviceInfoAlarmDetails::GetRegionNo() const
{
    return m_nRegionNo;
}

std::string CDeviceInfoAlarmDetails::GetAbsRegionGUID() const
{
    return m_strAbsRegionGUID;
}

std::string CDeviceInfoAlarmDetails::GetChannelGUID() const
{
    return m_strChannelGUID;
}

std::string CDeviceInfoAlarmDetails::GetCIDCode() const
{
    return m_strCIDCode;
}

std::uint32_t CDeviceInfoAlarmDetails::GetSubSysNo() const
{
    return m_nSubSysNo;
}

std::uint32_t CDeviceInfoAlarmDetails::GetUserType() const
{
    return m_nUserType;
}

std::string CDeviceInfoAlarmDetails::GetUserName() const
{
    return m_strUserName;
}

std::uint32_t CDeviceInfoAlarmDetails::GetKeyUserNo() const
{
    return m_nKeyUserNo;
}

}  // namespace corvane
