#pragma once

// A device's work state as NVX_GetDeviceConfig answers command
// NVX_GET_WORK_STATUS_V40 with a count of 0: the condition is a size word
// (NVX_WORK_STATUS_COND_SIZE) and zeros, the reply holds
// NVX_WORK_STATUS_CHANNELS channel-state records from
// NVX_WORK_STATUS_FIRST_CHANNEL; unused records are all zero.
#include <cstddef>
#include <cstdint>

constexpr std::uint32_t NVX_GET_WORK_STATUS_V40 = 6189;
constexpr std::uint32_t NVX_WORK_STATUS_COND_SIZE = 2252;
constexpr std::uint32_t NVX_WORK_STATUS_SIZE = 490264;
constexpr std::size_t NVX_WORK_STATUS_FIRST_CHANNEL = 404;
constexpr std::size_t NVX_WORK_STATUS_CHANNELS = 512;

// One channel's state, 892 bytes, at these offsets.
namespace nvx_channel_state {
constexpr std::size_t kSize = 892;
constexpr std::size_t kRecordState = 0;    // byte: 0 not recording
constexpr std::size_t kSignalState = 1;    // byte: 0 normal, else signal loss
constexpr std::size_t kHardwareState = 2;  // byte: 0 normal, else exception
constexpr std::size_t kLinkCount = 8;      // 32-bit: clients linked to the channel
constexpr std::size_t kClients = 12;       // kMaxClients entries of kClientSize
constexpr std::size_t kMaxClients = 6;
constexpr std::size_t kClientSize = 144;   // a 16-byte IPv4 text, then a 128-byte IPv6 text
constexpr std::size_t kIPv4Size = 16;
constexpr std::size_t kIPv6Size = 128;
constexpr std::size_t kIPLinkCount = 876;  // 32-bit
constexpr std::size_t kBitRate = 884;      // 32-bit, bits a second
constexpr std::size_t kChannelNo = 888;    // 32-bit
}  // namespace nvx_channel_state

namespace nvx::details {

// NVX_GetDeviceConfig's work-state form, after the call was journalled.
bool GetWorkState(int loginID, const void* condition, std::uint32_t conditionSize, void* status, void* reply,
                  std::uint32_t replySize);

}  // namespace nvx::details
