// The blocks a device starts with, laid out at the byte offsets of the
// device SDK's records; the site does not include the SDK's headers.
#include "SimulatedSite/DeviceConfigDefaults.h"

#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/SiteRecords.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace simsite {

namespace {

constexpr int kChannelsPerGroup = 64;
constexpr int kLocalOutputs = 32;       // output indexes below are local, from it IP outputs
constexpr int kIPOutputEntries = 4096;  // entries of the IP alarm-output list
constexpr std::uint32_t kEmpty = 0xFFFFFFFF;

void PutWord(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof(value));
}

void FillEmptyList(std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t entries)
{
    for (std::size_t i = 0; i < entries; ++i)
        PutWord(bytes, offset + 4 * i, kEmpty);
}

// 7 days of 8 schedule times (start hour, start minute, end hour, end
// minute): slot 0 of each day from 00:00 to 24:00.
void FillArmedAllDay(std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    for (std::size_t day = 0; day < 7; ++day)
        bytes[offset + 32 * day + 2] = 24;
}

// Every day recorded whole and continuously: the enable word, each day's
// whole-day flag with record type 0, and slot 0 from 00:00 to 24:00.
void FillAllDayRecording(std::vector<std::uint8_t>& bytes)
{
    PutWord(bytes, 4, 1);
    for (std::size_t day = 0; day < 7; ++day) {
        bytes[8 + 64 * day] = 1;
        bytes[456 + 288 * day + 2] = 24;
    }
}

// The holiday recorded whole and continuously.
void FillAllDayHoliday(std::vector<std::uint8_t>& bytes)
{
    bytes[4] = 1;
    bytes[8 + 2] = 24;
}

// What the blocks tell of a described device.
struct Shape
{
    int localInputs = 0;
    int localOutputs = 0;
    // Per entry of the IP alarm-output list: the IP device, 0 for none.
    std::vector<std::uint32_t> ipOutputDevices;
    int analogChannels = 0;
    int ipChannels = 0;
    int firstIPChannel = 1;
    int maxRecordChannels = 0;

    int MaxAlarmOutputs() const { return localOutputs + static_cast<int>(ipOutputDevices.size()); }
    int IPGroups() const { return (ipChannels + kChannelsPerGroup - 1) / kChannelsPerGroup; }
    bool HasOutput(int index) const
    {
        if (index >= 0 && index < localOutputs)
            return true;
        const int entry = index - kLocalOutputs;
        return entry >= 0 && entry < static_cast<int>(ipOutputDevices.size()) && ipOutputDevices[entry] != 0;
    }
};

// Outputs and inputs numbered 1 to 32 are local; the highest one sets the count.
int HighestLocal(const std::vector<ElementInfo>& elements)
{
    int highest = 0;
    for (const ElementInfo& element : elements) {
        if (element.number <= kLocalOutputs)
            highest = std::max(highest, element.number);
    }
    return highest;
}

Shape ShapeOf(const DeviceInfo& device)
{
    Shape shape;
    shape.localInputs = HighestLocal(device.alarmInputs);
    shape.localOutputs = HighestLocal(device.alarmOutputs);
    for (const ElementInfo& output : device.alarmOutputs) {
        const int entry = output.number - kLocalOutputs - 1;
        if (entry < 0 || entry >= kIPOutputEntries)
            continue;
        if (entry >= static_cast<int>(shape.ipOutputDevices.size()))
            shape.ipOutputDevices.resize(entry + 1, 0);
        shape.ipOutputDevices[entry] = static_cast<std::uint32_t>(entry + 1);
    }
    const int channels = std::max(device.channelCount, 0);
    shape.analogChannels = std::clamp(device.analogChannelCount, 0, channels);
    shape.ipChannels = channels - shape.analogChannels;
    shape.firstIPChannel = device.startChannelNo + shape.analogChannels;
    shape.maxRecordChannels = channels;
    for (const ElementInfo& channel : device.channels)
        shape.maxRecordChannels = std::max(shape.maxRecordChannels, channel.number);
    return shape;
}

