#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include "Dataloom/ClientAlarmEventPool.h"
#include "Dataloom/UserPermission.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/ToolbarStruct.h"

class IAttendanceManager;
class IOrganizationExManager;
class QWidget;

// The name the tool-bar signal signatures use.
using ToolbarStruct = corvane::ToolbarStruct;

namespace corvane {
struct AlarmInputStruct;
struct CameraStruct;
struct ChannelControllerStruct;
struct DoorStruct;
struct OperationLogStruct;
struct PictureFileStruct;
class IAbstractDevice;
class IAbstractFerrantDeviceManager;
class IAbstractMarbDevice;
class IAbstractMarbDeviceManager;
class IAbstractSkyletManager;
class IAbstractTransportThirdPartyDeviceManager;
class IAbstractUpgradeServerManager;
class IAlarmCenter;
class IAlarmInput;
class IAlarmListener;
class ICamera;
class ICardManager;
class IGroupManager;
class ILocalFile;
class ILocalDataManager;
class ILogcalLog;
class IOrganizationManager;
class IPersonelManager;
class IRegion;
class ISMSManager;
class ISystemManager;
class IUserConfig;
struct RegionStruct;
// A device's GUID as the logical layer passes it.
using StrGUID = std::string;
// A device-SDK login handle; -1 for none.
using UserID = std::int32_t;
namespace Alarm {
enum AlarmType : std::int32_t;
}  // namespace Alarm
namespace Event {
enum EventType : std::int32_t;
}  // namespace Event
}  // namespace corvane

namespace Dataloom {
class CAlarmInputLogicModel;
class CLogicModel;
class CRegionLogicModel;
class CClientAlarmEventQueue;
class CEncodeLogicModel;
class CIFerrantDeviceMgrModel;
class CIMarbDeviceManagerModel;
class CISkyletAccountMgrModel;
class CITransportThirdPartyDeviceMgrModel;
class CMarbDevicePluginAPI;
class CResourceGUIDIndex;
struct ClientAlarmUrlNotice;

// The electronic map's answers to the controller, registered by the map's
// plug-in while it runs.
class IEmapInfo
{
public:
    virtual ~IEmapInfo() = default;
    // Shows the entity (a door when door is set) on the map; false when the
    // map does not hold it.
    virtual bool LocateEntity(const std::string& deviceGUID, unsigned int entityID, bool door) = 0;
};

}  // namespace Dataloom

// The data controller's public face towards the client, reached through
// CorvaGUIToolkit::CObjectSingleton<CPublicClientController>. It works over
// the logical layer's public interfaces handed to InitController: rights are
// those of the logged-in user of the system manager's user configuration,
// log entries go to the local data's log store. Until InitController (and
// after UninitController) every right is refused and no entry is written.
// GUI thread.
class CPublicClientController : public QObject
{
    Q_OBJECT

public:
    // The device managers of the plug-ins; any may be null.
    struct DeviceManagers
    {
        corvane::IAbstractMarbDeviceManager* marb = nullptr;
        corvane::ISMSManager* streamMediaServers = nullptr;
        corvane::IAbstractTransportThirdPartyDeviceManager* transportThirdParty = nullptr;
        corvane::IAbstractSkyletManager* skylet = nullptr;
        corvane::IAbstractFerrantDeviceManager* ferrant = nullptr;
        corvane::IAbstractUpgradeServerManager* upgradeServer = nullptr;
    };

    // Copies of the group manager's nodes, given back to it when they go.
    using CameraCopy = std::unique_ptr<corvane::ICamera, std::function<void(corvane::ICamera*)>>;
    using RegionCopy = std::unique_ptr<corvane::IRegion, std::function<void(corvane::IRegion*)>>;
    using AlarmInputCopy = std::unique_ptr<corvane::IAlarmInput, std::function<void(corvane::IAlarmInput*)>>;

    explicit CPublicClientController(QObject* parent = nullptr);
    ~CPublicClientController() override;

    // The interfaces stay the caller's and must outlive UninitController. A
    // second call starts over: the alarm listener must be set up again.
    void InitController(corvane::ISystemManager* systemManager, corvane::ILocalDataManager* localData,
                        corvane::IAlarmCenter* alarmCenter, corvane::IGroupManager* groupManager);
    // Stops listening to alarms first; tells nobody of the device kinds going.
    void UninitController();
    bool IsControllerInitialised() const { return m_pSystemManager != nullptr; }
    corvane::IGroupManager* GetIGroupManager() const { return m_pGroupManager; }

