#pragma once

#include <QtCharts/QChartView>

class BaseChart;

// The kit's chart viewer: shows the chart it is given (it never owns it) and
// reports clicks, mouse moves, wheel turns and view-port changes.
class QChartViewer : public QtCharts::QChartView
{
    Q_OBJECT

public:
    explicit QChartViewer(QWidget* parent = nullptr);

    // No more room than its least: the layout it sits in decides its size,
    // not the size of the chart it drew last.
    QSize sizeHint() const override;

    BaseChart* getChart() const;
    // None shows an empty chart area.
    void setChart(BaseChart* chart);
    bool needUpdateChart() const;
    void updateDisplay();
    void removeDynamicLayer(const char* eventName);
    // The mouse event that removes the dynamic layer, empty when none is set.
    const QString& dynamicLayerRemovalEvent() const;

    // Scrolls the visible part of the X axis (0 to 1); the chart then needs drawing again.
    void setViewPortLeft(double left);
    double viewPortLeft() const;

signals:
    void clicked(QMouseEvent* event);
    void viewPortChanged();
    void mouseMovePlotArea(QMouseEvent* event);
    void mouseWheel(QWheelEvent* event);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // X labels too wide to stand level side by side in the plot turn upright
    // (categories of bars) or are thinned out (points of curves), so that
    // each label shown keeps its whole text.
    void FitXLabels();
    void FitYTitles();

    BaseChart* m_pChart = nullptr;
    bool m_bNeedUpdate = false;
    double m_dViewPortLeft = 0;
    QString m_strDynamicLayerEvent;
};
