#include "ui/EventManagement/IPAlarmName.h"

#include <cstdint>

#include "NuvexSDK/EventRecords.h"

namespace Corvane {

namespace {

constexpr char kInArrow[] = "<-";
constexpr char kOutArrow[] = "->";
// The largest device number an IP channel can carry (16 bits): a PC recorder
// numbers its IP devices like its channels, so every such number names one.
constexpr std::uint32_t kMaxIPDevice = 0xFFFF;

std::string Name(long long channel, const char* arrow, long long number)
{
    return "D" + std::to_string(channel) + arrow + std::to_string(number);
}

// Channel j + 1 of the first of the 32 channels whose device is the given one; 0 for none.
int ChannelOf(const tagNVX_IPPARACFG_V31& config, std::uint8_t device)
{
    for (int j = 0; device != 0 && j < NVX_MAX_IPCHANNUM_V31; ++j) {
        if (config.struIPChanInfo[j].byIPID == device)
            return j + 1;
    }
    return 0;
}

// The same over the 64 channels of a group, comparing the channel's whole
// 16-bit device number, so that device 261 is not taken for device 5.
int ChannelOf(const tagNVX_IPPARACFG_V40* config, std::uint32_t device)
{
    for (int j = 0; config && device != 0 && j < NVX_IP_CHANNELS_PER_GROUP; ++j) {
        if (static_cast<std::uint32_t>(config->streams[j].IPDeviceID()) == device)
            return j + 1;
    }
    return 0;
}

std::string SearchName(int channel, const char* arrow, long long number)
{
    return channel == 0 ? std::string() : Name(channel, arrow, number);
}

std::string StornixName(std::uint32_t device, const char* arrow, long long number)
{
    return device == 0 || device > kMaxIPDevice ? std::string() : Name(device, arrow, number);
}

}  // namespace

std::string GetIPAlarmInName(tagNVX_IPPARACFG_V31 const& config, NVX_IPALARMININFO const& alarm)
{
    return SearchName(ChannelOf(config, alarm.byIPID), kInArrow, alarm.byAlarmIn);
}

std::string GetIPAlarmInName(tagNVX_IPPARACFG_V40* config, NVX_IPALARMININFO const& alarm)
{
    return SearchName(ChannelOf(config, alarm.byIPID), kInArrow, alarm.byAlarmIn);
}

std::string GetIPAlarmOutName(tagNVX_IPPARACFG_V31 const& config, NVX_IPALARMOUTINFO const& alarm)
{
    return SearchName(ChannelOf(config, alarm.byIPID), kOutArrow, alarm.byAlarmOut);
}

std::string GetIPAlarmOutName(tagNVX_IPPARACFG_V40* config, NVX_IPALARMOUTINFO const& alarm)
{
    return SearchName(ChannelOf(config, alarm.byIPID), kOutArrow, alarm.byAlarmOut);
}

std::string GetIPAlarmOutName(tagNVX_IPPARACFG_V40 const& config, tagNVX_IPALARMOUTINFO_V40 const& alarm, int group)
{
    const int channel = group < 0 ? 0 : ChannelOf(&config, alarm.dwIPID);
    if (channel == 0)
        return std::string();
    return Name(static_cast<long long>(group) * NVX_IP_CHANNELS_PER_GROUP + channel, kOutArrow,
                static_cast<std::int32_t>(alarm.dwAlarmOut));
}

std::string GetStornixIPAlarmInName(tagNVX_IPPARACFG_V40*, NVX_IPALARMININFO const& alarm)
{
    return StornixName(alarm.byIPID, kInArrow, alarm.byAlarmIn);
}

std::string GetStornixIPAlarmOutName(tagNVX_IPPARACFG_V40*, NVX_IPALARMOUTINFO const& alarm)
{
    return StornixName(alarm.byIPID, kOutArrow, alarm.byAlarmOut);
}

std::string GetStornixIPAlarmOutName(tagNVX_IPPARACFG_V40* const&, tagNVX_IPALARMOUTINFO_V40 const& alarm)
{
    return StornixName(alarm.dwIPID, kOutArrow, static_cast<std::int32_t>(alarm.dwAlarmOut));
}

}  // namespace Corvane
