#pragma once

#include <QVector>

#include "ui/MainWindow/Title/Intelligent/Chart/LineChart.h"
#include "ui/MainWindow/Title/Intelligent/FaceCaptureChart.h"

namespace Corvane {

// The face-capture page's line chart: one curve per result class.
class CFaceCaptureCurveChart : public Ravador::CLineChart, public CFaceCaptureChart
{
    Q_OBJECT

public:
    explicit CFaceCaptureCurveChart(QWidget* parent);

    // The maximum is accepted for symmetry with the bar chart; the scale follows the lines.
    void SetCurveData(const QVector<QVector<double> >& series, double maxValue);
};

}  // namespace Corvane
