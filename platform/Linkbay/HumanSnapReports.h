#pragma once

#include <cstdint>
#include <optional>

#include "Linkbay/AlarmReports.h"

// Inside the stand-in only: the capture reports of an analysis camera, as
// multipart messages (command 0x4993) with a JSON event document and the
// scene as a JPEG part.
namespace lbx::sim {

// One to three targets of the channel's scene, each in a column of its own:
// bodies (most with their face), riders of two- or three-wheeled non-motor
// vehicles, vehicles with their plate, and faces alone, with their outlines
// and attributes; the scene shows every target inside its outline. The
// targets follow from the device, channel and seed.
std::optional<AlarmReport> MakeSeededHumanSnapReport(const simsite::DeviceInfo& device, int channelNo,
                                                     std::uint64_t seed);
// Seed 0.
std::optional<AlarmReport> MakeHumanSnapReport(const simsite::DeviceInfo& device, int channelNo);

}  // namespace lbx::sim
