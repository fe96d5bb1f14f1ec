#include "CorvaGUIToolkit/PieChartView.h"

#include <numeric>

#include <QAbstractItemModel>
#include <QPainter>

namespace CorvaGUIToolkit {

namespace {

// QPainter counts angles in sixteenths of a degree.
constexpr int kFullCircle = 360 * 16;

}  // namespace

CPieChartView::CPieChartView(QWidget* parent) : QWidget(parent)
{
    setMinimumHeight(120);
}

void CPieChartView::setModel(QAbstractItemModel* model)
{
    m_pModel = model;
    m_vecSlices.clear();
    update();
}

void CPieChartView::ReDrawChart(const QModelIndexList& cells, bool /*animate*/)
{
    m_vecSlices.clear();
    for (const QModelIndex& cell : cells) {
        if (!m_pModel || cell.model() != m_pModel)
            continue;
        bool ok = false;
        const double value = cell.data(Qt::DisplayRole).toDouble(&ok);
        const QColor colour = cell.data(ColourRole).value<QColor>();
        if (ok && value > 0 && colour.isValid())
            m_vecSlices.push_back({value, colour});
    }
    update();
}

void CPieChartView::paintEvent(QPaintEvent* /*event*/)
{
    const double total = std::accumulate(m_vecSlices.begin(), m_vecSlices.end(), 0.0,
                                         [](double sum, const Slice& slice) { return sum + slice.value; });
    if (total <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = qMin(width(), height()) - 8;
    const QRect circle((width() - side) / 2, (height() - side) / 2, side, side);
    int start = 90 * 16;
    for (const Slice& slice : m_vecSlices) {
        const int span = qRound(slice.value / total * kFullCircle);
        painter.setBrush(slice.colour);
        painter.setPen(Qt::white);
        painter.drawPie(circle, start, span);
        start += span;
    }
}

}  // namespace CorvaGUIToolkit