    void InitAlarmListener(corvane::IAbstractMarbDeviceManager* marb, corvane::ISMSManager* streamMediaServers,
                           corvane::IAbstractTransportThirdPartyDeviceManager* transportThirdParty,
                           corvane::IAbstractSkyletManager* skylet, corvane::IAbstractFerrantDeviceManager* ferrant,
                           corvane::IAbstractUpgradeServerManager* upgradeServer);
    const DeviceManagers& GetDeviceManagers() const { return m_deviceManagers; }
    // Null before InitAlarmListener and after UninitAlarmListener.
    corvane::IAbstractMarbDeviceManager* GetMarbDeviceManager() const { return m_deviceManagers.marb; }
    // The cloud-device manager; null as the maker-device manager is.
    corvane::IAbstractSkyletManager* GetSkyletManager() const { return m_deviceManagers.skylet; }
    // The maker-device plug-in's view API; null while its device manager is not there.
    Dataloom::CMarbDevicePluginAPI* GetMarbDeviceManagerPluginAPI();
    // Registers the listener with the alarm center; false, logged, without
    // InitAlarmListener or an alarm center. Listening already: true. From
    // then on every begin, pulse and end of an alarm is emitted as a client
    // alarm event.
    bool StartListenAlarm();
    bool IsListeningAlarm() const { return m_bListening; }
    // Unregisters the listener (waiting for a delivery in progress) and
    // forgets the device managers; the access-control device count becomes 0.
    void UninitAlarmListener();
    // Any thread: completes the record from the resource tree (the camera the
    // alarm belongs to and its channel, the linked camera's name, the alarm
    // input's ID) and queues it; SignalClientAlarmEvent follows on the
    // controller's thread. Nothing is emitted once the controller is gone.
    void PostClientAlarmEvent(Dataloom::ClientAlarmEventRecord record);
    // Any thread: SignalClientAlarmEventUrl follows on the controller's
    // thread, in order with the client alarm events queued before it.
    void PostClientAlarmEventUrl(Dataloom::ClientAlarmUrlNotice notice);
    // The queue between the alarm center's thread and the controller's.
    Dataloom::CClientAlarmEventQueue& GetClientAlarmEventQueue() const { return *m_pAlarmEventQueue; }

    // The device configuration pages open in the interface language given.
    void InitRemoteConfig(int language);
    void UninitRemoteConfig();
    bool IsRemoteConfigInitialised() const { return m_bRemoteConfig; }
    int GetRemoteConfigLanguage() const { return m_nRemoteConfigLanguage; }
    // The node (sub item, parent item) at which the next remote configuration
    // opens; it is used once.
    void SetRemoteLocateToNode(int subItemType, int parentItemType);
    // Runs the device's remote configuration modally, at the located node;
    // the channel is the one it is about (0 the whole device). The two flags
    // are the callers' choice of view and leave the pages as they are.
    void ShowRemoteConfig(const std::string& deviceGUID, QWidget* parent, unsigned int channel, bool, bool);
    // The configuration of the cloud devices of the cloud user.
    void ShowSkyletRemoteConfig(long userID, QWidget* parent);
    // Which parts of the next remote configuration show: (-1, -1, true)
    // resets the choice, then each (kind, item, false) is one part shown.
    void SetRemoteDisplayMode(int kind, int item, bool reset);
    const std::vector<std::pair<int, int>>& GetRemoteDisplayModes() const { return m_vecRemoteDisplayModes; }
    // The remote configuration of a device the caller logged into itself.
    void ShowRemoteConfig(int loginID, const std::string& userName, QWidget* parent);

    // Whether the logged-in user holds the right. Nobody logged in, no
    // controller or a number that is no right: no. With NoPrivilegeNotice a
    // refusal is also told to the operator at the lower right of the screen.
    bool CheckOtherOperRight(UserPermission::Type type, QWidget* parent = nullptr,
                             Dataloom::ShowNoPrivilegeWay way = Dataloom::NoPrivilegeSilent) const;
    bool CheckCameraOperRight(UserPermission::Type type, unsigned int cameraID, const std::string& cameraName,
                              QWidget* parent = nullptr,
                              Dataloom::ShowNoPrivilegeWay way = Dataloom::NoPrivilegeSilent) const;
    // A device of the maker, known by its GUID. The category is carried for
    // the callers: a device right is matched on plug-in ID and GUID (or ID).
    bool CheckServerOperRight(UserPermission::Type type, const std::string& pluginID, const std::string& deviceGUID,
                              corvane::Device::DeviceCategory category, const std::string& deviceName,
                              QWidget* parent = nullptr,
                              Dataloom::ShowNoPrivilegeWay way = Dataloom::NoPrivilegeSilent) const;
    // A cloud or other maker's device, known by its numeric ID.
    bool CheckServerOperRight(UserPermission::Type type, const std::string& pluginID, unsigned int deviceID,
                              corvane::Device::DeviceCategory category, const std::string& deviceName,
                              QWidget* parent = nullptr,
                              Dataloom::ShowNoPrivilegeWay way = Dataloom::NoPrivilegeSilent) const;
    // An access-control or alarm-host sub-permission.
    bool CheckAcsOperRight(UserPermission::Type type, int subPermission, QWidget* parent = nullptr,
                           Dataloom::ShowNoPrivilegeWay way = Dataloom::NoPrivilegeSilent) const;
    bool CheckAlarmHostOperRight(UserPermission::Type type, int subPermission, QWidget* parent = nullptr,
                                 Dataloom::ShowNoPrivilegeWay way = Dataloom::NoPrivilegeSilent) const;

