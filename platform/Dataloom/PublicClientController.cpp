#include "Dataloom/MarbDevicePluginAPI.h"
#include "Dataloom/PublicClientController.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include <QDir>
#include <QFileInfo>

#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/AlarmEventTypeMap.h"
#include "Dataloom/AlarmInputLogicModel.h"
#include "Dataloom/ClientAlarmEventQueue.h"
#include "Dataloom/ControllerAlarmListener.h"
#include "Dataloom/DataloomLog.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/RegionLogicModel.h"
#include "Dataloom/ErrorTexts.h"
#include "Dataloom/IFerrantDeviceMgrModel.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "Dataloom/ISkyletAccountMgrModel.h"
#include "Dataloom/ITransportThirdPartyDeviceMgrModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/KeptCopies.h"
#include "Dataloom/RemoteConfigWindow.h"
#include "Dataloom/ResourceGUIDIndex.h"
#include "Dataloom/SkyletDeviceModel.h"
#include "libFoundry/Error.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/AbstractDeviceStruct.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/AlarmInputStruct.h"
#include "logical/PublicInterface/ChannelControllerStruct.h"
#include "logical/PublicInterface/DoorStruct.h"
#include "logical/PublicInterface/IAbstractController.h"
#include "logical/PublicInterface/IAbstractFerrantDeviceManager.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/IAbstractSkylet.h"
#include "logical/PublicInterface/IAlarm.h"
#include "logical/PublicInterface/IAlarmCenter.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/IEmailConfig.h"
#include "logical/PublicInterface/IGroupManager.h"
#include "logical/PublicInterface/ILocalDataManager.h"
#include "logical/PublicInterface/ILocalFile.h"
#include "logical/PublicInterface/ILogcalLog.h"
#include "logical/PublicInterface/IRegion.h"
#include "logical/PublicInterface/ISystemConfig.h"
#include "logical/PublicInterface/ISystemManager.h"
#include "logical/PublicInterface/IToolbarConfig.h"
#include "logical/PublicInterface/IUserConfig.h"
#include "logical/PublicInterface/LocalLogElementType.h"
#include "logical/PublicInterface/OperationLogStruct.h"
#include "logical/PublicInterface/PictureFileStruct.h"
#include "logical/PublicInterface/RegionStruct.h"
#include "logical/PublicInterface/SystemLogStruct.h"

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

constexpr std::uint32_t kNoneID = Dataloom::ClientAlarmEventRecord::kNoneID;

bool IsVideoChannelObject(std::int32_t objectType)
{
    return objectType == corvane::IAlarm::ObjectChannel || objectType == corvane::IAlarm::ObjectChannelUrl;
}

// What the resource tree knows of an alarm's elements. The camera the alarm
// belongs to and its channel: a channel alarm's own camera, for any other
// alarm the camera linked to its source. The name of that linked camera, and
// an alarm input's own ID.
void CompleteFromTree(const corvane::IGroupManager* groups, Dataloom::CResourceGUIDIndex* index,
                      Dataloom::ClientAlarmEventRecord& record)
{
    const bool channel = IsVideoChannelObject(record.objectType);
    record.cameraID = channel ? kNoneID : record.linkCameraID;
    if (channel)
        record.channelGUID = record.objectGUID;
    if (!groups || !index)
        return;
    if (channel)
        record.cameraID = index->FindCamera(record.objectGUID, record.pluginID).value_or(kNoneID);
    corvane::CameraStruct linked;
    if (record.linkCameraID != kNoneID && groups->GetCameraStructByID(linked, record.linkCameraID)) {
        record.linkCameraName = linked.CameraName;
        if (!channel)
            record.channelGUID = linked.ChannelGUID;
    }
    if (record.objectType == corvane::IAlarm::ObjectAlarmInput)
        record.alarmInputID = index->FindAlarmInput(record.objectGUID, record.pluginID).value_or(kNoneID);
}

corvane::OperationLogStruct OperationEntry(std::int32_t logType, std::int64_t occurTime)
{
    corvane::OperationLogStruct entry;
    entry.LogType = logType;
    entry.OccurTime = occurTime;
    return entry;
}

corvane::OperationLogStruct CameraEntry(std::int32_t logType, std::int64_t occurTime,
                                        const corvane::CameraStruct& camera)
{
    corvane::OperationLogStruct entry = OperationEntry(logType, occurTime);
    entry.DeviceName = camera.DeviceName;
    entry.DeviceCategory = camera.DeviceCategory;
    entry.GroupName = camera.GroupName;
    entry.ElementName = camera.CameraName;
    entry.ElementType = corvane::LocalLog::Camera;
    entry.ElementID = std::int32_t(camera.CameraID);
    return entry;
}

// An entry on a resource of a group: its device, its group and itself.
corvane::OperationLogStruct ResourceEntry(std::int32_t logType, const corvane::ElementCommonStruct& device,
                                          const std::string& groupName, corvane::LocalLog::ElementType kind,
                                          std::uint32_t id, const std::string& name)
{
    corvane::OperationLogStruct entry = OperationEntry(logType, std::time(nullptr));
    entry.DeviceName = device.DeviceName;
    entry.DeviceCategory = device.DeviceCategory;
    entry.GroupName = groupName;
    entry.ElementName = name;
    entry.ElementType = kind;
    entry.ElementID = std::int32_t(id);
    return entry;
}

corvane::OperationLogStruct ElementNodeEntry(std::int32_t logType, const corvane::ElementNodeStruct& node,
                                             corvane::LocalLog::ElementType kind)
{
    return ResourceEntry(logType, node, node.GroupName, kind, node.ID, node.Name);
}

