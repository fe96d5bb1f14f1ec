#pragma once

#include <QVector>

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
    // One bar item per series, an empty slot shown as a sliver of a bar (0.1),
    // then the drawing; the scale is 0 to 100 when largest is 0 or there is
    // no series, else the chart's own.
    void SetBarSeries(const QVector<QVector<double> >& series, double largest);

    void DrawY1Report(BaseChart* chart) override;
    void DrawY2Report(BaseChart* chart) override;
};

}  // namespace Ravador
