#pragma once

#include <cstdint>
#include <string>

#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/ChannelControllerNode.h"
#include "logical/Entity/IChannelControllerObserver.h"
#include "logical/PublicInterface/ElementDelegate.h"
#include "logical/PublicInterface/IChannelController.h"

namespace corvane {

// The copy of a channel-controller node; it keeps the node alive until destroyed.
class CChannelControllerNodeDelegate final
    : public CElementDelegate<IChannelController, CChannelControllerNode, IChannelControllerObserver>
{
public:
    explicit CChannelControllerNodeDelegate(const Foundry::CScopedRefptr<CChannelControllerNode>& node);
    ~CChannelControllerNodeDelegate() override;

    std::uint32_t GetChannelControllerID() const override;
    std::int32_t GetAbsControllerID() const override;
    std::string GetAbstractControllerGUID() const override;
    std::string GetControllerName() const override;
    std::int32_t GetControllerNo() const override;
    ChannelControllerStruct ToStruct() const override;
    bool RefreshName() override;
};

}  // namespace corvane
