#include "Dovra/Dovra.h"

#include <string>

#include "SimulatedSite/Site.h"

namespace dovra {

// A text field of the record, which need not be terminated.
std::string FieldText(const char* field, std::size_t size)
{
    std::size_t length = 0;
    while (length < size && field[length] != '\0')
        ++length;
    return std::string(field, length);
}

}  // namespace dovra

int DOVRA_ResetDefaultPasswd(const char* serialNumber, const char* securityCode)
{
    if (!serialNumber || !securityCode)
        return 0;
    simsite::CSite& site = *simsite::CSite::Instance();
    const std::string serial = serialNumber;
    if (!site.Call(__func__, {serial}).succeed || std::string(securityCode).empty())
        return 0;
    return site.ChangeDevice([&serial](const simsite::DeviceInfo& device) { return device.serialNo == serial; },
                             [](simsite::DeviceInfo& device) { device.password.clear(); })
               ? 1
               : 0;
}

int DOVRA_ModifyDeviceNetParam(const char* mac, const char* password, const tagDovraDeviceNetParam* param)
{
    if (!mac || !password || !param)
        return 0;
    simsite::CSite& site = *simsite::CSite::Instance();
    const std::string address = dovra::FieldText(param->szIPv4Address, sizeof param->szIPv4Address);
    const std::string device = mac;
    if (!site.Call(__func__, {device, address, dovra::FieldText(param->szIPv4SubnetMask, sizeof param->szIPv4SubnetMask),
                              dovra::FieldText(param->szIPv4Gateway, sizeof param->szIPv4Gateway),
                              std::to_string(param->wPort)})
             .succeed)
        return 0;
    const std::string secret = password;
    return site.ChangeDevice(
               [&](const simsite::DeviceInfo& found) { return found.mac == device && found.password == secret; },
               [&](simsite::DeviceInfo& found) {
                   found.address = address;
                   found.port = param->wPort;
               })
               ? 1
               : 0;
}
