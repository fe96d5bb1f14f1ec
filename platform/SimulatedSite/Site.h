#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "SimulatedSite/AccessCards.h"
#include "SimulatedSite/AccessControlHosts.h"
#include "SimulatedSite/ChannelControllerLinks.h"
#include "SimulatedSite/ChannelMedia.h"
#include "SimulatedSite/DeviceArming.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/DeviceLogs.h"
#include "SimulatedSite/DiskFormats.h"
#include "SimulatedSite/KeptPictures.h"
#include "SimulatedSite/PTZChannels.h"
#include "SimulatedSite/SiteRecords.h"
#include "SimulatedSite/ThermalChannels.h"
#include "libFoundry/Singleton.h"

namespace simsite {

class CStateStore;

// One call a stand-in received: its function name and its arguments as text.
struct SdkCall
{
    std::string function;
    std::vector<std::string> arguments;

    bool operator==(const SdkCall& other) const { return function == other.function && arguments == other.arguments; }
};

// What the next call of a function does: succeed, or fail with an error
// code. A call that succeeds may be given the length its answer tells in
// place of the device's own: a short or oversized answer (the stand-in's
// function says which length that is; the others ignore it).
struct Outcome
{
    bool succeed = true;
    std::uint32_t errorCode = 0;
    std::optional<std::uint32_t> length;

    static Outcome Success() { return {true, 0, std::nullopt}; }
    static Outcome Failure(std::uint32_t code) { return {false, code, std::nullopt}; }
    static Outcome Length(std::uint32_t length) { return {true, 0, length}; }
};

// How a device answers the SDK's logins: after delayMs, waited through the
// configuration pause (CDeviceConfig::Wait), and while held not before
// CSite::ReleaseLogins: a login that settles late, or never.
struct LoginAnswer
{
    int delayMs = 0;
    bool held = false;
};

// An exception notification of the device access gateway.
struct ExceptionEvent
{
    int source = 0;
    std::uint32_t type = 0;
    long loginID = -1;
    long handle = -1;
};

// The one simulated device site that every device stand-in stands on: the
// devices with their elements and the cloud accounts, the journal of SDK calls
// with the outcomes a test scripts for them, the SDK's local configuration and
// the voice broadcast. Thread-safe; tests build it in code (or load a site
// file with CSiteFile) and call Reset() between cases.
class CSite : public Foundry::CSingleton<CSite>
{
public:
    using ExceptionListener = std::function<void(const ExceptionEvent&)>;
    using ElementListener = std::function<void(const ElementChange&)>;
    using CallDelay = std::function<void(const std::string& function)>;

    // Its devices' configuration defaults follow the site's description.
    CSite();
    CSite(const CSite&) = delete;
    CSite& operator=(const CSite&) = delete;

    // The process's site. Defined out of line, so that the client and every
    // plug-in library it loads reach the same instance.
    static CSite* Instance();

    // Forgets devices, accounts, alarm schedule, journal, scripts, disk formats,
    // configuration, broadcast, alarm channels, uploads, kept pictures and
    // login answers (a held login ends unanswered), and resets the channels'
    // media, the device clock, the devices' configuration blocks, their
    // logs and guard states, and forgets the cards and their holders. The
    // stand-ins' exception, element and arming listeners and the call delay
    // stay: they are wiring, not site state.
    void Reset();

    // Captures asked of a held channel are accepted and never written, as
    // those of a device slow to answer; Reset lets every channel go.
    void HoldCaptures(const std::string& channelGUID, bool hold);
    bool IsCaptureHeld(const std::string& channelGUID) const;

    // The channels' streams, recordings and tags, and the device clock.
    CChannelMedia& Media() { return m_media; }
    const CChannelMedia& Media() const { return m_media; }

    // The devices' configuration blocks, status words, faults and reboots, by
    // device GUID, and the store that keeps the blocks when the site file asks.
    CDeviceConfig& Config() { return m_config; }
    const CDeviceConfig& Config() const { return m_config; }