void FillDeviceRecord(const DeviceInfo& device, const Shape& shape, std::vector<std::uint8_t>& bytes)
{
    // The serial number may fill its field, without a terminating zero.
    std::memcpy(bytes.data() + kDeviceRecordSerial, device.serialNo.data(),
                std::min(device.serialNo.size(), kDeviceRecordSerialWidth));
    bytes[116] = static_cast<std::uint8_t>(shape.localInputs);
    bytes[117] = static_cast<std::uint8_t>(shape.localOutputs);
    bytes[124] = static_cast<std::uint8_t>(std::min(shape.analogChannels, 255));
    bytes[125] = static_cast<std::uint8_t>(device.startChannelNo);
    bytes[131] = static_cast<std::uint8_t>(shape.ipChannels & 0xff);
    bytes[170] = static_cast<std::uint8_t>((shape.ipChannels >> 8) & 0xff);
    const auto type = static_cast<std::uint16_t>(std::max(device.deviceType, 0));
    std::memcpy(bytes.data() + 138, &type, sizeof(type));
}

const RecordingInfo* FindRecording(const DeviceInfo& device, int channel)
{
    const auto found = std::find_if(device.recordings.begin(), device.recordings.end(),
                                    [channel](const RecordingInfo& recording) { return recording.channel == channel; });
    return found == device.recordings.end() ? nullptr : &*found;
}

// Text into a field, cut to leave its terminating zero.
void PutText(std::uint8_t* field, std::size_t fieldSize, const std::string& text)
{
    std::memcpy(field, text.data(), std::min(text.size(), fieldSize - 1));
}

// "V4.2.1" packed as the device record keeps it: major, minor and build
// number in the top byte, the next byte and the low 16 bits.
std::uint32_t PackedVersion(const std::string& text)
{
    unsigned major = 0, minor = 0, build = 0;
    if (std::sscanf(text.c_str(), "V%u.%u.%u", &major, &minor, &build) < 2)
        return 0;
    return (std::min(major, 255u) << 24) | (std::min(minor, 255u) << 16) | std::min(build, 65535u);
}

// The IPv4 address the device is reached by; empty for another kind.
std::string Ipv4Of(const DeviceInfo& device)
{
    const bool ipv4 = !device.address.empty() && device.address.size() < 16 &&
                      device.address.find_first_not_of("0123456789.") == std::string::npos;
    return ipv4 ? device.address : std::string();
}

// The device's network as a recorder shows it: its address and port, a
// /24 network with the gateway at .1, the gateway as DNS server, HTTP on 80
// and a gigabit link.
void FillNetwork(const DeviceInfo& device, std::vector<std::uint8_t>& bytes)
{
    const std::string address = Ipv4Of(device);
    if (!address.empty()) {
        const std::string gateway = address.substr(0, address.rfind('.') + 1) + "1";
        PutText(bytes.data() + 4, 16, address);
        PutText(bytes.data() + 148, 16, "255.255.255.0");
        PutText(bytes.data() + 1052, 16, gateway);
        PutText(bytes.data() + 1552, 16, gateway);
    }
    PutWord(bytes, 292, 5);
    const std::uint16_t port = device.port;
    std::memcpy(bytes.data() + 296, &port, sizeof(port));
    const std::uint16_t http = 80;
    std::memcpy(bytes.data() + 1406, &http, sizeof(http));
}

// Time from the site's own server every hour, off until switched on.
void FillNtp(std::vector<std::uint8_t>& bytes)
{
    PutText(bytes.data(), 64, "ntp.site.local");
    const std::uint16_t interval = 60;
    std::memcpy(bytes.data() + 64, &interval, sizeof(interval));
    const std::uint16_t port = 123;
    std::memcpy(bytes.data() + 70, &port, sizeof(port));
}

