#include "ui/MainWindow/Title/Guide/GuideResourceMgr.h"

#include "libFoundry/Log.h"
#include "ui/MainWindow/BaseDragFrame.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/IAbstractWidget.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/ResourceManage/ResourceMgr.h"

namespace Corvane {
namespace {

const char kGuideResourceLogger[] = "[Guide]";
const char kGuideResourceFrame[] = "ResourceManagement";
constexpr int kGuideResourceDeviceTab = 0;

CBaseDragFrame* GuideResourceFrame()
{
    return qobject_cast<CBaseDragFrame*>(
        CClientRestoreManager::Instance()->GetWndByValue(QLatin1String(kGuideResourceFrame), QString()));
}

}  // namespace

CResourceMgr* BorrowGuideResourceMgr(int& previousTab)
{
    if (CBaseDragFrame* frame = GuideResourceFrame()) {
        FOUNDRY_LOG_INFO(kGuideResourceLogger, "[ResourceManagement Load Success Step1.]");
        frame->CaptureFillPage(QLatin1String(kGuideResourceFrame), QString());
        FOUNDRY_LOG_INFO(kGuideResourceLogger, "[Capture Success.]");
    } else {
        FOUNDRY_LOG_INFO(kGuideResourceLogger, "[pDragFrame == NULL fail.]");
    }
    CResourceMgr* panel = nullptr;
    if (corvane::IAbstractWidget* page =
            CViewStoregeManager::Instance()->GetAbstractWidget(QLatin1String(kGuideResourceFrame), QString()))
        panel = qobject_cast<CResourceMgr*>(page->GetOperatorView());
    FOUNDRY_LOG_INFO(kGuideResourceLogger, "[m_pResMgrFrame Loading.]");
    if (panel) {
        FOUNDRY_LOG_INFO(kGuideResourceLogger, "[m_pResMgrFrame Load Success.]");
        previousTab = panel->GetCurrentTabIndex();
        panel->HideTabHeader();
        panel->ShowAddDeviceTypeNode(false);
        panel->SetCurrentTabIndex(kGuideResourceDeviceTab);
    } else {
        FOUNDRY_LOG_INFO(kGuideResourceLogger, "[m_pResMgrFrame Load Fail.]");
    }
    FOUNDRY_LOG_INFO(kGuideResourceLogger, "[ResourceManagement Load Success.]");
    return panel;
}

void GiveBackGuideResourceMgr(CResourceMgr*& panel, int previousTab)
{
    if (panel) {
        panel->SetCurrentTabIndex(previousTab);
        panel->ShowTabHeader();
        panel->ShowAddDeviceTypeNode(true);
        panel->hide();
        panel->setParent(nullptr);
        panel = nullptr;
    }
    if (CBaseDragFrame* frame = GuideResourceFrame())
        frame->RemoveCaptureFillPage();
}

}  // namespace Corvane
