#pragma once

#include <optional>

#include "Linkbay/AlarmReports.h"

namespace simsite {
struct DeviceInfo;
}

// Inside the stand-in only: the analysis reports of the site's cameras
// (video quality, rules, faces, traffic, vehicles, ships, temperatures,
// fire, lamps), each as a device lays it out, with the channel's picture
// where the report carries one.
namespace lbx::sim {

// The maker of an analysis kind ("videoQuality", "lamp", ...); null for
// any other kind.
ReportMaker FindAnalysisReportMaker(const std::string& kind);

}  // namespace lbx::sim
