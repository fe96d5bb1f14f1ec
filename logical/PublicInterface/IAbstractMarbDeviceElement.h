#pragma once

#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/IAbstractEntity.h"
#include "logical/PublicInterface/LoginParam.h"

#include <cstdint>
#include <string>

namespace corvane {

// What an element (channel, alarm input, zone, door, ...) tells about the
// device it belongs to.
class IAbstractMarbDeviceElement : public IAbstractEntity
{
public:
    virtual std::int32_t GetDeviceID() const = 0;
    // The device SDK login handle; -1 while the device is not logged in.
    virtual std::int32_t GetUserID() const = 0;
    virtual std::string GetDeviceName() const = 0;
    virtual Device::DeviceCategory GetDeviceCategoty() const = 0;
    virtual std::int32_t GetCompanyType() const = 0;
    virtual LoginParam GetLoginParam() const = 0;
    virtual std::int32_t GetDeviceType() const = 0;
    virtual std::uint8_t GetCharEncodeType() const = 0;
    virtual std::string GetSN() const = 0;
    virtual std::string GetIPAddress() const = 0;
    virtual std::uint16_t GetPort() const = 0;
    // The number of the device's first analog channel.
    virtual std::int32_t GetStartAChanNo() const = 0;
    virtual std::uint8_t GetMultiStreamProto() const = 0;
    virtual std::uint8_t GetSupport2() const = 0;
    virtual std::string GetSoftwareVersion() const = 0;
    virtual std::string GetDeviceGUID() const = 0;
};

}  // namespace corvane