// Where a recorded camera is reached: its address as IPv4 (from 116), IPv6
// (from 132) or domain name (from 52) text, its port (260) and the camera's
// account (user name from 4, password from 36).
void FillRecordedDevice(const RecordingInfo& recording, std::uint8_t* entry)
{
    const bool ipv6 = recording.address.find(':') != std::string::npos;
    const bool ipv4 = !ipv6 && recording.address.find_first_not_of("0123456789.") == std::string::npos;
    if (ipv4)
        PutText(entry + 116, 16, recording.address);
    else if (ipv6)
        PutText(entry + 132, 128, recording.address);
    else
        PutText(entry + 52, 64, recording.address);
    std::memcpy(entry + 260, &recording.port, sizeof(recording.port));
    PutText(entry + 4, 32, recording.userName);
    PutText(entry + 36, 16, recording.password);
}

// Group header, then per IP channel its device entry (296 bytes from 84:
// enabled, then where the device is reached) and its stream entry (496 bytes
// from 19,028: stream type, 3 reserved, enable, device ID low, channel of the
// IP device, device ID high). A storage server's channel reaches the camera
// it records.
bool FillIPChannelGroup(const DeviceInfo& device, const Shape& shape, int group, std::vector<std::uint8_t>& bytes)
{
    if (group < 0 || group >= shape.IPGroups())
        return false;
    PutWord(bytes, 4, static_cast<std::uint32_t>(shape.IPGroups()));
    PutWord(bytes, 8, static_cast<std::uint32_t>(shape.analogChannels));
    PutWord(bytes, 12, static_cast<std::uint32_t>(shape.ipChannels));
    PutWord(bytes, 16, static_cast<std::uint32_t>(shape.firstIPChannel));
    for (int i = 0; i < std::min(shape.analogChannels, kChannelsPerGroup); ++i)
        bytes[20 + i] = 1;
    const int first = group * kChannelsPerGroup;
    const int end = std::min(shape.ipChannels, first + kChannelsPerGroup);
    for (int i = first; i < end; ++i) {
        const int number = shape.firstIPChannel + i;
        const auto found = std::find_if(device.channels.begin(), device.channels.end(),
                                        [&](const ElementInfo& c) { return c.number == number; });
        const RecordingInfo* recording = FindRecording(device, number);
        if (found == device.channels.end() && !recording)
            continue;
        const std::size_t place = static_cast<std::size_t>(i - first);
        const int deviceID = i + 1;
        std::uint8_t* entry = bytes.data() + 84 + 296 * place;
        entry[0] = 1;
        std::uint8_t* stream = bytes.data() + 19028 + 496 * place;
        stream[4] = recording || found->online ? 1 : 0;
        stream[5] = static_cast<std::uint8_t>(deviceID & 0xff);
        stream[6] = 1;
        stream[7] = static_cast<std::uint8_t>((deviceID >> 8) & 0xff);
        if (recording) {
            FillRecordedDevice(*recording, entry);
            stream[6] = static_cast<std::uint8_t>(recording->cameraChannel);
        }
    }
    return true;
}

// The name of the described channel of that number; none for another.
void FillChannelName(const DeviceInfo& device, int channel, std::vector<std::uint8_t>& bytes)
{
    const auto found = std::find_if(device.channels.begin(), device.channels.end(),
                                    [&](const ElementInfo& c) { return c.number == channel; });
    if (found != device.channels.end())
        PutText(bytes.data() + 4, 32, found->name);
}

void FillIPAlarmOutputs(const Shape& shape, std::vector<std::uint8_t>& bytes)
{
    PutWord(bytes, 4, static_cast<std::uint32_t>(shape.ipOutputDevices.size()));
    for (std::size_t k = 0; k < shape.ipOutputDevices.size(); ++k) {
        if (shape.ipOutputDevices[k] == 0)
            continue;
        PutWord(bytes, 8 + 40 * k, shape.ipOutputDevices[k]);
        PutWord(bytes, 12 + 40 * k, 1);
    }
}

