#include "NuvexSDK/NuvexSDK.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/FaceAnalysisUpload.h"
#include "NuvexSDK/PictureSearch.h"
#include "NuvexSDK/SdkCall.h"
#include "SimulatedSite/Site.h"
#include "SiteFrames/PictureServer.h"

using nvx::details::BeginCall;
using nvx::details::Fail;
using nvx::details::FailHandle;
using nvx::details::HexText;
using nvx::details::PointerText;

namespace {

simsite::CSite* Site()
{
    return simsite::CSite::Instance();
}

std::string Text(const char* text)
{
    return text ? text : "null";
}

std::string Text(const char* text, std::uint16_t length)
{
    return text ? std::string(text, length) : std::string();
}

// Secrets never reach the journal; it only shows whether one was given.
std::string SecretText(const char* secret)
{
    return secret && *secret ? "hidden" : "";
}

// The channel at index of a device whose channels start at its start
// channel number; null for a free place.
const simsite::ElementInfo* ChannelAt(const simsite::DeviceInfo& device, int index)
{
    const auto found = std::find_if(device.channels.begin(), device.channels.end(), [&](const simsite::ElementInfo& c) {
        return c.number == device.startChannelNo + index;
    });
    return found == device.channels.end() ? nullptr : &*found;
}

bool HasChannel(const simsite::DeviceInfo& device, std::uint32_t number)
{
    return std::any_of(device.channels.begin(), device.channels.end(), [number](const simsite::ElementInfo& c) {
        return c.number >= 0 && std::uint32_t(c.number) == number;
    });
}

// A storage server's channel is there when it records a camera, described as a channel or not.
bool TakesUploads(const simsite::DeviceInfo& device, std::uint32_t number)
{
    return HasChannel(device, number) ||
           std::any_of(device.recordings.begin(), device.recordings.end(), [number](const simsite::RecordingInfo& r) {
               return r.channel >= 0 && std::uint32_t(r.channel) == number;
           });
}

// The library identifier runs to its first NUL or fills the field.
int StartFaceDataUpload(int loginID, const NVX_FACELIB_COND* condition, std::uint32_t size)
{
    if (!condition || size != sizeof *condition || condition->size != sizeof *condition)
        return FailHandle(NVX_ERR_PARAMETER);
    const char* id = condition->faceLibraryID;
    const std::string library(id, strnlen(id, sizeof condition->faceLibraryID));
    const int handle = Site()->StartFaceUpload(loginID, library);
    return handle < 0 ? FailHandle(NVX_ERR_UNKNOWN_LOGIN) : handle;
}

void FillDeviceInfo(const simsite::DeviceInfo& device, NVX_DEVICEINFO_V30& info)
{
    info = NVX_DEVICEINFO_V30{};
    std::memcpy(info.serialNumber, device.serialNo.data(), std::min(device.serialNo.size(), sizeof info.serialNumber));
    info.deviceType = static_cast<std::uint16_t>(device.deviceType);
    info.audioChannels = static_cast<std::uint8_t>(device.audioChannelCount);
    const int analog = std::clamp(device.analogChannelCount, 0, std::max(device.channelCount, 0));
    const int ip = device.channelCount - analog;
    info.analogChannels = static_cast<std::uint8_t>(std::min(analog, 255));
    info.ipChannelsLow = static_cast<std::uint8_t>(ip & 0xff);
    info.ipChannelsHigh = static_cast<std::uint8_t>((ip >> 8) & 0xff);
    info.firstIPChannel = static_cast<std::uint16_t>(device.startChannelNo + analog);
    info.channelCount = static_cast<std::uint8_t>(std::clamp(device.channelCount, 0, 255));
    info.startChannel = static_cast<std::uint8_t>(device.startChannelNo & 0xff);
}

void FillWorkState(const simsite::DeviceInfo& device, NVX_WORKSTATE_V30& state)
{
    std::memset(&state, 0, sizeof state);
    const std::size_t disks = std::min<std::size_t>(device.disks.size(), NVX_MAX_DISKS_V30);
    for (std::size_t i = 0; i < disks; ++i) {
        state.disks[i].volume = device.disks[i].volume;
        state.disks[i].freeSpace = device.disks[i].freeSpace;
    }
    for (int i = 0; i < NVX_MAX_CHANNELS_V30; ++i) {
        const simsite::ElementInfo* channel = ChannelAt(device, i);
        if (!channel)
            continue;
        NVX_CHANNEL_STATE_V30& entry = state.channels[i];
        entry.recordState = channel->recording ? 1 : 0;
        entry.signalState = channel->online ? 0 : 1;
        entry.hardwareState = channel->enabled ? 0 : 1;
        entry.linkCount = static_cast<std::uint32_t>(channel->linkCount);
        entry.ipLinkCount = static_cast<std::uint32_t>(channel->ipLinkCount);
    }
}

}  // namespace