// A file to index: an absolute path in its plain form, so that whatever the
// operator named the file, it is the file inside its folder that the index
// points at.
struct IndexedFile
{
    std::string name;
    std::uint32_t size = 0;
};

std::optional<IndexedFile> IndexableFile(const std::string& path)
{
    const QString text = CorvaGUIToolkit::ConvertToUnicode(path);
    const QFileInfo info(text);
    if (text.isEmpty() || !QDir::isAbsolutePath(text) || QDir::cleanPath(text) != text || info.fileName().isEmpty()) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "The file \"%s\" is not indexed: no plain absolute path.", path.c_str());
        return std::nullopt;
    }
    const qint64 size = std::min<qint64>(info.size(), std::numeric_limits<std::uint32_t>::max());
    return IndexedFile{CorvaGUIToolkit::ConvertFromUnicode(info.fileName()), std::uint32_t(size)};
}

// The entries that close a recording: "Stop Preview Record" and "Stop
// Playback Clip".
bool IsRecordingStop(std::int32_t logType)
{
    return logType == 206 || logType == 808;
}

// The file index's record ID as the entry links it; 0 is the index's refusal.
std::int32_t LinkedFileID(std::uint32_t recordID, const std::string& path)
{
    if (recordID == 0)
        FOUNDRY_LOG_ERROR(kDataloomLogger, "The file \"%s\" could not be indexed.", path.c_str());
    return recordID == 0 ? -1 : std::int32_t(recordID);
}

// The option of the system configuration, or the fallback (logged) without one.
template <class Option>
Option SystemOption(const corvane::ISystemManager* system, Option (corvane::ISystemConfig::*get)() const,
                    Option fallback, const char* what)
{
    const corvane::ISystemConfig* config = system ? system->GetSystemConfig() : nullptr;
    if (!config) {
        FOUNDRY_LOG_WARN(kDataloomLogger, "No system configuration to ask for the %s; the default applies.", what);
        return fallback;
    }
    return (config->*get)();
}

}  // namespace

CPublicClientController::CPublicClientController(QObject* parent)
    : QObject(parent), m_pAlarmEventQueue(new Dataloom::CClientAlarmEventQueue(
                           [this](Dataloom::CClientAlarmEventQueue::Item item) {
                               if (auto* record = std::get_if<Dataloom::ClientAlarmEventRecord>(&item))
                                   EmitClientAlarmEvent(std::move(*record));
                               else
                                   EmitClientAlarmEventUrl(std::get<Dataloom::ClientAlarmUrlNotice>(item));
                           },
                           this))
{
    // The group resources of a device are removed through a blocking queued
    // connection; the offline notice comes from the device gateway's threads.
    qRegisterMetaType<corvane::StrGUID>("corvane::StrGUID");
    qRegisterMetaType<time_t>("time_t");
    qRegisterMetaType<corvane::UserID>("corvane::UserID");
    qRegisterMetaType<int>("corvane::Alarm::AlarmType");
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
    if (groupManager) {
        m_pResourceIndex = std::make_unique<Dataloom::CResourceGUIDIndex>(*groupManager);
        groupManager->RegisterObserver(m_pResourceIndex.get());
    }
}

void CPublicClientController::UninitController()
{
    // Shutting down: nobody is told of the device kinds going.
    ReleaseDeviceManagers();
    m_nACSDeviceCount = 0;
    if (m_voiceTalk)
        EmitVoiceTalkState(m_voiceTalk->cameraID, m_voiceTalk->deviceTalk, false);
    m_voiceTalk.reset();
    m_cameraCopies.clear();
    m_alarmInputCopies.clear();
    m_regionCopies.clear();
    m_pAlarmInputGroupModel.reset();
    m_pDoorGroupModel.reset();
    m_pRegionGroupModel.reset();
    if (m_pResourceIndex)
        m_pGroupManager->SyncUnregisterObserver(m_pResourceIndex.get());
    m_pResourceIndex.reset();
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
    ChangeSupportDeviceTypes([&] {
        ReleaseDeviceManagers();
        m_deviceManagers = {marb, streamMediaServers, transportThirdParty, skylet, ferrant, upgradeServer};
        m_pAlarmListener = std::make_unique<Dataloom::CControllerAlarmListener>(*this);
    });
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
    emit SignalAboutToUnintPlugin();
    ChangeSupportDeviceTypes([this] { ReleaseDeviceManagers(); });
    // Without the device managers there is no access-control device.
    if (m_nACSDeviceCount != 0) {
        m_nACSDeviceCount = 0;
        emit SignalACSDataChanged(0);
    }
}

void CPublicClientController::ReleaseDeviceManagers()
{
    if (m_bListening)
        m_pAlarmCenter->UnregisterListener(m_pAlarmListener.get());
    m_bListening = false;
    m_pAlarmListener.reset();
    m_deviceCopies.clear();
    m_pFerrantModel.reset();
    m_pMarbModel.reset();
    m_pSkyletModel.reset();
    m_pThirdPartyModel.reset();
    m_deviceManagers = DeviceManagers();
}

// The listener calls on the alarm center's threads: the group manager is
// asked there, and the event goes out on the controller's own thread. A
// controller deleted first takes the queue with it.
void CPublicClientController::PostClientAlarmEvent(Dataloom::ClientAlarmEventRecord record)
{
    CompleteFromTree(m_pGroupManager, m_pResourceIndex.get(), record);
    m_pAlarmEventQueue->Push(std::move(record));
}

void CPublicClientController::PostClientAlarmEventUrl(Dataloom::ClientAlarmUrlNotice notice)
{
    m_pAlarmEventQueue->Push(std::move(notice));
}