// The older list: 64 entries of 20 bytes from byte 4, device and output 8 bits each.
void FillIPAlarmOutputsV30(const Shape& shape, std::vector<std::uint8_t>& bytes)
{
    const std::size_t entries = std::min<std::size_t>(shape.ipOutputDevices.size(), 64);
    for (std::size_t k = 0; k < entries; ++k) {
        if (shape.ipOutputDevices[k] == 0 || shape.ipOutputDevices[k] > 255)
            continue;
        bytes[4 + 20 * k] = static_cast<std::uint8_t>(shape.ipOutputDevices[k]);
        bytes[5 + 20 * k] = 1;
    }
}

// The name of the element of that number into the 32-byte field at 4 (cut to it).
void PutElementName(const std::vector<ElementInfo>& elements, int number, std::vector<std::uint8_t>& bytes)
{
    for (const ElementInfo& element : elements) {
        if (element.number == number) {
            std::memcpy(bytes.data() + 4, element.name.data(), std::min<std::size_t>(element.name.size(), 32));
            return;
        }
    }
}

// An alarm input: its name as the site gives it (cut to the 32-byte field),
// no linked outputs or record channels.
void FillAlarmInput(const DeviceInfo* device, int number, std::vector<std::uint8_t>& bytes)
{
    FillEmptyList(bytes, 52, 4128);
    FillEmptyList(bytes, 16796, 512);
    if (device)
        PutElementName(device->alarmInputs, number, bytes);
}

// The IP alarm inputs of the older IP parameters: 20-byte entries from byte
// 4, entry number - 32 for the inputs numbered 33 and up (IP device, input 1).
void FillIPAlarmInputsV30(const DeviceInfo& device, std::vector<std::uint8_t>& bytes)
{
    for (const ElementInfo& input : device.alarmInputs) {
        const int entry = input.number - 32;
        if (entry < 0 || entry >= 128)
            continue;
        bytes[4 + 20 * entry] = static_cast<std::uint8_t>(entry + 1);
        bytes[5 + 20 * entry] = 1;
    }
}

// The recorder's accounts, entry i for account i; names and passwords fill
// their whole fields, without a NUL when they are that long.
void FillRecorderUsers(const DeviceInfo& device, std::vector<std::uint8_t>& bytes)
{
    const std::size_t count = std::min(device.users.size(), kRecorderUserEntries);
    for (std::size_t index = 0; index < count; ++index) {
        const RecorderUserInfo& user = device.users[index];
        std::uint8_t* entry = bytes.data() + 4 + kRecorderUserEntrySize * index;
        std::memcpy(entry, user.name.data(), std::min<std::size_t>(user.name.size(), 32));
        std::memcpy(entry + 32, user.password.data(), std::min<std::size_t>(user.password.size(), 16));
        std::copy(user.localRights.begin(), user.localRights.end(), entry + 48);
        std::copy(user.remoteRights.begin(), user.remoteRights.end(), entry + 80);
        for (std::size_t array = 0; array < user.channelRights.size(); ++array)
            std::copy(user.channelRights[array].begin(), user.channelRights[array].end(), entry + 112 + 64 * array);
        entry[774] = user.priority;
    }
}

void FillFaceDetection(const Shape& shape, std::vector<std::uint8_t>& bytes)
{
    PutWord(bytes, 12, static_cast<std::uint32_t>(shape.MaxAlarmOutputs()));
    FillEmptyList(bytes, 20, 64);
    FillArmedAllDay(bytes, 340);
    PutWord(bytes, 564, static_cast<std::uint32_t>(shape.maxRecordChannels));
    FillEmptyList(bytes, 572, 64);
}

