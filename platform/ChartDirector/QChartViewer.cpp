#include "ChartDirector/QChartViewer.h"

#include "ChartDirector/BaseChart.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QtCharts/QChart>

QChartViewer::QChartViewer(QWidget* parent) : QtCharts::QChartView(new QtCharts::QChart, parent)
{
    setMouseTracking(true);
}

BaseChart* QChartViewer::getChart() const
{
    return m_pChart;
}

void QChartViewer::setChart(BaseChart* chart)
{
    m_pChart = chart;
    updateDisplay();
}

bool QChartViewer::needUpdateChart() const
{
    return m_bNeedUpdate;
}

// Rebuilds the scene from the chart: the previous scene is released by the
// view, so it is deleted here.
void QChartViewer::updateDisplay()
{
    QtCharts::QChart* previous = chart();
    QtCharts::QChartView::setChart(m_pChart ? m_pChart->render() : new QtCharts::QChart);
    delete previous;
    m_bNeedUpdate = false;
}

void QChartViewer::removeDynamicLayer(const char* eventName)
{
    m_strDynamicLayerEvent = QString::fromLatin1(eventName);
}

const QString& QChartViewer::dynamicLayerRemovalEvent() const
{
    return m_strDynamicLayerEvent;
}

void QChartViewer::setViewPortLeft(double left)
{
    m_dViewPortLeft = qBound(0.0, left, 1.0);
    m_bNeedUpdate = true;
    emit viewPortChanged();
}

double QChartViewer::viewPortLeft() const
{
    return m_dViewPortLeft;
}

void QChartViewer::mouseReleaseEvent(QMouseEvent* event)
{
    QtCharts::QChartView::mouseReleaseEvent(event);
    emit clicked(event);
}

void QChartViewer::mouseMoveEvent(QMouseEvent* event)
{
    QtCharts::QChartView::mouseMoveEvent(event);
    if (chart()->plotArea().contains(event->localPos()))
        emit mouseMovePlotArea(event);
}

void QChartViewer::wheelEvent(QWheelEvent* event)
{
    QtCharts::QChartView::wheelEvent(event);
    emit mouseWheel(event);
}
