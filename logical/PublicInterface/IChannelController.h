#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/ChannelControllerStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceElement.h"
#include "logical/PublicInterface/IGroupElement.h"

namespace corvane {

class IChannelControllerObserver;

// A channel controller as the plug-ins and the maker's libraries see it: a
// copy that the caller owns and gives back through
// IGroupManager::DestroyChannelControllerCopy. It has no online state and no
// event linkage. The order of the operations is fixed.
class IChannelController : public IGroupElement, public IAbstractMarbDeviceElement
{
public:
    ~IChannelController() override = default;

    std::string GetPluginID() const override = 0;
    virtual std::uint32_t GetChannelControllerID() const = 0;
    virtual std::int32_t GetAbsControllerID() const = 0;
    virtual std::string GetAbstractControllerGUID() const = 0;
    virtual std::string GetControllerName() const = 0;
    // -1 without a device element.
    virtual std::int32_t GetControllerNo() const = 0;
    virtual ChannelControllerStruct ToStruct() const = 0;
    virtual bool RefreshName() = 0;
    // The contract of ICamera's three observer operations.
    virtual bool RegisterObserver(IChannelControllerObserver* observer) = 0;
    virtual bool AsyncUnregisterObserver(IChannelControllerObserver* observer) = 0;
    virtual bool SyncUnregisterObserver(IChannelControllerObserver* observer) = 0;
    std::string GetDeviceGUID() const override = 0;
};

}  // namespace corvane
