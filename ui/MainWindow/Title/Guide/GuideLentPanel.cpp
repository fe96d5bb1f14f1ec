#include "ui/MainWindow/Title/Guide/GuideLentPanel.h"

#include <QStackedWidget>

#include "ui/MainWindow/Title/Guide/GuideResourceMgr.h"
#include "ui/ResourceManage/ResourceMgr.h"

namespace Corvane {

CGuideLentPanel::CGuideLentPanel(QStackedWidget* into) : m_pStack(into)
{
    m_pPanel = BorrowGuideResourceMgr(m_iOldTabIndex);
    if (m_pPanel)
        m_pStack->addWidget(m_pPanel);
}

CGuideLentPanel::~CGuideLentPanel()
{
    Return();
}

void CGuideLentPanel::SetTab(int tab)
{
    if (m_pPanel)
        m_pPanel->SetCurrentTabIndex(tab);
}

void CGuideLentPanel::Return()
{
    if (m_bReturned)
        return;
    m_bReturned = true;
    if (m_pPanel)
        m_pStack->removeWidget(m_pPanel);
    GiveBackGuideResourceMgr(m_pPanel, m_iOldTabIndex);
}

}  // namespace Corvane
