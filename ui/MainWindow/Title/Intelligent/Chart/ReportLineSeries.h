#pragma once

#include <QVector>

namespace Ravador {
class CLineChart;
}

namespace Corvane {

// One unnamed line per series with the series' values, then the drawing. A
// line the chart refuses still takes its index, so the values of a series
// beyond the chart's lines are refused with it.
void DrawSeries(Ravador::CLineChart& chart, const QVector<QVector<double> >& series);

// The same for the heat-map and people-counting line charts, which show the
// 0-100 scale when there is no series at all.
void DrawSeriesOrEmptyScale(Ravador::CLineChart& chart, const QVector<QVector<double> >& series);

}  // namespace Corvane
