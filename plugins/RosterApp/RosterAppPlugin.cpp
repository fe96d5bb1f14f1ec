#include "RosterApp/RosterAppPlugin.h"

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TargetPath.h"
#include "Dataloom/PublicClientController.h"
#include "RosterApp/AttendanceInterface.h"
#include "RosterApp/ShiftScheduleStore.h"

namespace RosterApp {

CRosterAppPlugin::CRosterAppPlugin() = default;

CRosterAppPlugin::~CRosterAppPlugin()
{
    Finalize();
}

std::string CRosterAppPlugin::StorePath()
{
    return CorvaGUIToolkit::GetTargetPathFile(QStringLiteral("Roster.db")).toStdString();
}

bool CRosterAppPlugin::Initialize()
{
    if (m_pStore)
        return true;
    auto store = std::make_unique<CShiftScheduleStore>(StorePath());
    if (!store->Open())
        return false;
    m_pStore = std::move(store);
    m_pPage = std::make_unique<CAttendanceInterface>(*m_pStore);
    if (CPublicClientController* controller =
            CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance())
        controller->SetAttendanceManagers(m_pStore.get(), m_pStore.get());
    return true;
}

void CRosterAppPlugin::Finalize()
{
    if (!m_pStore)
        return;
    CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (controller && controller->GetAttendanceManager() == m_pStore.get())
        controller->SetAttendanceManagers(nullptr, nullptr);
    m_pPage.reset();
    m_pStore.reset();
}

corvane::IAbstractWidget* CRosterAppPlugin::GetMainWidget()
{
    return m_pPage.get();
}

corvane::IAbstractWidget* CRosterAppPlugin::GetWidgetByFrameID(const std::string& frameID)
{
    if (m_pPage && QString::fromStdString(frameID) == m_pPage->GetFrameID())
        return m_pPage.get();
    return nullptr;
}

}  // namespace RosterApp