    // Entries of the logged-in user, stamped now; the writes are queued on
    // the log store. False, logged, when nothing can be written: no
    // controller, no log store, nobody logged in, or a system-log kind other
    // than 0 to 3.
    bool WriteSystemLog(std::int32_t kind);
    bool WriteOtherLog(std::int32_t logType);
    // An account operation (1900 added, 1901 removed, 1902 modified) on the account named.
    bool WriteUserManageLog(std::int32_t logType, const std::string& userName);

    // Live view's entries on a camera: the camera, its device and group are
    // named in the entry.
    bool WriteLiveViewLog(std::int32_t logType, const corvane::CameraStruct& camera);
    // Playback's entries on a camera (start and stop), named as live view's.
    bool WritePlaybackLog(std::int32_t logType, const corvane::CameraStruct& camera);
    // Also indexes the picture among the local files and links the entry to
    // it. A path that is not absolute or that steps through "." or ".." is
    // not indexed (logged): the entry is written without the link.
    bool WriteSnapshotLog(std::int32_t logType, const corvane::CameraStruct& camera, const std::string& picturePath);
    // As WriteSnapshotLog for a finished record file and its cover picture;
    // the entry and the file record carry occurTime, the file record its
    // begin and end (seconds since 1970). The stop of a recording (206, 808)
    // updates the record its start (205, 807) made for the same file and
    // camera, keeping the start's time; both entries link that one record.
    bool WriteVideoLog(std::int32_t logType, std::int64_t occurTime, const corvane::CameraStruct& camera,
                       const std::string& filePath, const std::string& coverPath, std::int64_t beginTime,
                       std::int64_t endTime);
    bool WriteGroupCycleLog(std::int32_t logType, const std::string& groupName, std::uint32_t groupID);
    // Changes of the resource groups: a group created, renamed or deleted
    // (named by its name, the old one for a rename), and a resource added to
    // a group, renamed or removed (named by its record).
    bool WriteGroupManageLog(std::int32_t logType, const std::string& groupName);
    bool WriteEncodeCameraManageLog(std::int32_t logType, const corvane::CameraStruct& camera);
    bool WriteAlarmInputManageLog(std::int32_t logType, const corvane::AlarmInputStruct& alarmInput);
    bool WriteRegionManageLog(std::int32_t logType, const corvane::RegionStruct& region);
    bool WriteDoorManageLog(std::int32_t logType, const corvane::DoorStruct& door);
    bool WriteChannelControllerManageLog(std::int32_t logType, const corvane::ChannelControllerStruct& controller);
    // A stream media server added (8), modified (9) or deleted (10), named by
    // its name in the local 8-bit encoding.
    bool WriteStreamMediaServerManageLog(std::int32_t logType, const std::string& serverName);
    // An operation on a whole device (2100 "Alarm On Guard", 2101 "Alarm Off
    // Guard"), named by the device's name and category.
    bool WriteServerOperLog(std::int32_t logType, const std::string& deviceName,
                            corvane::Device::DeviceCategory category);
    // An operator's answer to an access-control device about one of its
    // doors (4150 to 4153: a multi-authentication request opened, ignored,
    // timed out or failed), naming the device, the door as element of the
    // kind given (corvane::LocalLog::ElementType) and a detail text.
    bool WriteAccessControllerOperateLog(std::int32_t logType, const std::string& deviceName,
                                         const std::string& doorName, std::int32_t elementType,
                                         const std::string& detail);
    // The record schedule or record parameters of the camera were set
    // (kRecordConfigLogType), naming the camera, its device and group.
    static constexpr std::int32_t kRecordConfigLogType = 601;
    bool WriteRecordConfigLog(const corvane::CameraStruct& camera);
    // A camera event's settings were saved ("Event Param config"), named as
    // the record configuration's entry.
    static constexpr std::int32_t kEventConfigLogType = 610;
    bool WriteCameraEventConfigLog(const corvane::CameraStruct& camera);
    // An alarm input's event settings were saved, named as its group entries are.
    bool WriteAlarmInputEventConfigLog(const corvane::AlarmInputStruct& alarmInput);
    // A device's exception handling was saved, naming the device.
    bool WriteServerExceptionEventConfigLog(const std::string& deviceName, corvane::Device::DeviceCategory category);
    // A zone's event settings were saved, named as its group entries are.
    bool WriteRegionEventConfigLog(const corvane::RegionStruct& region);

    // The alarm-sound options saved the custom alarm sounds: emits
    // SignalSelfAlarmSoundChanged.
    void AlarmSoundChanged();
    // Counts the access-control devices of the maker-device manager and emits
    // SignalACSDataChanged when the number differs from the last count (0
    // before the first). Called when the device managers come and go; the
    // device pages call it after adding or removing devices.
    void UpdateACSDeviceCount();
    int GetACSDeviceCount() const { return m_nACSDeviceCount; }
    // Counts the alarm panels of the panel manager and emits
    // SignalFerrantDataChanged when the number differs from the last count
    // (0 before the first).
    void UpdateFerrantDeviceCount();
    int GetFerrantDeviceCount() const { return m_nFerrantDeviceCount; }

