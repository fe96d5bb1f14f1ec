#include "Dataloom/PublicClientController.h"

#include <ctime>

#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/ControllerAlarmListener.h"
#include "Dataloom/DataloomLog.h"
#include "Dataloom/InformationMgr.h"
#include "libFoundry/Log.h"
#include "logical/Local/ILogcalLog.h"
#include "logical/Local/OperationLogStruct.h"
#include "logical/Local/SystemLogStruct.h"
#include "logical/PublicInterface/IAlarmCenter.h"
#include "logical/PublicInterface/ILocalDataManager.h"
#include "logical/PublicInterface/ISystemManager.h"
#include "logical/System/IUserConfig.h"

namespace {

using Dataloom::kDataloomLogger;

}  // namespace

CPublicClientController::CPublicClientController(QObject* parent) : QObject(parent)
{
    // The group resources of a device are removed through a blocking queued connection.
    qRegisterMetaType<corvane::StrGUID>("corvane::StrGUID");
}

CPublicClientController::~CPublicClientController()
{
    UninitController();
}

void CPublicClientController::InitController(corvane::ISystemManager* systemManager,
                                             corvane::ILocalDataManager* localData, corvane::IAlarmCenter* alarmCenter,
                                             corvane::IGroupManager* groupManager)
{
    UninitController();
    m_pSystemManager = systemManager;
    m_pLocalData = localData;
    m_pAlarmCenter = alarmCenter;
    m_pGroupManager = groupManager;
}

void CPublicClientController::UninitController()
{
    UninitAlarmListener();
    m_pSystemManager = nullptr;
    m_pLocalData = nullptr;
    m_pAlarmCenter = nullptr;
    m_pGroupManager = nullptr;
}

void CPublicClientController::InitAlarmListener(corvane::IAbstractMarbDeviceManager* marb,
                                                corvane::ISMSManager* streamMediaServers,
                                                corvane::IAbstractTransportThirdPartyDeviceManager* transportThirdParty,
                                                corvane::IAbstractSkyletManager* skylet,
                                                corvane::IAbstractFerrantDeviceManager* ferrant,
                                                corvane::IAbstractUpgradeServerManager* upgradeServer)
{
    UninitAlarmListener();
    m_deviceManagers = {marb, streamMediaServers, transportThirdParty, skylet, ferrant, upgradeServer};
    m_pAlarmListener = std::make_unique<Dataloom::CControllerAlarmListener>();
}

bool CPublicClientController::StartListenAlarm()
{
    if (m_bListening)
        return true;
    if (!m_pAlarmListener || !m_pAlarmCenter) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "Alarms not listened to: %s.",
                          m_pAlarmListener ? "no alarm center was given" : "the alarm listener was not set up");
        return false;
    }
    m_bListening = m_pAlarmCenter->RegisterListener(m_pAlarmListener.get());
    return m_bListening;
}

void CPublicClientController::UninitAlarmListener()
{
    if (m_bListening)
        m_pAlarmCenter->UnregisterListener(m_pAlarmListener.get());
    m_bListening = false;
    m_pAlarmListener.reset();
    m_deviceManagers = DeviceManagers();
}

void CPublicClientController::InitRemoteConfig(int language)
{
    m_nRemoteConfigLanguage = language;
    m_bRemoteConfig = true;
}

void CPublicClientController::UninitRemoteConfig()
{
    m_bRemoteConfig = false;
}

bool CPublicClientController::CheckOtherOperRight(UserPermission::Type type, QWidget* parent,
                                                  Dataloom::ShowNoPrivilegeWay way) const
{
    return Verify(type, -1, std::string(), std::string(), parent, way, std::string());
}

bool CPublicClientController::CheckCameraOperRight(UserPermission::Type type, unsigned int cameraID,
                                                   const std::string& cameraName, QWidget* parent,
                                                   Dataloom::ShowNoPrivilegeWay way) const
{
    return Verify(type, std::int32_t(cameraID), std::string(), std::string(), parent, way, cameraName);
}

bool CPublicClientController::CheckServerOperRight(UserPermission::Type type, const std::string& pluginID,
                                                   const std::string& deviceGUID,
                                                   corvane::Device::DeviceCategory /*category*/,
                                                   const std::string& deviceName, QWidget* parent,
                                                   Dataloom::ShowNoPrivilegeWay way) const
{
    return Verify(type, -1, pluginID, deviceGUID, parent, way, deviceName);
}

bool CPublicClientController::CheckServerOperRight(UserPermission::Type type, const std::string& pluginID,
                                                   unsigned int deviceID, corvane::Device::DeviceCategory /*category*/,
                                                   const std::string& deviceName, QWidget* parent,
                                                   Dataloom::ShowNoPrivilegeWay way) const
{
    return Verify(type, std::int32_t(deviceID), pluginID, std::string(), parent, way, deviceName);
}

