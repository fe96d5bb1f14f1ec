#pragma once

#include <QVector>

#include "ui/MainWindow/Title/Intelligent/Chart/LineChart.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCountingChart.h"

namespace Corvane {

// The people-counting page's line chart.
class CPeopleCountingLineChart : public Ravador::CLineChart, public CPeopleCountingChart
{
    Q_OBJECT

public:
    explicit CPeopleCountingLineChart(QWidget* parent);

    void SetCurveData(const QVector<QVector<double> >& series);
};

}  // namespace Corvane
