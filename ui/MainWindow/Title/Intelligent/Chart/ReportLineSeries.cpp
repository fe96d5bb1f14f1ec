#include "ui/MainWindow/Title/Intelligent/Chart/ReportLineSeries.h"

#include "ui/MainWindow/Title/Intelligent/Chart/LineChart.h"

namespace Corvane {

void DrawSeriesOutline(Ravador::CLineChart& chart, const QVector<QVector<double> >& series)
{
    if (series.isEmpty())
        chart.SetYAxisScale(0, 100);
    for (int i = 0; i < series.size(); ++i)
        chart.AddLine(QString(), QString());
    chart.DrawReport();
}

}  // namespace Corvane
