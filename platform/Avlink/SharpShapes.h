#pragma once

#include "Avlink/AvlinkRecords.h"
#include "SimulatedSite/ChannelMedia.h"

namespace Avlink {

// The shape the simulated cameras' frame painter draws for a shape handed to
// the live-view or playback library.
simsite::FrameShape ToFrameShape(const Sharp& sharp);

}  // namespace Avlink