    // The recorders' disk formats and the steps they report.
    CDiskFormats& DiskFormats() { return m_diskFormats; }

    // The devices' own logs and the log searches open on them, by device GUID.
    CDeviceLogs& Logs() { return m_logs; }
    const CDeviceLogs& Logs() const { return m_logs; }

    // What the access-control hosts keep for the device access gateway: door
    // states, parameter sets, times, scripted failures and latency.
    CAccessControlHosts& AccessHosts() { return m_accessHosts; }
    const CAccessControlHosts& AccessHosts() const { return m_accessHosts; }

    // The lane-event linkage of the access-control devices' channel controllers.
    CChannelControllerLinks& ChanCtrlLinks() { return m_chanCtrlLinks; }

    // The access-control hosts' cards and the persons who hold them.
    CAccessCards& Cards() { return m_cards; }
    const CAccessCards& Cards() const { return m_cards; }

    // The devices' guard state (arming switch, armed, online), by device key.
    CDeviceArming& Arming() { return m_arming; }
    const CDeviceArming& Arming() const { return m_arming; }

    // The thermal channels' measuring regions, read-outs and manual rules.
    CThermalChannels& Thermal() { return m_thermal; }
    const CThermalChannels& Thermal() const { return m_thermal; }

    // The PTZ channels: position, presets, patterns, patrols and auxiliaries.
    CPTZChannels& PTZ() { return m_ptz; }
    const CPTZChannels& PTZ() const { return m_ptz; }

    // Keeps what the client writes to the devices (PTZ, host linkages,
    // arming switches, cards and persons) and which devices the operator
    // added or deleted in the state store at path from now on, and lays what
    // it kept over the site. False when the store's file is refused or
    // damaged and cannot be put aside: the site then starts as described and
    // every write that needs the store answers that it is not kept. An empty
    // path keeps nothing: the site works in memory, as a site built in code does.
    bool KeepStateIn(const std::string& path);
    // The store the site keeps its devices' state in; null for none.
    std::shared_ptr<CStateStore> KeptState() const;

    // A device logged in under loginID. False when the login ID is negative,
    // or when AddDevice(device) refuses it.
    bool AddDevice(int loginID, const DeviceInfo& device);
    bool RemoveDevice(int loginID);
    std::optional<DeviceInfo> FindDevice(int loginID) const;

    // The site description. AddDevice refuses (false, logged) a device whose
    // GUID, login ID, numeric ID within its family or element GUID is taken;
    // it gives missing IDs, element GUIDs and the category before storing,
    // and storage servers' recordings their cameras' addresses.
    bool AddDevice(DeviceInfo device);
    bool AddCloudAccount(const CloudAccountInfo& account);
    // Forgets the devices and the accounts only.
    void ClearDevices();
    // In the order they were added.
    std::vector<DeviceInfo> GetDevices(DeviceFamily family) const;
    // The devices of the family that the client's device manager holds
    // (DeviceInfo::added), in the order they were added.
    std::vector<DeviceInfo> GetAddedDevices(DeviceFamily family) const;
    std::optional<DeviceInfo> FindDeviceByGUID(const std::string& guid) const;
    std::optional<DeviceInfo> FindDeviceByID(DeviceFamily family, int id) const;
    // The device with this GUID, else the first one with this name.
    std::optional<DeviceInfo> FindDeviceByGUIDOrName(const std::string& key) const;
    // Takes the device into the client's device manager or out of it (see
    // DeviceInfo::added), kept in the state store when there is one; false,
    // changing nothing, when the family has no device with the ID or the
    // store cannot keep the change.
    bool SetDeviceAdded(DeviceFamily family, int id, bool added);
    // Switches what the logged-in device answers for a capability kind
    // ("Kind" or "Kind:channel"); an empty document takes it away. False when
    // nobody is logged in under loginID.
    bool SetCapability(int loginID, const std::string& kind, const std::string& document);
    // Replaces the logged-in recorder's own accounts (DeviceInfo::users), as
    // an operator changing them on the recorder would; its user
    // configuration shows them unless somebody wrote that block. False when
    // nobody is logged in under loginID.
    bool SetRecorderUsers(int loginID, std::vector<RecorderUserInfo> users);
    std::vector<CloudAccountInfo> GetCloudAccounts() const;
    std::optional<CloudAccountInfo> FindCloudAccount(int id) const;
    std::optional<ElementView> FindElement(const std::string& elementGUID) const;
    // Grows with every change of a device or element, so a reader can keep
    // what it found until the site changes.
    std::uint64_t Generation() const { return m_nGeneration.load(); }
    // The first element of that kind in that family with this numeric ID.
    std::optional<ElementView> FindElementByID(DeviceFamily family, ElementKind kind, int id) const;
    // The GUID of the channel a client's camera plays, empty when the site
    // has none: its channel GUID, or, for a cloud camera that keeps none (as
    // one the client loaded from its database), its cloud channel ID's.
    std::string CameraChannelGUID(const std::string& channelGUID, bool cloud, std::uint32_t channelID) const;