void CPublicClientController::EmitClientAlarmEvent(Dataloom::ClientAlarmEventRecord record)
{
    Dataloom::CClientAlarmEventPool event(std::move(record));
    emit SignalClientAlarmEvent(&event);
}

void CPublicClientController::EmitClientAlarmEventUrl(const Dataloom::ClientAlarmUrlNotice& notice)
{
    emit SignalClientAlarmEventUrl(notice.alarmID, notice.pulseNo, notice.channelGUID,
                                   QString::fromStdString(notice.url), notice.time, notice.urlKind);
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

void CPublicClientController::SetRemoteLocateToNode(int subItemType, int parentItemType)
{
    m_remoteLocateNode = {subItemType, parentItemType};
}

void CPublicClientController::ShowRemoteConfig(const std::string& deviceGUID, QWidget* parent, unsigned int channel,
                                               bool, bool)
{
    const auto [subItem, parentItem] = std::exchange(m_remoteLocateNode, {-1, -1});
    Dataloom::CRemoteConfigWindow window(deviceGUID, channel, parent);
    window.ShowPage(Dataloom::CRemoteConfigWindow::PageOfNode(subItem, parentItem));
    window.exec();
}

void CPublicClientController::SetRemoteDisplayMode(int kind, int item, bool reset)
{
    if (reset)
        m_vecRemoteDisplayModes.clear();
    else
        m_vecRemoteDisplayModes.emplace_back(kind, item);
}

void CPublicClientController::ShowRemoteConfig(int loginID, const std::string& userName, QWidget* parent)
{
    const std::optional<simsite::DeviceInfo> device = simsite::CSite::Instance()->FindDevice(loginID);
    if (!device) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "Remote configuration: login %d names no device (user %s).", loginID,
                          userName.c_str());
        return;
    }
    ShowRemoteConfig(device->guid, parent, 0, false, false);
}

void CPublicClientController::ShowSkyletRemoteConfig(long userID, QWidget* parent)
{
    m_remoteLocateNode = {-1, -1};
    Dataloom::CRemoteConfigWindow window(std::int64_t(userID), parent);
    window.exec();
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
    // A maker device's rights are kept under the maker-device plug-in's ID;
    // a caller that names the device by its GUID alone means that plug-in.
    const std::string plugin = pluginID.empty() && !deviceGUID.empty() && m_deviceManagers.marb
                                   ? m_deviceManagers.marb->GetPluginID()
                                   : pluginID;
    return Verify(type, -1, plugin, deviceGUID, parent, way, deviceName);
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
    return WriteOperationLog(OperationEntry(logType, std::time(nullptr)));
}

bool CPublicClientController::WriteUserManageLog(std::int32_t logType, const std::string& userName)
{
    corvane::OperationLogStruct entry = OperationEntry(logType, std::time(nullptr));
    entry.ElementName = userName;
    return WriteOperationLog(entry);
}

bool CPublicClientController::WriteLiveViewLog(std::int32_t logType, const corvane::CameraStruct& camera)
{
    return WriteOperationLog(CameraEntry(logType, std::time(nullptr), camera));
}

bool CPublicClientController::WritePlaybackLog(std::int32_t logType, const corvane::CameraStruct& camera)
{
    return WriteOperationLog(CameraEntry(logType, std::time(nullptr), camera));
}

bool CPublicClientController::WriteSnapshotLog(std::int32_t logType, const corvane::CameraStruct& camera,
                                               const std::string& picturePath)
{
    const std::int64_t now = std::time(nullptr);
    return WriteOperationLog(
        CameraEntry(logType, now, camera), [&](corvane::ILocalFile& files, corvane::OperationLogStruct& entry) {
            const std::optional<IndexedFile> picture = IndexableFile(picturePath);
            if (picture) {
                entry.PictureFileID = LinkedFileID(
                    files.AddPictureFile(camera.CameraID, picture->name, picturePath, now, picture->size), picturePath);
            }
        });
}

bool CPublicClientController::WriteVideoLog(std::int32_t logType, std::int64_t occurTime,
                                            const corvane::CameraStruct& camera, const std::string& filePath,
                                            const std::string& coverPath, std::int64_t beginTime, std::int64_t endTime)
{
    return WriteOperationLog(
        CameraEntry(logType, occurTime, camera), [&](corvane::ILocalFile& files, corvane::OperationLogStruct& entry) {
            const std::optional<IndexedFile> video = IndexableFile(filePath);
            // A cover that is not in place is left out of the record rather than the clip.
            const std::string cover = !coverPath.empty() && IndexableFile(coverPath) ? coverPath : std::string();
            if (!video)
                return;
            // A recording's stop finishes the record its start made, so the
            // clip is indexed once: stamped when it started, ending and sized
            // as it was stopped.
            corvane::VideoFileStruct started;
            if (IsRecordingStop(logType) && files.FindVideoFileByPath(started, filePath) &&
                started.CameraID == camera.CameraID) {
                files.ModifyVideoFile(started.ID, video->name, filePath, cover, started.OccurTime, beginTime, endTime,
                                      video->size, camera.CameraID);
                entry.VideoFileID = std::int32_t(started.ID);
                return;
            }
            entry.VideoFileID = LinkedFileID(files.AddVideoFile(camera.CameraID, video->name, filePath, cover,
                                                                occurTime, beginTime, endTime, video->size),
                                             filePath);
        });
}

bool CPublicClientController::WriteGroupCycleLog(std::int32_t logType, const std::string& groupName,
                                                 std::uint32_t groupID)
{
    corvane::OperationLogStruct entry = OperationEntry(logType, std::time(nullptr));
    entry.GroupName = groupName;
    entry.ElementName = groupName;
    entry.ElementID = std::int32_t(groupID);
    return WriteOperationLog(entry);
}

