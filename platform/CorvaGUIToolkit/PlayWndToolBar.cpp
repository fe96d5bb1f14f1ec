#include "CorvaGUIToolkit/PlayWndToolBar.h"

#include <QCursor>
#include <QEvent>
#include <QPointer>
#include <QToolButton>

namespace CorvaGUIToolkit {

namespace {

constexpr int kMargin = 2;

// A widget deleted while on the bar takes no room.
QList<QWidget*> Shown(const QList<QPointer<QWidget>>& widgets)
{
    QList<QWidget*> shown;
    for (QWidget* widget : widgets) {
        if (widget && !widget->isHidden())
            shown << widget;
    }
    return shown;
}

// Vertically centred in a row of the height.
void PlaceAt(QWidget* widget, int x, int height)
{
    const QSize size = widget->sizeHint().expandedTo(widget->minimumSize()).boundedTo(widget->maximumSize());
    widget->setGeometry(x, (height - size.height()) / 2, size.width(), size.height());
}

int WidthOf(const QWidget* widget)
{
    return widget->sizeHint().expandedTo(widget->minimumSize()).boundedTo(widget->maximumSize()).width();
}

}  // namespace

CPlayWndToolBar::CPlayWndToolBar(QWidget* parent) : QFrame(parent)
{
    m_pBtnExtend = new QToolButton(this);
    m_pBtnExtend->setObjectName(QStringLiteral("m_pBtnExtend"));
    m_pBtnExtend->setText(QStringLiteral("\u00bb"));
    m_pBtnExtend->setFixedSize(16, 25);
    m_pBtnExtend->setAutoRaise(true);
    m_pBtnExtend->hide();
    m_pExtendPanel = new QFrame(this, Qt::Popup | Qt::FramelessWindowHint);
    m_pExtendPanel->setObjectName(QStringLiteral("m_pExtendPanel"));
    connect(m_pBtnExtend, &QToolButton::clicked, this, &CPlayWndToolBar::OnExtendClicked);
}

void CPlayWndToolBar::DeleteWidgets(QList<QWidget*>& widgets)
{
    for (QWidget* widget : widgets) {
        for (QList<QPointer<QWidget>>& side : m_listSides)
            side.removeAll(widget);
        m_listOverflow.removeAll(widget);
    }
}

void CPlayWndToolBar::AddWidgets(Side side, QList<QWidget*>& widgets)
{
    for (QWidget* widget : widgets) {
        if (widget->parentWidget() != this)
            widget->setParent(this);
        widget->installEventFilter(this);
        m_listSides[side] << QPointer<QWidget>(widget);
    }
}

void CPlayWndToolBar::LayoutAll()
{
    m_bLayingOut = true;
    // Overflowing widgets come back from the panel before the sides are placed.
    for (QWidget* widget : m_listOverflow) {
        if (!widget)
            continue;
        const bool hidden = widget->isHidden();
        widget->setParent(this);
        widget->setVisible(!hidden);
    }
    m_listOverflow.clear();
    const int barHeight = height();
    int left = kMargin;
    for (QWidget* widget : Shown(m_listSides[LeftSide])) {
        PlaceAt(widget, left, barHeight);
        left += WidthOf(widget) + kSpacing;
    }
    const QList<QWidget*> right = Shown(m_listSides[RightSide]);
    int end = width() - kMargin;
    int placed = 0;
    for (; placed < right.size(); ++placed) {
        const int widgetWidth = WidthOf(right[right.size() - 1 - placed]);
        const bool more = placed + 1 < right.size();
        const int reserve = more ? m_pBtnExtend->width() + kSpacing : 0;
        if (end - widgetWidth - reserve < left)
            break;
        end -= widgetWidth;
        PlaceAt(right[right.size() - 1 - placed], end, barHeight);
        end -= kSpacing;
    }
    // Those left over, the first of the side, go to the panel in their order.
    for (int i = 0; i < right.size() - placed; ++i) {
        right[i]->setParent(m_pExtendPanel);
        right[i]->show();
        m_listOverflow << QPointer<QWidget>(right[i]);
    }
    m_pBtnExtend->setVisible(!m_listOverflow.isEmpty());
    if (!m_listOverflow.isEmpty())
        PlaceAt(m_pBtnExtend, end - m_pBtnExtend->width(), barHeight);
    m_bLayingOut = false;
}

bool CPlayWndToolBar::IsMouseEnterExtend() const
{
    return m_pExtendPanel->isVisible() && m_pExtendPanel->geometry().contains(QCursor::pos());
}

void CPlayWndToolBar::HideExtend()
{
    m_pExtendPanel->hide();
    m_pBtnExtend->hide();
}

void CPlayWndToolBar::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    LayoutAll();
}

// A button its action shows after the last layout would otherwise stand
// wherever it was, over its neighbours.
bool CPlayWndToolBar::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (!m_bLayingOut && (type == QEvent::ShowToParent || type == QEvent::HideToParent) && IsOnSide(watched))
        LayoutAll();
    return QFrame::eventFilter(watched, event);
}

bool CPlayWndToolBar::IsOnSide(const QObject* object) const
{
    for (const QList<QPointer<QWidget>>& side : m_listSides) {
        for (const QPointer<QWidget>& widget : side) {
            if (widget == object)
                return true;
        }
    }
    return false;
}

void CPlayWndToolBar::OnExtendClicked()
{
    int width = kMargin;
    const QList<QWidget*> overflow = Shown(m_listOverflow);
    for (QWidget* widget : overflow)
        width += WidthOf(widget) + kSpacing;
    m_pExtendPanel->resize(width, height());
    for (int i = 0, x = kMargin; i < overflow.size(); ++i) {
        PlaceAt(overflow[i], x, height());
        x += WidthOf(overflow[i]) + kSpacing;
    }
    m_pExtendPanel->move(m_pBtnExtend->mapToGlobal(QPoint(m_pBtnExtend->width() - width, -height())));
    m_pExtendPanel->show();
}

}  // namespace CorvaGUIToolkit
