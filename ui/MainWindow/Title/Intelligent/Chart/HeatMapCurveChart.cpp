#include "ui/MainWindow/Title/Intelligent/Chart/HeatMapCurveChart.h"

#include "ui/MainWindow/Title/Intelligent/Chart/ReportLineSeries.h"

namespace Corvane {

CHeatMapCurveChart::CHeatMapCurveChart(QWidget* parent) : Ravador::CLineChart(parent)
{
    SetChartAttribute(Ravador::CChartData::Attribute1, false);
    SetChartAttribute(Ravador::CChartData::Attribute3, false);
    SetChartAttribute(Ravador::CChartData::Attribute2, true);
    SetColors(GetColors());
}

void CHeatMapCurveChart::SetCurveData(const QVector<QVector<double> >& series)
{
    DrawSeriesOrEmptyScale(*this, series);
}

}  // namespace Corvane
