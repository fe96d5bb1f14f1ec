#include "ui/EventManagement/EventManagementInterface.h"

#include <QCoreApplication>
#include <QPixmap>

#include "ui/EventManagement/EventManagement.h"
#include "ui/EventManagement/EventManagementImages.h"

namespace Corvane {

namespace event_entry {
namespace {

QString EntryText(const char* text)
{
    return QCoreApplication::translate("CEventManagementInterface", text);
}

}  // namespace
}  // namespace event_entry

CEventManagementInterface::CEventManagementInterface()
    : m_page([] { return new CEventManagement(nullptr); },
             [](QWidget* page) { static_cast<CEventManagement*>(page)->UpdateAfterSwitchUser(); })
{
    InitEventManagementImages();
}

CEventManagementInterface::~CEventManagementInterface() = default;

CEventManagement* CEventManagementInterface::View() const
{
    return static_cast<CEventManagement*>(m_page.Built());
}

QString CEventManagementInterface::GetFrameID() const
{
    return QStringLiteral("EventManagement");
}

QString CEventManagementInterface::GetPanelName() const
{
    return event_entry::EntryText(QT_TRANSLATE_NOOP("CEventManagementInterface", "Event Management"));
}

QString CEventManagementInterface::GetPanelDescription() const
{
    return event_entry::EntryText(QT_TRANSLATE_NOOP(
        "CEventManagementInterface", "Configure of alarm, abnormal parameters and linkage actions of the servers."));
}

QPixmap CEventManagementInterface::GetPanelIcon() const
{
    return QPixmap(QStringLiteral(":/Corvane/ControlPanel/Images/ControlPanel/EventManagement.png"));
}

QString CEventManagementInterface::GetTabName() const
{
    return GetPanelName();
}

QPixmap CEventManagementInterface::GetTabIcon() const
{
    return QPixmap(QStringLiteral(":/Corvane/Navigate/Images/Public/Component/Navigate/EventManagement.png"));
}

QString CEventManagementInterface::GetMenuName() const
{
    return GetPanelName();
}

QPixmap CEventManagementInterface::GetMenuIcon() const
{
    return QPixmap(QStringLiteral(":/Corvane/Menu/Images/System/Menu/EventManagement.png"));
}

QWidget* CEventManagementInterface::GetOperatorView() const
{
    return m_page.View();
}

void CEventManagementInterface::InitUi()
{
    m_page.Want();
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

void CEventManagementInterface::UpdateAfterSwitchUser()
{
    m_page.SwitchUser();
}

bool CEventManagementInterface::IsWorking() const
{
    const CEventManagement* view = View();
    return view && view->IsWorking();
}

}  // namespace Corvane
