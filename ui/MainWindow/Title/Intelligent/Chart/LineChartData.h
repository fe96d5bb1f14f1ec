#pragma once

#include "ui/MainWindow/Title/Intelligent/Chart/XYChartData.h"

namespace Ravador {

// The curves of a line chart; a line's index is its position.
class CLineChartData : public CXYChartData
{
public:
    static constexpr size_t kMaxLines = 5;
    static constexpr size_t kMaxLineValues = 366;

    struct Line
    {
        std::string m_strName;
        std::string m_strKey;
        std::vector<double> m_vecValues;
    };

    void Reset() override;

    std::vector<Line> m_vecLines;
};

}  // namespace Ravador
