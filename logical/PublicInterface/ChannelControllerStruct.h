#pragma once

#include "logical/PublicInterface/ElementNodeStruct.h"

namespace corvane {

// The record of a channel-controller node.
struct ChannelControllerStruct : ElementNodeStruct
{
    using ElementNodeStruct::ElementNodeStruct;
};

}  // namespace corvane