    // The text of the calling thread's last error, of an error of a module
    // (Foundry::Error::ErrorSource) and the last error's module and code.
    QString GetErrorInfo() const;
    QString GetErrorInfoByCode(std::int32_t module, std::int32_t code) const;
    // The same text for an error code pair as the last-error record holds it.
    QString GetErrorMessageByCode(int module, int code) const { return GetErrorInfoByCode(module, code); }
    void GetErrorCode(std::int32_t& module, std::int32_t& code) const;

    // One voice talk at a time, with a camera's device (deviceTalk) or with
    // the camera's own IP channel. Starting needs the voice-talk right on
    // the camera; a refusal (told to the operator) starts nothing, emits and
    // writes nothing. The cloud session is carried for cloud cameras.
    bool IsCameraVoiceTalk(const corvane::ICamera* camera, bool deviceTalk) const;
    bool StartVoiceTalk(const corvane::ICamera* camera, QWidget* parent, const std::string& cloudSession,
                        bool deviceTalk);
    // False when no talk with that camera runs.
    bool StopVoiceTalk(const corvane::ICamera* camera, const std::string& cloudSession, QWidget* parent);
    bool IsVoiceTalk() const { return m_voiceTalk.has_value(); }
    // The device's audio channel the next talk uses.
    void SetVoiceChannel(unsigned int channel) { m_uVoiceChannel = channel; }
    unsigned int GetVoiceChannel() const { return m_uVoiceChannel; }

    // Options of the system configuration; without one (logged) the tool
    // bar shows, the wheel does not zoom and snapshots are JPEG pictures.
    bool IsShowPlayWindowToolbar() const;
    bool IsEnableWheelControlZoom() const;
    // 1 bitmap, 0 JPEG.
    int GetSnapshotPicType() const;
    // True while no mail server or no recipient is set, or there is no
    // mail configuration to ask.
    bool CheckEmailConfigEmpty() const;
    // The record of a picture indexed among the local files; false when
    // none is indexed under the path or there is no file index.
    bool FindPictureFileByPath(corvane::PictureFileStruct& picture, const std::string& path) const;

    // The play-window tool-bar layout the client set, else the one saved in
    // the system manager's tool-bar configuration; none without either.
    // Setting one emits SignalCustomPlayWindowToolBarChanged.
    std::optional<corvane::ToolbarStruct> GetToolbarConfig() const;
    void SetToolbarConfig(const corvane::ToolbarStruct& toolbar);

    // A recorder's composite output of several channels: a camera whose
    // channel type is kZeroChannelType. False for null.
    static constexpr std::int32_t kZeroChannelType = 3;
    bool IsZeroChannel(const corvane::ICamera* camera) const;
    // Target tracking of a camera, kept for the session: TrackEnable switches
    // it over, GetTrackEnable reads it; both answer 1 on, 2 off, 0 for null.
    // Nothing here fails, so showError has nothing to show.
    int TrackEnable(const corvane::ICamera* camera, bool showError, QWidget* parent);
    int GetTrackEnable(const corvane::ICamera* camera, bool showError, QWidget* parent) const;

    // Asks the main window to leave full screen.
    void MWExitFullScreen();
    // Where the embedded access-control client window belongs.
    void MovePortalisSystemWindow(const QRect& rect);
    QRect GetPortalisSystemWindowRect() const { return m_rcPortalisWindow; }

    // The embedded access-control client: a window of its own that the main
    // window shows in place of its pages. It starts only when its library
    // was loaded; the window comes from CreatePortalisSystemWindow.
    void SetPortalisLibLoaded(bool loaded) { m_bPortalisLibLoaded = loaded; }
    bool IsPortalisLibLoaded() const { return m_bPortalisLibLoaded; }
    // True when the client started, in the interface language and skin given.
    bool InitPortalisSystem(int language, const std::string& skin);
    bool IsPortalisSystemStarted() const { return m_bPortalisStarted; }
    void CreatePortalisSystemWindow(QWidget* parent);
    QWidget* GetPortalisSystemWindow() const { return m_pPortalisWindow.data(); }
    // 0 hides the window, 1 shows it.
    void ShowPortalisSystemWindow(int show);
    void SetPortalisSystemLanguageType(int language);
    int GetPortalisSystemLanguageType() const { return m_nPortalisLanguage; }
    // Stops the client and deletes its window.
    void UnInitPortalisSystem();

    // The main window, for the controller's own dialogs and requests.
    void SetMainWindowPtr(QWidget* mainWindow) { m_pMainWindow = mainWindow; }
    QWidget* GetMainWindowPtr() const { return m_pMainWindow.data(); }

