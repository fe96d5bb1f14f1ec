#include "ui/MainWindow/Title/Intelligent/Chart/MultiBarChart.h"

#include "ui/MainWindow/Title/Intelligent/Chart/MultiBarChartData.h"

#include <cstdio>
#include <cstdlib>

#include "ChartDirector/XYChart.h"

namespace Ravador {

namespace {

// The value as its two-decimal text of at most 19 characters reads back.
double RoundBarValue(double value)
{
    char text[20];
    std::snprintf(text, sizeof text, "%.2f", value);
    return std::strtod(text, nullptr);
}

}  // namespace

CMultiBarChart::CMultiBarChart(QWidget* parent) : CXYChartBase(nullptr, nullptr, new CMultiBarChartData, parent) {}

bool CMultiBarChart::AddBarItem(const QString& name, const QString& key, std::vector<double> values)
{
    auto* data = dynamic_cast<CMultiBarChartData*>(&MutableChartData());
    if (!data || data->m_vecBarItems.size() >= CMultiBarChartData::kMaxBarItems)
        return false;
    for (double& value : values)
        value = RoundBarValue(value);
    data->m_vecBarItems.push_back({name.toStdString(), key.toStdString(), std::move(values)});
    return true;
}

bool CMultiBarChart::AddBarItem(const QString& name, std::vector<double> values)
{
    return AddBarItem(name, name, std::move(values));
}

void CMultiBarChart::SetBarSeries(const QVector<QVector<double> >& series, double largest)
{
    if (largest == 0 || series.isEmpty())
        SetYAxisScale(0, 100);
    for (const QVector<double>& values : series) {
        std::vector<double> bars(values.begin(), values.end());
        // A NaN is left to the chart.
        for (double& value : bars) {
            if (value <= 0)
                value = 0.1;
        }
        AddBarItem(QString(), std::move(bars));
    }
    DrawReport();
}

// No chart engine is present: nothing is drawn.
void CMultiBarChart::DrawY1Report(BaseChart* chart)
{
    auto* xy = dynamic_cast<XYChart*>(chart);
    if (!xy)
        return;
    const auto& all = static_cast<const CMultiBarChartData&>(ChartData()).m_vecBarItems;
    for (size_t i = 0; i < all.size(); ++i)
        xy->addSeries(
            {XYChart::SeriesKind::Bar, QString::fromStdString(all[i].m_strName), all[i].m_vecValues, SeriesColor(i)});
}

void CMultiBarChart::DrawY2Report(BaseChart*) {}

}  // namespace Ravador
