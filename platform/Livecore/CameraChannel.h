#pragma once

#include <string>

namespace corvane {
class ICamera;
}

namespace Livecore {

// The GUID of the site channel that the camera plays, empty when the site has
// none. A cloud camera the client loaded keeps no channel GUID, only its cloud
// channel ID, so it is found by that.
std::string SiteChannelGUID(const corvane::ICamera& camera);

}  // namespace Livecore
