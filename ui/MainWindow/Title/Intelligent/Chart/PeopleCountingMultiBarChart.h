#pragma once

#include <QVector>

#include "ui/MainWindow/Title/Intelligent/Chart/MultiBarChart.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCountingChart.h"

namespace Corvane {

// The people-counting page's bar chart: one bar series per camera, group or
// period, in the people-counting colours.
class CPeopleCountingMultiBarChart : public Ravador::CMultiBarChart, public CPeopleCountingChart
{
    Q_OBJECT

public:
    explicit CPeopleCountingMultiBarChart(QWidget* parent = nullptr);
    ~CPeopleCountingMultiBarChart() override;

    // largest: the largest value of all series.
    void SetCurveData(const QVector<QVector<double> >& series, double largest);
};

}  // namespace Corvane
