#pragma once

#include <cstring>
#include <string>

namespace StornixTable {

// A fixed text field of a device record, up to its first NUL or its end.
template <std::size_t N>
std::string FieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// A stream slot seen as the part its stream type names (a record of the slot's size).
template <class Part, class Slot>
Part SlotPart(const Slot& slot)
{
    static_assert(sizeof(Part) == sizeof(Slot), "a part covers the whole slot");
    Part part;
    std::memcpy(&part, &slot, sizeof part);
    return part;
}

}  // namespace StornixTable