    // The reports the site raises again and again for its logged-in devices;
    // the device-access stand-in runs them while it is initialised.
    void SetAlarmSchedule(std::vector<AlarmScheduleEntry> schedule);
    std::vector<AlarmScheduleEntry> GetAlarmSchedule() const;
    // The devices (by GUID) that have a camera in one of the client's groups,
    // as the client's camera tree last showed them.
    void SetGroupedDevices(std::set<std::string> guids);
    bool IsDeviceGrouped(const std::string& guid) const;
    // The site's streams of intelligent alarms, each at its own pace.
    void SetIntelligentAlarmStreams(std::vector<IntelligentAlarmStreamEntry> streams);
    std::vector<IntelligentAlarmStreamEntry> GetIntelligentAlarmStreams() const;

    // Changes of an element, as a test drives them. False when no element has
    // the GUID. Each change that alters the element is told to the element
    // listeners on the calling thread; a state change is told every time.
    bool SetElementOnline(const std::string& elementGUID, bool online);
    bool SetElementEnabled(const std::string& elementGUID, bool enabled);
    bool RenameElement(const std::string& elementGUID, const std::string& name);
    bool SetElementState(const std::string& elementGUID, int value);
    bool RemoveElement(const std::string& elementGUID);
    // Switches an alarm output; told to nobody, the client asked for it.
    bool SetAlarmOutputOpened(const std::string& elementGUID, bool opened);

    // Element listeners (the device-manager plug-ins). A listener must not
    // call back into the listener functions; RemoveElementListener waits for
    // a call in progress, so no call follows its return.
    int AddElementListener(ElementListener listener);
    void RemoveElementListener(int listenerID);

    // Journals the call and takes the next scripted outcome of that function;
    // a function without a script succeeds.
    Outcome Call(const std::string& function, std::vector<std::string> arguments);
    // Runs before every call is journalled, outside the site's lock: how long
    // a device takes to answer. None until set.
    void SetCallDelay(CallDelay delay);
    // Queues an outcome for one later call of the function.
    void ScriptOutcome(const std::string& function, const Outcome& outcome);
    // The records the next query the function starts answers with instead
    // of the device's own: each as the device delivers it, of its own length.
    // TakeScriptedRecords hands them to that query once; none when none are
    // queued.
    void ScriptRecords(const std::string& function, std::vector<std::vector<std::uint8_t>> records);
    std::optional<std::vector<std::vector<std::uint8_t>>> TakeScriptedRecords(const std::string& function);
    std::vector<SdkCall> GetJournal() const;
    std::vector<SdkCall> GetCalls(const std::string& function) const;
    void ClearJournal();
    // The journal keeps the newest calls up to the cap, so that a client
    // running for days does not grow with every poll; Reset sets the default
    // back. A test that reads further back raises it.
    static constexpr std::size_t kDefaultJournalCap = 20000;
    void SetJournalCap(std::size_t cap);

