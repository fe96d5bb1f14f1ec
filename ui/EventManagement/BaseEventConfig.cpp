// Common state and checks of the event pages.

#include "ui/EventManagement/BaseEventConfig.h"

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/DeviceLoginWaitManager.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "logical/PublicInterface/TriggerActionStruct.h"

CBaseEventConfig::CBaseEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : QWidget(nullptr, Qt::WindowFlags()), m_ui(form), m_pParent(parent)
{
}

CBaseEventConfig::~CBaseEventConfig()
{
    delete m_pLoginWaitManager;
    m_pLoginWaitManager = nullptr;
}

bool CBaseEventConfig::Load(const std::string&)
{
    return false;
}

void CBaseEventConfig::StopPreview() {}

void CBaseEventConfig::RestorePreview() {}

void CBaseEventConfig::UpdateAlarmSound() {}

bool CBaseEventConfig::HasPermission() const
{
    CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    return controller &&
           controller->CheckOtherOperRight(UserPermission::EventConfig, m_pParent, Dataloom::NoPrivilegeSilent);
}

bool CBaseEventConfig::IsLinkageCamera(const corvane::TriggerActionStruct& action, bool monitorRow) const
{
    if (action.LinkCameraID != -1)
        return true;
    if (!action.AlarmAutoPreview && !(action.MonitorWarning && monitorRow))
        return true;
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        QCoreApplication::translate("CBaseEventConfig", "Save failed. Please select the linkage Camera."), m_pParent,
        false, false, false);
    return false;
}

void CBaseEventConfig::StartLogin(const std::string& deviceGUID)
{
    m_bWaitLogin = true;
    if (!m_pLoginWaitManager)
        m_pLoginWaitManager = new Dataloom::CDeviceLoginWaitManager(this);
    m_pLoginWaitManager->NoWaitLogin(deviceGUID);
}

int CBaseEventConfig::WaitLogin(int fallback)
{
    if (!m_bWaitLogin)
        return fallback;
    m_bWaitLogin = false;
    return m_pLoginWaitManager ? m_pLoginWaitManager->EmptyWaiteFunction() : -1;
}
