#include "ui/MainWindow/MainDragFrame.h"

#include "CorvaGUIToolkit/TabScene.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "ui/CorvaApplication/IClientMainWindowAPI.h"
#include "ui/CorvaApplication/LayoutManager.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/MainWindowTitle.h"

namespace Corvane {

CMainDragFrame::CMainDragFrame(QWidget* parent, Qt::WindowFlags flags)
    : CBaseDragFrame(new CMainWindowTitle(parent), parent, flags),
      m_pMainTitle(static_cast<CMainWindowTitle*>(GetTitle()))
{
    CClientRestoreManager::Instance()->RecordWnd(this, parent ? parent->window() : this);
    if (IClientMainWindowAPI* layout = CorvaGUIToolkit::CUiSingleton<CLayoutManager>::Instance()->GetClientMainWindowAPI())
        layout->LayoutMainWindow(this, Parts(), IClientMainWindowAPI::ClientPages);
    connect(m_pMainTitle, &CWindowTitle::SignalShowMinSize, this, &CBaseDragFrame::SignalShowMinSize);
    connect(this, &CBaseDragFrame::SignalShowActiveStatus, m_pMainTitle, &CWindowTitle::OnShowActiveStatus);
}

bool CMainDragFrame::CanCloseTab(unsigned int index) const
{
    if (!MayStopPage(static_cast<int>(index)))
        return false;
    if (GetTabScene()->Count() != 1)
        return true;
    // The last tab goes only with the main window, which asks whether to quit.
    if (QWidget* mainWindow = window(); mainWindow != this)
        mainWindow->close();
    return false;
}

void CMainDragFrame::CloseTab(unsigned int index)
{
    if (RemoveTab(static_cast<int>(index), false) && GetTabScene()->Count() == 0)
        close();
}

void CMainDragFrame::CloseTabByFrameID(const QString& frameID, const QString& pluginPID)
{
    const int index = GetTabIndex(frameID, pluginPID);
    if (index >= 0)
        RemoveTab(index, false);
}

void CMainDragFrame::UpdateTabDragEnable()
{
    GetTabScene()->SetTabDragEnable(GetTabScene()->Count() != 1);
}

}  // namespace Corvane