    // Requests of the plug-ins that the main window carries out; each emits
    // the signal of the same name.
    void ShowFrame(const std::string& startFrame, const std::string& endFrame, const std::string& endPlugin,
                   const std::string& deviceGUID = std::string(), unsigned int entityID = 0, bool door = false);
    void ShowAttendanceFrame();
    // The video-wall wizard belongs to the video-wall client, which this
    // system does not have: the operator is told that none is connected.
    void OpenVideoWallGuide(QWidget* parent);
    void ShowDealAlarmFrame();
    void ShowStatusMonitorFrame();
    void ShowEmailConfig(QWidget* parent);
    // The live view's name for ShowEmailConfig.
    void ShowEMailConfigWindow(QWidget* parent) { ShowEmailConfig(parent); }
    void CheckDeviceTime(QWidget* parent);
    // Synchronises the camera's device clock with the workstation's through
    // the device pages (SignalCheckCameraTime). Needs the time-sync right on
    // the camera, a refusal told to the operator; false for null or refused.
    bool CheckCameraTime(const corvane::ICamera* camera, QWidget* parent);
    // Whether a loaded device plug-in handles access-control devices.
    bool IsSupportAccessControl() const;
    // Hands a command of the access-control door with that element ID to the
    // access-control module (SignalAcsDoorControl): command 1 opens (flag) or
    // closes it, 2 keeps it open (flag) or closed. The caller checks the
    // operator's right. False, logged, for another command.
    bool AcsDoorControl(std::uint32_t doorID, int command, bool flag);
    // A cloud camera's voice-talk notice (kind 1 or 2) with its error code,
    // for the voice-talk panel (SignalSkyletVoiceMessage).
    void SetSkyletVoiceMessage(int kind, int errorCode);
    void SetPlayWindowScaleType(int scale);
    // The Image options page saved the scale: the open play windows take it.
    void SetPlayWindowScaleTypeFromOptImage(int scale);
    // From a thread other than the GUI thread: returns once the device's
    // resources are gone from the groups.
    void DeleteAcsGroupResource(const corvane::StrGUID& deviceGUID);
    // The map's return button, back to the page the jump came from.
    void ShowReturnBtn();

    // The page the operator sees now, (frame ID, plug-in PID), as the
    // window frames report it.
    void SetCurrentFrame(const QString& frameID, const QString& pluginPID);
    QString GetCurrentFrameID() const { return m_strCurrentFrameID; }
    QString GetCurrentPluginPID() const { return m_strCurrentPluginPID; }
    // The guide wizard is over and the operator starts working; emits SignalStartWorkAfterGuide.
    void StartWorkAfterGuide();

    // The map registers itself while it runs; null when there is no map.
    void SetEmapInfo(Dataloom::IEmapInfo* emapInfo) { m_pEmapInfo = emapInfo; }
    Dataloom::IEmapInfo* GetEmapInfo() const { return m_pEmapInfo; }

    // Raises the device-offline alarm of the device logged in under the login
    // ID (SignalSendDevicOfflineAlarm). Any thread.
    void SendDeviceOfflineAlarm(int loginID, int alarmType);
    // Ends the voice talk with the device logged in under the login ID;
    // abnormal is true when the talk broke rather than the operator ending it.
    void StopVoiceTalkByUserID(int loginID, bool abnormal);

    // Whether the plug-in list names the video-intercom device plug-in.
    void SetHasVideoIntercomPlugin(bool present);
    bool HasVideoIntercomPlugin() const { return m_bHasVideoIntercomPlugin; }

    // The event type whose linkage applies to alarms of the type; -1 when
    // the type has none. Any thread.
    corvane::Event::EventType AlarmTypeToEventType(corvane::Alarm::AlarmType type) const;
    // The camera of the maker device's channel with that number, and the
    // zone of the maker device with that number, from the first group (in
    // the group manager's order) that holds one; null when no group does or
    // there is no group manager (and, for zones, no maker-device manager).
    // Any thread while the controller is initialised.
    CameraCopy GetICameraByDeviceAndChannelNo(const std::string& deviceGUID, corvane::Device::DeviceCategory category,
                                              std::int32_t channelNo) const;
    RegionCopy GetIRegionByDeviceAndRegionNo(const std::string& deviceGUID, corvane::Device::DeviceCategory category,
                                             std::uint32_t regionNo) const;
    // The camera with that ID, null when the group manager has none. The
    // controller keeps the copy: it stays valid until the camera is found
    // deleted by a later look-up, or the controller stops. GUI thread.
    corvane::ICamera* GetICameraByID(unsigned int cameraID);
    // The maker's device with that GUID, null when the maker-device manager
    // has none (or there is no manager). Kept as GetICameraByID keeps its
    // copies, until the device is found gone or the managers go. GUI thread.
    corvane::IAbstractMarbDevice* GetIDeviceByGUID(const corvane::StrGUID& deviceGUID);
    // The intrusion-alarm panels of the panel manager, every one listed,
    // logged in or not; its FindFerrantDeviceByDeviceID gives a panel's
    // device object. Made at the first call, gone with the device managers;
    // null without a panel manager. GUI thread.
    Dataloom::CIFerrantDeviceMgrModel* GetFerrantModel();
    // The maker's devices, logged in or not, and the cloud accounts' devices,
    // made and kept as the panel model is; null without their manager.
    Dataloom::CIMarbDeviceManagerModel* GetMarbDeviceMgrModel();
    Dataloom::CISkyletAccountMgrModel* GetSkyletAccountMgrModel();
    // The transport third-party devices, made and kept as the panel model is;
    // null without their manager.
    Dataloom::CITransportThirdPartyDeviceMgrModel* GetThirdPartyMgrModel();
    // A device by its numeric ID and category: the transport third-party
    // device (category 7) of its manager, the cloud device (category 100)
    // held by its model, else the maker's device of the maker-device manager
    // (kept as GetIDeviceByGUID keeps it); null for an unknown ID. GUI thread.
    corvane::IAbstractDevice* GetIDeviceByID(unsigned int deviceID, corvane::Device::DeviceCategory category);

