#pragma once

#include <cstdint>

namespace corvane {

// The client codes (source 0) that the network data hub sets itself.
enum class HubError : std::int32_t
{
    kSMSNotFound = 104,
    kNoChannelCopy = 115,
    kCameraNotFound = 207,
    kGroupNameExists = 210,
    kGroupNotFound = 211,
    kUserNotFound = 525,
    kUserNameExists = 528,
    // The logged-in user may not manage accounts, or nobody is logged in.
    kNoUserManageRight = 529,
    // The GUI thread did not take the request up within kHubRequestWaitMs.
    kRequestTimedOut = 530,
};

}  // namespace corvane
