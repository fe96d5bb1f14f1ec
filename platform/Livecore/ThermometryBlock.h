#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "SimulatedSite/ChannelMedia.h"
#include "SimulatedSite/ThermalChannels.h"

namespace Avlink {
struct TemperatureData;
}  // namespace Avlink

// Inside the live-view and playback libraries only: the thermometry block a
// thermal camera sends with each frame, live or recorded (8540 bytes: the
// unit at 40, the regions present at 71, then 21 region slots of 208 bytes
// from 116 with kind, temperatures and outline points in thousandths of the
// picture), the shapes that show its regions over the picture, and its
// read-out at a point of the picture.
namespace Livecore {

struct AdditionDataInfo;

constexpr std::size_t kThermometryBlockSize = 8540;
constexpr int kThermometryRegions = 21;
// The most outline points a region slot holds.
constexpr int kThermometryOutlinePoints = 16;

std::vector<std::uint8_t> ThermometryBlock(int unit, const std::vector<simsite::ThermalRegion>& regions);
std::vector<simsite::FrameShape> ThermometryShapes(const std::vector<simsite::ThermalRegion>& regions);

// One frame of the channel a GUID names: when it is a thermal channel, the
// regions it measures now, and its block handed to deliver (when given) on
// the caller's thread. Nothing for any other channel.
using ThermometryDelivery = std::function<void(AdditionDataInfo& info)>;
std::vector<simsite::ThermalRegion> DeliverThermometry(const std::string& channelGUID,
                                                       const ThermometryDelivery& deliver);
// The temperature at a point (fractions x, y) of the channel's picture, as a
// point read-out; nullopt where the channel answers none.
std::optional<Avlink::TemperatureData> PointTemperature(const std::string& channelGUID, float x, float y);

}  // namespace Livecore