bool CPublicClientController::WriteGroupManageLog(std::int32_t logType, const std::string& groupName)
{
    corvane::OperationLogStruct entry = OperationEntry(logType, std::time(nullptr));
    entry.GroupName = groupName;
    entry.ElementName = groupName;
    entry.ElementType = corvane::LocalLog::Group;
    return WriteOperationLog(entry);
}

bool CPublicClientController::WriteEncodeCameraManageLog(std::int32_t logType, const corvane::CameraStruct& camera)
{
    return WriteOperationLog(CameraEntry(logType, std::time(nullptr), camera));
}

bool CPublicClientController::WriteAlarmInputManageLog(std::int32_t logType,
                                                       const corvane::AlarmInputStruct& alarmInput)
{
    return WriteOperationLog(ResourceEntry(logType, alarmInput, alarmInput.GroupName, corvane::LocalLog::AlarmInput,
                                           alarmInput.AlarmInputID, alarmInput.AlarmInputName));
}

bool CPublicClientController::WriteRegionManageLog(std::int32_t logType, const corvane::RegionStruct& region)
{
    return WriteOperationLog(
        ResourceEntry(logType, region, region.GroupName, corvane::LocalLog::Zone, region.RegionID, region.RegionName));
}

bool CPublicClientController::WriteDoorManageLog(std::int32_t logType, const corvane::DoorStruct& door)
{
    return WriteOperationLog(ElementNodeEntry(logType, door, corvane::LocalLog::AcsDoor));
}

bool CPublicClientController::WriteChannelControllerManageLog(std::int32_t logType,
                                                              const corvane::ChannelControllerStruct& controller)
{
    return WriteOperationLog(ElementNodeEntry(logType, controller, corvane::LocalLog::ChannelController));
}

bool CPublicClientController::WriteStreamMediaServerManageLog(std::int32_t logType, const std::string& serverName)
{
    corvane::OperationLogStruct entry = OperationEntry(logType, std::time(nullptr));
    entry.DeviceName = serverName;
    entry.DeviceCategory = corvane::Device::StreamMediaServer;
    entry.ElementName = serverName;
    return WriteOperationLog(entry);
}

bool CPublicClientController::WriteServerOperLog(std::int32_t logType, const std::string& deviceName,
                                                 corvane::Device::DeviceCategory category)
{
    corvane::OperationLogStruct entry = OperationEntry(logType, std::time(nullptr));
    entry.DeviceName = deviceName;
    entry.DeviceCategory = category;
    return WriteOperationLog(entry);
}

bool CPublicClientController::WriteAccessControllerOperateLog(std::int32_t logType, const std::string& deviceName,
                                                              const std::string& doorName, std::int32_t elementType,
                                                              const std::string& detail)
{
    corvane::OperationLogStruct entry = OperationEntry(logType, std::time(nullptr));
    entry.DeviceName = deviceName;
    entry.DeviceCategory = corvane::Device::AccessControlDevice;
    entry.ElementName = doorName;
    entry.ElementType = elementType;
    entry.DetailInfo = detail;
    return WriteOperationLog(entry);
}

bool CPublicClientController::WriteRecordConfigLog(const corvane::CameraStruct& camera)
{
    return WriteOperationLog(CameraEntry(kRecordConfigLogType, std::time(nullptr), camera));
}

bool CPublicClientController::WriteCameraEventConfigLog(const corvane::CameraStruct& camera)
{
    return WriteOperationLog(CameraEntry(kEventConfigLogType, std::time(nullptr), camera));
}

bool CPublicClientController::WriteAlarmInputEventConfigLog(const corvane::AlarmInputStruct& alarmInput)
{
    return WriteOperationLog(ResourceEntry(kEventConfigLogType, alarmInput, alarmInput.GroupName,
                                           corvane::LocalLog::AlarmInput, alarmInput.AlarmInputID,
                                           alarmInput.AlarmInputName));
}

bool CPublicClientController::WriteServerExceptionEventConfigLog(const std::string& deviceName,
                                                                 corvane::Device::DeviceCategory category)
{
    corvane::OperationLogStruct entry = OperationEntry(kEventConfigLogType, std::time(nullptr));
    entry.DeviceName = deviceName;
    entry.DeviceCategory = category;
    return WriteOperationLog(entry);
}

bool CPublicClientController::WriteRegionEventConfigLog(const corvane::RegionStruct& region)
{
    return WriteRegionManageLog(kEventConfigLogType, region);
}

void CPublicClientController::AlarmSoundChanged()
{
    emit SignalSelfAlarmSoundChanged();
}

void CPublicClientController::UpdateACSDeviceCount()
{
    std::vector<corvane::AbstractMarbDeviceStruct> devices;
    if (!m_deviceManagers.marb || !m_deviceManagers.marb->GetAllAbstractDeviceStructs(devices)) {
        FOUNDRY_LOG_WARN(kDataloomLogger, "No device list to count the access-control devices in; %d kept.",
                         m_nACSDeviceCount);
        return;
    }
    const int count = int(std::count_if(devices.begin(), devices.end(), [](const corvane::AbstractMarbDeviceStruct& d) {
        return d.DeviceCategory == corvane::Device::AccessControlDevice;
    }));
    if (count == m_nACSDeviceCount)
        return;
    m_nACSDeviceCount = count;
    emit SignalACSDataChanged(count);
}

