#pragma once

namespace simsite {

// The logger every part of the simulated site writes under.
inline constexpr char kSiteLogger[] = "SimulatedSite";

}  // namespace simsite
