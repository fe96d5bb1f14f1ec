#include "ui/MainWindow/Title/Intelligent/Chart/LineChart.h"

#include "ui/MainWindow/Title/Intelligent/Chart/LineChartData.h"

#include "ChartDirector/XYChart.h"

namespace Ravador {

CLineChart::CLineChart(QWidget* parent) : CXYChartBase(nullptr, nullptr, new CLineChartData, parent) {}

unsigned int CLineChart::AddLine(const QString& name, const QString& key)
{
    auto* data = dynamic_cast<CLineChartData*>(&MutableChartData());
    if (!data || data->m_vecLines.size() >= CLineChartData::kMaxLines)
        return kNoLine;
    data->m_vecLines.push_back({name.toStdString(), key.toStdString(), {}});
    return static_cast<unsigned int>(data->m_vecLines.size() - 1);
}

unsigned int CLineChart::AddLine(const QString& name)
{
    return AddLine(name, name);
}

bool CLineChart::AddLineData(unsigned int line, double value)
{
    auto* data = dynamic_cast<CLineChartData*>(&MutableChartData());
    if (!data || line == kNoLine || line >= data->m_vecLines.size())
        return false;
    std::vector<double>& values = data->m_vecLines[line].m_vecValues;
    if (values.size() >= CLineChartData::kMaxLineValues)
        return false;
    values.push_back(value);
    return true;
}

// No chart engine is present: nothing is drawn.
void CLineChart::DrawY1Report(BaseChart* chart)
{
    auto* xy = dynamic_cast<XYChart*>(chart);
    if (!xy)
        return;
    const auto& all = static_cast<const CLineChartData&>(ChartData()).m_vecLines;
    for (size_t i = 0; i < all.size(); ++i)
        xy->addSeries(
            {XYChart::SeriesKind::Line, QString::fromStdString(all[i].m_strName), all[i].m_vecValues, SeriesColor(i)});
}

void CLineChart::DrawY2Report(BaseChart*) {}

}  // namespace Ravador
