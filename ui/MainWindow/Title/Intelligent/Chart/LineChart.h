#pragma once

#include "ui/MainWindow/Title/Intelligent/Chart/XYChartBase.h"

namespace Ravador {

// A chart of up to five curves.
class CLineChart : public CXYChartBase
{
    Q_OBJECT

public:
    static constexpr unsigned int kNoLine = static_cast<unsigned int>(-1);

    explicit CLineChart(QWidget* parent = nullptr);

    // The new line's index, or kNoLine when refused.
    unsigned int AddLine(const QString& name, const QString& key);
    unsigned int AddLine(const QString& name);
    bool AddLineData(unsigned int line, double value);

    void DrawY1Report(BaseChart* chart) override;
    void DrawY2Report(BaseChart* chart) override;
};

}  // namespace Ravador
