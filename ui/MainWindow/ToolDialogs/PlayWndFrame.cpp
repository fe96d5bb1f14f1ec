#include "ui/MainWindow/ToolDialogs/PlayWndFrame.h"

#include <QBitmap>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

// Q_INIT_RESOURCE must be called outside any namespace.
static void InitPlayWndFrameQrc()
{
    Q_INIT_RESOURCE(OnScreenPtz);
}

namespace {

const char kZoomCursor[] = ":/Corvane/PTZ/Images/Public/Component/PTZ/EZoom.png";

QRect WholeFrame(const QWidget& frame)
{
    return QRect(QPoint(0, 0), QPoint(frame.width() - 1, frame.height() - 1));
}

}  // namespace

CPlayWndFrame::CPlayWndFrame(QWidget* parent) : QFrame(parent)
{
    static const bool registered = (InitPlayWndFrameQrc(), true);
    Q_UNUSED(registered);
    // Its own filter, so the owner still receives every event of the frame.
    installEventFilter(this);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CPlayWndFrame::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.end();
    QFrame::paintEvent(event);
}

bool CPlayWndFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this) {
        m_rcFrame = WholeFrame(*this);
        switch (event->type()) {
            case QEvent::MouseButtonPress: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->buttons() == Qt::LeftButton)
                    OnPress(mouse->localPos());
                break;
            }
            case QEvent::MouseMove:
                if (m_bPressing)
                    OnMove(static_cast<QMouseEvent*>(event)->localPos());
                break;
            case QEvent::MouseButtonRelease:
                OnRelease();
                break;
            case QEvent::MouseButtonDblClick:
                emit SignalDoubleClicked();
                break;
            default:
                break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void CPlayWndFrame::OnPress(const QPointF& position)
{
    m_ptStart = m_ptEnd = position.toPoint();
    m_dPressX = position.x();
    m_dPressY = position.y();
    m_bPressing = true;
}

void CPlayWndFrame::OnMove(const QPointF& position)
{
    m_dStartX = m_dPressX / width();
    m_dStartY = m_dPressY / height();
    m_dCurrentX = std::clamp(position.x() / width(), 0.0, 1.0);
    m_dCurrentY = std::clamp(position.y() / height(), 0.0, 1.0);
    m_ptEnd = position.toPoint();
    RepaintParent();
}

void CPlayWndFrame::OnRelease()
{
    // No press check: a release of any button applies the last drag again.
    m_ptEnd.setX(std::min(m_ptEnd.x(), m_rcFrame.right()));
    m_ptEnd.setY(std::min(m_ptEnd.y(), m_rcFrame.bottom()));
    if (m_ptEnd.x() > m_ptStart.x() && m_ptEnd.y() > m_ptStart.y()) {
        const QRect region =
            GetRealCtrlRect(m_ptStart.x(), m_ptStart.y(), m_ptEnd.x() - m_ptStart.x(), m_ptEnd.y() - m_ptStart.y());
        m_rcCurrent = region;
        const float frameWidth = static_cast<float>(m_rcFrame.width());
        const float frameHeight = static_cast<float>(m_rcFrame.height());
        emit SignalEZoomCtrl(region.left() / frameWidth, region.top() / frameHeight, (region.right() + 1) / frameWidth,
                             (region.bottom() + 1) / frameHeight);
    } else {
        m_rcCurrent = m_rcFrame;
        emit SignalEZoomCtrl(1, 1, 0, 0);
    }
    m_bPressing = false;
    m_dStartX = m_dStartY = m_dCurrentX = m_dCurrentY = -1;
    RepaintParent();
}

void CPlayWndFrame::RepaintParent()
{
    if (QWidget* parent = parentWidget())
        parent->repaint();
}

void CPlayWndFrame::SetZoomCursor(bool on)
{
    if (on) {
        setCursor(QCursor(QPixmap(QString::fromLatin1(kZoomCursor)), 11, 11));
        return;
    }
    setCursor(Qt::ArrowCursor);
    m_rcCurrent = WholeFrame(*this);
}

void CPlayWndFrame::SetFrameRectSize(QSize size)
{
    m_rcCurrent = QRect(QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1));
}

void CPlayWndFrame::RestoreDigitalZoom()
{
    m_rcCurrent = m_rcFrame = WholeFrame(*this);
    emit SignalEZoomCtrl(1, 1, 0, 0);
}

QRect CPlayWndFrame::GetRealCtrlRect(int x, int y, int w, int h) const
{
    const QRect& zoom = m_rcCurrent;
    const float zoomWidth = static_cast<float>(zoom.width());
    const float zoomHeight = static_cast<float>(zoom.height());
    const float frameWidth = static_cast<float>(m_rcFrame.width());
    const float frameHeight = static_cast<float>(m_rcFrame.height());
    // A selection of three pixels or less is no selection.
    constexpr int kSmallest = 3;
    int left = static_cast<int>(static_cast<float>(m_rcFrame.left() + zoom.left()) + zoomWidth * (x / frameWidth));
    left = std::min(left, m_rcFrame.right() - kSmallest);
    const int width = static_cast<int>(zoomWidth * (w / frameWidth));
    if (width <= kSmallest)
        return zoom;
    const int height = static_cast<int>(zoomHeight * (h / frameHeight));
    if (height <= kSmallest)
        return zoom;
    const int top = static_cast<int>(static_cast<float>(m_rcFrame.top() + zoom.top()) + zoomHeight * (y / frameHeight));
    return QRect(left, top, width, height);
}

void CPlayWndFrame::DrawRect(void* /*context*/) {}
