#include "Livecore/ThermometryBlock.h"

#include <algorithm>
#include <cstring>

#include "Avlink/AvlinkRecords.h"
#include "Livecore/BasePreview.h"
#include "SimulatedSite/Site.h"

namespace Livecore {

namespace {

constexpr std::size_t kUnitOffset = 40;
constexpr std::size_t kPresentOffset = 71;
constexpr std::size_t kFirstRegion = 116;
constexpr std::size_t kRegionSize = 208;
constexpr std::uint32_t kRegionColour = 0xFFA500;

template <class T>
void Put(std::vector<std::uint8_t>& block, std::size_t offset, T value)
{
    std::memcpy(block.data() + offset, &value, sizeof(value));
}

// The thermal channel a channel GUID names, if it is one.
std::optional<simsite::ChannelRef> ThermalChannelOf(const std::string& channelGUID)
{
    simsite::CSite& site = *simsite::CSite::Instance();
    const std::optional<simsite::ElementView> channel = site.FindElement(channelGUID);
    if (!channel)
        return std::nullopt;
    const simsite::ChannelRef ref{channel->device.guid, channel->element.number};
    if (!site.Thermal().Find(ref))
        return std::nullopt;
    return ref;
}

}  // namespace

std::vector<std::uint8_t> ThermometryBlock(int unit, const std::vector<simsite::ThermalRegion>& regions)
{
    std::vector<std::uint8_t> block(kThermometryBlockSize, 0);
    const int count = std::min<int>(int(regions.size()), kThermometryRegions);
    Put<std::int32_t>(block, kUnitOffset, unit);
    block[kPresentOffset] = std::uint8_t(count);
    for (int k = 0; k < count; ++k) {
        const simsite::ThermalRegion& region = regions[std::size_t(k)];
        const std::size_t at = kFirstRegion + kRegionSize * std::size_t(k);
        Put<std::int32_t>(block, at, region.kind);
        Put<float>(block, at + 40, region.minimum);
        Put<float>(block, at + 44, region.maximum);
        Put<float>(block, at + 48, region.average);
        Put<float>(block, at + 52, region.difference);
        const int points = std::min<int>(int(region.outline.size()), kThermometryOutlinePoints);
        Put<std::int32_t>(block, at + 72, points);
        for (int i = 0; i < points; ++i) {
            Put<std::int32_t>(block, at + 76 + 8 * std::size_t(i), region.outline[std::size_t(i)].first);
            Put<std::int32_t>(block, at + 80 + 8 * std::size_t(i), region.outline[std::size_t(i)].second);
        }
    }
    return block;
}

std::vector<simsite::FrameShape> ThermometryShapes(const std::vector<simsite::ThermalRegion>& regions)
{
    std::vector<simsite::FrameShape> shapes;
    for (const simsite::ThermalRegion& region : regions) {
        if (region.outline.empty())
            continue;
        simsite::FrameShape shape;
        // A point shows as a small box, a line as a line, an area as its outline.
        shape.kind = region.outline.size() == 1 ? 3 : region.outline.size() == 2 ? 8 : 2;
        shape.colour = kRegionColour;
        shape.points = region.outline;
        if (region.outline.size() == 1) {
            const auto [x, y] = region.outline.front();
            shape.points = {{x - 8, y - 8}, {x + 8, y + 8}};
        }
        shape.spaceWidth = 1000;
        shape.spaceHeight = 1000;
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

std::vector<simsite::ThermalRegion> DeliverThermometry(const std::string& channelGUID,
                                                       const ThermometryDelivery& deliver)
{
    const std::optional<simsite::ChannelRef> channel = ThermalChannelOf(channelGUID);
    if (!channel)
        return {};
    simsite::CThermalChannels& thermal = simsite::CSite::Instance()->Thermal();
    const std::vector<simsite::ThermalRegion> regions = thermal.Regions(*channel);
    if (deliver) {
        const std::optional<simsite::ThermalChannelInfo> info = thermal.Find(*channel);
        const std::vector<std::uint8_t> block = ThermometryBlock(info ? info->unit : 0, regions);
        AdditionDataInfo delivery{0, block.data(), std::uint32_t(block.size())};
        deliver(delivery);
    }
    return regions;
}

std::optional<Avlink::TemperatureData> PointTemperature(const std::string& channelGUID, float x, float y)
{
    const std::optional<simsite::ChannelRef> channel = ThermalChannelOf(channelGUID);
    simsite::CThermalChannels& thermal = simsite::CSite::Instance()->Thermal();
    const std::optional<simsite::ThermalReading> reading = channel ? thermal.ReadAt(*channel, x, y) : std::nullopt;
    if (!reading)
        return std::nullopt;
    const std::optional<simsite::ThermalChannelInfo> info = thermal.Find(*channel);
    Avlink::TemperatureData data;
    data.fCurrentTemperature = reading->point;
    data.iUnit = info ? info->unit : 0;
    data.byValid = 1;
    data.iRuleKind = 3;
    return data;
}

}  // namespace Livecore
