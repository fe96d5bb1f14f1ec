#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "SimulatedSite/ChannelMedia.h"
#include "SimulatedSite/SiteRecords.h"
#include "SimulatedSite/ThermalChannels.h"

// Inside the live-view library only: the thermometry block a thermal camera
// sends with each frame (8540 bytes: the unit at 40, the regions present at
// 71, then 21 region slots of 208 bytes from 116 with kind, temperatures and
// outline points in thousandths of the picture), and the shapes that show
// its regions over the picture.
namespace Livecore {

constexpr std::size_t kThermometryBlockSize = 8540;
constexpr int kThermometryRegions = 21;
// The most outline points a region slot holds.
constexpr int kThermometryOutlinePoints = 16;

std::vector<std::uint8_t> ThermometryBlock(int unit, const std::vector<simsite::ThermalRegion>& regions);
std::vector<simsite::FrameShape> ThermometryShapes(const std::vector<simsite::ThermalRegion>& regions);
// The thermal channel a preview's channel GUID names, if it is one.
std::optional<simsite::ChannelRef> ThermalChannelOf(const std::string& channelGUID);

}  // namespace Livecore
