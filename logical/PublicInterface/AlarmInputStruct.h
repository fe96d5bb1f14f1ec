#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/ElementCommonStruct.h"

namespace corvane {

// A copy of an alarm-input node's state. The defaults are the answers of a
// node without an element.
struct AlarmInputStruct : ElementCommonStruct
{
    // -1 when the node has no group.
    std::int32_t GroupID = -1;
    std::string GroupName;
    std::uint32_t AlarmInputID = 0xFFFFFFFFu;
    std::string AlarmInputName;
    // The input's identifier on the plug-in side.
    std::int32_t AbsAlarmInputID = -1;
    std::int32_t AlarmInputType = 0;
    std::int32_t AlarmInputNo = -1;
    bool Online = false;
    std::int32_t RelatedChannelNo = -1;
};

}  // namespace corvane