bool CPublicClientController::CheckAcsOperRight(UserPermission::Type type, int subPermission, QWidget* parent,
                                                Dataloom::ShowNoPrivilegeWay way) const
{
    return Verify(type, subPermission, std::string(), std::string(), parent, way, std::string());
}

bool CPublicClientController::CheckAlarmHostOperRight(UserPermission::Type type, int subPermission, QWidget* parent,
                                                      Dataloom::ShowNoPrivilegeWay way) const
{
    return Verify(type, subPermission, std::string(), std::string(), parent, way, std::string());
}

bool CPublicClientController::WriteSystemLog(std::int32_t kind)
{
    if (kind < corvane::SystemLogStruct::UserLogin || kind > corvane::SystemLogStruct::Unlock) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "No system-log entry of unknown kind %d written.", kind);
        return false;
    }
    std::uint32_t userID = 0;
    corvane::SystemLogStruct entry;
    corvane::ILogcalLog* log = LogStoreAndUser(userID, entry.UserName, "system", kind);
    if (!log)
        return false;
    entry.LogType = kind;
    entry.OccurTime = std::time(nullptr);
    entry.UserID = std::int32_t(userID);
    log->AddSystemLog(entry);
    return true;
}

bool CPublicClientController::WriteOtherLog(std::int32_t logType)
{
    return WriteOperationLog(logType, std::string());
}

bool CPublicClientController::WriteUserManageLog(std::int32_t logType, const std::string& userName)
{
    return WriteOperationLog(logType, userName);
}

void CPublicClientController::MWExitFullScreen()
{
    emit SignalMWExitFullScreen();
}

void CPublicClientController::MovePortalisSystemWindow(const QRect& rect)
{
    m_rcPortalisWindow = rect;
    if (m_pPortalisWindow)
        m_pPortalisWindow->setGeometry(rect);
}

bool CPublicClientController::InitPortalisSystem(int language, const std::string& skin)
{
    if (!m_bPortalisLibLoaded) {
        FOUNDRY_LOG_INFO(kDataloomLogger, "The access-control client is not started: its library is not loaded.");
        return false;
    }
    m_nPortalisLanguage = language;
    m_bPortalisStarted = true;
    FOUNDRY_LOG_INFO(kDataloomLogger, "The access-control client started, language %d, skin %s.", language,
                     skin.c_str());
    return true;
}

void CPublicClientController::CreatePortalisSystemWindow(QWidget* parent)
{
    if (!m_bPortalisStarted || m_pPortalisWindow)
        return;
    m_pPortalisWindow = new QWidget(parent);
    m_pPortalisWindow->setObjectName(QStringLiteral("PortalisSystemWindow"));
    if (m_rcPortalisWindow.isValid())
        m_pPortalisWindow->setGeometry(m_rcPortalisWindow);
    m_pPortalisWindow->hide();
}

void CPublicClientController::ShowPortalisSystemWindow(int show)
{
    if (m_pPortalisWindow)
        m_pPortalisWindow->setVisible(show == 1);
}

void CPublicClientController::SetPortalisSystemLanguageType(int language)
{
    m_nPortalisLanguage = language;
}

void CPublicClientController::UnInitPortalisSystem()
{
    delete m_pPortalisWindow.data();
    m_bPortalisStarted = false;
}

void CPublicClientController::ShowFrame(const std::string& startFrame, const std::string& endFrame,
                                        const std::string& endPlugin, const std::string& deviceGUID,
                                        unsigned int entityID, bool door)
{
    emit SignalShowFrame(startFrame, endFrame, endPlugin, deviceGUID, entityID, door);
}

void CPublicClientController::ShowAttendanceFrame()
{
    emit SignalShowAttendanceFrame();
}

void CPublicClientController::ShowDealAlarmFrame()
{
    emit SignalShowDealAlarmFrame();
}

void CPublicClientController::ShowStatusMonitorFrame()
{
    emit SignalShowStatusMonitorFrame();
}

void CPublicClientController::ShowEmailConfig(QWidget* parent)
{
    emit SignalShowEmailConfig(parent);
}

void CPublicClientController::CheckDeviceTime(QWidget* parent)
{
    emit SignalCheckDeviceTime(parent);
}

void CPublicClientController::SetPlayWindowScaleType(int scale)
{
    emit SignalPlayWindowScaleType(scale);
}

void CPublicClientController::DeleteAcsGroupResource(const corvane::StrGUID& deviceGUID)
{
    emit SignalDeleteAcsGroupResource(deviceGUID);
}

