#include "Dataloom/PublicClientController.h"

#include <ctime>
#include <optional>
#include <utility>
#include <vector>

#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/AlarmEventTypeMap.h"
#include "Dataloom/ControllerAlarmListener.h"
#include "Dataloom/DataloomLog.h"
#include "Dataloom/InformationMgr.h"
#include "libFoundry/Log.h"
#include "logical/Alarm/IAlarm.h"
#include "logical/Local/ILogcalLog.h"
#include "logical/Local/OperationLogStruct.h"
#include "logical/Local/SystemLogStruct.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/IAlarmCenter.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/IGroupManager.h"
#include "logical/PublicInterface/ILocalDataManager.h"
#include "logical/PublicInterface/IRegion.h"
#include "logical/PublicInterface/ISystemManager.h"
#include "logical/System/IUserConfig.h"

namespace {

using Dataloom::kDataloomLogger;

template <class Record>
using ListNodeRecords = bool (corvane::IGroupManager::*)(std::vector<Record>&, std::uint32_t) const;

// The ID of the first node, group by group in the manager's order, whose
// record fits.
template <class Record, class Fits>
std::optional<std::uint32_t> FirstFittingNodeID(const corvane::IGroupManager& groups, ListNodeRecords<Record> list,
                                                std::uint32_t Record::*id, Fits fits)
{
    std::vector<corvane::GroupStruct> all;
    groups.GetAllGroupStructs(all);
    for (const corvane::GroupStruct& group : all) {
        std::vector<Record> records;
        (groups.*list)(records, group.ID);
        for (const Record& record : records) {
            if (fits(record))
                return record.*id;
        }
    }
    return std::nullopt;
}

// The group manager's copy of the node, which goes back to it with the
// pointer; null without a node.
template <class Copy, class Node>
Copy GroupNodeCopy(const corvane::IGroupManager* groups, std::optional<std::uint32_t> id,
                   Node* (corvane::IGroupManager::*create)(std::uint32_t) const,
                   bool (corvane::IGroupManager::*destroy)(Node*) const)
{
    Node* node = groups && id ? (groups->*create)(*id) : nullptr;
    return Copy(node, [groups, destroy](Node* copy) { (groups->*destroy)(copy); });
}

bool IsVideoChannelObject(std::int32_t objectType)
{
    return objectType == corvane::IAlarm::ObjectChannel || objectType == corvane::IAlarm::ObjectChannelUrl;
}

// The camera an alarm belongs to and its channel: a channel alarm's own
// camera, the first in the groups that stands for the channel; for any other
// alarm the camera linked to its source.
void FindClientAlarmCamera(const corvane::IGroupManager* groups, Dataloom::ClientAlarmEventRecord& record)
{
    if (IsVideoChannelObject(record.objectType)) {
        record.channelGUID = record.objectGUID;
        std::optional<std::uint32_t> own;
        if (groups && !record.objectGUID.empty()) {
            own = FirstFittingNodeID<corvane::CameraStruct>(
                *groups, &corvane::IGroupManager::GetCameraStructsByGroupID, &corvane::CameraStruct::CameraID,
                [&record](const corvane::CameraStruct& camera) {
                    return camera.ChannelGUID == record.objectGUID && camera.PluginID == record.pluginID;
                });
        }
        record.cameraID = own.value_or(Dataloom::ClientAlarmEventRecord::kNoneID);
        return;
    }
    record.cameraID = record.linkCameraID;
    corvane::CameraStruct camera;
    if (groups && record.cameraID != Dataloom::ClientAlarmEventRecord::kNoneID &&
        groups->GetCameraStructByID(camera, record.cameraID))
        record.channelGUID = camera.ChannelGUID;
}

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
    m_cameraCopies.clear();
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
    m_pAlarmListener = std::make_unique<Dataloom::CControllerAlarmListener>(*this);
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

// The listener calls on the alarm center's thread: the group manager is
// asked there, and the event goes out on the controller's own thread. A
// controller deleted first takes the queued call with it.
void CPublicClientController::PostClientAlarmEvent(Dataloom::ClientAlarmEventRecord record)
{
    FindClientAlarmCamera(m_pGroupManager, record);
    QMetaObject::invokeMethod(
        this, [this, record] { EmitClientAlarmEvent(record); }, Qt::QueuedConnection);
}

void CPublicClientController::EmitClientAlarmEvent(const Dataloom::ClientAlarmEventRecord& record)
{
    Dataloom::CClientAlarmEventPool event(record);
    emit SignalClientAlarmEvent(&event);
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

corvane::Event::EventType CPublicClientController::AlarmTypeToEventType(corvane::Alarm::AlarmType type) const
{
    return corvane::Event::EventType(Dataloom::AlarmEventTypeOf(type));
}

CPublicClientController::CameraCopy CPublicClientController::GetICameraByDeviceAndChannelNo(
    const std::string& deviceGUID, corvane::Device::DeviceCategory category, std::int32_t channelNo) const
{
    const corvane::IGroupManager* groups = m_pGroupManager;
    std::optional<std::uint32_t> cameraID;
    if (groups) {
        cameraID = FirstFittingNodeID<corvane::CameraStruct>(
            *groups, &corvane::IGroupManager::GetCameraStructsByGroupID, &corvane::CameraStruct::CameraID,
            [&](const corvane::CameraStruct& camera) {
                return camera.DeviceGUID == deviceGUID && camera.DeviceCategory == category &&
                       camera.ChannelNo == channelNo;
            });
    }
    return GroupNodeCopy<CameraCopy>(groups, cameraID, &corvane::IGroupManager::CreateCameraCopy,
                                     &corvane::IGroupManager::DestroyCameraCopy);
}

corvane::ICamera* CPublicClientController::GetICameraByID(unsigned int cameraID)
{
    corvane::CameraStruct record;
    if (!m_pGroupManager || !m_pGroupManager->GetCameraStructByID(record, cameraID)) {
        m_cameraCopies.erase(cameraID);
        return nullptr;
    }
    const auto kept = m_cameraCopies.find(cameraID);
    if (kept != m_cameraCopies.end())
        return kept->second.get();
    CameraCopy copy = GroupNodeCopy<CameraCopy>(m_pGroupManager, cameraID, &corvane::IGroupManager::CreateCameraCopy,
                                                &corvane::IGroupManager::DestroyCameraCopy);
    if (!copy)
        return nullptr;
    return m_cameraCopies.emplace(cameraID, std::move(copy)).first->second.get();
}

// A zone record names its device by the plug-in's numeric device ID, which
// the maker-device manager gives for the GUID.
CPublicClientController::RegionCopy CPublicClientController::GetIRegionByDeviceAndRegionNo(
    const std::string& deviceGUID, corvane::Device::DeviceCategory category, std::uint32_t regionNo) const
{
    const corvane::IGroupManager* groups = m_pGroupManager;
    corvane::IAbstractMarbDeviceManager* marb = m_deviceManagers.marb;
    corvane::AbstractMarbDeviceStruct device;
    std::optional<std::uint32_t> regionID;
    if (groups && marb && marb->GetAbstractDeviceStructByDeviceGUID(device, deviceGUID)) {
        regionID = FirstFittingNodeID<corvane::RegionStruct>(
            *groups, &corvane::IGroupManager::GetRegionStructsByGroupID, &corvane::RegionStruct::RegionID,
            [&](const corvane::RegionStruct& region) {
                return region.PluginID == device.PluginID && region.DeviceID == device.DeviceID &&
                       region.DeviceCategory == category && std::uint32_t(region.RegionNo) == regionNo;
            });
    }
    return GroupNodeCopy<RegionCopy>(groups, regionID, &corvane::IGroupManager::CreateRegionCopy,
                                     &corvane::IGroupManager::DestroyRegionCopy);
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
