#pragma once

#include <string>
#include <vector>

namespace Corvane {

// The checked queue regions of one camera, as the queue search asks its device.
struct WaitInLineCameraRegion
{
    // -1 while the camera's device is not logged in.
    int iLoginID = -1;
    int iChannelNo = 0;
    std::string strCameraName;
    // In tree order.
    std::vector<unsigned int> vecRegionIDs;
};

}  // namespace Corvane