    // The SDK's local configuration blocks, by configuration type.
    void SetLocalConfig(int type, std::vector<std::uint8_t> block);
    std::optional<std::vector<std::uint8_t>> GetLocalConfig(int type) const;

    // Voice broadcast: the local audio capture and the devices that receive it.
    // False when the capture is in that state already.
    bool StartAudioCapture();
    bool StopAudioCapture();
    bool IsAudioCaptureRunning() const;
    // The broadcast handle of the new member; -1 when no device is logged in
    // under the login ID.
    int AddBroadcastMember(int loginID, int channel);
    bool RemoveBroadcastMember(int handle);
    std::map<int, std::pair<int, int>> GetBroadcastMembers() const;

    // Logins by address, as the SDK's login makes them. LogIn gives the
    // device at that address and port a login ID (its present one when it is
    // logged in already), or -1 when no device is there. LogOut ends a login
    // and keeps the device; false for an unknown login ID.
    std::optional<DeviceInfo> FindDeviceByAddress(const std::string& address, std::uint16_t port) const;
    int LogIn(const std::string& address, std::uint16_t port);
    // The same for the device with that ID in its family (a panel's plug-in
    // logs its panels in by their ID); -1 when there is none.
    int LogInDevice(DeviceFamily family, int id);
    bool LogOut(int loginID);
    // The SDK's logins by address: HoldLogin answers as LogIn, and its
    // ReleaseLogin ends the login unless the device was logged in otherwise
    // before (a plug-in's login stays). Logins of one device share one ID,
    // so a second hold is the first; ReleaseLogin of a login nobody holds is LogOut.
    int HoldLogin(const std::string& address, std::uint16_t port);
    bool ReleaseLogin(int loginID);
    // Holds taken and not released: the SDK logins still open.
    int OpenLogins() const;
    // What an address server answers: the device with that serial number, or,
    // when serialNo is empty, the one with that name. Every address server of
    // the site knows every device.
    std::optional<DeviceInfo> ResolveDevice(const std::string& name, const std::string& serialNo) const;

    // How the device with that GUID answers logins from now on; a default
    // answer takes the device's script away. ReleaseLogins lets the held
    // logins of the device settle and holds no later one.
    void SetLoginAnswer(const std::string& guid, const LoginAnswer& answer);
    void ReleaseLogins(const std::string& guid);
    // The SDK's login calls it before the device answers: waits as the
    // device's login answer says. False when a reset ended a held login,
    // which then stays unanswered.
    bool AwaitLogin(const std::string& guid);
    // Until that many logins of the device wait on its hold, at most bound:
    // whether they do.
    bool WaitForHeldLogins(const std::string& guid, int count, std::chrono::milliseconds bound) const;

    // Storage servers and the cameras they record (DeviceInfo::recordings).
    // The storage server's channel that records the camera's channel, the
    // first one in the order devices were added; nullopt when none does.
    std::optional<ChannelRef> FindRecorder(const ChannelRef& camera) const;
    // The storage server a device plug-in names for the camera's channel: the
    // one it was last given, else the first server that records it; empty
    // for none. A GUID that names no storage server of the site is refused;
    // an empty one leaves the channel to no server.
    bool SetStorageServer(const ChannelRef& camera, const std::string& serverGUID);
    std::string StorageServerOf(const ChannelRef& camera) const;
    // Whose pictures and statistics a channel holds: the camera a storage
    // server's channel records, else the channel's own.
    ChannelRef SourceOf(const ChannelRef& channel) const;

    // Alarm channels of logged-in devices: the new channel's handle, or -1
    // when no device is logged in under loginID.
    int OpenAlarmChannel(int loginID);
    std::map<int, int> GetAlarmChannels() const;  // handle -> login ID

