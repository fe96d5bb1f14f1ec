#pragma once

#include <vector>

#include "ui/MainWindow/Title/Intelligent/Chart/LineChart.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLineDetectionChart.h"

namespace Corvane {

// The queue-length page's line chart: the regions' colours, or green, yellow
// and red for the levels shown.
class CWaitInLineDetectionLineChart : public Ravador::CLineChart, public CWaitInLineDetectionChart
{
    Q_OBJECT

public:
    explicit CWaitInLineDetectionLineChart(QWidget* parent);

    void SetColorMode(bool levels, bool first, bool second, bool third);
    // One series per region or level, one value per X label.
    void SetCurveData(const std::vector<std::vector<unsigned int> >& series);
};

}  // namespace Corvane