void CPublicClientController::UpdateFerrantDeviceCount()
{
    std::vector<corvane::AbstractDeviceStruct> panels;
    if (!m_deviceManagers.ferrant || !m_deviceManagers.ferrant->GetAllAbstractDeviceStructs(panels)) {
        FOUNDRY_LOG_WARN(kDataloomLogger, "No panel list to count the alarm panels in; %d kept.",
                         m_nFerrantDeviceCount);
        return;
    }
    const int count = static_cast<int>(panels.size());
    if (count == m_nFerrantDeviceCount)
        return;
    m_nFerrantDeviceCount = count;
    emit SignalFerrantDataChanged(count);
}

QString CPublicClientController::GetErrorInfo() const
{
    const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
    return GetErrorInfoByCode(error.source, error.code);
}

QString CPublicClientController::GetErrorInfoByCode(std::int32_t module, std::int32_t code) const
{
    switch (module) {
        case Foundry::Error::kSourceNetSDK:
            return Dataloom::details::DeviceSdkErrorText(code);
        case Foundry::Error::kSourceClient:
            return Dataloom::details::ClientErrorText(code);
        case Foundry::Error::kSourceNuvexUtils:
            return Dataloom::details::NetworkUtilityErrorText(code);
        default:
            return tr("Error %1 of module %2.").arg(code).arg(module);
    }
}

void CPublicClientController::GetErrorCode(std::int32_t& module, std::int32_t& code) const
{
    const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
    module = error.source;
    code = error.code;
}

bool CPublicClientController::IsCameraVoiceTalk(const corvane::ICamera* camera, bool deviceTalk) const
{
    return camera && m_voiceTalk && m_voiceTalk->cameraID == camera->GetCameraID() &&
           m_voiceTalk->deviceTalk == deviceTalk;
}

bool CPublicClientController::StartVoiceTalk(const corvane::ICamera* camera, QWidget* parent,
                                             const std::string& /*cloudSession*/, bool deviceTalk)
{
    if (!camera) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "No voice talk started: no camera.");
        return false;
    }
    const std::uint32_t cameraID = camera->GetCameraID();
    if (!CheckCameraOperRight(UserPermission::TwoWayAudio, cameraID, camera->GetCameraName(), parent,
                              Dataloom::NoPrivilegeNotice))
        return false;
    if (m_voiceTalk) {
        Dataloom::CInformationMgr().ShowInformationAtScreenRightBottom(tr("Voice talk is already in progress."), parent,
                                                                       true, false, false);
        return false;
    }
    m_voiceTalk = VoiceTalk{cameraID, deviceTalk};
    FOUNDRY_LOG_INFO(kDataloomLogger, "Voice talk with camera %u started on audio channel %u (%s).", cameraID,
                     m_uVoiceChannel, deviceTalk ? "device" : "IP channel");
    EmitVoiceTalkState(cameraID, deviceTalk, true);
    return true;
}

bool CPublicClientController::StopVoiceTalk(const corvane::ICamera* camera, const std::string& /*cloudSession*/,
                                            QWidget* /*parent*/)
{
    if (!camera || !m_voiceTalk || m_voiceTalk->cameraID != camera->GetCameraID())
        return false;
    const VoiceTalk ended = *m_voiceTalk;
    m_voiceTalk.reset();
    FOUNDRY_LOG_INFO(kDataloomLogger, "Voice talk with camera %u stopped.", ended.cameraID);
    EmitVoiceTalkState(ended.cameraID, ended.deviceTalk, false);
    return true;
}

void CPublicClientController::EmitVoiceTalkState(std::uint32_t cameraID, bool deviceTalk, bool talk)
{
    if (deviceTalk)
        emit SignalCameraVoiceTalkStateChanged(cameraID, talk);
    else
        emit SignalIPCameraVoiceTalkStateChanged(cameraID, talk);
}

bool CPublicClientController::IsShowPlayWindowToolbar() const
{
    return SystemOption(m_pSystemManager, &corvane::ISystemConfig::IsEnableToolBar, true, "tool-bar option");
}

bool CPublicClientController::IsEnableWheelControlZoom() const
{
    return SystemOption(m_pSystemManager, &corvane::ISystemConfig::IsEnableWheelControlZoom, false,
                        "wheel-zoom option");
}

int CPublicClientController::GetSnapshotPicType() const
{
    return SystemOption(m_pSystemManager, &corvane::ISystemConfig::GetSnapshotPicType,
                        corvane::ISystemConfig::kSnapshotJPEG, "snapshot format");
}

bool CPublicClientController::IsEnablePreviewAfterWindowMinimized() const
{
    return SystemOption(m_pSystemManager, &corvane::ISystemConfig::IsEnablePreviewAfterWindowMinimized, false,
                        "option of previewing while minimised");
}

bool CPublicClientController::IsEnableDisconnectMultiStreams() const
{
    return SystemOption(m_pSystemManager, &corvane::ISystemConfig::IsEnableDisconnectMultiStreams, false,
                        "option of disconnecting multiple streams");
}

int CPublicClientController::GetPlayWindowScaleType() const
{
    return SystemOption(m_pSystemManager, &corvane::ISystemConfig::GetDisplayScale,
                        corvane::ISystemConfig::kDisplayScaleFullScreen, "play windows' picture scale");
}

QString CPublicClientController::GetSkyletTrans() const
{
    return tr("Skylet");
}

bool CPublicClientController::CheckEmailConfigEmpty() const
{
    const corvane::IEmailConfig* mail = m_pSystemManager ? m_pSystemManager->GetEmailConfig() : nullptr;
    return !mail || mail->GetSMTPAddress().empty() || mail->GetEmialTo().empty();
}

bool CPublicClientController::FindPictureFileByPath(corvane::PictureFileStruct& picture, const std::string& path) const
{
    const corvane::ILocalFile* files = m_pLocalData ? m_pLocalData->GetLocalFile() : nullptr;
    return files && files->FindPictureFileByPath(picture, path);
}

