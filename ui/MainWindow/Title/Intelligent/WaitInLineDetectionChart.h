#pragma once

#include <vector>

#include "ui/MainWindow/Title/Intelligent/IntelligentTypeChartBase.h"

namespace Corvane {

// Series colours (0xRRGGBB) of the queue-length report's charts; every report's
// list starts alike so its first series looks the same everywhere.
class CWaitInLineDetectionChart : public CIntelligentTypeChartBase
{
public:
    std::vector<int> GetColors() const
    {
        return {0x67f278, 0x67a8ff, 0x67f2ff, 0xff01d5, 0x006400, 0xe8e586, 0x0eff86, 0x00ced1, 0xc1f9ff};
    }
};

}  // namespace Corvane
