#include "ui/MainWindow/Title/Intelligent/Chart/PeopleCountingMultiBarChart.h"

namespace Corvane {

CPeopleCountingMultiBarChart::CPeopleCountingMultiBarChart(QWidget* parent) : Ravador::CMultiBarChart(parent)
{
    SetChartAttribute(Ravador::CChartData::Attribute1, false);
    SetChartAttribute(Ravador::CChartData::Attribute3, false);
    SetColors(GetColors());
}

CPeopleCountingMultiBarChart::~CPeopleCountingMultiBarChart() = default;

void CPeopleCountingMultiBarChart::SetCurveData(const QVector<QVector<double> >& series, double largest)
{
    SetBarSeries(series, largest);
}

}  // namespace Corvane