void FillTraversePlane(const Shape& shape, std::vector<std::uint8_t>& bytes)
{
    FillArmedAllDay(bytes, 488);
    PutWord(bytes, 716, static_cast<std::uint32_t>(shape.MaxAlarmOutputs()));
    FillEmptyList(bytes, 724, 64);
    PutWord(bytes, 1044, static_cast<std::uint32_t>(shape.maxRecordChannels));
    FillEmptyList(bytes, 1052, 64);
}

// Intrusion: no region, armed all day, the limits of the shape, no linkage.
void FillIntrusion(const Shape& shape, std::vector<std::uint8_t>& bytes)
{
    FillArmedAllDay(bytes, 744);
    PutWord(bytes, 972, static_cast<std::uint32_t>(shape.MaxAlarmOutputs()));
    FillEmptyList(bytes, 980, 64);
    PutWord(bytes, 1300, static_cast<std::uint32_t>(shape.maxRecordChannels));
    FillEmptyList(bytes, 1308, 64);
}

// The motion part: normal mode at sensitivity 2, no linkage, armed all day.
void FillMotion(const Shape& shape, std::vector<std::uint8_t>& bytes)
{
    constexpr std::size_t base = kPictureMotionOffset;
    bytes[base + 6144] = 2;
    bytes[base + 7478] = 0;
    PutWord(bytes, base + 7484, static_cast<std::uint32_t>(shape.MaxAlarmOutputs()));
    FillEmptyList(bytes, base + 7488, 4128);
    FillArmedAllDay(bytes, base + 24000);
    PutWord(bytes, base + 24224, static_cast<std::uint32_t>(shape.maxRecordChannels));
    FillEmptyList(bytes, base + 24228, 512);
}

// Volume 6 of 10, and bytes of the station's own after it, which a write
// must hand back unchanged.
void FillStationVolume(std::vector<std::uint8_t>& bytes)
{
    bytes[4] = 6;
    for (std::size_t i = 8; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7);
}

// The device's disks (at most the 33 entries the record holds): the count,
// then per disk its number, capacity and free space in megabytes.
void FillHardDisks(const DeviceInfo& device, std::vector<std::uint8_t>& bytes)
{
    constexpr std::size_t kEntries = 33;
    constexpr std::size_t kEntrySize = 144;
    const std::size_t count = std::min(device.disks.size(), kEntries);
    PutWord(bytes, 4, static_cast<std::uint32_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = 8 + kEntrySize * i;
        PutWord(bytes, entry, static_cast<std::uint32_t>(i));
        PutWord(bytes, entry + 4, device.disks[i].volume);
        PutWord(bytes, entry + 8, device.disks[i].freeSpace);
    }
}

// A CVR's record status of a group: the channels that record a camera are
// valid and record on disk 0; the others relate to no disk.
void FillRecordStatus(const DeviceInfo& device, const Shape& shape, int group, std::vector<std::uint8_t>& bytes)
{
    for (int slot = 0; slot < kChannelsPerGroup; ++slot) {
        const int number = shape.firstIPChannel + group * kChannelsPerGroup + slot;
        const std::size_t entry = 4 + 16 * static_cast<std::size_t>(slot);
        const bool recorded = FindRecording(device, number) != nullptr;
        bytes[entry] = recorded ? 1 : 0;
        const auto channel = static_cast<std::uint16_t>(recorded ? number : 0);
        std::memcpy(bytes.data() + entry + 2, &channel, sizeof(channel));
        PutWord(bytes, entry + 4, recorded ? 0 : kEmpty);
    }
}