    // The camera of the channel with that GUID in the plug-in's devices and the
    // alarm input with that ID; null when the group manager has none. Kept as
    // GetICameraByID keeps its copies. GUI thread.
    corvane::ICamera* GetICameraByGuid(const std::string& channelGUID, const std::string& pluginID);
    corvane::IAlarmInput* GetIAlarmInputByID(unsigned int alarmInputID);
    // The arming region with that ID, kept as the alarm inputs are.
    corvane::IRegion* GetIRegionInputByID(unsigned int regionID);

    // Where the default linkage of an import stands, for the pages that
    // would otherwise reload at every linkage written: 0 none being written,
    // 1 being written, 2 written. Each change emits SignalImportProcess.
    void SetImportProcess(int process);
    int GetImportProcess() const { return m_nImportProcess; }
    // The camera tree of the encoding devices (item role 676 holds a camera
    // ID); null until the client sets it.
    Dataloom::CEncodeLogicModel* GetEncodeGroupMgrModel() const;
    void SetEncodeGroupMgrModel(Dataloom::CEncodeLogicModel* model);
    // The alarm-input tree of the groups (item role 696 holds an alarm input
    // ID), without inputs of type 4. Made at the first call over the group
    // manager, gone with UninitController; null before InitController.
    Dataloom::CAlarmInputLogicModel* GetAlarmInputGroupMgrModel();
    // The door tree of the groups (item role 824 holds a door ID), made and
    // kept as the alarm-input tree is.
    Dataloom::CLogicModel* GetDoorGroupMgrModel();
    // The zone tree of the groups (item role 821 holds a zone ID), made and
    // kept as the alarm-input tree is.
    Dataloom::CRegionLogicModel* GetRegionGroupMgrModel();

    // Whether a loaded device plug-in handles encoding devices, alarm hosts, and Ferrant panels.
    bool IsSupportEncodeDevice() const;
    bool IsSupportAlarmHost() const;
    bool IsSupportFerrant() const;
    // Whether access control is handled and one of the maker's access
    // controllers has channel controllers.
    bool IsSupportChannelController() const;
    // The device categories switched on for the device-management panel
    // ("Add Device Type"); kept in the client configuration, so that they
    // stay on at the next start.
    void SetEnableDeviceMgr(corvane::Device::DeviceCategory category, bool enable);
    bool IsSupportSkylet() const;
    bool IsSupportTransportThirdPartyDevice() const;
    bool IsSupportUpgradeServer() const;
    bool IsSupportStreamMediaServer() const;
    // Options of the system configuration; false without one.
    bool IsEnablePreviewAfterWindowMinimized() const;
    bool IsEnableDisconnectMultiStreams() const;
    // The play windows' picture scale (corvane::ISystemConfig::DisplayScale).
    int GetPlayWindowScaleType() const;
    // The cloud service's display name.
    QString GetSkyletTrans() const;

    // The device kinds that the loaded device-manager plug-ins handle, each
    // once, in ascending order; empty before InitAlarmListener.
    void GetSupportDeviceTypeList(std::list<corvane::Device::DeviceCategory>& types) const;

