#pragma once

// The copies of every device the access-control device manager holds, as the
// pages that observe the hosts take them in: null entries left out, none
// when the manager cannot make them. The caller gives each copy back.

#include <algorithm>
#include <vector>

#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"

namespace ACC {

inline std::vector<corvane::IAbstractMarbDevice*> AllDeviceCopies(corvane::IAbstractMarbDeviceManager& manager)
{
    std::vector<corvane::IAbstractMarbDevice*> devices;
    if (!manager.CreateAllAbstractMarbDeviceCopys(devices))
        return {};
    devices.erase(std::remove(devices.begin(), devices.end(), nullptr), devices.end());
    return devices;
}

}  // namespace ACC
