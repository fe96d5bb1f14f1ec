#include "ChartDirector/XYChart.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

void XYChart::setXLabels(const QStringList& labels)
{
    m_xLabels = labels;
}

const QStringList& XYChart::xLabels() const
{
    return m_xLabels;
}

void XYChart::addSeries(const Series& series)
{
    m_series.push_back(series);
}

const std::vector<XYChart::Series>& XYChart::series() const
{
    return m_series;
}

// Bars share one bar series so that each X label shows its group side by side.
QtCharts::QChart* XYChart::render() const
{
    using namespace QtCharts;
    QChart* chart = BaseChart::render();
    auto* xAxis = new QBarCategoryAxis;
    xAxis->append(m_xLabels);
    auto* yAxis = new QValueAxis;
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    QBarSeries* bars = nullptr;
    for (const Series& one : m_series) {
        const QColor color(QRgb(one.color));
        if (one.kind == SeriesKind::Bar) {
            if (!bars) {
                bars = new QBarSeries;
                chart->addSeries(bars);
            }
            auto* set = new QBarSet(one.name);
            set->setColor(color);
            for (double value : one.values)
                set->append(value);
            bars->append(set);
            continue;
        }
        auto* line = new QLineSeries;
        line->setName(one.name);
        line->setColor(color);
        for (size_t i = 0; i < one.values.size(); ++i)
            line->append(double(i), one.values[i]);
        chart->addSeries(line);
        line->attachAxis(xAxis);
        line->attachAxis(yAxis);
    }
    if (bars) {
        bars->attachAxis(xAxis);
        bars->attachAxis(yAxis);
    }
    return chart;
}
