#pragma once

#include "logical/PublicInterface/IAbstractDevice.h"

namespace corvane {

// A device of a cloud-service account, named by its numeric ID.
class IAbstractSkylet : public IAbstractDevice
{
public:
    ~IAbstractSkylet() override = default;
};

}  // namespace corvane
