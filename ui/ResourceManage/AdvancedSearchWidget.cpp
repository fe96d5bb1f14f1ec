#include "ui/ResourceManage/AdvancedSearchWidget.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace Corvane {

CAdvancedSearchWidget::CAdvancedSearchWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CAdvancedSearchWidgetUi"));
    resize(143, 24);
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("m_pAdvancedBottomFrame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame, 1, 0);
    auto* inner = new QGridLayout(frame);
    inner->setObjectName(QStringLiteral("gridLayout"));
    inner->setContentsMargins(0, 0, 0, 2);
    auto* label =
        new QLabel(QCoreApplication::translate("CAdvancedSearchWidgetUi", "Device type instruction"), frame);
    label->setObjectName(QStringLiteral("label"));
    inner->addWidget(label, 0, 0);
    m_pAdvancedSearchTbtn = new QToolButton(frame);
    m_pAdvancedSearchTbtn->setObjectName(QStringLiteral("m_pAdvancedSearchTbtn"));
    m_pAdvancedSearchTbtn->setCheckable(true);
    m_pAdvancedSearchTbtn->setAutoRaise(true);
    inner->addWidget(m_pAdvancedSearchTbtn, 0, 1);
    connect(m_pAdvancedSearchTbtn, &QToolButton::clicked, this, &CAdvancedSearchWidget::SignalClicked);
    connect(m_pAdvancedSearchTbtn, &QToolButton::clicked, this, &CAdvancedSearchWidget::OnUpdateStyle,
            Qt::QueuedConnection);
    OnUpdateStyle();
}

void CAdvancedSearchWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->pos())) {
        event->ignore();
        return;
    }
    m_pAdvancedSearchTbtn->click();
}

void CAdvancedSearchWidget::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    OnUpdateStyle();
}

void CAdvancedSearchWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    OnUpdateStyle();
}

void CAdvancedSearchWidget::OnUpdateStyle()
{
    const bool hover = rect().contains(mapFromGlobal(QCursor::pos()));
    const bool checked = m_pAdvancedSearchTbtn->isChecked();
    const QString suffix = hover ? QStringLiteral("Hover") : QString();
    const QString gap(30, QLatin1Char(' '));
    setStyleSheet(QStringLiteral("QFrame#m_pAdvancedBottomFrame{border-image:url(:/Corvane/Icon/Images/Public/Icon/"
                                 "AdvancedBackground%1.png) 1 0 1 0;border-width:1px 0 1px 0;}")
                      .arg(suffix) +
                  gap +
                  QStringLiteral("QToolButton{background:transparent;qproperty-icon:url(:/Corvane/Icon/Images/Public/"
                                 "Icon/Advanced%1%2.png);qproperty-iconSize:9px 9px;}")
                      .arg(checked ? QStringLiteral("Shrink") : QStringLiteral("Expand"), suffix) +
                  gap +
                  QStringLiteral("QLabel{color: %1;}")
                      .arg(hover ? QStringLiteral("rgb(222, 10, 10)") : QStringLiteral("rgb(88, 166, 220)")));
}

}  // namespace Corvane
