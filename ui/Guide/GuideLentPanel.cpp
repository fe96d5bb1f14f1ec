#include "ui/Guide/GuideLentPanel.h"

#include <QStackedWidget>

#include "libFoundry/Log.h"
#include "ui/MainWindow/BaseDragFrame.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/IAbstractWidget.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/ResourceManage/ResourceMgr.h"

namespace Corvane {
namespace {

const char kLentPanelLogger[] = "[Guide]";
const char kLentPanelFrameID[] = "ResourceManagement";
constexpr int kLentPanelDeviceTab = 0;

CBaseDragFrame* LentPanelFrame()
{
    return qobject_cast<CBaseDragFrame*>(
        CClientRestoreManager::Instance()->GetWndByValue(QLatin1String(kLentPanelFrameID), QString()));
}

}  // namespace

CGuideLentPanel::CGuideLentPanel(QStackedWidget* into) : m_pStack(into)
{
    if (CBaseDragFrame* frame = LentPanelFrame()) {
        FOUNDRY_LOG_INFO(kLentPanelLogger, "[ResourceManagement Load Success Step1.]");
        frame->CaptureFillPage(QLatin1String(kLentPanelFrameID), QString());
        FOUNDRY_LOG_INFO(kLentPanelLogger, "[Capture Success.]");
    } else {
        FOUNDRY_LOG_INFO(kLentPanelLogger, "[pDragFrame == NULL fail.]");
    }
    if (corvane::IAbstractWidget* page =
            CViewStoregeManager::Instance()->GetAbstractWidget(QLatin1String(kLentPanelFrameID), QString()))
        m_pPanel = qobject_cast<CResourceMgr*>(page->GetOperatorView());
    FOUNDRY_LOG_INFO(kLentPanelLogger, "[m_pResMgrFrame Loading.]");
    if (!m_pPanel) {
        FOUNDRY_LOG_INFO(kLentPanelLogger, "[m_pResMgrFrame Load Fail.]");
        return;
    }
    FOUNDRY_LOG_INFO(kLentPanelLogger, "[m_pResMgrFrame Load Success.]");
    m_iOldTabIndex = m_pPanel->GetCurrentTabIndex();
    m_pPanel->HideTabHeader();
    m_pPanel->ShowAddDeviceTypeNode(false);
    m_pPanel->SetCurrentTabIndex(kLentPanelDeviceTab);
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

// The frame puts the real panel back in the screenshot's place.
void CGuideLentPanel::Return()
{
    if (m_bReturned)
        return;
    m_bReturned = true;
    if (m_pPanel) {
        m_pPanel->SetCurrentTabIndex(m_iOldTabIndex);
        m_pPanel->ShowTabHeader();
        m_pPanel->ShowAddDeviceTypeNode(true);
        m_pPanel->hide();
        m_pStack->removeWidget(m_pPanel);
        m_pPanel->setParent(nullptr);
        m_pPanel = nullptr;
    }
    if (CBaseDragFrame* frame = LentPanelFrame())
        frame->RemoveCaptureFillPage();
}

}  // namespace Corvane
