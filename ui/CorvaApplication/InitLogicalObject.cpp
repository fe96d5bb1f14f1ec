#include "ui/CorvaApplication/InitLogicalObject.h"

#include <cstdint>
#include <new>
#include <string>

#include <QDialog>
#include <QVariant>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/CustomConfigMgr.h"
#include "Dataloom/InformationMgr.h"
#include "Livecore/Livecore.h"
#include "Rewindcore/Rewindcore.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/IdentifyUtil.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmLogsSave.h"
#include "logical/Common/Loggers.h"
#include "logical/Common/TimePrint.h"
#include "logical/InitLogical.h"
#include "logical/PublicInterface/GroupManagerDeletage.h"
#include "logical/PublicInterface/LocalDataManagerDelegate.h"
#include "logical/PublicInterface/SMSManagerDeletage.h"
#include "logical/PublicInterface/SystemManagerDelegate.h"
#include "logical/Remote/SMSProbe.h"
#include "logical/System/AuthenticationManager.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/CorvaApplication/PortOccupancy.h"
#include "ui/CorvaApplication/TethraPortConfigureDialog.h"

namespace Corvane {

namespace {

using corvane::loggers::kApplication;
constexpr char kInitLogicalObjectTimeTag[] = "RZM";
constexpr int kInitLogicalObjectTimeThreshold = 5;

// A branding limit, or all bits set (the layer's built-in limit) when unset.
std::uint64_t CustomLimit(Dataloom::CCustomConfigMgr::CustomKey key)
{
    const QVariant value = CorvaGUIToolkit::CUiSingleton<Dataloom::CCustomConfigMgr>::Instance()->GetCustomValue(key);
    return value.isNull() ? std::uint64_t(-1) : std::uint64_t(value.toLongLong());
}

std::string CustomAppName()
{
    const QVariant value = CorvaGUIToolkit::CUiSingleton<Dataloom::CCustomConfigMgr>::Instance()->GetCustomValue(
        Dataloom::CCustomConfigMgr::AppName);
    return value.isNull() ? std::string() : value.toByteArray().toStdString();
}

// The port in use: 0 for a port another program holds.
int RuntimePort(int port, bool taken)
{
    return taken ? 0 : port;
}

}  // namespace

CInitLogicalObject::CInitLogicalObject(QObject* parent) : QObject(parent) {}

CInitLogicalObject::~CInitLogicalObject()
{
    UnintPlugin();
    UnititLogical();
}

bool CInitLogicalObject::InitLogical()
{
    const comm_method::CTimePrint timer(__func__, kInitLogicalObjectTimeTag, kInitLogicalObjectTimeThreshold);
    if (m_bLogicalStarted)
        return true;
    InitAuthentication();
    const std::string appName = CustomAppName();
    const int language = CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->GetClientLanguage();

    corvane::CSystemManager* systemManager = Foundry::CSingleton<corvane::CSystemManager>::Instance();
    systemManager->InitManager();
    CheckTethraPorts();
    // The ports as they stand once the operator chose others for taken ones.
    const corvane::CSystemConfig* config = systemManager->GetSystemConfig();
    const int cmsPort = config->GetTethraCMSPort();
    const int amsPort = config->GetTethraAMSPort();
    // The logical layer loads the configuration again itself.
    systemManager->UninitManager();

    m_bLogicalStarted =
        corvane::InitLogical(language, cmsPort, amsPort, CustomLimit(Dataloom::CCustomConfigMgr::MaxGroups),
                             CustomLimit(Dataloom::CCustomConfigMgr::MaxCameras),
                             CustomLimit(Dataloom::CCustomConfigMgr::MaxCamerasPerGroup),
                             CustomLimit(Dataloom::CCustomConfigMgr::MaxStreamMediaServers),
                             CustomLimit(Dataloom::CCustomConfigMgr::MaxStorageServers),
                             CustomLimit(Dataloom::CCustomConfigMgr::MaxUsers), appName.c_str());
    if (!m_bLogicalStarted) {
        // The libraries would work over services that do not run.
        FOUNDRY_LOG_ERROR(kApplication, "The logical layer did not start: Livecore and Rewindcore are not started.");
        Foundry::CSingleton<corvane::CAuthenticationManager>::Instance()->AuthenticationFini();
        return false;
    }
    StartLivecore();
    m_pSMSProbe = new (std::nothrow) corvane::CSMSProbe(this);
    return true;
}

void CInitLogicalObject::InitAuthentication()
{
    corvane::CAuthenticationManager* authentication = Foundry::CSingleton<corvane::CAuthenticationManager>::Instance();
    if (authentication->AuthenticationInit() == Foundry::IdentifyUtil::kNoSettings) {
        authentication->SetAuthCfgInfo();
        authentication->AuthenticationInit();
    }
}

void CInitLogicalObject::CheckTethraPorts()
{
    corvane::CSystemConfig* config = Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetSystemConfig();
    const int cmsPort = config->GetTethraCMSPort();
    const int amsPort = config->GetTethraAMSPort();
    QString cmsOwner;
    QString amsOwner;
    const bool cmsTaken = IsPortUsed(unsigned(cmsPort), cmsOwner);
    const bool amsTaken = IsPortUsed(unsigned(amsPort), amsOwner);
    config->SetRuntimeTethraCMSPort(RuntimePort(cmsPort, cmsTaken));
    config->SetRuntimeTethraAMSPort(RuntimePort(amsPort, amsTaken));
    if (!cmsTaken && !amsTaken)
        return;

    CTethraPortConfigureDialog dialog(QString::number(cmsPort), QString::number(amsPort), cmsOwner, amsOwner, nullptr);
    if (dialog.exec() == QDialog::Accepted) {
        const int newCmsPort = dialog.GetTethraCMSPortString().toInt();
        const int newAmsPort = dialog.GetTethraAMSPortString().toInt();
        config->SetTethraCMSPort(newCmsPort);
        config->SetTethraAMSPort(newAmsPort);
        config->SetRuntimeTethraCMSPort(newCmsPort);
        config->SetRuntimeTethraAMSPort(newAmsPort);
        config->Save();
        return;
    }
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        tr("Tethra Port conflict. Please reconfigure in System Configuration."), nullptr, false, false, false);
}

