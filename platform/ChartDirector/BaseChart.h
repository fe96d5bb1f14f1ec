#pragma once

#include <QString>

namespace QtCharts {
class QChart;
}

// A chart the viewer can show: the kit's charts describe what to draw and the
// viewer turns that into a Qt Charts scene each time it refreshes.
class BaseChart
{
public:
    virtual ~BaseChart();

    void setTitle(const QString& title);
    const QString& title() const;

    // A new scene of the chart; the caller owns it.
    virtual QtCharts::QChart* render() const;

private:
    QString m_title;
};
