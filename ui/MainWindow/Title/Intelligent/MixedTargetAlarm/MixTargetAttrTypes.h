#pragma once

// Attribute colours and attribute masks of the mixed-target console's
// settings, cards and attribute items.

#include <cstdint>

namespace corvane {

// Colour of a target attribute as the alarm record carries it; 1 to 16 name a
// colour, any other value means none.
enum E_IAPD_COLOR : std::int32_t
{
    IAPD_COLOR_NONE = 0,
    IAPD_COLOR_WHITE = 1,
    IAPD_COLOR_SILVER = 2,
    IAPD_COLOR_GRAY = 3,
    IAPD_COLOR_BLACK = 4,
    IAPD_COLOR_RED = 5,
    IAPD_COLOR_DARK_BLUE = 6,
    IAPD_COLOR_BLUE = 7,
    IAPD_COLOR_YELLOW = 8,
    IAPD_COLOR_GREEN = 9,
    IAPD_COLOR_BROWN = 10,
    IAPD_COLOR_PINK = 11,
    IAPD_COLOR_PURPLE = 12,
    IAPD_COLOR_DARK_GRAY = 13,
    IAPD_COLOR_CYAN = 14,
    IAPD_COLOR_ORANGE = 15,
    IAPD_COLOR_DARK_PURPLE = 16,
};

}  // namespace corvane

// The attributes a card shows for one kind of target, one bit each: word 1
// holds the person attributes, word 2 the motor-vehicle ones, word 0 none.
struct _TARGET_ATTR_TYPE_
{
    std::uint32_t dwWord[3] = {0, 0, 0};

    bool operator==(const _TARGET_ATTR_TYPE_& other) const
    {
        return dwWord[0] == other.dwWord[0] && dwWord[1] == other.dwWord[1] && dwWord[2] == other.dwWord[2];
    }
    bool operator!=(const _TARGET_ATTR_TYPE_& other) const { return !(*this == other); }
};