    // Null in a client without the access-control personnel records.
    void SetPersonelManager(corvane::IPersonelManager* manager) { m_pPersonelManager = manager; }
    corvane::IPersonelManager* GetPersonelManager() const { return m_pPersonelManager; }
    // The access cards; null in a client without access control. Both
    // managers must outlive every observer they were given.
    void SetCardManager(corvane::ICardManager* manager) { m_pCardManager = manager; }
    corvane::ICardManager* GetCardManager() const { return m_pCardManager; }
    // The organisation tree of the video-intercom stations; null while no
    // library keeps one.
    void SetOrganizationManager(corvane::IOrganizationManager* manager) { m_pOrganizationManager = manager; }
    corvane::IOrganizationManager* GetOrganizationManager() const { return m_pOrganizationManager; }
    // The attendance plug-in's shift schedules and organizations, registered
    // while the plug-in runs; null otherwise.
    void SetAttendanceManagers(IAttendanceManager* attendance, IOrganizationExManager* organizations)
    {
        m_pAttendanceManager = attendance;
        m_pOrganizationExManager = organizations;
    }
    IAttendanceManager* GetAttendanceManager() const { return m_pAttendanceManager; }
    IOrganizationExManager* GetOrgnizationExManager() const { return m_pOrganizationExManager; }

signals:
    // The device logged in under the login ID went offline; receivers raise the
    // alarm of that type. "corvane::UserID" and "corvane::Alarm::AlarmType" are
    // registered as names of int, so that it can travel queued.
    void SignalSendDevicOfflineAlarm(corvane::UserID iUserID, corvane::Alarm::AlarmType enumAlarmType);
    void SignalStopVoiceTalk(int loginID, bool abnormal);
    void SignalMWExitFullScreen();
    // The full-screen bar pages through the cycling views and follows the cycle's state.
    void SingalCyclePrevPage();
    void SingalCycleNextPage();
    void SingalCycleToFullScreen(bool cycling);
    // The supported device kinds, or the user's choice of offered pages,
    // changed: emitted by InitAlarmListener, UninitAlarmListener,
    // SetHasVideoIntercomPlugin and SetEnableDeviceMgr when they change what
    // GetSupportDeviceTypeList or the choice holds.
    void SignalSupportDeviceTypeUpdated();
    // The device managers of the plug-ins are about to go (UninitAlarmListener):
    // models over them let go of them now.
    void SignalAboutToUnintPlugin();
    // The number of access-control devices changed (UpdateACSDeviceCount).
    void SignalACSDataChanged(const int nDeviceCount);
    // The number of alarm panels changed (UpdateFerrantDeviceCount).
    void SignalFerrantDataChanged(const int nDeviceCount);
    // A door of the access-control entity is to be opened or closed; the
    // System menu listens, though no part of this client emits it.
    void SignalDoorControl(unsigned int nEntity, const int nType, const bool bOpen);
    // The custom alarm sounds were saved (AlarmSoundChanged).
    void SignalSelfAlarmSoundChanged();
    // The access-control scene changed.
    void SignalACSSenceChanged();
    // Someone asks for an alarm picture kept on the storage server with that
    // GUID to be shown; the log page shows it.
    void SignalShowAlarmPicture(const corvane::StrGUID& guidStorageServer, std::string strAlarmPictureUrl);
    // The home page forgets the tile it marked.
    void ClearPanel();
    void SignalShowFrame(std::string startFrame, std::string endFrame, std::string endPlugin, std::string deviceGUID,
                         unsigned int entityID, const bool door);
    void SignalShowAttendanceFrame();
    void SignalShowDealAlarmFrame();
    void SignalShowStatusMonitorFrame();
    void SignalShowEmailConfig(QWidget* parent);
    void SignalCheckDeviceTime(QWidget* parent);
    void SignalCheckCameraTime(unsigned int cameraID, QWidget* parent);
    void SignalAcsDoorControl(unsigned int doorID, int command, bool flag);
    void SignalSkyletVoiceMessage(int kind, int errorCode);
    void SignalPlayWindowScaleType(int scale);
    // The access-control options page saved its daily event synchronisation on or off.
    void SignalEnableSyncEvent();
    void SignalDisableSyncEvent();
    void SignalDeleteAcsGroupResource(const corvane::StrGUID& deviceGUID);
    void SignalShowReturnBtn();
    void SignalStartWorkAfterGuide();
    // One begin, pulse or end of an alarm: a Dataloom::CClientAlarmEventPool,
    // emitted on the controller's thread and valid while the slots run, so
    // receivers live on that thread.
    void SignalClientAlarmEvent(QObject* pEvent);
    // A device voice talk and an IP-channel voice talk with the camera began or ended.
    void SignalCameraVoiceTalkStateChanged(unsigned int cameraID, bool talk);
    void SignalIPCameraVoiceTalkStateChanged(unsigned int cameraID, bool talk);
    void SignalCustomPlayWindowToolBarChanged(const ToolbarStruct& struToolbar);
    // The picture URL of an alarm (of one pulse) arrived after the alarm.
    void SignalClientAlarmEventUrl(unsigned int idAlarm, unsigned int uPulseNo, const corvane::StrGUID& strChannelGUID,
                                   const QString& strUrl, time_t tTrigger, unsigned int uUrlType);
    // The option of popping up alarm pictures was changed elsewhere.
    void SignalEnableAutoPopupAlarmImage(bool bEnable);
    // Requests of the alarm windows for the TV wall and the resource tree.
    void SignalShowAlarmVideoOnTvWall(unsigned int idTriggerCamera, corvane::Alarm::AlarmType enumType);
    void SignalAlarmCameraTreeSelection(unsigned int idCamera);
    void SignalImportProcess(int process);

private:
    // The logged-in user's configuration; null, logged, when there is none to ask.
    corvane::IUserConfig* UserConfig() const;
    bool Verify(UserPermission::Type type, std::int32_t iParam, const std::string& sParam,
                const std::string& deviceGUID, QWidget* parent, Dataloom::ShowNoPrivilegeWay way,
                const std::string& object) const;
    // The log store, with the logged-in user; null, logged, when there is
    // no store or nobody to write for.
    corvane::ILogcalLog* LogStoreAndUser(std::uint32_t& userID, std::string& userName, const char* what,
                                         std::int32_t type) const;
    // Adds the file records of an entry and links the entry to them.
    using FileIndexer = std::function<void(corvane::ILocalFile&, corvane::OperationLogStruct&)>;
    // Fills in the logged-in user and queues the entry; the files are
    // indexed only once the entry can be written.
    bool WriteOperationLog(corvane::OperationLogStruct entry, const FileIndexer& index = nullptr);
    void EmitVoiceTalkState(std::uint32_t cameraID, bool deviceTalk, bool talk);
    bool IsSupportDeviceType(corvane::Device::DeviceCategory type) const;
    // UninitAlarmListener without telling anybody.
    void ReleaseDeviceManagers();
    // Runs the change and emits SignalSupportDeviceTypeUpdated when the
    // supported kinds differ afterwards.
    void ChangeSupportDeviceTypes(const std::function<void()>& change);
    bool IsEnabledDeviceMgr(corvane::Device::DeviceCategory category) const;
    void KeepEnabledDeviceMgrs() const;
    void EmitClientAlarmEvent(Dataloom::ClientAlarmEventRecord record);
    void EmitClientAlarmEventUrl(const Dataloom::ClientAlarmUrlNotice& notice);

