#include "LiveViewApp/VideoGrid.h"

#include <cmath>

#include <QPainter>

#include "LiveViewApp/PageConstants.h"
#include "libFoundry/Log.h"

namespace LiveViewApp {

namespace {

const QColor kGridBackground(0x15, 0x19, 0x1e);
const QColor kGridOutline(0x3a, 0x41, 0x4a);
const QColor kGridSelected(0xf2, 0xb2, 0x33);

int SideOf(int count)
{
    return static_cast<int>(std::lround(std::sqrt(static_cast<double>(count))));
}

}  // namespace

CVideoGrid::CVideoGrid(WindowFactory factory, QWidget* parent) : QWidget(parent), m_factory(std::move(factory))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const QVector<int>& CVideoGrid::WindowCounts()
{
    static const QVector<int> counts{1, 4, 9, 16, 64};
    return counts;
}

bool CVideoGrid::SetWindowCount(int count)
{
    if (!WindowCounts().contains(count)) {
        FOUNDRY_LOG_ERROR(kLogger, "No layout of %d windows; the layout stays at %d.", count, m_nWindowCount);
        return false;
    }
    for (int index = count; index < m_nWindowCount; ++index) {
        emit SignalWindowLeaving(m_vecWindows[index]);
        m_vecWindows[index]->hide();
    }
    while (m_vecWindows.size() < count)
        m_vecWindows.append(m_factory(m_vecWindows.size(), this));
    m_nWindowCount = count;
    Arrange();
    return true;
}

void CVideoGrid::SetSelectedWindow(int index)
{
    m_nSelected = index;
    update();
}

QWidget* CVideoGrid::Window(int index) const
{
    return index >= 0 && index < m_nWindowCount ? m_vecWindows[index] : nullptr;
}

int CVideoGrid::IndexOf(const QObject* window) const
{
    for (int index = 0; index < m_nWindowCount; ++index) {
        if (m_vecWindows[index] == window)
            return index;
    }
    return -1;
}

QRect CVideoGrid::WindowGeometry(int index, int count, const QSize& area)
{
    const int side = SideOf(count);
    const int row = index / side;
    const int column = index % side;
    const int left = column * area.width() / side;
    const int top = row * area.height() / side;
    const int right = (column + 1) * area.width() / side;
    const int bottom = (row + 1) * area.height() / side;
    return QRect(left, top, right - left, bottom - top);
}

void CVideoGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Arrange();
}

void CVideoGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kGridBackground);
    for (int index = 0; index < m_nWindowCount; ++index) {
        painter.setPen(index == m_nSelected ? kGridSelected : kGridOutline);
        painter.drawRect(WindowGeometry(index, m_nWindowCount, size()).adjusted(0, 0, -1, -1));
    }
}

void CVideoGrid::Arrange()
{
    for (int index = 0; index < m_nWindowCount; ++index) {
        m_vecWindows[index]->setGeometry(WindowGeometry(index, m_nWindowCount, size()));
        m_vecWindows[index]->show();
    }
}

}  // namespace LiveViewApp