    // Picture uploads to storage servers: the upload's handle, or -1 when no
    // device is logged in under loginID. An upload goes as the upload script
    // says (done at once by default) and the server keeps the picture under
    // the upload's URL unless it fails; a test changes state and URL with
    // SetUploadResult, and the kept picture moves to the new URL.
    int StartUpload(int loginID, std::uint32_t channel, std::vector<std::uint8_t> picture);
    std::optional<UploadInfo> FindUpload(int handle) const;
    // One state question: the upload as it stands after it, its running
    // polls counted down; nullopt for an unknown handle.
    std::optional<UploadInfo> PollUpload(int handle);
    bool SetUploadResult(int handle, int state, const std::string& url);
    // For the uploads started from now on; Reset() brings back the default.
    void SetUploadScript(const UploadScript& script);
    // Uploads started and not closed.
    std::size_t OpenUploadCount() const;
    // The picture stays on the server.
    bool CloseUpload(int handle);
    // Pictures the storage servers keep, by URL, in memory or in files of a
    // folder (KeptPictures.h): the newest within their bounds, the oldest let
    // go first. An upload whose picture the disk does not take fails.
    void StorePicture(const std::string& url, std::vector<std::uint8_t> picture);
    std::optional<std::vector<std::uint8_t>> FindPicture(const std::string& url) const;
    // From now on in files of folder, taking those there already; empty: in
    // memory. Reset keeps them in memory again. False, logged, when the
    // folder is not usable: they are then kept in memory.
    bool KeepPicturesIn(const std::string& folder);
    const CKeptPictures& Pictures() const { return m_pictures; }
    CKeptPictures& Pictures() { return m_pictures; }

    // Face picture uploads into a device's face library: the upload's handle
    // (among those of the uploads above), or -1 when no device is logged in
    // under loginID. It goes as the upload script says; once its picture and
    // record are sent and a state question finds it done, the device keeps
    // them (GetFaceRecords). Nothing is kept of an upload closed before.
    int StartFaceUpload(int loginID, const std::string& faceLibraryID);
    // False for an unknown handle, one that is no face upload or was sent already.
    bool SendFaceUpload(int handle, std::vector<std::uint8_t> picture, std::string record);
    std::vector<FaceRecordInfo> GetFaceRecords(const std::string& deviceGUID) const;

    // Stream media servers on the network, by address and port: whether each
    // accepts the client's security certificate. Reset forgets them.
    void SetStreamMediaServer(const std::string& address, std::uint16_t port, bool certificateAccepted);
    std::optional<bool> FindStreamMediaServer(const std::string& address, std::uint16_t port) const;
    void ClearStreamMediaServers();

    // Changes the first device that match accepts, as the device itself would
    // on a request of the network (a password reset, new network settings);
    // false when none matches.
    bool ChangeDevice(const std::function<bool(const DeviceInfo&)>& match,
                      const std::function<void(DeviceInfo&)>& change);

    // What a storage server's quick configuration reports, one state code a
    // read, the last one staying; none scripted: a run that succeeds.
    void SetQuickConfigStates(const std::string& guid, std::vector<std::uint32_t> states);
    std::vector<std::uint32_t> GetQuickConfigStates(const std::string& guid) const;

    // Exception notifications: a listener (a gateway stand-in) receives each
    // raised event on the raising thread and delivers it on its own.
    void AddExceptionListener(ExceptionListener listener);
    void RaiseException(const ExceptionEvent& event);

private:
    bool ChangeElement(const std::string& elementGUID, ChangeKind change, int value,
                       const std::function<bool(ElementInfo&)>& apply);
    void TellElementListeners(const ElementChange& change);
    // The device logged in under loginID, or null; callers hold m_mutex.
    const DeviceInfo* FindLoggedInNTS(int loginID) const;
    // Lays which devices the kept state has added over their description.
    void LayKeptAddedNTS();
    DeviceInfo* FindLoggedInNTS(int loginID);
    // Gives the device a login ID unless it has one; callers hold m_mutex.
    int LogInNTS(DeviceInfo& device);
    // Gives recordings without an address their camera device's address and
    // port, once the site has that device; callers hold m_mutex.
    void ResolveRecordingsNTS();

