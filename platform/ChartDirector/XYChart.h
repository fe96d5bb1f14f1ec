#pragma once

#include "ChartDirector/BaseChart.h"

#include <QStringList>
#include <vector>

// An X-Y chart of curves and groups of bars over one list of X labels.
class XYChart : public BaseChart
{
public:
    enum class SeriesKind
    {
        Line,
        Bar
    };
    struct Series
    {
        SeriesKind kind;
        QString name;
        std::vector<double> values;
        int color;  // 0xRRGGBB
    };

    void setXLabels(const QStringList& labels);
    const QStringList& xLabels() const;
    void addSeries(const Series& series);
    const std::vector<Series>& series() const;

    QtCharts::QChart* render() const override;

private:
    QStringList m_xLabels;
    std::vector<Series> m_series;
};
