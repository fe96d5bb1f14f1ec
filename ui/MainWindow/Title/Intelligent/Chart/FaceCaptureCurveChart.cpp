#include "ui/MainWindow/Title/Intelligent/Chart/FaceCaptureCurveChart.h"

#include "ui/MainWindow/Title/Intelligent/Chart/ReportLineSeries.h"

namespace Corvane {

CFaceCaptureCurveChart::CFaceCaptureCurveChart(QWidget* parent) : Ravador::CLineChart(parent)
{
    SetChartAttribute(Ravador::CChartData::Attribute1, false);
    SetChartAttribute(Ravador::CChartData::Attribute3, false);
    SetColors(GetColors());
}

void CFaceCaptureCurveChart::SetCurveData(const QVector<QVector<double> >& series, double)
{
    DrawSeries(*this, series);
}

}  // namespace Corvane
