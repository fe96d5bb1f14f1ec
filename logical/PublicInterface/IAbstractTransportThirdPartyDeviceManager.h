#pragma once

#include "logical/PublicInterface/IBaseAbstractDeviceManager.h"

namespace corvane {

class IAbstractChannel;

// The manager of other makers' devices reached through a transport protocol.
class IAbstractTransportThirdPartyDeviceManager : public IBaseAbstractDeviceManager
{
public:
    ~IAbstractTransportThirdPartyDeviceManager() override = default;

    virtual bool DestroyAbstractChannelCopy(const IAbstractChannel* channel) = 0;
};

}  // namespace corvane
