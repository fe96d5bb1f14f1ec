#pragma once

// The number a text begins with, as an input stream reads it whatever the
// locale: leading blanks skipped, reading stops at the first character that
// cannot continue the number, a value beyond the type's range becomes its
// nearest limit, and a text without a number gives 0.

#include <locale>
#include <sstream>
#include <string>

namespace corvane {

template <class Number>
Number FromString(const std::string& text)
{
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    Number value{};
    in >> value;
    return value;
}

}  // namespace corvane
