#pragma once

#include <cstdint>
#include <string>

#include "logical/Alarm/AlarmDetailsRecord.h"
#include "logical/PublicInterface/IDeviceInfoAlarmDetails.h"

namespace corvane {

// The details of a device-information or video-intercom upload alarm.
class CDeviceInfoAlarmDetails : public CAlarmDetailsRecord<IDeviceInfoAlarmDetails, IAlarmDetails::DeviceInfoDetails>
{
public:
    CDeviceInfoAlarmDetails(const std::string& details, std::uint32_t regionNo, const std::string& absRegionGUID,
                            const std::string& channelGUID, const std::string& cidCode, std::uint32_t subSysNo,
                            std::uint32_t userType, const std::string& userName, std::uint32_t keyUserNo);

    std::uint32_t GetRegionNo() const override;
    std::string GetAbsRegionGUID() const override;
    std::string GetChannelGUID() const override;
    std::string GetCIDCode() const override;
    std::uint32_t GetSubSysNo() const override;
    std::uint32_t GetUserType() const override;
    std::string GetUserName() const override;
    std::uint32_t GetKeyUserNo() const override;

private:
    std::uint32_t m_nRegionNo;
    std::string m_strAbsRegionGUID;
    std::string m_strChannelGUID;
    std::string m_strCIDCode;
    std::uint32_t m_nSubSysNo;
    std::uint32_t m_nUserType;
    std::uint32_t m_nKeyUserNo;
    std::string m_strUserName;
};

}  // namespace corvane
