#include "ui/MainWindow/AuxiliaryDragFrame.h"

#include "CorvaGUIToolkit/TabScene.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "ui/CorvaApplication/IClientMainWindowAPI.h"
#include "ui/CorvaApplication/LayoutManager.h"
#include "ui/MainWindow/AuxiliaryWindowTitle.h"
#include "ui/MainWindow/ClientRestoreManager.h"

namespace Corvane {

CAuxiliaryDragFrame::CAuxiliaryDragFrame(QWidget* parent, Qt::WindowFlags flags)
    : CBaseDragFrame(new CAuxiliaryWindowTitle(parent), parent, flags),
      m_pAuxiliaryTitle(static_cast<CAuxiliaryWindowTitle*>(GetTitle()))
{
    CClientRestoreManager::Instance()->RecordWnd(this, this);
    if (IClientMainWindowAPI* layout = CorvaGUIToolkit::CUiSingleton<CLayoutManager>::Instance()->GetClientMainWindowAPI())
        layout->LayoutAuxiliaryWindow(this, Parts());
}

bool CAuxiliaryDragFrame::CanCloseTab(unsigned int index) const
{
    return MayStopPage(static_cast<int>(index));
}

void CAuxiliaryDragFrame::CloseTab(unsigned int index)
{
    // The view leaves first: the frame deletes itself once closed.
    if (RemoveTab(static_cast<int>(index), true) && GetTabScene()->Count() == 0)
        close();
}

}  // namespace Corvane
