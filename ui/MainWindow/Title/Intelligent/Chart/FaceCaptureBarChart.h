#pragma once

#include <QVector>

#include "ui/MainWindow/Title/Intelligent/Chart/MultiBarChart.h"
#include "ui/MainWindow/Title/Intelligent/FaceCaptureChart.h"

namespace Corvane {

// The face-capture page's bar chart: one bar item per result class.
class CFaceCaptureBarChart : public Ravador::CMultiBarChart, public CFaceCaptureChart
{
    Q_OBJECT

public:
    explicit CFaceCaptureBarChart(QWidget* parent);

    // The caller's series stay as they are.
    void SetBarData(QVector<QVector<double> >& series, double maxValue);
};

}  // namespace Corvane