bool NVX_GetDVRIPByResolveSvr_EX(const char* serverAddress, std::uint16_t serverPort, const char* deviceName,
                                 std::uint16_t nameLength, const char* serialNumber, std::uint16_t serialLength,
                                 char* deviceAddress, std::uint16_t* devicePort)
{
    const std::string name = Text(deviceName, nameLength);
    const std::string serial = Text(serialNumber, serialLength);
    if (!BeginCall(__func__, {Text(serverAddress), std::to_string(serverPort), name, serial, PointerText(deviceAddress),
                              PointerText(devicePort)})) {
        return false;
    }
    if (!serverAddress || !deviceAddress || !devicePort)
        return Fail(NVX_ERR_PARAMETER);
    const std::optional<simsite::DeviceInfo> device =
        name.empty() && serial.empty() ? std::nullopt : Site()->ResolveDevice(name, serial);
    if (!device)
        return Fail(NVX_ERR_NOT_RESOLVED);
    const std::size_t length = std::min(device->address.size(), NVX_ADDRESS_TEXT_SIZE - 1);
    std::memcpy(deviceAddress, device->address.data(), length);
    deviceAddress[length] = '\0';
    *devicePort = device->port;
    return true;
}

int NVX_Login_V30(const char* address, std::uint16_t port, const char* userName, const char* password,
                  NVX_DEVICEINFO_V30* deviceInfo)
{
    if (!BeginCall(__func__, {Text(address), std::to_string(port), Text(userName), SecretText(password),
                              PointerText(deviceInfo)})) {
        return -1;
    }
    if (!address || !userName || !password || !deviceInfo)
        return FailHandle(NVX_ERR_PARAMETER);
    const std::optional<simsite::DeviceInfo> device = Site()->FindDeviceByAddress(address, port);
    if (!device)
        return FailHandle(NVX_ERR_NOT_CONNECTED);
    // A device described without an account takes any.
    if (!device->userName.empty() && (device->userName != userName || device->password != password))
        return FailHandle(NVX_ERR_PASSWORD);
    // A device may be scripted to answer late, or not before a reset.
    if (!Site()->AwaitLogin(device->guid))
        return FailHandle(NVX_ERR_TIMEOUT);
    const int loginID = Site()->HoldLogin(address, port);
    if (loginID < 0)
        return FailHandle(NVX_ERR_NOT_CONNECTED);
    FillDeviceInfo(*device, *deviceInfo);
    return loginID;
}

bool NVX_Logout_V30(int loginID)
{
    if (!BeginCall(__func__, {std::to_string(loginID)}))
        return false;
    return Site()->ReleaseLogin(loginID) || Fail(NVX_ERR_UNKNOWN_LOGIN);
}

bool NVX_GetDVRConfig(int loginID, std::uint32_t command, int channel, void* out, std::uint32_t size,
                      std::uint32_t* returned)
{
    std::optional<std::uint32_t> shortLength;
    if (!BeginCall(__func__,
                   {std::to_string(loginID), std::to_string(command), std::to_string(channel), PointerText(out),
                    std::to_string(size), PointerText(returned)},
                   &shortLength)) {
        return false;
    }
    return nvx::details::GetConfigBlock(loginID, command, channel, out, size, returned, shortLength);
}

bool NVX_GetDVRWorkState_V30(int loginID, NVX_WORKSTATE_V30* workState)
{
    if (!BeginCall(__func__, {std::to_string(loginID), PointerText(workState)}))
        return false;
    if (!workState)
        return Fail(NVX_ERR_PARAMETER);
    const std::optional<simsite::DeviceInfo> device = Site()->FindDevice(loginID);
    if (!device)
        return Fail(NVX_ERR_UNKNOWN_LOGIN);
    FillWorkState(*device, *workState);
    return true;
}

int NVX_SetupAlarmChan_V41(int loginID, const NVX_SETUPALARM_PARAM* setup)
{
    if (!BeginCall(__func__, {std::to_string(loginID), HexText(setup, sizeof(NVX_SETUPALARM_PARAM))}))
        return -1;
    if (!setup)
        return FailHandle(NVX_ERR_PARAMETER);
    const int handle = Site()->OpenAlarmChannel(loginID);
    return handle < 0 ? FailHandle(NVX_ERR_UNKNOWN_LOGIN) : handle;
}

int NVX_UploadFile_V40(int loginID, std::uint32_t type, const void* param, std::uint32_t paramSize,
                       const char* fileName, void* out, std::uint32_t outSize)
{
    if (!BeginCall(__func__, {std::to_string(loginID), std::to_string(type), PointerText(param),
                              std::to_string(paramSize), Text(fileName), PointerText(out), std::to_string(outSize)})) {
        return -1;
    }
    if (type == NVX_UPLOAD_FACE_ANALYSIS)
        return nvx::details::StartFaceAnalysis(loginID, fileName);
    if (type == NVX_UPLOAD_FACE_DATA)
        return StartFaceDataUpload(loginID, static_cast<const NVX_FACELIB_COND*>(param), paramSize);
    const auto* upload = static_cast<const NVX_UPLOAD_PICTURE_PARAM*>(param);
    if (type != NVX_UPLOAD_PICTURE || !upload || paramSize != sizeof *upload || upload->size != sizeof *upload ||
        !upload->picture || upload->pictureLength == 0) {
        return FailHandle(NVX_ERR_PARAMETER);
    }
    const std::optional<simsite::DeviceInfo> device = Site()->FindDevice(loginID);
    if (!device)
        return FailHandle(NVX_ERR_UNKNOWN_LOGIN);
    if (!TakesUploads(*device, upload->channel))
        return FailHandle(NVX_ERR_PARAMETER);
    const int handle = Site()->StartUpload(
        loginID, upload->channel, std::vector<std::uint8_t>(upload->picture, upload->picture + upload->pictureLength));
    nvx::details::ForgetFaceAnalysis(handle);
    return handle < 0 ? FailHandle(NVX_ERR_UNKNOWN_LOGIN) : handle;
}

