#pragma once

#include "logical/PublicInterface/IAbstractChannel.h"
#include "logical/PublicInterface/IAbstractSkyletElement.h"

namespace corvane {

// A channel of a cloud-service device: a channel that also answers for its
// account and cloud device. The caller owns a copy until it hands it back to
// the cloud manager.
class IAbstractSkyletChannel : public IAbstractChannel, public IAbstractSkyletElement
{
public:
    ~IAbstractSkyletChannel() override = default;
};

}  // namespace corvane
