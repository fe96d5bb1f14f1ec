#pragma once

class QChartViewer;
class QPoint;

namespace Ravador {

class CXYChartData;

// A tip that follows the mouse over a chart's plot area.
class CChartTip
{
public:
    virtual ~CChartTip();
    // The mouse is at position (whole pixels of the viewer) over the chart of data.
    virtual void Show(QChartViewer* viewer, const CXYChartData& data, const QPoint& position) = 0;
};

}  // namespace Ravador
