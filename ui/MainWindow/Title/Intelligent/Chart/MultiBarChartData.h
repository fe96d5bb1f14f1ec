#pragma once

#include "ui/MainWindow/Title/Intelligent/Chart/XYChartData.h"

namespace Ravador {

// The bar groups of a bar chart, their values rounded to two decimals.
class CMultiBarChartData : public CXYChartData
{
public:
    static constexpr size_t kMaxBarItems = 366;

    struct BarItem
    {
        std::string m_strName;
        std::string m_strKey;
        std::vector<double> m_vecValues;
    };

    void Reset() override;

    std::vector<BarItem> m_vecBarItems;
};

}  // namespace Ravador
