#pragma once

#include "ui/MainWindow/Title/Intelligent/Chart/XYChartBase.h"

namespace Ravador {

// A chart of bar groups, one group per X label.
class CMultiBarChart : public CXYChartBase
{
    Q_OBJECT

public:
    explicit CMultiBarChart(QWidget* parent = nullptr);

    // Stores the values rounded to two decimals; false when refused.
    bool AddBarItem(const QString& name, const QString& key, std::vector<double> values);
    bool AddBarItem(const QString& name, std::vector<double> values);

    void DrawY1Report(BaseChart* chart) override;
    void DrawY2Report(BaseChart* chart) override;
};

}  // namespace Ravador