void CInitLogicalObject::StartLivecore()
{
    m_pGroupManager = std::make_unique<corvane::CGroupManagerDeletage>();
    m_pSMSManager = std::make_unique<corvane::CSMSManagerDeletage>();
    m_pSystemManager = std::make_unique<corvane::CSystemManagerDelegate>();
    m_pLocalDataManager = std::make_unique<corvane::CLocalDataManagerDelegate>();
    m_bLivecoreStarted = Livecore::InitLivecore(m_pSMSManager.get(), m_pSystemManager.get(), m_pLocalDataManager.get());
    FOUNDRY_LOG_INFO(kApplication, "Livecore %s.", m_bLivecoreStarted ? "started" : "failed to start");
}

void CInitLogicalObject::InitPlugin()
{
    const comm_method::CTimePrint timer(__func__, kInitLogicalObjectTimeTag, kInitLogicalObjectTimeThreshold);
    if (m_bPluginStarted || !m_bLogicalStarted)
        return;
    corvane::CPluginManager* plugins = corvane::CPluginManager::Instance();
    plugins->Init();
    m_bPluginStarted = true;
    // The probe's cycle runs while the plug-ins do: asked before the device
    // plug-ins are up, every server would be marked as refusing the certificate.
    if (m_pSMSProbe)
        m_pSMSProbe->StartCycle();
    m_pAlarmLogsSave = std::make_unique<corvane::CAlarmLogsSave>();
    corvane::CAlarmCenter::Instance()->RegisterListener(m_pAlarmLogsSave.get());
    m_bRewindcoreStarted = Rewindcore::InitRewindcore(plugins->GetIAbstractMarbDeviceManager(), m_pSystemManager.get(),
                                                      m_pGroupManager.get());
    FOUNDRY_LOG_INFO(kApplication, "Rewindcore %s.", m_bRewindcoreStarted ? "started" : "failed to start");
}

void CInitLogicalObject::UnintPlugin()
{
    const comm_method::CTimePrint timer(__func__, kInitLogicalObjectTimeTag, kInitLogicalObjectTimeThreshold);
    if (!m_bPluginStarted)
        return;
    if (m_pSMSProbe)
        m_pSMSProbe->StopCycle();
    corvane::CAlarmCenter::Instance()->UnregisterListener(m_pAlarmLogsSave.get());
    m_pAlarmLogsSave.reset();
    corvane::CPluginManager::Instance()->Uninit();
    m_bPluginStarted = false;
}

bool CInitLogicalObject::UnititLogical()
{
    const comm_method::CTimePrint timer(__func__, kInitLogicalObjectTimeTag, kInitLogicalObjectTimeThreshold);
    if (!m_bLogicalStarted)
        return true;
    Foundry::CSingleton<corvane::CAuthenticationManager>::Instance()->AuthenticationFini();
    if (m_pSMSProbe) {
        m_pSMSProbe->StopCycle();
        delete m_pSMSProbe;
        m_pSMSProbe = nullptr;
    }
    if (m_bLivecoreStarted)
        Livecore::UninitLivecore();
    m_bLivecoreStarted = false;
    if (m_bRewindcoreStarted)
        Rewindcore::UninitRewindcore();
    m_bRewindcoreStarted = false;
    m_pSMSManager.reset();
    m_pSystemManager.reset();
    m_pLocalDataManager.reset();
    m_pGroupManager.reset();
    if (!corvane::UninitLogical())
        return false;
    m_bLogicalStarted = false;
    return true;
}

}  // namespace Corvane
