#include "ui/MainWindow/Title/Intelligent/Chart/ReportLineSeries.h"

#include "ui/MainWindow/Title/Intelligent/Chart/LineChart.h"

namespace Corvane {

void DrawSeries(Ravador::CLineChart& chart, const QVector<QVector<double> >& series)
{
    for (int i = 0; i < series.size(); ++i) {
        chart.AddLine(QString(), QString());
        for (double value : series[i])
            chart.AddLineData(static_cast<unsigned int>(i), value);
    }
    chart.DrawReport();
}

void DrawSeriesOrEmptyScale(Ravador::CLineChart& chart, const QVector<QVector<double> >& series)
{
    if (series.isEmpty())
        chart.SetYAxisScale(0, 100);
    DrawSeries(chart, series);
}

}  // namespace Corvane
