#pragma once

#include "ui/MainWindow/Title/Intelligent/Chart/ChartData.h"

#include <vector>

namespace Ravador {

// The X axis of a chart: its labels (one per day of a year at most) and both axis titles.
class CXYChartData : public CChartData
{
public:
    static constexpr size_t kMaxXItems = 366;

    void Reset() override;

    std::vector<std::string> m_vecXItems;
    std::string m_strXAxisTitle;
    std::string m_strYAxisTitle;
};

}  // namespace Ravador
