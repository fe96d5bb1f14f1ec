#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace simsite {

// What a device answers, as a device-SDK error number, when it cannot keep
// what it was given (its state store cannot be written).
constexpr std::int32_t kStateNotKept = 9002;

// Which of the client's device managers a device belongs to.
enum class DeviceFamily
{
    Marb,        // the maker's own devices: recorders, cameras, access controllers
    Cloud,       // devices of a cloud-service account
    AlarmPanel,  // intrusion-alarm panels
    ThirdParty,  // other makers' devices reached through a transport protocol
};

enum class ElementKind
{
    Channel,
    AlarmInput,
    AlarmOutput,
    Door,
    Zone,
    Controller,
    CardReader,
};

// The client linkage of one event of an element as the site file gives it:
// what the client does when the event comes in, handed out by the device
// plug-ins until the client stores a linkage of its own.
struct LinkageInfo
{
    int eventType = 0;
    bool sound = false;
    int soundID = -1;  // -1: the sound of the alarm's category
    bool email = false;
    bool map = false;
    bool preview = false;
    bool monitor = false;
    int linkCameraID = -1;  // a camera ID of the client; -1: none
};

// One element of a device. Every member has an initialiser, so a test can
// write {"guid", number, "name"} and keep the rest.
struct ElementInfo
{
    // Unique in the site; left empty, the site makes one from the device and
    // the element's kind and number (for a panel's zone: its ID in decimal).
    std::string guid{};
    int number = 0;
    std::string name{};
    bool online = true;
    bool enabled = true;
    // The element's numeric ID on the plug-in side (cloud channels are named
    // by it); -1 lets the site give one, unique in the site.
    int id = -1;
    // Channel, alarm-input or zone type; its meaning is the plug-in's.
    int type = 0;
    // Alarm outputs: whether the relay is switched on.
    bool opened = false;
    // Channels: what the device's work state reports for them: the clients
    // linked to the channel are linkCount, their addresses (IPv4 or IPv6
    // texts) the first of them; the bit rate in bits a second.
    bool recording = false;
    bool signalLoss = false;
    bool hardwareFault = false;
    int linkCount = 0;
    int ipLinkCount = 0;
    std::vector<std::string> clients{};
    std::uint32_t bitRate = 0;
    // Channels: whether the device offers manual thermometry on the channel.
    bool manualThermometry = false;
    // At most one per event type; the first one counts.
    std::vector<LinkageInfo> linkage{};
    // Alarm inputs of a network camera (wireless, call-help): the channel
    // whose auxiliary alarms hold them; -1 for none.
    int relatedChannel = -1;
};

// A disk of a recorder or storage server, in megabytes.
struct DiskInfo
{
    std::uint32_t volume = 0;
    std::uint32_t freeSpace = 0;
};

// One entry of an intrusion-alarm panel's own log.
struct PanelLogEntry
{
    // The panel's own wall clock, counted as if it ran on UTC (DeviceSeconds).
    std::int64_t time = 0;
    std::string description{};
};

// A camera a storage server records as one of its IP channels: the server's
// channel number, the camera's device (GUID) and its channel number there.
// The server pulls the stream from address and port; left empty, they
// become the camera device's own once the site has both devices.
struct RecordingInfo
{
    int channel = 0;
    std::string device{};
    int cameraChannel = 1;
    std::string address{};
    std::uint16_t port = 0;
    // The recorder's login to the camera: the camera's own account.
    std::string userName{};
    std::string password{};
};

// An account of a recorder's own user configuration. The texts fill fields
// of 32 and 16 bytes: longer ones are cut, one that fills its field has no
// NUL. An account without a name is an empty slot.
struct RecorderUserInfo
{
    std::string name{};
    std::string password{};
    // Two arrays of 32 right flags: the local rights, then the remote ones.
    std::array<std::uint8_t, 32> localRights{};
    std::array<std::uint8_t, 32> remoteRights{};
    // Eight arrays of 64 per-channel right bytes, channel n at index n - 1.
    std::array<std::array<std::uint8_t, 64>, 8> channelRights{};
    std::uint8_t priority = 0;  // 0 guest, 1 operator, 2 administrator
};

// A channel of the site: a device by GUID and its channel number.
struct ChannelRef
{
    std::string device{};
    int channel = 0;

    bool operator==(const ChannelRef& other) const { return device == other.device && channel == other.channel; }
    bool operator!=(const ChannelRef& other) const { return !(*this == other); }
};

// What an intrusion-alarm panel does when its plug-in drives it.
struct PanelInfo
{
    // Oldest first.
    std::vector<PanelLogEntry> log{};
    // How long a login takes, on the site's device clock.
    int loginDelayMs = 0;
    // Records per log report of a search; 0 sends the whole answer at once.
    int logChunk = 0;
};

// How a device answers the client's check of a stream key: it checks none,
// accepts the key, or refuses it (the SDK's error 1111).
enum class StreamKeyCheck
{
    Off,
    Accept,
    Refuse,
};

