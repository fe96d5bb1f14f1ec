#pragma once

#include <optional>

#include "Linkbay/AlarmReports.h"

// Inside the stand-in only: face comparison reports of a channel, with
// pictures the site generates.
namespace lbx::sim {

// The captured face, the library's picture and the scene as JPEG bytes in
// the report.
std::optional<AlarmReport> MakeFaceComparisonReport(const simsite::DeviceInfo& device, int channelNo);

// The scene and the library's picture as URLs on the device's own address,
// "http://<address>/picture/<scene|library>-<channel>.jpg"; whoever serves
// that address serves the pictures.
std::optional<AlarmReport> MakeFaceComparisonUrlReport(const simsite::DeviceInfo& device, int channelNo);

}  // namespace lbx::sim