std::optional<corvane::ToolbarStruct> CPublicClientController::GetToolbarConfig() const
{
    if (m_toolbar)
        return m_toolbar;
    const corvane::IToolbarConfig* saved = m_pSystemManager ? m_pSystemManager->GetToolbarConfig() : nullptr;
    if (!saved)
        return std::nullopt;
    return saved->GetToolbarStruct();
}

void CPublicClientController::SetToolbarConfig(const corvane::ToolbarStruct& toolbar)
{
    m_toolbar = toolbar;
    emit SignalCustomPlayWindowToolBarChanged(toolbar);
}

bool CPublicClientController::IsZeroChannel(const corvane::ICamera* camera) const
{
    return camera && camera->GetChannelType() == kZeroChannelType;
}

int CPublicClientController::TrackEnable(const corvane::ICamera* camera, bool /*showError*/, QWidget* /*parent*/)
{
    if (!camera)
        return 0;
    bool& enabled = m_mapTrackEnabled[camera->GetCameraID()];
    enabled = !enabled;
    return enabled ? 1 : 2;
}

int CPublicClientController::GetTrackEnable(const corvane::ICamera* camera, bool /*showError*/,
                                            QWidget* /*parent*/) const
{
    if (!camera)
        return 0;
    const auto found = m_mapTrackEnabled.find(camera->GetCameraID());
    return found != m_mapTrackEnabled.end() && found->second ? 1 : 2;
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

void CPublicClientController::OpenVideoWallGuide(QWidget* parent)
{
    FOUNDRY_LOG_INFO(kDataloomLogger, "Video-wall guide asked for; no video-wall client is connected.");
    Dataloom::CInformationMgr().ShowInformationAtScreenRightBottom(
        tr("No video-wall client is connected."), parent, false, false, false);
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

bool CPublicClientController::CheckCameraTime(const corvane::ICamera* camera, QWidget* parent)
{
    if (!camera) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "No device clock synchronised: no camera.");
        return false;
    }
    if (!CheckCameraOperRight(UserPermission::TimeSync, camera->GetCameraID(), camera->GetCameraName(), parent,
                              Dataloom::NoPrivilegeNotice))
        return false;
    emit SignalCheckCameraTime(camera->GetCameraID(), parent);
    return true;
}

bool CPublicClientController::IsSupportDeviceType(corvane::Device::DeviceCategory type) const
{
    std::list<corvane::Device::DeviceCategory> types;
    GetSupportDeviceTypeList(types);
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool CPublicClientController::IsSupportAccessControl() const
{
    return IsSupportDeviceType(corvane::Device::AccessControlDevice);
}

bool CPublicClientController::IsSupportEncodeDevice() const
{
    return IsSupportDeviceType(corvane::Device::EncodeDevice);
}

bool CPublicClientController::IsSupportAlarmHost() const
{
    return IsSupportDeviceType(corvane::Device::AlarmHost);
}

bool CPublicClientController::IsSupportChannelController() const
{
    std::vector<corvane::AbstractMarbDeviceStruct> devices;
    corvane::IAbstractMarbDeviceManager* marb = m_deviceManagers.marb;
    if (!IsSupportAccessControl() || !marb || !marb->GetAllAbstractDeviceStructs(devices))
        return false;
    for (const corvane::AbstractMarbDeviceStruct& device : devices) {
        if (device.DeviceCategory != corvane::Device::AccessControlDevice)
            continue;
        std::vector<corvane::IAbstractController*> controllers;
        marb->CreateAbstractControllerCopys(controllers, device.DeviceGUID);
        for (corvane::IAbstractController* controller : controllers)
            marb->DestroyAbstractControllerCopy(controller);
        if (!controllers.empty())
            return true;
    }
    return false;
}

bool CPublicClientController::IsSupportFerrant() const
{
    return IsSupportDeviceType(corvane::Device::IntrusionAlarmPanel);
}

void CPublicClientController::SetEnableDeviceMgr(corvane::Device::DeviceCategory category, bool enable)
{
    if (IsEnabledDeviceMgr(category) == enable)
        return;
    m_mapEnabledDeviceMgrs[category] = enable;
    emit SignalSupportDeviceTypeUpdated();
}

void CPublicClientController::SetHasVideoIntercomPlugin(bool present)
{
    ChangeSupportDeviceTypes([this, present] { m_bHasVideoIntercomPlugin = present; });
}

void CPublicClientController::ChangeSupportDeviceTypes(const std::function<void()>& change)
{
    std::list<corvane::Device::DeviceCategory> before;
    GetSupportDeviceTypeList(before);
    change();
    std::list<corvane::Device::DeviceCategory> after;
    GetSupportDeviceTypeList(after);
    if (after != before)
        emit SignalSupportDeviceTypeUpdated();
}

bool CPublicClientController::IsEnabledDeviceMgr(corvane::Device::DeviceCategory category) const
{
    const auto found = m_mapEnabledDeviceMgrs.find(category);
    return found != m_mapEnabledDeviceMgrs.end() && found->second;
}

bool CPublicClientController::IsSupportSkylet() const
{
    return IsEnabledDeviceMgr(corvane::Device::CloudDevice);
}

bool CPublicClientController::IsSupportTransportThirdPartyDevice() const
{
    return IsEnabledDeviceMgr(corvane::Device::TransportThirdPartyDevice);
}

bool CPublicClientController::IsSupportUpgradeServer() const
{
    return IsEnabledDeviceMgr(corvane::Device::UpgradeServer);
}

bool CPublicClientController::IsSupportStreamMediaServer() const
{
    return IsEnabledDeviceMgr(corvane::Device::StreamMediaServer);
}

bool CPublicClientController::AcsDoorControl(std::uint32_t doorID, int command, bool flag)
{
    if (command != 1 && command != 2) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "Door %u: unknown door command %d not run.", doorID, command);
        return false;
    }
    FOUNDRY_LOG_INFO(kDataloomLogger, "Door %u: command %d (%s) queued.", doorID, command, flag ? "on" : "off");
    emit SignalAcsDoorControl(doorID, command, flag);
    return true;
}

