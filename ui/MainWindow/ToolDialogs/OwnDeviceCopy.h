#pragma once

#include <memory>
#include <string>

class CPublicClientController;

namespace corvane {
class IAbstractDevice;
}

namespace Corvane {

// A copy of the device of its own, for a call that outlasts the look-up on
// the GUI thread: the controller's shared copy goes when the device leaves
// the site, this one only when its last user lets go, given back to its
// plug-in then. Null when the manager or the device is not there.
std::shared_ptr<corvane::IAbstractDevice> OwnMarbDeviceCopy(CPublicClientController& controller,
                                                            const std::string& guid);
std::shared_ptr<corvane::IAbstractDevice> OwnSkyletCopy(CPublicClientController& controller, unsigned int id);

}  // namespace Corvane
