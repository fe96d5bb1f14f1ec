#pragma once

#include "logical/PublicInterface/IBaseAbstractDeviceManager.h"

namespace corvane {

// The manager of the upgrade server.
class IAbstractUpgradeServerManager : public IBaseAbstractDeviceManager
{
public:
    ~IAbstractUpgradeServerManager() override = default;
};

}  // namespace corvane
