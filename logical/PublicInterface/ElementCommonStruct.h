#pragma once

#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/LoginParam.h"

#include <cstdint>
#include <string>
#include <utility>

namespace corvane {

// The device part that leads every node record and every plug-in element
// record. The defaults are the answers of a node without an element.
struct ElementCommonStruct
{
    ElementCommonStruct() = default;
    // The login parameters come seventh here but last in the record.
    ElementCommonStruct(std::string pluginID, std::int32_t deviceID, std::int32_t userID, std::string deviceName,
                        Device::DeviceCategory deviceCategory, std::int32_t companyType,
                        corvane::LoginParam loginParam, std::int32_t deviceType, std::uint8_t charEncodeType,
                        std::string sn, std::string ipAddress, std::uint16_t port, std::int32_t startAChanNo)
        : PluginID(std::move(pluginID)), DeviceID(deviceID), UserID(userID), DeviceName(std::move(deviceName)),
          DeviceCategory(deviceCategory), CompanyType(companyType), DeviceType(deviceType),
          CharEncodeType(charEncodeType), SN(std::move(sn)), IPAddress(std::move(ipAddress)), Port(port),
          StartAChanNo(startAChanNo), LoginParam(std::move(loginParam))
    {
    }

    std::string PluginID;
    std::int32_t DeviceID = -1;
    // The device SDK login handle; -1 while the device is not logged in.
    std::int32_t UserID = -1;
    std::string DeviceName;
    Device::DeviceCategory DeviceCategory = Device::UnknownCategory;
    std::int32_t CompanyType = 1;
    std::int32_t DeviceType = -1;
    std::uint8_t CharEncodeType = 0;
    std::string SN;
    std::string IPAddress;
    std::uint16_t Port = 0;
    std::int32_t StartAChanNo = 1;
    corvane::LoginParam LoginParam;
};

}  // namespace corvane
