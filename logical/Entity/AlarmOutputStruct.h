#pragma once

#include "logical/Entity/ElementNodeStruct.h"

namespace corvane {

// The record of an alarm-output node.
struct AlarmOutputStruct : ElementNodeStruct
{
    using ElementNodeStruct::ElementNodeStruct;
};

}  // namespace corvane
