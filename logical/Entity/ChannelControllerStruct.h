#pragma once

#include "logical/Entity/ElementNodeStruct.h"

namespace corvane {

// The record of a channel-controller node.
struct ChannelControllerStruct : ElementNodeStruct
{
    using ElementNodeStruct::ElementNodeStruct;
};

}  // namespace corvane