int NVX_UploadSend(int uploadHandle, const NVX_SEND_PARAM_IN* param, void* out)
{
    if (!BeginCall(__func__, {std::to_string(uploadHandle), PointerText(param), PointerText(out)}))
        return -1;
    if (!param || !param->picture || param->pictureLength == 0 || (!param->appendData && param->appendDataLength))
        return FailHandle(NVX_ERR_PARAMETER);
    std::vector<std::uint8_t> picture(param->picture, param->picture + param->pictureLength);
    std::string record = param->appendData ? std::string(param->appendData, param->appendDataLength) : std::string();
    if (!Site()->SendFaceUpload(uploadHandle, std::move(picture), std::move(record)))
        return FailHandle(NVX_ERR_UNKNOWN_UPLOAD);
    return 0;
}

int NVX_GetUploadState(int uploadHandle, std::uint32_t* progress)
{
    if (!BeginCall(__func__, {std::to_string(uploadHandle), PointerText(progress)}))
        return -1;
    if (!progress)
        return FailHandle(NVX_ERR_PARAMETER);
    const std::optional<simsite::UploadInfo> upload = Site()->PollUpload(uploadHandle);
    if (!upload)
        return FailHandle(NVX_ERR_UNKNOWN_UPLOAD);
    *progress = upload->state == NVX_UPLOAD_DONE ? 100 : 0;
    return upload->state;
}

bool NVX_GetUploadResult(int uploadHandle, void* out, std::uint32_t size)
{
    std::optional<std::uint32_t> reportedCount;
    if (!BeginCall(__func__, {std::to_string(uploadHandle), PointerText(out), std::to_string(size)}, &reportedCount))
        return false;
    if (nvx::details::IsFaceAnalysis(uploadHandle))
        return nvx::details::FaceAnalysisResult(uploadHandle, out, size, reportedCount);
    if (!out)
        return Fail(NVX_ERR_PARAMETER);
    const std::optional<simsite::UploadInfo> upload = Site()->FindUpload(uploadHandle);
    if (!upload)
        return Fail(NVX_ERR_UNKNOWN_UPLOAD);
    if (upload->state != NVX_UPLOAD_DONE)
        return Fail(NVX_ERR_UPLOAD_NOT_DONE);
    const std::size_t length = std::min<std::size_t>(upload->url.size(), size);
    std::memcpy(out, upload->url.data(), length);
    if (length < size)
        static_cast<char*>(out)[length] = '\0';
    return true;
}

bool NVX_UploadClose(int uploadHandle)
{
    if (!BeginCall(__func__, {std::to_string(uploadHandle)}))
        return false;
    nvx::details::ForgetFaceAnalysis(uploadHandle);
    return Site()->CloseUpload(uploadHandle) || Fail(NVX_ERR_UNKNOWN_UPLOAD);
}

bool NVX_GetPicture_V30(int loginID, const char* url, char* buffer, std::uint32_t bufferSize, std::uint32_t* length)
{
    if (!BeginCall(__func__, {std::to_string(loginID), Text(url), PointerText(buffer), std::to_string(bufferSize),
                              PointerText(length)})) {
        return false;
    }
    if (!url || !buffer || !length)
        return Fail(NVX_ERR_PARAMETER);
    const std::optional<simsite::DeviceInfo> server = Site()->FindDevice(loginID);
    if (!server)
        return Fail(NVX_ERR_UNKNOWN_LOGIN);
    std::optional<std::vector<std::uint8_t>> picture = Site()->FindPicture(url);
    // Not one the server keeps: a capture picture a picture search named.
    if (!picture)
        picture = nvx::details::CapturePictureFile(loginID, url);
    // Or a picture of a camera it records, which the camera reported by URL.
    if (!picture) {
        const QByteArray recorded = simsite::RecordedSearchPicture(*Site(), server->guid, url);
        if (!recorded.isEmpty())
            picture = std::vector<std::uint8_t>(recorded.begin(), recorded.end());
    }
    if (!picture)
        return Fail(NVX_ERR_NO_PICTURE);
    if (picture->size() > bufferSize)
        return Fail(NVX_ERR_BUFFER_TOO_SMALL);
    std::memcpy(buffer, picture->data(), picture->size());
    *length = static_cast<std::uint32_t>(picture->size());
    return true;
}