// A device of the site. The first five members are what the device SDK sees
// once the device is logged in; the rest describe it for the device-manager
// plug-ins. Every member has an initialiser, so shorter brace lists still work.
struct DeviceInfo
{
    std::string guid{};
    std::string name{};
    std::string address{};
    std::uint16_t port = 0;
    // Channels the SDK reports; a device added with a channel list and no
    // count reports the list's size.
    int channelCount = 0;

    DeviceFamily family = DeviceFamily::Marb;
    // Unique within the family; -1 lets the site give one.
    int id = -1;
    // A device-category value of the client; -1 takes the family's usual one.
    int category = -1;
    // The SDK login handle; -1 while the device is not logged in.
    int loginID = -1;
    std::string serialNo{};
    // What the LAN discovery reports the device by.
    std::string mac{};
    std::string model{};
    std::string softwareVersion{};
    int deviceType = -1;
    int startChannelNo = 1;
    std::string userName{};
    std::string password{};
    // Whether the client has the device in its device manager; false for a
    // device that is only on the network, for the operator to add.
    bool added = true;
    // Cloud devices: the account they belong to, their stream key and whether
    // their stream is encrypted.
    int accountID = -1;
    std::string streamKey{};
    bool encrypted = false;
    StreamKeyCheck streamKeyCheck = StreamKeyCheck::Off;

    std::vector<ElementInfo> channels{};
    std::vector<ElementInfo> alarmInputs{};
    std::vector<ElementInfo> alarmOutputs{};
    std::vector<ElementInfo> doors{};
    std::vector<ElementInfo> zones{};
    std::vector<ElementInfo> controllers{};
    // Access controllers: their card readers.
    std::vector<ElementInfo> cardReaders{};

    // Recorders and storage servers: what a login and the work state report.
    int audioChannelCount = 0;
    std::vector<DiskInfo> disks{};
    // The capability documents the device answers, by kind ("RecordAbility",
    // "ChannelInfoAbility", ...); a kind not listed answers an empty document,
    // which reads as every ability off.
    std::map<std::string, std::string> capabilities{};

    // Intrusion-alarm panels: their log, login and log reports.
    PanelInfo panel{};

    // Recorders: how many of the channels, counted from startChannelNo, are
    // analog; the channels after them are IP channels.
    int analogChannelCount = 0;

    // Storage servers: the cameras they record, which are not channels of
    // theirs in the client; their pictures and statistics are the cameras'.
    std::vector<RecordingInfo> recordings{};

    // Recorders: their own accounts as the user configuration (command 1006)
    // holds them, the account at index i in entry i; past 32 none is kept.
    std::vector<RecorderUserInfo> users{};

    // Sub-systems of a matrix: the GUID of the matrix the device works in,
    // as sub-system subSystemNo on board boardNo; empty for other devices.
    std::string masterDevice{};
    int subSystemNo = 0;
    int boardNo = 0;

    // Video-intercom stations: the entries (flats) of the organisation the
    // station belongs to, by number and name.
    std::vector<ElementInfo> organization{};

    // Help-call stations: the controls they offer besides answering.
    struct HelpCallControls
    {
        bool callWait = true;
        bool refuse = true;
        bool electricLock = true;
        bool siren = true;
        bool volumeIn = true;
        bool volumeOut = true;
        bool alarmLamp = true;
    };
    HelpCallControls helpCallControls{};

    // LAN discovery: wrong passwords given in a row for a network change; at
    // DOVRA_PASSWORD_ATTEMPTS the device refuses every change as locked.
    int netParamFailures = 0;

    // Access controllers: the inputs of their own case, which are no alarm
    // inputs of the client, and what they report of the event and card
    // linkages they store, keywords as the device spells them.
    std::vector<ElementInfo> caseAlarmInputs{};
    struct AccessLinkage
    {
        int capacity = 0;
        std::vector<std::string> sourceKeywords{};
        std::vector<std::string> modeKeywords{};
        std::vector<std::string> targetKeywords{};
        bool ladder = false;
        int audioIdMin = 0;
        int audioIdMax = 0;
        std::string audioPlayModes{};
        // What the host stores at start: each a linkage document's
        // attributes, its link number under "id".
        std::vector<std::map<std::string, std::string>> linkages{};
    };
    AccessLinkage accessLinkage{};

    std::vector<ElementInfo>& Elements(ElementKind kind)
    {
        switch (kind) {
            case ElementKind::Channel:
                return channels;
            case ElementKind::AlarmInput:
                return alarmInputs;
            case ElementKind::AlarmOutput:
                return alarmOutputs;
            case ElementKind::Door:
                return doors;
            case ElementKind::Zone:
                return zones;
            case ElementKind::CardReader:
                return cardReaders;
            case ElementKind::Controller:
                break;
        }
        return controllers;
    }
    const std::vector<ElementInfo>& Elements(ElementKind kind) const
    {
        return const_cast<DeviceInfo*>(this)->Elements(kind);
    }
    // Whether the client reaches the device: logged in, or a cloud device,
    // which is reached through its account and has no login of its own.
    bool IsReached() const { return family == DeviceFamily::Cloud || loginID >= 0; }
};

