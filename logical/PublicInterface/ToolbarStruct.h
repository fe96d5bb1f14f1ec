#pragma once

#include <algorithm>
#include <cstdint>

#include <QMetaType>

namespace corvane {

// The user's layout of the video-window tool bar: a button id per position
// (positions 0 to 7 take the live-view ids 0 to 7, positions 8 to 11 the
// playback ids 8 to 11), then whether each position is shown, in the same
// order. A plain copyable record; the default is the tool-bar
// configuration's own: ids in order, positions 1, 2, 6, 8 and 9 shown.
struct ToolbarStruct
{
    static constexpr int kButtonCount = 12;

    std::int32_t iButtonID[kButtonCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    bool bVisible[kButtonCount] = {false, true, true, false, false, false, true, false, true, true, false, false};

    // Equal when every position shows the same tool the same way.
    bool operator==(const ToolbarStruct& other) const
    {
        return std::equal(std::begin(iButtonID), std::end(iButtonID), std::begin(other.iButtonID)) &&
               std::equal(std::begin(bVisible), std::end(bVisible), std::begin(other.bVisible));
    }
    bool operator!=(const ToolbarStruct& other) const { return !(*this == other); }
};

}  // namespace corvane

Q_DECLARE_METATYPE(corvane::ToolbarStruct)