void CPublicClientController::SetSkyletVoiceMessage(int kind, int errorCode)
{
    emit SignalSkyletVoiceMessage(kind, errorCode);
}

void CPublicClientController::SetPlayWindowScaleType(int scale)
{
    emit SignalPlayWindowScaleType(scale);
}

void CPublicClientController::SetPlayWindowScaleTypeFromOptImage(int scale)
{
    SetPlayWindowScaleType(scale);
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
    emit SignalSendDevicOfflineAlarm(loginID, corvane::Alarm::AlarmType(alarmType));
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
    const bool exists = m_pGroupManager && m_pGroupManager->GetCameraStructByID(record, cameraID);
    return Dataloom::KeptCopy(m_cameraCopies, cameraID, exists, [this, cameraID] {
        return GroupNodeCopy<CameraCopy>(m_pGroupManager, cameraID, &corvane::IGroupManager::CreateCameraCopy,
                                         &corvane::IGroupManager::DestroyCameraCopy);
    });
}

corvane::ICamera* CPublicClientController::GetICameraByGuid(const std::string& channelGUID, const std::string& pluginID)
{
    const std::optional<std::uint32_t> cameraID =
        m_pResourceIndex ? m_pResourceIndex->FindCamera(channelGUID, pluginID) : std::nullopt;
    return cameraID ? GetICameraByID(*cameraID) : nullptr;
}

corvane::IAlarmInput* CPublicClientController::GetIAlarmInputByID(unsigned int alarmInputID)
{
    corvane::AlarmInputStruct record;
    const bool exists = m_pGroupManager && m_pGroupManager->GetAlarmInputStructByID(record, alarmInputID);
    return Dataloom::KeptCopy(m_alarmInputCopies, alarmInputID, exists, [this, alarmInputID] {
        return GroupNodeCopy<AlarmInputCopy>(m_pGroupManager, alarmInputID,
                                             &corvane::IGroupManager::CreateAlarmInputCopy,
                                             &corvane::IGroupManager::DestroyAlarmInputCopy);
    });
}

corvane::IRegion* CPublicClientController::GetIRegionInputByID(unsigned int regionID)
{
    corvane::RegionStruct record;
    const bool exists = m_pGroupManager && m_pGroupManager->GetRegionStructByRegionID(record, regionID);
    return Dataloom::KeptCopy(m_regionCopies, regionID, exists, [this, regionID] {
        return GroupNodeCopy<RegionCopy>(m_pGroupManager, regionID, &corvane::IGroupManager::CreateRegionCopy,
                                         &corvane::IGroupManager::DestroyRegionCopy);
    });
}

void CPublicClientController::SetImportProcess(int process)
{
    m_nImportProcess = process;
    emit SignalImportProcess(process);
}

corvane::IAbstractMarbDevice* CPublicClientController::GetIDeviceByGUID(const corvane::StrGUID& deviceGUID)
{
    corvane::IAbstractMarbDeviceManager* marb = m_deviceManagers.marb;
    corvane::AbstractMarbDeviceStruct record;
    const bool exists = marb && marb->GetAbstractDeviceStructByDeviceGUID(record, deviceGUID);
    return Dataloom::KeptCopy(m_deviceCopies, deviceGUID, exists, [marb, &deviceGUID] {
        return DeviceCopy(marb->CreateAbstractMarbDeviceCopy(deviceGUID), [marb](corvane::IAbstractMarbDevice* device) {
            marb->DestroyAbstractMarbDeviceCopy(device);
        });
    });
}

Dataloom::CIFerrantDeviceMgrModel* CPublicClientController::GetFerrantModel()
{
    if (!m_pFerrantModel && m_deviceManagers.ferrant) {
        Dataloom::FerrantDeviceParam param;
        param.bWithOffline = 1;
        m_pFerrantModel = std::make_unique<Dataloom::CIFerrantDeviceMgrModel>(m_deviceManagers.ferrant, param, nullptr);
    }
    return m_pFerrantModel.get();
}

Dataloom::CMarbDevicePluginAPI* CPublicClientController::GetMarbDeviceManagerPluginAPI()
{
    if (!m_deviceManagers.marb)
        return nullptr;
    if (!m_pMarbPluginAPI)
        m_pMarbPluginAPI = std::make_unique<Dataloom::CMarbDevicePluginAPI>(m_deviceManagers.marb);
    return m_pMarbPluginAPI.get();
}

Dataloom::CIMarbDeviceManagerModel* CPublicClientController::GetMarbDeviceMgrModel()
{
    if (!m_pMarbModel && m_deviceManagers.marb) {
        Dataloom::MarbDeviceNodeParam param;
        param.bWithOffline = 1;
        m_pMarbModel = std::make_unique<Dataloom::CIMarbDeviceManagerModel>(m_deviceManagers.marb, param, nullptr);
    }
    return m_pMarbModel.get();
}

