#include "ui/EventManagement/AlarmLinkSwitchButton.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

namespace ACC {

CAlarmLinkSwitchButton::CAlarmLinkSwitchButton(QWidget* parent, bool showLabels)
    : QWidget(parent), m_pLeft(new QLabel(tr("Not Link"), this)), m_pSwitch(new QToolButton(this)),
      m_pRight(new QLabel(tr("Link"), this))
{
    m_pSwitch->setCheckable(true);
    m_pSwitch->setFixedSize(30, 17);
    m_pSwitch->setIconSize(QSize(30, 17));
    m_pSwitch->setAutoRaise(true);
    m_pLeft->setVisible(showLabels);
    m_pRight->setVisible(showLabels);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pLeft);
    layout->addWidget(m_pSwitch);
    layout->addWidget(m_pRight);
    connect(m_pSwitch, &QToolButton::clicked, this, [this] {
        ShowState();
        emit SignalClicked();
    });
    ShowState();
}

bool CAlarmLinkSwitchButton::GetOnorOff() const
{
    return m_pSwitch->isChecked();
}

void CAlarmLinkSwitchButton::SetInitOnorOff(bool on)
{
    m_pSwitch->setChecked(on);
    ShowState();
}

void CAlarmLinkSwitchButton::SetLabelText(const QStringList& texts, bool showLeft, bool showRight)
{
    if (texts.size() != 2)
        return;
    m_pLeft->setText(texts[0]);
    m_pRight->setText(texts[1]);
    m_pLeft->setVisible(showLeft);
    m_pRight->setVisible(showRight);
}

void CAlarmLinkSwitchButton::ShowState()
{
    m_pSwitch->setIcon(QIcon(m_pSwitch->isChecked() ? QStringLiteral(":/Corvane/Icon/Images/Public/Icon/Link.png")
                                                    : QStringLiteral(":/Corvane/Icon/Images/Public/Icon/NotLink.png")));
}

}  // namespace ACC
