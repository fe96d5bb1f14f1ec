#pragma once

#include "logical/PublicInterface/ElementNodeStruct.h"

namespace corvane {

// The record of an alarm-output node.
struct AlarmOutputStruct : ElementNodeStruct
{
    using ElementNodeStruct::ElementNodeStruct;
};

}  // namespace corvane
