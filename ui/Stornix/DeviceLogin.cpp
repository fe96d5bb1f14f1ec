#include "ui/Stornix/DeviceLogin.h"

#include <algorithm>
#include <cstring>

#include "CorvaGUIToolkit/TextConvert.h"
#include "NuvexSDK/NuvexSDK.h"

namespace StornixTable {

namespace {

template <std::size_t N>
void PutText(char (&field)[N], const QString& text)
{
    const std::string local = CorvaGUIToolkit::ConvertFromUnicode(text);
    std::memset(field, 0, N);
    std::memcpy(field, local.data(), std::min(local.size(), N - 1));
}

}  // namespace

DeviceLoginResult ReadDeviceChannels(const QString& address, std::uint16_t port, const QString& userName,
                                     const QString& password)
{
    NVX_DEVICEINFO_V30 info;
    std::memset(&info, 0, sizeof info);
    const int login = NVX_Login_V30(CorvaGUIToolkit::ConvertFromUnicode(address).c_str(), port,
                                    CorvaGUIToolkit::ConvertFromUnicode(userName).c_str(),
                                    CorvaGUIToolkit::ConvertFromUnicode(password).c_str(), &info);
    DeviceLoginResult result;
    if (login < 0)
        return result;
    result.loggedIn = true;
    result.deviceType = info.deviceType;
    const std::unique_ptr<tagNVX_IPPARACFG_V40> table = ReadTable(login);
    result.channels = DeviceChannels(table.get(), info.channelCount, info.startChannel);
    NVX_Logout_V30(login);
    return result;
}

tagAddDevChannelInfo MakeDirectChannel(const QString& address, std::uint16_t port, const QString& userName,
                                       const QString& password, int deviceChannel)
{
    tagAddDevChannelInfo channel;
    PutText(channel.address, address);
    PutText(channel.userName, userName);
    PutText(channel.password, password);
    channel.port = port;
    channel.addMode = kAddModeDirect;
    channel.deviceChannel = deviceChannel;
    return channel;
}

}  // namespace StornixTable
