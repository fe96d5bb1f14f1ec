#include "CorvaGUIToolkit/WidgetChoosen.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace CorvaGUIToolkit {

namespace {

constexpr int kArrowWidth = 14;
constexpr int kSpacing = 2;

}  // namespace

CWidgetChoosen::CWidgetChoosen(QWidget* parent)
    : QWidget(parent), m_pLeft(new QToolButton(this)), m_pRight(new QToolButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kSpacing);
    // The strip takes the width it is given; it shows what fits.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_pLeft->setArrowType(Qt::LeftArrow);
    m_pRight->setArrowType(Qt::RightArrow);
    for (QToolButton* arrow : {m_pLeft, m_pRight}) {
        arrow->setFixedWidth(kArrowWidth);
        arrow->setAutoRaise(true);
    }
    m_pRow = new QHBoxLayout;
    m_pRow->setSpacing(kSpacing);
    layout->addWidget(m_pLeft);
    layout->addLayout(m_pRow);
    layout->addStretch();
    layout->addWidget(m_pRight);
    connect(m_pLeft, &QToolButton::clicked, this, &CWidgetChoosen::ScrollLeft);
    connect(m_pRight, &QToolButton::clicked, this, &CWidgetChoosen::ScrollRight);
    Arrange();
}

void CWidgetChoosen::AddWidget(QWidget* widget)
{
    if (!widget || m_listWidgets.contains(widget))
        return;
    m_listWidgets.append(widget);
    m_pRow->addWidget(widget);
    Arrange();
}

void CWidgetChoosen::ScrollLeft()
{
    if (m_iFirst > 0) {
        --m_iFirst;
        Arrange();
    }
}

void CWidgetChoosen::ScrollRight()
{
    if (m_pRight->isEnabled() && !m_pRight->isHidden()) {
        ++m_iFirst;
        Arrange();
    }
}

void CWidgetChoosen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Arrange();
}

// The room a widget takes: its size hint within its maximum.
static int ChoosenWidthOf(const QWidget* widget)
{
    return widget->sizeHint().boundedTo(widget->maximumSize()).width() + kSpacing;
}

void CWidgetChoosen::Arrange()
{
    // Widgets hidden by their owner stay hidden and take no room.
    QList<QWidget*> shown;
    for (QWidget* widget : m_listWidgets) {
        if (!widget->isHidden() || widget->property("choosenHidden").toBool())
            shown.append(widget);
    }
    int needed = 0;
    for (QWidget* widget : shown)
        needed += ChoosenWidthOf(widget);
    const bool overflow = needed > width();
    int room = width() - (overflow ? 2 * (kArrowWidth + kSpacing) : 0);
    m_iFirst = overflow ? qBound(0, m_iFirst, qMax(0, int(shown.size()) - 1)) : 0;
    // The strip shows a run of widgets from the first: none after one that does not fit.
    bool full = false;
    for (int i = 0; i < shown.size(); ++i) {
        QWidget* widget = shown.at(i);
        const bool fits = i >= m_iFirst && !full && room >= ChoosenWidthOf(widget);
        if (fits)
            room -= ChoosenWidthOf(widget);
        else if (i >= m_iFirst)
            full = true;
        widget->setProperty("choosenHidden", !fits);
        widget->setVisible(fits);
    }
    m_pLeft->setVisible(overflow);
    m_pRight->setVisible(overflow);
    m_pLeft->setEnabled(m_iFirst > 0);
    m_pRight->setEnabled(full);
}

}  // namespace CorvaGUIToolkit
