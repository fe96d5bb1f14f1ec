#pragma once

namespace Corvane {

// Registers the vehicle search page's pictures once; any later call does
// nothing. GUI thread.
void InitVehicleSearchResources();

}  // namespace Corvane
