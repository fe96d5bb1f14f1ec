#include "ui/CorvaApplication/UpgradeServer/InitUpgradeServerObject.h"

#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/Loggers.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/CorvaApplication/PortOccupancy.h"
#include "ui/CorvaApplication/UpgradeServer/UpgradeServerConfigHelper.h"
#include "ui/CorvaApplication/UpgradeServerPortConfigureDialog.h"

namespace Corvane {

namespace {

corvane::CSystemConfig* SystemConfig()
{
    return Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetSystemConfig();
}

}  // namespace

CInitUpgradeServerObject::CInitUpgradeServerObject(QObject* parent) : QObject(parent)
{
    connect(this, &CInitUpgradeServerObject::SignalUpgradeServerConfigChanged, this,
            &CInitUpgradeServerObject::OnUpgradeServerConfigChanged);
}

CInitUpgradeServerObject::~CInitUpgradeServerObject()
{
    if (corvane::CSystemConfig* config = SystemConfig())
        config->SyncUnregisterObserver(this);
    m_bRunning = false;
}

void CInitUpgradeServerObject::RegisterObserverToISystemConfig()
{
    if (corvane::CSystemConfig* config = SystemConfig())
        config->RegisterObserver(this);
}

void CInitUpgradeServerObject::UpdateSystemConfigState(const Param& param)
{
    if (param.option == kDeviceAutoUpgrade)
        emit SignalUpgradeServerConfigChanged();
}

void CInitUpgradeServerObject::OnUpgradeServerConfigChanged()
{
    const corvane::CSystemConfig* config = SystemConfig();
    if (!config)
        return;
    const bool enabled = config->IsEnableDeviceAutoUpgrade();
    m_bRunning = false;
    if (enabled)
        Start();
}

bool CInitUpgradeServerObject::Start()
{
    if (m_bRunning)
        return false;
    corvane::CSystemConfig* config = SystemConfig();
    if (!config) {
        FOUNDRY_LOG_ERROR(corvane::loggers::kUpkeep, "Failed to start upgrade server, pSystemConfig is nullptr.");
        return false;
    }
    if (!config->IsEnableDeviceAutoUpgrade())
        return true;
    quint16 port = config->GetUpgradeServerPort();
    QString owner;
    if (IsPortUsed(port, owner)) {
        CUpgradeServerPortConfigureDialog dialog(QString::number(port), owner, nullptr);
        if (!ExecPortDialog(dialog, tr("Upgrade Server Port conflict. Please reconfigure in System Configuration.")))
            return false;
        port = dialog.GetServerPort();
        config->SetUpgradeServerPort(port);
        // Its notification brings this object here once more, through the slot.
        config->Save();
    }
    CUpgradeServerConfigHelper::ChangePort(port);
    return true;
}

void CInitUpgradeServerObject::Stop()
{
    m_bRunning = false;
}

}  // namespace Corvane
