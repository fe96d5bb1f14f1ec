#pragma once

// The IDs of the access-control devices the video-wall client knows ("DeviceList").

#include <string>
#include <vector>

namespace Corvane {

struct ACSDeviceList
{
    // Valid once at least one "deviceID" is read.
    void Parse(const std::string& document);

    bool bValid = false;
    std::vector<std::string> vecDeviceIDs;
};

}  // namespace Corvane