Dataloom::CISkyletAccountMgrModel* CPublicClientController::GetSkyletAccountMgrModel()
{
    if (!m_pSkyletModel && m_deviceManagers.skylet) {
        Dataloom::SkyletAccountParam param;
        param.bDeviceRows = 1;
        m_pSkyletModel =
            std::make_unique<Dataloom::CISkyletAccountMgrModel>(m_deviceManagers.skylet, param, nullptr);
    }
    return m_pSkyletModel.get();
}

Dataloom::CITransportThirdPartyDeviceMgrModel* CPublicClientController::GetThirdPartyMgrModel()
{
    if (!m_pThirdPartyModel && m_deviceManagers.transportThirdParty) {
        m_pThirdPartyModel = std::make_unique<Dataloom::CITransportThirdPartyDeviceMgrModel>(
            m_deviceManagers.transportThirdParty, Dataloom::TransportThirdPartyDeviceNodeParam(), nullptr);
    }
    return m_pThirdPartyModel.get();
}

corvane::IAbstractDevice* CPublicClientController::GetIDeviceByID(unsigned int deviceID,
                                                                   corvane::Device::DeviceCategory category)
{
    if (category == corvane::Device::TransportThirdPartyDevice) {
        const Dataloom::CITransportThirdPartyDeviceMgrModel* devices = GetThirdPartyMgrModel();
        return devices ? devices->FindDeviceByDeviceID(deviceID) : nullptr;
    }
    if (category == corvane::Device::CloudDevice) {
        Dataloom::CISkyletAccountMgrModel* skylets = GetSkyletAccountMgrModel();
        Dataloom::CSkyletDeviceModel* model = skylets ? skylets->GetSkyletDeviceModel(deviceID) : nullptr;
        return model ? model->GetDevice() : nullptr;
    }
    std::vector<corvane::AbstractMarbDeviceStruct> devices;
    if (!m_deviceManagers.marb || !m_deviceManagers.marb->GetAllAbstractDeviceStructs(devices))
        return nullptr;
    const auto found = std::find_if(devices.begin(), devices.end(), [&](const corvane::AbstractMarbDeviceStruct& d) {
        return d.DeviceID == std::int32_t(deviceID) && d.DeviceCategory == category;
    });
    return found == devices.end() ? nullptr : GetIDeviceByGUID(found->DeviceGUID);
}

Dataloom::CEncodeLogicModel* CPublicClientController::GetEncodeGroupMgrModel() const
{
    return m_pEncodeGroupModel.data();
}

void CPublicClientController::SetEncodeGroupMgrModel(Dataloom::CEncodeLogicModel* model)
{
    m_pEncodeGroupModel = model;
}

Dataloom::CAlarmInputLogicModel* CPublicClientController::GetAlarmInputGroupMgrModel()
{
    if (!m_pAlarmInputGroupModel && m_pGroupManager) {
        Dataloom::LogicNodeParam param;
        param.bAllAlarmInputs = 0;
        param.nodeKinds[Dataloom::LogicNodeParam::AlarmInputSlot] = 1;
        m_pAlarmInputGroupModel = std::make_unique<Dataloom::CAlarmInputLogicModel>(m_pGroupManager, nullptr, param);
    }
    return m_pAlarmInputGroupModel.get();
}

Dataloom::CLogicModel* CPublicClientController::GetDoorGroupMgrModel()
{
    if (!m_pDoorGroupModel && m_pGroupManager) {
        Dataloom::LogicNodeParam param;
        param.nodeKinds[Dataloom::LogicNodeParam::DoorSlot] = 1;
        m_pDoorGroupModel = std::make_unique<Dataloom::CLogicModel>(m_pGroupManager, nullptr, param);
    }
    return m_pDoorGroupModel.get();
}

Dataloom::CRegionLogicModel* CPublicClientController::GetRegionGroupMgrModel()
{
    if (!m_pRegionGroupModel && m_pGroupManager) {
        Dataloom::LogicNodeParam param;
        param.nodeKinds[Dataloom::LogicNodeParam::RegionSlot] = 1;
        m_pRegionGroupModel = std::make_unique<Dataloom::CRegionLogicModel>(m_pGroupManager, nullptr, param);
    }
    return m_pRegionGroupModel.get();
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
    if (type == UserPermission::StornixLogSearch || type == UserPermission::OpenPage) {
        // No user right stands for these: every logged-in account holds them,
        // and a page checks the right its own actions need.
        std::uint32_t userID = 0;
        std::string userName;
        corvane::UserRole::Type role = corvane::UserRole::Operator;
        corvane::IUserConfig* users = UserConfig();
        if (users && users->GetCurrenUserInfo(userID, userName, role))
            return true;
    } else {
        corvane::Permission::Type permission = corvane::Permission::LiveView;
        const bool known = CUserPermission::UserPmsToPermissionCorvane(type, permission);
        if (!known)
            FOUNDRY_LOG_ERROR(kDataloomLogger, "Right %d is no right; refused.", int(type));
        corvane::IUserConfig* users = known ? UserConfig() : nullptr;
        if (users && users->VerifyCurrentUserPermission(permission, iParam, -1, sParam, deviceGUID))
            return true;
    }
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

bool CPublicClientController::WriteOperationLog(corvane::OperationLogStruct entry, const FileIndexer& index)
{
    std::uint32_t userID = 0;
    corvane::ILogcalLog* log = LogStoreAndUser(userID, entry.UserName, "operation", entry.LogType);
    if (!log)
        return false;
    entry.UserID = std::int32_t(userID);
    if (index) {
        corvane::ILocalFile* files = m_pLocalData->GetLocalFile();
        if (files)
            index(*files, entry);
        else
            FOUNDRY_LOG_ERROR(kDataloomLogger, "Operation-log entry %d written without its file: no file index.",
                              entry.LogType);
    }
    log->AddOperationLog(entry);
    return true;
}
