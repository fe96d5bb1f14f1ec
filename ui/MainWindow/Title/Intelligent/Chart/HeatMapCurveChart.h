#pragma once

#include <QVector>

#include "ui/MainWindow/Title/Intelligent/Chart/LineChart.h"
#include "ui/MainWindow/Title/Intelligent/HeatMapChart.h"

namespace Corvane {

// The heat-map page's line chart.
class CHeatMapCurveChart : public Ravador::CLineChart, public CHeatMapChart
{
    Q_OBJECT

public:
    explicit CHeatMapCurveChart(QWidget* parent);

    void SetCurveData(const QVector<QVector<double> >& series);
};

}  // namespace Corvane
