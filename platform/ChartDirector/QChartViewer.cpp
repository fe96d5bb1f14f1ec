#include "ChartDirector/QChartViewer.h"

#include "ChartDirector/BaseChart.h"

#include <QGraphicsLayout>
#include <QGraphicsTextItem>
#include <QMouseEvent>
#include <QTextDocument>
#include <QWheelEvent>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>

#include <algorithm>

namespace {

// The room Qt Charts keeps free on either side of a category label, and the
// margin of the text items it measures and draws labels with.
constexpr qreal kLabelPadding = 4;
constexpr qreal kLabelTextMargin = 0.5;
// Upright labels and axis titles shrink down to this size before they are cut.
constexpr qreal kSmallestLabelPoints = 6;

// The width the label's text item takes at the angle, measured as Qt Charts
// measures it before it cuts a label to its slot.
qreal LabelWidth(const QFont& font, const QString& label, qreal angle)
{
    QGraphicsTextItem item;
    item.document()->setDocumentMargin(kLabelTextMargin);
    item.setFont(font);
    item.setPlainText(label);
    QTransform turn;
    turn.rotate(angle);
    return turn.mapRect(item.boundingRect()).width();
}

bool LabelsFit(const QStringList& labels, const QFont& font, qreal angle, qreal slot)
{
    return std::all_of(labels.begin(), labels.end(),
                       [&](const QString& label) { return LabelWidth(font, label, angle) <= slot; });
}

// The font, a half point smaller at a time down to the smallest label size,
// until fits takes it.
template <class Fits>
QFont ShrunkUntil(QFont font, Fits fits)
{
    while (!fits(font) && font.pointSizeF() > kSmallestLabelPoints)
        font.setPointSizeF(std::max(kSmallestLabelPoints, font.pointSizeF() - 0.5));
    return font;
}

// Level where the labels fit side by side, else upright in the largest type
// that fits the slot.
void FitCategoryLabels(QtCharts::QBarCategoryAxis& axis, qreal slot)
{
    const QStringList labels = axis.categories();
    if (LabelsFit(labels, axis.labelsFont(), 0, slot))
        return;
    axis.setLabelsFont(
        ShrunkUntil(axis.labelsFont(), [&](const QFont& font) { return LabelsFit(labels, font, -90, slot); }));
    axis.setLabelsAngle(-90);
}

// Every label where they all fit level side by side, else every second,
// third, ... label, counted back from the last, so that a day's hours read
// "02:00", "04:00" ... "24:00".
void ThinPointLabels(QtCharts::QCategoryAxis& axis, qreal plotWidth)
{
    const QStringList labels = axis.categoriesLabels();
    int step = 1;
    for (; step < labels.size(); ++step) {
        const int shown = (labels.size() + step - 1) / step;
        // The axis keeps one more slot than it has labels, for its start.
        if (LabelsFit(labels, axis.labelsFont(), 0, plotWidth / (shown + 1) - 2 * kLabelPadding))
            break;
    }
    for (int i = 0; i < labels.size(); ++i) {
        if ((labels.size() - 1 - i) % step != 0)
            axis.remove(labels[i]);
    }
}

}  // namespace

QChartViewer::QChartViewer(QWidget* parent) : QtCharts::QChartView(new QtCharts::QChart, parent)
{
    setMouseTracking(true);
}

// A graphics view would ask for the size of its scene, which is the size the
// viewer had when it last drew: after a larger window the page's layout would
// keep that room for it and squeeze its neighbours.
QSize QChartViewer::sizeHint() const
{
    return minimumSizeHint();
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
    FitXLabels();
    FitYTitles();
}

// The plot's width is known only once the scene is laid out at the viewer's
// size: the labels are measured in their slots of the level layout.
void QChartViewer::FitXLabels()
{
    QtCharts::QChart* scene = chart();
    for (QtCharts::QAbstractAxis* axis : scene->axes(Qt::Horizontal)) {
        scene->layout()->activate();
        const qreal plotWidth = scene->plotArea().width();
        if (auto* categories = qobject_cast<QtCharts::QBarCategoryAxis*>(axis); categories && categories->count())
            FitCategoryLabels(*categories, plotWidth / categories->count() - 2 * kLabelPadding);
        else if (auto* points = qobject_cast<QtCharts::QCategoryAxis*>(axis); points && points->count())
            ThinPointLabels(*points, plotWidth);
        scene->layout()->activate();
    }
}

// A vertical axis title longer than the plot is high takes a smaller type
// rather than being cut.
void QChartViewer::FitYTitles()
{
    QtCharts::QChart* scene = chart();
    for (QtCharts::QAbstractAxis* axis : scene->axes(Qt::Vertical)) {
        if (axis->titleText().isEmpty())
            continue;
        scene->layout()->activate();
        const qreal room = scene->plotArea().height();
        axis->setTitleFont(ShrunkUntil(
            axis->titleFont(), [&](const QFont& font) { return LabelWidth(font, axis->titleText(), 0) <= room; }));
        scene->layout()->activate();
    }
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

// The chart is drawn anew for the new size, its labels fitted to it.
void QChartViewer::resizeEvent(QResizeEvent* event)
{
    if (m_pChart)
        updateDisplay();
    QtCharts::QChartView::resizeEvent(event);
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
