#include "ui/EventManagement/EventManagementInterface.h"

#include "ui/EventManagement/EventManagement.h"
#include "ui/EventManagement/EventManagementImages.h"

namespace Corvane {

namespace event_entry {
namespace {

const PageTexts kEventManagementTexts{
    "EventManagement",
    "CEventManagementInterface",
    QT_TRANSLATE_NOOP("CEventManagementInterface", "Event Management"),
    QT_TRANSLATE_NOOP("CEventManagementInterface",
                      "Configure of alarm, abnormal parameters and linkage actions of the servers."),
    ":/Corvane/ControlPanel/Images/ControlPanel/EventManagement.png",
    ":/Corvane/Navigate/Images/Public/Component/Navigate/EventManagement.png",
    ":/Corvane/Menu/Images/System/Menu/EventManagement.png"};

}  // namespace
}  // namespace event_entry

CEventManagementInterface::CEventManagementInterface()
    : CFirstViewPage(
          event_entry::kEventManagementTexts, [] { return new CEventManagement(nullptr); },
          [](QWidget* page) { static_cast<CEventManagement*>(page)->UpdateAfterSwitchUser(); })
{
    InitEventManagementImages();
}

CEventManagementInterface::~CEventManagementInterface() = default;

CEventManagement* CEventManagementInterface::View() const
{
    return static_cast<CEventManagement*>(BuiltPage());
}

bool CEventManagementInterface::ShowView()
{
    if (CEventManagement* view = View())
        view->ShowView();
    return true;
}

void CEventManagementInterface::HideView()
{
    if (CEventManagement* view = View())
        view->HideView();
}

bool CEventManagementInterface::IsWorking() const
{
    const CEventManagement* view = View();
    return view && view->IsWorking();
}

}  // namespace Corvane