inline constexpr ElementKind kElementKinds[] = {
    ElementKind::Channel, ElementKind::AlarmInput, ElementKind::AlarmOutput, ElementKind::Door,
    ElementKind::Zone,    ElementKind::Controller, ElementKind::CardReader};

struct CloudAccountInfo
{
    int id = -1;
    std::string name{};
    std::string userName{};
    // The account's user on the cloud service's open interface; -1 when unknown.
    std::int64_t openUserID = -1;
};

// A picture upload to a storage server. Its state takes the SDK's upload
// states: 1 done, 2 running, 3 and 4 failed.
struct UploadInfo
{
    int loginID = -1;
    std::uint32_t channel = 0;
    int state = 1;
    // Where the server keeps the picture once the upload is done.
    std::string url{};
    // State questions still answered 2 (running) before finalState comes.
    int runningPolls = 0;
    int finalState = 1;
};

// How the storage servers' uploads go: each is reported running (state 2)
// for runningPolls state questions, then ends in finalState (1 stored under
// its URL, 3 or 4 failed, or any other state a server may answer).
struct UploadScript
{
    int runningPolls = 0;
    int finalState = 1;
};

// A face picture a device keeps in one of its face libraries, with the
// person record (XML) that came with it.
struct FaceRecordInfo
{
    std::string faceLibraryID{};
    std::vector<std::uint8_t> picture{};
    std::string record{};
};

// One element found in the site, with a copy of the device it belongs to.
struct ElementView
{
    DeviceInfo device;
    ElementKind kind = ElementKind::Channel;
    ElementInfo element;
};

// The view of one element. Its device copy leaves out the element lists: an
// element's questions never need them, and with them every copy of a view
// would be as large as the whole device.
inline ElementView ViewOf(DeviceInfo&& device, ElementKind kind, const ElementInfo& element)
{
    for (ElementKind listed : kElementKinds)
        device.Elements(listed) = {};
    return ElementView{std::move(device), kind, element};
}

inline ElementView ViewOf(const DeviceInfo& device, ElementKind kind, const ElementInfo& element)
{
    return ViewOf(DeviceInfo(device), kind, element);
}

enum class ChangeKind
{
    Online,
    Offline,
    Enabled,
    Disabled,
    Renamed,
    // A state of the element's own (an input's alarm state, a zone's arming);
    // the change's value carries it.
    StateChanged,
    // The element is gone from its device.
    Removed,
};

// What the site tells its element listeners after a change.
struct ElementChange
{
    std::string elementGUID;
    ElementKind kind = ElementKind::Channel;
    ChangeKind change = ChangeKind::Online;
    int value = 0;
};

// A report the site raises again and again while its device is logged in:
// the report's kind (a name the device-access stand-in knows), the device by
// its GUID or its name, the object (channel, alarm input, disk) by number, and
// the seconds between two reports.
struct AlarmScheduleEntry
{
    std::string kind{};
    std::string device{};
    int objectNo = 0;
    int periodSeconds = 0;
    // How much later than the period the first alarm comes, so that two
    // entries of one period can follow each other (a call, then its end).
    int offsetSeconds = 0;
    // The seconds from the start to the first report; 0 for one period.
    int firstSeconds = 0;
    // Starts when a camera of the device first stands in one of the client's
    // groups (CSite::SetGroupedDevices) rather than when the schedule is read.
    bool afterGrouping = false;

    bool operator==(const AlarmScheduleEntry& other) const
    {
        return kind == other.kind && device == other.device && objectNo == other.objectNo &&
               periodSeconds == other.periodSeconds && offsetSeconds == other.offsetSeconds &&
               firstSeconds == other.firstSeconds && afterGrouping == other.afterGrouping;
    }
    bool operator!=(const AlarmScheduleEntry& other) const { return !(*this == other); }
};

// A stream of intelligent alarms one device of the site raises while the
// device-access stand-in runs: of the kinds named (face comparisons,
// strangers and captures when the list is empty) on its channels (all of
// them when the list is empty), drawn from the seed, one every periodSeconds.
struct IntelligentAlarmStreamEntry
{
    std::string device{};
    std::vector<int> channels{};
    std::uint64_t seed = 0;
    double periodSeconds = 0.0;
    std::vector<std::string> kinds{};

    bool operator==(const IntelligentAlarmStreamEntry& other) const
    {
        return device == other.device && channels == other.channels && seed == other.seed &&
               periodSeconds == other.periodSeconds && kinds == other.kinds;
    }
    bool operator!=(const IntelligentAlarmStreamEntry& other) const { return !(*this == other); }
};

}  // namespace simsite