    mutable std::mutex m_mutex;
    std::atomic<std::uint64_t> m_nGeneration{0};
    std::vector<DeviceInfo> m_vecDevices;
    std::vector<CloudAccountInfo> m_vecCloudAccounts;
    std::vector<AlarmScheduleEntry> m_vecAlarmSchedule;
    std::set<std::string> m_setGroupedDevices;
    std::vector<IntelligentAlarmStreamEntry> m_vecIntelligentStreams;
    int m_nNextDeviceID = 1;
    int m_nNextElementID = 1;
    std::deque<SdkCall> m_journal;
    std::size_t m_nJournalCap = kDefaultJournalCap;
    std::map<std::string, std::deque<Outcome>> m_mapScripts;
    std::map<std::string, std::vector<std::vector<std::uint8_t>>> m_mapScriptedRecords;
    std::set<std::string> m_setHeldCaptures;
    std::map<int, std::vector<std::uint8_t>> m_mapLocalConfig;
    bool m_bAudioCaptureRunning = false;
    std::map<int, std::pair<int, int>> m_mapBroadcastMembers;  // handle -> (login ID, channel)
    int m_nNextBroadcastHandle = 0;
    std::map<int, int> m_mapAlarmChannels;  // handle -> login ID
    std::map<int, UploadInfo> m_mapUploads;
    UploadScript m_uploadScript;
    // Its own lock, taken after m_mutex or alone; a file it reads forgets itself when damaged.
    mutable CKeptPictures m_pictures;
    // The upload state of a picture the disk did not take.
    static constexpr int kUploadFailed = 3;
    void FailUpload(int handle);
    struct FaceUpload
    {
        std::string deviceGUID;
        FaceRecordInfo record;
        bool sent = false;
    };
    std::map<int, FaceUpload> m_mapFaceUploads;
    std::map<std::string, std::vector<FaceRecordInfo>> m_mapFaceRecords;
    // Keeps a sent face upload's picture and record once it is done; callers hold m_mutex.
    void KeepFaceRecordNTS(int handle, const UploadInfo& upload);
    std::map<std::pair<std::string, std::uint16_t>, bool> m_mapStreamMediaServers;
    std::map<std::string, std::vector<std::uint32_t>> m_mapQuickConfigStates;
    std::map<std::pair<std::string, int>, std::string> m_mapStorageServers;  // camera channel -> server GUID
    int m_nNextHandle = 0;                                                   // of alarm channels and uploads
    std::map<int, bool> m_mapLoginHolds;  // login ID -> logged in before the SDK held it
    CChannelMedia m_media;
    CDeviceConfig m_config;
    CDiskFormats m_diskFormats;
    CDeviceLogs m_logs;
    CAccessControlHosts m_accessHosts;
    CChannelControllerLinks m_chanCtrlLinks;
    CAccessCards m_cards;
    CDeviceArming m_arming;
    CThermalChannels m_thermal;
    CPTZChannels m_ptz;
    CallDelay m_callDelay;
    std::shared_ptr<CStateStore> m_pKeptState;  // under m_mutex

    std::mutex m_listenerMutex;
    std::vector<ExceptionListener> m_vecExceptionListeners;

    // Login answers by device GUID, the logins held now, and the resets, which
    // end the held logins.
    mutable std::mutex m_loginMutex;
    mutable std::condition_variable m_loginChanged;
    std::map<std::string, LoginAnswer> m_mapLoginAnswers;
    std::map<std::string, int> m_mapHeldLogins;
    std::uint64_t m_nLoginResets = 0;

    // Held while the element listeners run, so that removing one waits.
    std::mutex m_elementListenerMutex;
    std::map<int, ElementListener> m_mapElementListeners;
    int m_nNextElementListenerID = 0;
};

}  // namespace simsite
