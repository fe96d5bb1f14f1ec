#include "ui/Stornix/ServerChannel.h"

#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "CorvaGUIToolkit/TextConvert.h"
#include "KPX/Network.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/RecorderRecords.h"
#include "ui/Stornix/DeviceLogin.h"
#include "ui/Stornix/RecordText.h"

namespace StornixTable {

namespace {

constexpr std::uint16_t kIPServerPort = 7071;
constexpr std::uint16_t kDynrelPort = 80;

template <std::size_t N>
void PutText(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// Asks the server; false, the answer empty and 0, when it has none.
bool AskServer(const std::string& server, std::uint16_t serverPort, const std::string& name, const std::string& serial,
               std::string& address, std::uint16_t& port)
{
    char answer[NVX_ADDRESS_TEXT_SIZE] = {};
    port = 0;
    const bool answered =
        NVX_GetDVRIPByResolveSvr_EX(server.c_str(), serverPort, name.c_str(), static_cast<std::uint16_t>(name.size()),
                                    serial.c_str(), static_cast<std::uint16_t>(serial.size()), answer, &port);
    if (!answered) {
        answer[0] = '\0';
        port = 0;
    }
    address = FieldText(answer);
    return answered;
}

}  // namespace

std::string NumericAddress(const std::string& server)
{
    unsigned char numeric[16];
    if (KPX_InetPton(server.c_str(), numeric) == 1)
        return server;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (KPX_GetAddressInfo(server.c_str(), nullptr, &hints, &found) != 0 || !found)
        return std::string();
    char text[NI_MAXHOST] = {};
    const bool named = getnameinfo(found->ai_addr, found->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0;
    KPX_FreeAddressInfo(found);
    return named ? text : std::string();
}

tagAddDevChannelInfo MakeServerChannel(int addMode, const QString& serverAddress, const QString& deviceName,
                                       const QString& serialNumber, std::uint16_t port, const QString& userName,
                                       const QString& password)
{
    tagAddDevChannelInfo channel = MakeDirectChannel(serverAddress, port, userName, password, -1);
    channel.addMode = addMode;
    PutText(channel.serverAddress, CorvaGUIToolkit::ConvertFromUnicode(serverAddress));
    if (addMode == kAddModeDynrel) {
        channel.serverPort = kDynrelPort;
        PutText(channel.deviceName, CorvaGUIToolkit::ConvertFromUnicode(deviceName));
    } else {
        channel.serverPort = kIPServerPort;
        if (!deviceName.isEmpty())
            PutText(channel.deviceName, CorvaGUIToolkit::ConvertFromUnicode(deviceName));
        else
            PutText(channel.serialNumber, CorvaGUIToolkit::ConvertFromUnicode(serialNumber));
    }
    return channel;
}

void ResolveThroughServer(tagAddDevChannelInfo& channel)
{
    std::string address;
    std::uint16_t port = 0;
    // The dialog goes on with the device unknown; the reason is not shown.
    if (!AskServer(NumericAddress(FieldText(channel.serverAddress)), channel.serverPort, FieldText(channel.deviceName),
                   FieldText(channel.serialNumber), address, port))
        NVX_GetErrorMsg(NVX_GetLastError());
    PutText(channel.address, address);
    channel.port = port;
}

void ResolveSlot(const NVX_STREAM_MODE_ENTRY& slot, std::string& address, std::uint16_t& port)
{
    address.clear();
    port = 0;
    if (slot.streamType == NVX_STREAM_IPSERVER) {
        const auto part = SlotPart<NVX_IPSERVER_STREAM>(slot);
        char server[16 + 1] = {};
        std::memcpy(server, part.serverAddress, 16);
        AskServer(server, part.serverPort, FieldText(part.deviceName), FieldText(part.serialNumber), address, port);
    } else if (slot.streamType == NVX_STREAM_DDNS) {
        const auto part = SlotPart<NVX_DDNS_STREAM>(slot);
        const std::string named = FieldText(part.serverAddress);
        const std::string found = NumericAddress(named);
        AskServer(found.empty() ? named : found, part.serverPort, FieldText(part.deviceDomain),
                  FieldText(part.serialNumber), address, port);
    }
}

}  // namespace StornixTable
