#include "CorvaGUIToolkit/PageInfo.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace CorvaGUIToolkit {

CPageInfo::CPageInfo(QWidget* parent) : QFrame(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pPrevious = new QToolButton(this);
    m_pPrevious->setObjectName(QStringLiteral("m_pPrevious"));
    m_pPrevious->setArrowType(Qt::LeftArrow);
    m_pNext = new QToolButton(this);
    m_pNext->setObjectName(QStringLiteral("m_pNext"));
    m_pNext->setArrowType(Qt::RightArrow);
    m_pText = new QLabel(this);
    m_pText->setObjectName(QStringLiteral("m_pText"));
    layout->addStretch();
    layout->addWidget(m_pPrevious);
    layout->addWidget(m_pText);
    layout->addWidget(m_pNext);
    layout->addStretch();
    connect(m_pPrevious, &QToolButton::clicked, this, [this] { emit SignalShowPage(m_uCurrent - 1); });
    connect(m_pNext, &QToolButton::clicked, this, [this] { emit SignalShowPage(m_uCurrent + 1); });
    Update();
}

void CPageInfo::SetPageInfo(unsigned int totalPages)
{
    m_uTotal = std::max(totalPages, 1u);
    m_uCurrent = std::min(m_uCurrent, m_uTotal);
    if (totalPages > 0)
        SetControlsVisible(true);
    Update();
}

void CPageInfo::HideAllPage()
{
    SetControlsVisible(false);
}

void CPageInfo::SetControlsVisible(bool visible)
{
    m_pPrevious->setVisible(visible);
    m_pText->setVisible(visible);
    m_pNext->setVisible(visible);
}

void CPageInfo::ShowSelectedPage(unsigned int page)
{
    m_uCurrent = std::clamp(page, 1u, m_uTotal);
    Update();
}

void CPageInfo::Update()
{
    m_pText->setText(QStringLiteral("%1/%2").arg(m_uCurrent).arg(m_uTotal));
    m_pPrevious->setEnabled(m_uCurrent > 1);
    m_pNext->setEnabled(m_uCurrent < m_uTotal);
}

}  // namespace CorvaGUIToolkit