void CPublicClientController::ShowReturnBtn()
{
    emit SignalShowReturnBtn();
}

void CPublicClientController::SetCurrentFrame(const QString& frameID, const QString& pluginPID)
{
    m_strCurrentFrameID = frameID;
    m_strCurrentPluginPID = pluginPID;
}

void CPublicClientController::StartWorkAfterGuide()
{
    emit SignalStartWorkAfterGuide();
}

void CPublicClientController::SendDeviceOfflineAlarm(int loginID, int alarmType)
{
    emit SignalDeviceOfflineAlarm(loginID, alarmType);
}

void CPublicClientController::StopVoiceTalkByUserID(int loginID, bool abnormal)
{
    emit SignalStopVoiceTalk(loginID, abnormal);
}

// A kind is supported when a loaded device-manager plug-in handles it; the
// intercom stations only when the plug-in list names the intercom plug-in.
void CPublicClientController::GetSupportDeviceTypeList(std::list<corvane::Device::DeviceCategory>& types) const
{
    using namespace corvane::Device;
    types.clear();
    if (m_deviceManagers.marb) {
        types.insert(types.end(), {EncodeDevice, DecodeDevice, StorageServer, AlarmHost, AccessControlDevice});
        if (m_bHasVideoIntercomPlugin)
            types.insert(types.end(), {IndoorStation, OutdoorStation, MasterStation});
    }
    if (m_deviceManagers.streamMediaServers)
        types.push_back(StreamMediaServer);
    if (m_deviceManagers.transportThirdParty)
        types.push_back(TransportThirdPartyDevice);
    if (m_deviceManagers.skylet)
        types.push_back(CloudDevice);
    if (m_deviceManagers.ferrant)
        types.push_back(IntrusionAlarmPanel);
    if (m_deviceManagers.upgradeServer)
        types.push_back(UpgradeServer);
    types.sort();
}

corvane::IUserConfig* CPublicClientController::UserConfig() const
{
    corvane::IUserConfig* users = m_pSystemManager ? m_pSystemManager->GetUserConfig() : nullptr;
    if (!users) {
        FOUNDRY_LOG_WARN(kDataloomLogger, "No %s to ask for the logged-in user.",
                         m_pSystemManager ? "user configuration" : "controller");
    }
    return users;
}

bool CPublicClientController::Verify(UserPermission::Type type, std::int32_t iParam, const std::string& sParam,
                                     const std::string& deviceGUID, QWidget* parent, Dataloom::ShowNoPrivilegeWay way,
                                     const std::string& object) const
{
    corvane::Permission::Type permission = corvane::Permission::LiveView;
    const bool known = CUserPermission::UserPmsToPermissionCorvane(type, permission);
    if (!known)
        FOUNDRY_LOG_ERROR(kDataloomLogger, "Right %d is no right; refused.", int(type));
    corvane::IUserConfig* users = known ? UserConfig() : nullptr;
    if (users && users->VerifyCurrentUserPermission(permission, iParam, -1, sParam, deviceGUID))
        return true;
    if (way == Dataloom::NoPrivilegeNotice) {
        const QString text =
            object.empty()
                ? tr("You have no permission for this operation.")
                : tr("You have no permission for this operation on %1.").arg(CorvaGUIToolkit::ConvertToUnicode(object));
        Dataloom::CInformationMgr().ShowInformationAtScreenRightBottom(text, parent, true, false, false);
    }
    return false;
}

corvane::ILogcalLog* CPublicClientController::LogStoreAndUser(std::uint32_t& userID, std::string& userName,
                                                              const char* what, std::int32_t type) const
{
    corvane::ILogcalLog* log = m_pLocalData ? m_pLocalData->GetLocalLog() : nullptr;
    corvane::IUserConfig* users = UserConfig();
    corvane::UserRole::Type role = corvane::UserRole::Operator;
    if (!log || !users || !users->GetCurrenUserInfo(userID, userName, role)) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "No %s-log entry %d written: %s.", what, type,
                          !log ? "no log store" : "nobody is logged in");
        return nullptr;
    }
    return log;
}

bool CPublicClientController::WriteOperationLog(std::int32_t logType, const std::string& elementName)
{
    std::uint32_t userID = 0;
    corvane::OperationLogStruct entry;
    corvane::ILogcalLog* log = LogStoreAndUser(userID, entry.UserName, "operation", logType);
    if (!log)
        return false;
    entry.LogType = logType;
    entry.OccurTime = std::time(nullptr);
    entry.ElementName = elementName;
    entry.UserID = std::int32_t(userID);
    log->AddOperationLog(entry);
    return true;
}
