#include "ui/MainWindow/Title/Intelligent/Chart/WaitInLineDetectionLineChart.h"

#include "ui/MainWindow/Title/Intelligent/Chart/ReportLineSeries.h"

namespace Corvane {

CWaitInLineDetectionLineChart::CWaitInLineDetectionLineChart(QWidget* parent) : Ravador::CLineChart(parent)
{
    SetChartAttribute(Ravador::CChartData::Attribute1, false);
    SetChartAttribute(Ravador::CChartData::Attribute3, false);
    SetColors(GetColors());
}

void CWaitInLineDetectionLineChart::SetColorMode(bool levels, bool first, bool second, bool third)
{
    if (!levels) {
        SetColors(GetColors());
        return;
    }
    std::vector<int> colors;
    if (first)
        colors.push_back(0x00ff00);
    if (second)
        colors.push_back(0xffff00);
    if (third)
        colors.push_back(0xff0000);
    SetColors(colors);
}

void CWaitInLineDetectionLineChart::SetCurveData(const std::vector<std::vector<unsigned int> >& series)
{
    QVector<QVector<double> > values;
    for (const std::vector<unsigned int>& one : series) {
        QVector<double> line;
        for (unsigned int value : one)
            line.append(static_cast<double>(value));
        values.append(line);
    }
    DrawSeriesOrEmptyScale(*this, values);
}

}  // namespace Corvane
