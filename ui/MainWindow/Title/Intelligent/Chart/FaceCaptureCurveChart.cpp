#include "ui/MainWindow/Title/Intelligent/Chart/FaceCaptureCurveChart.h"

namespace Corvane {

CFaceCaptureCurveChart::CFaceCaptureCurveChart(QWidget* parent) : Ravador::CLineChart(parent)
{
    SetChartAttribute(Ravador::CChartData::Attribute1, false);
    SetChartAttribute(Ravador::CChartData::Attribute3, false);
    SetColors(GetColors());
}

void CFaceCaptureCurveChart::SetCurveData(const QVector<QVector<double> >& series, double)
{
    // The index advances for a refused line too, so a sixth series' values are refused with it.
    for (int i = 0; i < series.size(); ++i) {
        AddLine(QString(), QString());
        for (double value : series[i])
            AddLineData(static_cast<unsigned int>(i), value);
    }
    DrawReport();
}

}  // namespace Corvane
