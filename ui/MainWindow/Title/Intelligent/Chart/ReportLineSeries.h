#pragma once

#include <QVector>

namespace Ravador {
class CLineChart;
}

namespace Corvane {

// The line charts of the heat-map and people-counting pages only outline their
// series: one empty line per series, or the 0-100 scale when there is none.
void DrawSeriesOutline(Ravador::CLineChart& chart, const QVector<QVector<double> >& series);

}  // namespace Corvane
