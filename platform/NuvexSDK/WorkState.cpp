#include "NuvexSDK/WorkState.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/SdkCall.h"
#include "SimulatedSite/Site.h"

namespace nvx::details {

namespace {

namespace cs = nvx_channel_state;

void PutWord(std::uint8_t* record, std::size_t offset, std::uint32_t value)
{
    std::memcpy(record + offset, &value, sizeof(value));
}

// An address goes to the field of its family; the other field keeps its
// "nothing" text, as devices fill them. A text that fills its field has no NUL.
void PutClient(std::uint8_t* entry, const std::string& address)
{
    const bool ipv6 = address.find(':') != std::string::npos;
    const std::string ipv4 = ipv6 ? "0.0.0.0" : address;
    const std::string ipv6Text = ipv6 ? address : "::";
    std::memcpy(entry, ipv4.data(), std::min(ipv4.size(), cs::kIPv4Size));
    std::memcpy(entry + cs::kIPv4Size, ipv6Text.data(), std::min(ipv6Text.size(), cs::kIPv6Size));
}

void PutChannel(std::uint8_t* record, const simsite::ElementInfo& channel)
{
    record[cs::kRecordState] = channel.recording ? 1 : 0;
    record[cs::kSignalState] = channel.signalLoss ? 1 : 0;
    record[cs::kHardwareState] = channel.hardwareFault ? 1 : 0;
    PutWord(record, cs::kLinkCount, static_cast<std::uint32_t>(channel.linkCount));
    const std::size_t clients = std::min(channel.clients.size(), cs::kMaxClients);
    for (std::size_t i = 0; i < clients; ++i)
        PutClient(record + cs::kClients + i * cs::kClientSize, channel.clients[i]);
    PutWord(record, cs::kIPLinkCount, static_cast<std::uint32_t>(channel.ipLinkCount));
    PutWord(record, cs::kBitRate, channel.bitRate);
    PutWord(record, cs::kChannelNo, static_cast<std::uint32_t>(channel.number));
}

}  // namespace

bool GetWorkState(int loginID, const void* condition, std::uint32_t conditionSize, void* status, void* reply,
                  std::uint32_t replySize)
{
    if (!condition || conditionSize < NVX_WORK_STATUS_COND_SIZE || !status || !reply ||
        replySize < NVX_WORK_STATUS_SIZE) {
        return Fail(NVX_ERR_PARAMETER);
    }
    const std::optional<simsite::DeviceInfo> device = AnsweringDevice(loginID, NVX_GET_WORK_STATUS_V40);
    if (!device)
        return false;
    auto* out = static_cast<std::uint8_t*>(reply);
    std::memset(out, 0, NVX_WORK_STATUS_SIZE);
    const std::size_t channels = std::min(device->channels.size(), NVX_WORK_STATUS_CHANNELS);
    for (std::size_t i = 0; i < channels; ++i)
        PutChannel(out + NVX_WORK_STATUS_FIRST_CHANNEL + i * cs::kSize, device->channels[i]);
    std::memset(status, 0, sizeof(std::uint32_t));
    return true;
}

}  // namespace nvx::details
