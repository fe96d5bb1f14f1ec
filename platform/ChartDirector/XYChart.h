#pragma once

#include "ChartDirector/BaseChart.h"

#include <QStringList>
#include <vector>

namespace QtCharts {
class QAbstractAxis;
}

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
    void setAxisTitles(const QString& xTitle, const QString& yTitle);
    // The Y axis spans low to high; without a range it fits the values.
    void setYRange(double low, double high);
    const std::vector<Series>& series() const;

    QtCharts::QChart* render() const override;

private:
    QtCharts::QAbstractAxis* makeXAxis() const;

    QStringList m_xLabels;
    std::vector<Series> m_series;
    QString m_xTitle;
    QString m_yTitle;
    bool m_hasYRange = false;
    double m_yLow = 0;
    double m_yHigh = 0;
};
