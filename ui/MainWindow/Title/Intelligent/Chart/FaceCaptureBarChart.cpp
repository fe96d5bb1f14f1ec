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
    if (maxValue == 0 || series.isEmpty())
        SetYAxisScale(0, 100);
    for (const QVector<double>& values : series) {
        std::vector<double> bars(values.begin(), values.end());
        // An empty class still shows a sliver of a bar; a NaN is left to the chart.
        for (double& value : bars) {
            if (value <= 0)
                value = 0.1;
        }
        AddBarItem(QString(), std::move(bars));
    }
    DrawReport();
}

}  // namespace Corvane
