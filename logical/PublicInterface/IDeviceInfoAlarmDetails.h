#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/IAlarmDetails.h"

namespace corvane {

// The details of a device-information alarm: the text and the zone, channel,
// Contact ID event and user the event concerns. A number the factory did not
// have is 0xFFFFFFFF, a text it did not have is empty.
class IDeviceInfoAlarmDetails : public IAlarmDetails
{
public:
    virtual std::uint32_t GetRegionNo() const = 0;
    virtual std::string GetAbsRegionGUID() const = 0;
    virtual std::string GetChannelGUID() const = 0;
    virtual std::string GetCIDCode() const = 0;
    virtual std::uint32_t GetSubSysNo() const = 0;
    virtual std::uint32_t GetUserType() const = 0;
    virtual std::string GetUserName() const = 0;
    virtual std::uint32_t GetKeyUserNo() const = 0;
};

}  // namespace corvane
