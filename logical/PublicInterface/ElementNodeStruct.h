#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "logical/PublicInterface/ElementCommonStruct.h"

namespace corvane {

// The record of an alarm-output, door or channel-controller node: its device
// part, then its group and its own identity. The defaults are those of a node
// without an element.
struct ElementNodeStruct : ElementCommonStruct
{
    ElementNodeStruct() = default;
    ElementNodeStruct(ElementCommonStruct common, std::int32_t groupID, std::string groupName, std::uint32_t id,
                      std::int32_t no, std::string name, std::int32_t absID)
        : ElementCommonStruct(std::move(common)), GroupID(groupID), GroupName(std::move(groupName)), ID(id), No(no),
          Name(std::move(name)), AbsID(absID)
    {
    }

    std::int32_t GroupID = -1;
    std::string GroupName;
    // The node's ID.
    std::uint32_t ID = 0xFFFFFFFFu;
    // The element's number on its device.
    std::int32_t No = -1;
    // The node's display name.
    std::string Name;
    // The element's ID on the device side.
    std::int32_t AbsID = -1;
};

}  // namespace corvane
