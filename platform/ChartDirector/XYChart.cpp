#include "ChartDirector/XYChart.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <QFont>
#include <QPen>
#include <algorithm>

namespace {

// Up to this many X labels are written in the full type size.
constexpr int kFullSizeLabels = 12;

}  // namespace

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

void XYChart::setAxisTitles(const QString& xTitle, const QString& yTitle)
{
    m_xTitle = xTitle;
    m_yTitle = yTitle;
}

void XYChart::setYRange(double low, double high)
{
    m_hasYRange = low < high;
    m_yLow = low;
    m_yHigh = high;
}

const std::vector<XYChart::Series>& XYChart::series() const
{
    return m_series;
}

// Bars need one category per group of bars. Curves alone run over a value
// axis whose labels stand on their points, so that the viewer may leave out
// every other label where the plot is narrow.
QtCharts::QAbstractAxis* XYChart::makeXAxis() const
{
    using namespace QtCharts;
    const bool bars =
        std::any_of(m_series.begin(), m_series.end(), [](const Series& one) { return one.kind == SeriesKind::Bar; });
    if (bars) {
        auto* categories = new QBarCategoryAxis;
        categories->append(m_xLabels);
        return categories;
    }
    auto* points = new QCategoryAxis;
    points->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    points->setStartValue(-0.5);
    for (int i = 0; i < m_xLabels.size(); ++i)
        points->append(m_xLabels[i], i);
    points->setRange(-0.5, m_xLabels.size() - 0.5);
    return points;
}

// Bars share one bar series so that each X label shows its group side by side.
QtCharts::QChart* XYChart::render() const
{
    using namespace QtCharts;
    QChart* chart = BaseChart::render();
    QAbstractAxis* xAxis = makeXAxis();
    xAxis->setTitleText(m_xTitle);
    auto* yAxis = new QValueAxis;
    yAxis->setTitleText(m_yTitle);
    // Many labels take a smaller type so that each stays whole.
    if (m_xLabels.size() > kFullSizeLabels) {
        QFont font = xAxis->labelsFont();
        font.setPointSizeF(font.pointSizeF() * 0.75);
        xAxis->setLabelsFont(font);
    }
    if (m_hasYRange) {
        yAxis->setRange(m_yLow, m_yHigh);
    } else {
        // Amounts are read from zero up.
        double low = 0;
        double high = 0;
        for (const Series& one : m_series) {
            for (double value : one.values) {
                low = std::min(low, value);
                high = std::max(high, value);
            }
        }
        yAxis->setRange(low, high > low ? high : low + 1);
        yAxis->applyNiceNumbers();
    }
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
        line->setPen(QPen(color, 2));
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
    // A legend of unnamed series would only show colour chips.
    const bool named =
        std::any_of(m_series.begin(), m_series.end(), [](const Series& one) { return !one.name.isEmpty(); });
    chart->legend()->setVisible(named);
    return chart;
}