// What the description adds to the block; false when the device lacks it.
bool FillDescribed(const DeviceInfo& device, const Shape& shape, std::uint32_t command, int channel,
                   std::vector<std::uint8_t>& bytes)
{
    switch (command) {
        case kDeviceRecordBlock:
            FillDeviceRecord(device, shape, bytes);
            PutWord(bytes, 92, PackedVersion(device.softwareVersion));
            break;
        case kNetworkBlock:
            FillNetwork(device, bytes);
            break;
        case kNtpBlock:
            FillNtp(bytes);
            break;
        case kRtspBlock: {
            const std::uint16_t rtsp = 554;
            std::memcpy(bytes.data() + 4, &rtsp, sizeof(rtsp));
            break;
        }
        case kIPChannelBlock:
            return FillIPChannelGroup(device, shape, channel, bytes);
        case kChannelPictureBlock:
            FillChannelName(device, channel, bytes);
            break;
        case kIPAlarmOutputBlock:
            FillIPAlarmOutputs(shape, bytes);
            break;
        case kIPAlarmOutputV30Block:
            FillIPAlarmOutputsV30(shape, bytes);
            break;
        case kIPParametersV30Block:
            FillIPAlarmInputsV30(device, bytes);
            break;
        case kAlarmOutputBlock:
            if (!shape.HasOutput(channel))
                PutWord(bytes, 0, 0);
            break;
        case kStorageSwitchBlock:
            // A channel that records a camera keeps its alarm pictures (4)
            // and its additional information (68).
            bytes[4] = bytes[68] = FindRecording(device, channel) ? 1 : 0;
            break;
        case kRecorderUserBlock:
            FillRecorderUsers(device, bytes);
            break;
        case kStationVolumeInBlock:
        case kStationVolumeOutBlock:
            FillStationVolume(bytes);
            break;
        case kStationRingTimeBlock:
            bytes[4] = 5;
            PutWord(bytes, 12, kStationRingOutSeconds);
            break;
        case kStationCallWaitBlock:
            bytes[6] = 30;
            break;
        case kHardDiskBlock:
            FillHardDisks(device, bytes);
            break;
        case kRecordStatusBlock:
            FillRecordStatus(device, shape, channel, bytes);
            break;
        case kZoneBlock:
            PutElementName(device.zones, channel, bytes);
            break;
        default:
            break;
    }
    return true;
}

// Event records: empty linkage lists on every device, whose limits only a
// description gives.
void FillEventRecord(const Shape& shape, std::uint32_t command, std::vector<std::uint8_t>& bytes)
{
    const std::optional<std::uint32_t> standard = StdConfigRecord(command);
    if (standard == kStdTriggerOffset) {
        FillEmptyList(bytes, 12, 4128);
        FillEmptyList(bytes, 16588, 512);
    } else if (standard == kStdScheduleOffset) {
        FillArmedAllDay(bytes, 4);
    } else if (command == kFaceDetectionBlock)
        FillFaceDetection(shape, bytes);
    else if (command == kTraversePlaneBlock)
        FillTraversePlane(shape, bytes);
    else if (command == kIntrusionBlock)
        FillIntrusion(shape, bytes);
    else if (command == kPictureBlock)
        FillMotion(shape, bytes);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> MakeDefaultBlock(const ConfigBlockKind& kind, const DeviceInfo* device,
                                                          int channel)
{
    std::vector<std::uint8_t> bytes(kind.size, 0);
    if (kind.sizeWord)
        PutWord(bytes, 0, kind.size);
    if (kind.readCommand == kRecordScheduleBlock)
        FillAllDayRecording(bytes);
    else if (kind.readCommand == kHolidayRecordBlock)
        FillAllDayHoliday(bytes);
    else if (kind.readCommand == kZeroChannelZoomBlock)
        bytes[kZeroChannelLayoutOffset] = 1;
    const Shape shape = device ? ShapeOf(*device) : Shape();
    if (device && !FillDescribed(*device, shape, kind.readCommand, channel, bytes))
        return std::nullopt;
    FillEventRecord(shape, kind.readCommand, bytes);
    if (kind.readCommand == kAlarmInputBlock)
        FillAlarmInput(device, channel, bytes);
    return bytes;
}

}  // namespace simsite
