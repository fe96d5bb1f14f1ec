#include "ui/MainWindow/Title/Intelligent/Chart/PeopleCountingLineChart.h"

#include "ui/MainWindow/Title/Intelligent/Chart/ReportLineSeries.h"

namespace Corvane {

CPeopleCountingLineChart::CPeopleCountingLineChart(QWidget* parent) : Ravador::CLineChart(parent)
{
    SetChartAttribute(Ravador::CChartData::Attribute1, false);
    SetChartAttribute(Ravador::CChartData::Attribute3, false);
    SetColors(GetColors());
}

void CPeopleCountingLineChart::SetCurveData(const QVector<QVector<double> >& series)
{
    DrawSeriesOrEmptyScale(*this, series);
}

}  // namespace Corvane
