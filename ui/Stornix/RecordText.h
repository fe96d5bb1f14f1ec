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

}  // namespace StornixTable
