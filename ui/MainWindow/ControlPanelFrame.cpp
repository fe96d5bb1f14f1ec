#include "ui/MainWindow/ControlPanelFrame.h"

#include "ui/CorvaApplication/IClientControlPanelAPI.h"
#include "ui/CorvaApplication/LayoutManager.h"
#include "ui/MainWindow/PanelFrame.h"

namespace Corvane {

namespace {

// The page's name is its frame ID, translated; it has no description and no
// panel tile of its own.
const PageTexts kControlPanelTexts{"ControlPanel",
                                   "CControlPanelFrame",
                                   QT_TRANSLATE_NOOP("CControlPanelFrame", "ControlPanel"),
                                   nullptr,
                                   nullptr,
                                   ":/Corvane/Navigate/Images/Public/Component/Navigate/ControlPanel.png",
                                   ":/Corvane/Menu/Images/System/Menu/ControlPanel.png"};

IClientControlPanelAPI* ControlPanelAPI()
{
    return CLayoutManager::Instance()->GetClientControlPanelAPI();
}

}  // namespace

CControlPanelFrame::CControlPanelFrame() : CIdlePage(kControlPanelTexts)
{
    InitControlPanelResources();
}

QWidget* CControlPanelFrame::GetOperatorView() const
{
    return ControlPanelAPI()->GetOperatorView();
}

void CControlPanelFrame::InitUi()
{
    ControlPanelAPI()->InitUi();
}

void CControlPanelFrame::Close()
{
    ControlPanelAPI()->Close();
}

}  // namespace Corvane
