#pragma once

#include <cstdint>
#include <tuple>

#include <QMetaType>

namespace corvane {

// Where and how the alarm preview window opened last, so that the next
// pop-up, also after a restart, opens the same way.
struct AlarmWindowStruct
{
    std::int32_t iSplitNum = 1;  // preview panes: 4 for the four-pane layout, else 1
    bool bShowCur = true;        // the window's show-current-alarm switch
    std::int32_t iX = -1;        // top-left corner in desktop coordinates; -1 while never placed
    std::int32_t iY = -1;
    std::int32_t iWidth = 960;
    std::int32_t iHeight = 620;
    std::int32_t iScreen = 0;  // may name a screen that is gone; the window is then placed on the last one
    bool bMaximized = false;

private:
    static auto Tie(const AlarmWindowStruct& r)
    {
        return std::tie(r.iSplitNum, r.bShowCur, r.iX, r.iY, r.iWidth, r.iHeight, r.iScreen, r.bMaximized);
    }

public:
    bool operator==(const AlarmWindowStruct& other) const { return Tie(*this) == Tie(other); }
    bool operator!=(const AlarmWindowStruct& other) const { return !(*this == other); }
};

}  // namespace corvane

Q_DECLARE_METATYPE(corvane::AlarmWindowStruct)
