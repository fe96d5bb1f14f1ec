#pragma once

#include <vector>

#include "ui/MainWindow/Title/Intelligent/IntelligentTypeChartBase.h"

namespace Corvane {

// Series colours (0xRRGGBB) of the people-counting report's charts; every report's
// list starts alike so its first series looks the same everywhere.
class CPeopleCountingChart : public CIntelligentTypeChartBase
{
public:
    std::vector<int> GetColors() const { return {0x67f278, 0x67a8ff, 0x67f2ff, 0x67a878, 0x67f2c8}; }
};

}  // namespace Corvane
