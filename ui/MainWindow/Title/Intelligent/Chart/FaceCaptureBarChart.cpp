#include "ui/MainWindow/Title/Intelligent/Chart/FaceCaptureBarChart.h"

namespace Corvane {

CFaceCaptureBarChart::CFaceCaptureBarChart(QWidget* parent) : Ravador::CMultiBarChart(parent)
{
    SetChartAttribute(Ravador::CChartData::Attribute1, false);
    SetChartAttribute(Ravador::CChartData::Attribute3, false);
    SetColors(GetColors());
}

void CFaceCaptureBarChart::SetBarData(QVector<QVector<double> >& series, double maxValue)
{
    SetBarSeries(series, maxValue);
}

}  // namespace Corvane
