#pragma once

#include <vector>

#include "ui/MainWindow/Title/Intelligent/IntelligentTypeChartBase.h"

namespace Corvane {

// Series colours (0xRRGGBB) of the heat-map report's charts; every report's
// list starts alike so its first series looks the same everywhere.
class CHeatMapChart : public CIntelligentTypeChartBase
{
public:
    std::vector<int> GetColors() const { return {0x67f278}; }
};

}  // namespace Corvane
