#include "ui/EventManagement/AlarmLinkSwitchButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

#include "CorvaGUIToolkit/SwitchButton.h"

namespace ACC {

CAlarmLinkSwitchButton::CAlarmLinkSwitchButton(QWidget* parent, bool showLabels)
    : QWidget(parent), m_pSwitchBtn(new CorvaGUIToolkit::CSwitchButton(this)), m_pGridLayout(new QGridLayout(this)),
      m_pLinkLabel(new QLabel(tr("Link"), this)), m_pNotLinkLabel(new QLabel(tr("Not Link"), this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CAlarmLinkSwitchButton"));
    m_pGridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_pGridLayout->setSpacing(6);
    m_pGridLayout->setContentsMargins(11, 11, 11, 11);
    m_pGridLayout->setVerticalSpacing(6);
    m_pGridLayout->setContentsMargins(-1, 9, -1, 9);
    auto* row = new QHBoxLayout();
    row->addWidget(m_pNotLinkLabel);
    row->addWidget(m_pSwitchBtn);
    row->addWidget(m_pLinkLabel);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pGridLayout->addLayout(row, 0, 0);

    m_pSwitchBtn->setFixedSize(30, 17);
    m_pSwitchBtn->SetPixmapAndText(QStringLiteral(":/Corvane/Icon/Images/Public/Icon/Link.png"), QString(),
                                   QStringLiteral(":/Corvane/Icon/Images/Public/Icon/NotLink.png"), QString(), false);
    m_pSwitchBtn->SetInitOnorOff(false);
    m_pLinkLabel->setVisible(showLabels);
    m_pNotLinkLabel->setVisible(showLabels);
    connect(m_pSwitchBtn, &CorvaGUIToolkit::CSwitchButton::SignalClicked, this, &CAlarmLinkSwitchButton::SignalClicked);
}

bool CAlarmLinkSwitchButton::GetOnorOff() const
{
    return m_pSwitchBtn->GetOnorOff();
}

void CAlarmLinkSwitchButton::SetInitOnorOff(bool on)
{
    m_pSwitchBtn->SetInitOnorOff(on);
}

void CAlarmLinkSwitchButton::SetLabelText(const QStringList& texts, bool showLeft, bool showRight)
{
    if (texts.size() != 2)
        return;
    m_pNotLinkLabel->setText(texts[0]);
    m_pNotLinkLabel->setVisible(showLeft);
    m_pLinkLabel->setText(texts[1]);
    m_pLinkLabel->setVisible(showRight);
}

}  // namespace ACC
