#pragma once

#include "logical/PublicInterface/ElementNodeStruct.h"

namespace corvane {

// The record of a door node.
struct DoorStruct : ElementNodeStruct
{
    using ElementNodeStruct::ElementNodeStruct;
};

}  // namespace corvane
