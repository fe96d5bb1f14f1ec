#include "ChartDirector/BaseChart.h"

#include <QtCharts/QChart>

BaseChart::~BaseChart() = default;

void BaseChart::setTitle(const QString& title)
{
    m_title = title;
}

const QString& BaseChart::title() const
{
    return m_title;
}

QtCharts::QChart* BaseChart::render() const
{
    auto* chart = new QtCharts::QChart;
    chart->setTitle(m_title);
    return chart;
}