    corvane::ISystemManager* m_pSystemManager = nullptr;
    corvane::ILocalDataManager* m_pLocalData = nullptr;
    corvane::IAlarmCenter* m_pAlarmCenter = nullptr;
    corvane::IGroupManager* m_pGroupManager = nullptr;
    // Over m_pGroupManager, as its observer.
    std::unique_ptr<Dataloom::CResourceGUIDIndex> m_pResourceIndex;
    // The copies GetICameraByID and GetIAlarmInputByID handed out, by ID.
    std::map<std::uint32_t, CameraCopy> m_cameraCopies;
    std::map<std::uint32_t, AlarmInputCopy> m_alarmInputCopies;
    std::map<std::uint32_t, RegionCopy> m_regionCopies;
    int m_nImportProcess = 0;
    // The copies GetIDeviceByGUID handed out, by GUID.
    using DeviceCopy =
        std::unique_ptr<corvane::IAbstractMarbDevice, std::function<void(corvane::IAbstractMarbDevice*)>>;
    std::map<corvane::StrGUID, DeviceCopy> m_deviceCopies;
    std::unique_ptr<Dataloom::CIFerrantDeviceMgrModel> m_pFerrantModel;
    std::unique_ptr<Dataloom::CIMarbDeviceManagerModel> m_pMarbModel;
    std::unique_ptr<Dataloom::CISkyletAccountMgrModel> m_pSkyletModel;
    std::unique_ptr<Dataloom::CITransportThirdPartyDeviceMgrModel> m_pThirdPartyModel;

    struct VoiceTalk
    {
        std::uint32_t cameraID;
        bool deviceTalk;
    };
    std::optional<VoiceTalk> m_voiceTalk;
    unsigned int m_uVoiceChannel = 0;
    std::optional<corvane::ToolbarStruct> m_toolbar;
    // Cameras whose target tracking is on, by camera ID.
    std::map<std::uint32_t, bool> m_mapTrackEnabled;
    std::map<corvane::Device::DeviceCategory, bool> m_mapEnabledDeviceMgrs;
    int m_nACSDeviceCount = 0;
    int m_nFerrantDeviceCount = 0;

    DeviceManagers m_deviceManagers;
    std::unique_ptr<Dataloom::CMarbDevicePluginAPI> m_pMarbPluginAPI;
    std::unique_ptr<corvane::IAlarmListener> m_pAlarmListener;
    bool m_bListening = false;
    // A child: what it still holds goes with the controller.
    Dataloom::CClientAlarmEventQueue* m_pAlarmEventQueue = nullptr;
    QPointer<Dataloom::CEncodeLogicModel> m_pEncodeGroupModel;
    std::unique_ptr<Dataloom::CAlarmInputLogicModel> m_pAlarmInputGroupModel;
    std::unique_ptr<Dataloom::CLogicModel> m_pDoorGroupModel;
    std::unique_ptr<Dataloom::CRegionLogicModel> m_pRegionGroupModel;

    bool m_bRemoteConfig = false;
    std::vector<std::pair<int, int>> m_vecRemoteDisplayModes;
    std::pair<int, int> m_remoteLocateNode{-1, -1};
    int m_nRemoteConfigLanguage = 0;
    QRect m_rcPortalisWindow;
    bool m_bHasVideoIntercomPlugin = false;
    corvane::IPersonelManager* m_pPersonelManager = nullptr;
    corvane::ICardManager* m_pCardManager = nullptr;
    corvane::IOrganizationManager* m_pOrganizationManager = nullptr;
    IAttendanceManager* m_pAttendanceManager = nullptr;
    IOrganizationExManager* m_pOrganizationExManager = nullptr;

    bool m_bPortalisLibLoaded = false;
    bool m_bPortalisStarted = false;
    int m_nPortalisLanguage = 0;
    QPointer<QWidget> m_pPortalisWindow;
    QPointer<QWidget> m_pMainWindow;
    Dataloom::IEmapInfo* m_pEmapInfo = nullptr;
    QString m_strCurrentFrameID;
    QString m_strCurrentPluginPID;
};
