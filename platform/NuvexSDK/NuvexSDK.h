#pragma once

#include <cstddef>
#include <cstdint>

// The device network SDK: C-style calls that act on the simulated device site.
// Every call is journalled in the site with its arguments and takes the
// outcome a test scripted for it; a scripted failure sets the last error to
// the scripted code and changes nothing.

// Error codes of NVX_GetLastError.
constexpr std::uint32_t NVX_ERR_NONE = 0;
constexpr std::uint32_t NVX_ERR_PARAMETER = 1;          // null, out-of-range or unknown argument
constexpr std::uint32_t NVX_ERR_UNKNOWN_LOGIN = 2;      // no device is logged in under the login ID
constexpr std::uint32_t NVX_ERR_UNKNOWN_HANDLE = 3;     // no broadcast member has the handle
constexpr std::uint32_t NVX_ERR_AUDIO_NOT_STARTED = 4;  // the local audio capture is not running
constexpr std::uint32_t NVX_ERR_AUDIO_BUSY = 5;         // the local audio capture runs already
constexpr std::uint32_t NVX_ERR_PASSWORD = 6;           // the device refused the user name or password
constexpr std::uint32_t NVX_ERR_NOT_CONNECTED = 7;      // no device answers at the address and port
constexpr std::uint32_t NVX_ERR_NOT_RESOLVED = 8;       // the address server knows no such device
constexpr std::uint32_t NVX_ERR_UNKNOWN_UPLOAD = 9;     // no upload has the handle
constexpr std::uint32_t NVX_ERR_UPLOAD_NOT_DONE = 10;   // the upload has no result (yet)
constexpr std::uint32_t NVX_ERR_NO_PICTURE = 11;        // the server keeps no picture under the URL
constexpr std::uint32_t NVX_ERR_BUFFER_TOO_SMALL = 12;  // the caller's buffer cannot hold the answer
constexpr std::uint32_t NVX_ERR_TIMEOUT = 13;           // the device did not answer in time
constexpr std::uint32_t NVX_ERR_NOT_SUPPORT = 23;       // the device does not offer the function
constexpr std::uint32_t NVX_ERR_CAPTURE_BUFFER_TOO_SMALL = 41;  // the capture does not fit the caller's buffer
constexpr std::uint32_t NVX_ERR_CHANNEL_LIMIT = 86;     // the storage server has no free channel left

// Local configuration types of NVX_SetSDKLocalCfg / NVX_GetSDKLocalCfg.
constexpr int NVX_LOCAL_CFG_CHECK_DEVICE = 10;  // NVX_CheckDeviceCfg
constexpr int NVX_LOCAL_CFG_GENERAL = 20;       // tagNVX_SDKLOCAL_CFG

// How the SDK decides that a device went offline.
struct NVX_CheckDeviceCfg
{
    std::uint32_t checkTimeMs;      // interval of the online check
    std::uint32_t failuresOffline;  // network failures before a device counts as offline
    std::uint8_t reserved[256];
};

// The SDK's general local configuration: byte 0 switches the key solution on,
// byte 3 holds its number; bytes 384 to 511 are the key field.
struct tagNVX_SDKLOCAL_CFG
{
    std::uint8_t bytes[512];
};

static_assert(sizeof(NVX_CheckDeviceCfg) == 264, "online-check record: two values and 256 bytes");
static_assert(sizeof(tagNVX_SDKLOCAL_CFG) == 512, "general local configuration: 512 bytes");

// Voice data of the local audio capture; may be null when the caller does not want it.
using NVX_VoiceDataCallBack = void (*)(const char* data, std::uint32_t size, void* user);

// The code of the calling thread's last failing call; NVX_ERR_NONE after a success.
std::uint32_t NVX_GetLastError();
// The SDK's own English text of an error code; never null. Not journalled.
const char* NVX_GetErrorMsg(std::uint32_t errorCode);

// Start and stop of the SDK; NVX_Init is false when the SDK cannot start.
bool NVX_Init();
bool NVX_Cleanup();
// The SDK's own log: level 0 (off) to 3 (most detail), the directory it
// writes into (null is refused), and whether the SDK deletes its old log
// files itself.
bool NVX_SetLogToFile(int level, const char* directory, bool autoDelete);

// Connect time-out in milliseconds and further connection attempts.
bool NVX_SetConnectTime(unsigned int timeoutMs, unsigned int tries);
// 0 local network, 1 wide-area network.
bool NVX_SetNetworkEnvironment(unsigned int environment);

// Copies the record of the configuration type (NVX_LOCAL_CFG_*) into or out
// of the SDK. Reading a type never written gives a zeroed record.
bool NVX_SetSDKLocalCfg(int type, const void* data);
bool NVX_GetSDKLocalCfg(int type, void* data);
// The general record whole: the same record as type NVX_LOCAL_CFG_GENERAL.
bool NVX_SetSDKLocalConfig(const tagNVX_SDKLOCAL_CFG* config);
bool NVX_GetSDKLocalConfig(tagNVX_SDKLOCAL_CFG* config);

// Voice broadcast: start and stop the local audio capture, and add or remove
// the devices that receive it. NVX_AddDVR_V30 returns the member's handle, or
// -1 on failure.
bool NVX_ClientAudioStart_V30(NVX_VoiceDataCallBack callback, void* user);
bool NVX_ClientAudioStop();
int NVX_AddDVR_V30(int loginID, int channel);
bool NVX_DelDVR_V30(int handle);

// Storage servers and recorders by login.

// Device types of storage servers.
constexpr int NVX_DEVICE_TYPE_STORAGE_SERVER = 202;
constexpr int NVX_DEVICE_TYPE_STORAGE_SERVER_EX = 203;

// What a login reports about the device.
struct NVX_DEVICEINFO_V30
{
    char serialNumber[48];  // NUL-padded; a 48-byte number has no NUL
    std::uint8_t reserved1[4];
    std::uint8_t channelCount;  // the device's own channels, IP ones included (at most 255)
    std::uint8_t startChannel;  // number of its first channel (low 8 bits)
    std::uint8_t audioChannels;
    std::uint8_t ipChannelsLow;  // the IP channel count is low + 256 * high
    std::uint8_t analogChannels;
    std::uint8_t reserved2[5];
    std::uint16_t deviceType;
    std::uint16_t firstIPChannel;  // number of the first IP channel
    std::uint8_t ipChannelsHigh;
    std::uint8_t reserved[61];
};

// NVX_GetDVRConfig command: the IP channels, 64 a group; the channel argument
// is the group number.
constexpr std::uint32_t NVX_GET_IPPARACFG_V40 = 1062;
constexpr int NVX_IP_CHANNELS_PER_GROUP = 64;

// An IP device a recorder or storage server draws streams from; its texts
// end at their first zero byte or at the field's end.
struct NVX_IPDEVICE_ENTRY
{
    std::uint8_t enable;  // 1: enabled
    std::uint8_t protocol;
    std::uint8_t byte2;
    std::uint8_t reserved1;
    char userName[32];  // no NUL when the name fills the field
    char password[16];
    char domain[64];
    char ipv4[16];
    char ipv6[128];
    std::uint16_t port;
    std::uint8_t reserved2[34];
};

// Where an IP channel takes its stream from: for stream type 0 straight from
// the IP device numbered deviceIDLow + 256 * deviceIDHigh (0: none).
struct NVX_STREAM_MODE_ENTRY
{
    std::uint8_t streamType;
    std::uint8_t reserved1[3];
    std::uint8_t enable;  // 1 while the channel is online
    std::uint8_t deviceIDLow;
    std::uint8_t channel;  // the channel of the IP device
    std::uint8_t deviceIDHigh;
    std::uint8_t reserved[488];

    int IPDeviceID() const { return deviceIDLow + 256 * deviceIDHigh; }
};

// One group of IP channels (read with the group number as channel): entry j
// describes channel firstIPChannel + 64 * g + j of group g.
struct tagNVX_IPPARACFG_V40
{
    std::uint32_t size;
    std::uint32_t group;  // the number of groups the device has
    std::uint32_t analogChannels;
    std::uint32_t ipChannels;
    std::uint32_t firstIPChannel;
    std::uint8_t analogEnable[64];
    NVX_IPDEVICE_ENTRY devices[NVX_IP_CHANNELS_PER_GROUP];
    NVX_STREAM_MODE_ENTRY streams[NVX_IP_CHANNELS_PER_GROUP];
    std::uint8_t reserved[20];
};

constexpr int NVX_MAX_DISKS_V30 = 33;
constexpr int NVX_MAX_CHANNELS_V30 = 64;

struct NVX_DISK_STATE
{
    std::uint32_t volume;     // megabytes
    std::uint32_t freeSpace;  // megabytes
    std::uint32_t state;
};

struct NVX_CHANNEL_STATE_V30
{
    std::uint8_t recordState;    // 1 while recording
    std::uint8_t signalState;    // 1 when the signal is lost
    std::uint8_t hardwareState;  // 1 when the channel's hardware fails
    std::uint8_t reserved1;
    std::uint32_t bitRate;
    std::uint32_t linkCount;
    std::uint32_t ipLinkCount;
    std::uint8_t reserved2[16];
};

// The work state of a device: disk entry i is disk i, channel entry i is
// channel firstIPChannel + i of a storage server.
struct NVX_WORKSTATE_V30
{
    std::uint32_t deviceState;
    NVX_DISK_STATE disks[NVX_MAX_DISKS_V30];
    NVX_CHANNEL_STATE_V30 channels[NVX_MAX_CHANNELS_V30];
};

// Arming of a device's alarm channel.
struct NVX_SETUPALARM_PARAM
{
    std::uint32_t size;
    std::uint8_t flags[16];
};

// NVX_UploadFile_V40 type: a picture to a storage server's channel.
constexpr std::uint32_t NVX_UPLOAD_PICTURE = 6;

struct NVX_UPLOAD_PICTURE_PARAM
{
    std::uint32_t size;     // sizeof this record
    std::uint32_t channel;  // the camera's channel number on the server
    std::uint8_t reserved1[16];
    const std::uint8_t* picture;  // read during the call only
    std::uint32_t pictureLength;
    std::uint8_t reserved2[132];
};

// NVX_UploadFile_V40 type: a picture file (fileName, no param) the device
// analyses for faces; NVX_GetUploadResult of a done upload with a buffer of
// sizeof(NVX_FACE_ANALYSIS_RESULT) fills the record, its size field first set
// by the caller. A length scripted for NVX_GetUploadResult is the count the
// device reports (an oversized answer: at most 40 rectangles fit).
constexpr std::uint32_t NVX_UPLOAD_FACE_ANALYSIS = 37;
// The largest picture file the SDK reads for an analysis upload.
constexpr std::uint32_t NVX_MAX_ANALYSIS_FILE = 16u * 1024 * 1024;
constexpr std::uint32_t NVX_MAX_ANALYSIS_TARGETS = 40;

struct NVX_ANALYSIS_RECT
{
    float x;
    float y;
    float width;
    float height;
};

struct NVX_FACE_ANALYSIS_RESULT
{
    std::uint32_t size;
    std::uint32_t pictureID;  // the device's identifier of the picture
    std::uint32_t count;      // rectangles the device reports
    NVX_ANALYSIS_RECT rects[NVX_MAX_ANALYSIS_TARGETS];
};

// NVX_UploadFile_V40 type: a face picture with its person record into a
// device face library (NVX_FACELIB_COND), the bytes going by NVX_UploadSend.
constexpr std::uint32_t NVX_UPLOAD_FACE_DATA = 39;

struct NVX_FACELIB_COND
{
    std::uint32_t size;      // sizeof this record
    char faceLibraryID[256];  // not NUL-terminated when it fills the field
    std::uint8_t reserved1;
    std::uint8_t coverFlag;
    std::uint8_t reserved2[126];
};

struct NVX_SEND_PARAM_IN
{
    const std::uint8_t* picture;  // read during the call only
    std::uint32_t pictureLength;
    std::uint8_t reserved1[12];
    std::uint8_t pictureType;
    std::uint8_t reserved2[47];
    const char* appendData;  // the person record's XML, read during the call only
    std::uint32_t appendDataLength;
    std::uint8_t reserved3[196];
};

// Upload states of NVX_GetUploadState.
constexpr int NVX_UPLOAD_DONE = 1;
constexpr int NVX_UPLOAD_RUNNING = 2;

// Bytes an address text of NVX_GetDVRIPByResolveSvr_EX may take, its NUL included.
constexpr std::size_t NVX_ADDRESS_TEXT_SIZE = 128;

static_assert(sizeof(NVX_DEVICEINFO_V30) == 128 && offsetof(NVX_DEVICEINFO_V30, channelCount) == 52 &&
                  offsetof(NVX_DEVICEINFO_V30, startChannel) == 53 && offsetof(NVX_DEVICEINFO_V30, deviceType) == 62,
              "device information: 128 bytes, the channel count at 52, the first channel at 53, the type at 62");
static_assert(sizeof(NVX_STREAM_MODE_ENTRY) == 496 && offsetof(NVX_STREAM_MODE_ENTRY, enable) == 4 &&
                  offsetof(NVX_STREAM_MODE_ENTRY, deviceIDLow) == 5 && offsetof(NVX_STREAM_MODE_ENTRY, channel) == 6 &&
                  offsetof(NVX_STREAM_MODE_ENTRY, deviceIDHigh) == 7,
              "stream mode: 496 bytes, online flag at 4, device number at 5 (low) and 7 (high)");
static_assert(sizeof(NVX_IPDEVICE_ENTRY) == 296 && offsetof(NVX_IPDEVICE_ENTRY, userName) == 4 &&
                  offsetof(NVX_IPDEVICE_ENTRY, password) == 36 && offsetof(NVX_IPDEVICE_ENTRY, domain) == 52 &&
                  offsetof(NVX_IPDEVICE_ENTRY, ipv4) == 116 && offsetof(NVX_IPDEVICE_ENTRY, ipv6) == 132 &&
                  offsetof(NVX_IPDEVICE_ENTRY, port) == 260,
              "IP device: 296 bytes, user at 4, password at 36, domain name at 52, IPv4 at 116, IPv6 at 132, port at 260");
static_assert(sizeof(tagNVX_IPPARACFG_V40) == 50792 && offsetof(tagNVX_IPPARACFG_V40, group) == 4 &&
                  offsetof(tagNVX_IPPARACFG_V40, firstIPChannel) == 16 &&
                  offsetof(tagNVX_IPPARACFG_V40, devices) == 84 && offsetof(tagNVX_IPPARACFG_V40, streams) == 19028,
              "IP channel group: 50,792 bytes, group count at 4, first IP channel at 16, streams at 19,028");
static_assert(sizeof(NVX_SETUPALARM_PARAM) == 20, "alarm set-up: 20 bytes");
static_assert(sizeof(NVX_FACE_ANALYSIS_RESULT) == 652 && offsetof(NVX_FACE_ANALYSIS_RESULT, count) == 8 &&
                  offsetof(NVX_FACE_ANALYSIS_RESULT, rects) == 12,
              "face analysis: 652 bytes, the count at byte 8 and 40 rectangles of 16 bytes from byte 12");
static_assert(sizeof(NVX_UPLOAD_PICTURE_PARAM) == 168 && offsetof(NVX_UPLOAD_PICTURE_PARAM, picture) == 24 &&
                  offsetof(NVX_UPLOAD_PICTURE_PARAM, pictureLength) == 32,
              "picture upload: 168 bytes, the picture at byte 24 and its length at byte 32");

static_assert(sizeof(NVX_FACELIB_COND) == 388 && offsetof(NVX_FACELIB_COND, faceLibraryID) == 4 &&
                  offsetof(NVX_FACELIB_COND, coverFlag) == 261,
              "face library condition: 388 bytes, the library at byte 4 and the flag at byte 261");
static_assert(sizeof(NVX_SEND_PARAM_IN) == 280 && offsetof(NVX_SEND_PARAM_IN, pictureLength) == 8 &&
                  offsetof(NVX_SEND_PARAM_IN, pictureType) == 24 && offsetof(NVX_SEND_PARAM_IN, appendData) == 72 &&
                  offsetof(NVX_SEND_PARAM_IN, appendDataLength) == 80,
              "send parameters: 280 bytes, the picture at 0 and 8, its type at 24, the record at 72 and 80");

// Asks the address server at (serverAddress, serverPort) where a device is,
// by name or, when serialLength is not 0, by serial number; deviceAddress
// (NVX_ADDRESS_TEXT_SIZE bytes) and devicePort receive the answer.
bool NVX_GetDVRIPByResolveSvr_EX(const char* serverAddress, std::uint16_t serverPort, const char* deviceName,
                                 std::uint16_t nameLength, const char* serialNumber, std::uint16_t serialLength,
                                 char* deviceAddress, std::uint16_t* devicePort);

// The login ID, or -1; the device information is filled on success.
int NVX_Login_V30(const char* address, std::uint16_t port, const char* userName, const char* password,
                  NVX_DEVICEINFO_V30* deviceInfo);
bool NVX_Logout_V30(int loginID);

// Reads a configuration record of the device into out (size bytes at least
// the record's); returned receives the record's size. A length scripted for
// the call (simsite::Outcome::Length) makes a short answer: only that many
// of the record's bytes are written and returned.
bool NVX_GetDVRConfig(int loginID, std::uint32_t command, int channel, void* out, std::uint32_t size,
                      std::uint32_t* returned);

bool NVX_GetDVRWorkState_V30(int loginID, NVX_WORKSTATE_V30* workState);

// The alarm channel's handle, or -1.
int NVX_SetupAlarmChan_V41(int loginID, const NVX_SETUPALARM_PARAM* setup);

// Starts an upload (type NVX_UPLOAD_PICTURE with a NVX_UPLOAD_PICTURE_PARAM,
// NVX_UPLOAD_FACE_ANALYSIS with fileName, or NVX_UPLOAD_FACE_DATA with a
// NVX_FACELIB_COND); the upload's handle, or -1. out and outSize are for
// other types.
int NVX_UploadFile_V40(int loginID, std::uint32_t type, const void* param, std::uint32_t paramSize,
                       const char* fileName, void* out, std::uint32_t outSize);
// Sends the picture and record of a face-data upload; 0, or -1 for an
// unknown handle, one that is no face-data upload or was sent already, or an
// empty picture. out is for other uses.
int NVX_UploadSend(int uploadHandle, const NVX_SEND_PARAM_IN* param, void* out);
// The upload's state (NVX_UPLOAD_*), or -1 for an unknown handle; progress
// receives the percentage done.
int NVX_GetUploadState(int uploadHandle, std::uint32_t* progress);
// The URL under which the server keeps the uploaded picture, at most size
// bytes; NUL-terminated when it is shorter.
bool NVX_GetUploadResult(int uploadHandle, void* out, std::uint32_t size);
bool NVX_UploadClose(int uploadHandle);

// A JPEG capture: picture size code (255: the channel's present size) and
// quality code (0 best to 2).
struct NVX_JPEGPARA
{
    std::uint16_t wPicSize;
    std::uint16_t wPicQuality;
};

static_assert(sizeof(NVX_JPEGPARA) == 4, "JPEG parameters: two 16-bit codes");

// Captures a JPEG picture of the channel's present frame into buffer;
// returned receives its size. NVX_ERR_CAPTURE_BUFFER_TOO_SMALL when it does
// not fit (a length scripted for the call is the picture's size), and
// NVX_ERR_PARAMETER for a channel the device does not have.
bool NVX_CaptureJPEGPicture_NEW(int loginID, int channel, const NVX_JPEGPARA* parameters, char* buffer,
                                std::uint32_t bufferSize, std::uint32_t* returned);

// Copies the picture the server keeps under url into buffer; length
// receives its size.
bool NVX_GetPicture_V30(int loginID, const char* url, char* buffer, std::uint32_t bufferSize, std::uint32_t* length);

// The switch states of a device's alarm outputs (EventRecords.h).
struct NVX_ALARMOUTSTATUS_V30;

bool NVX_GetAlarmOut_V30(int loginID, NVX_ALARMOUTSTATUS_V30* states);
// Switches output number output on (state 1) or off (0); NVX_ERR_PARAMETER
// for an output the device does not have or another state.
bool NVX_SetAlarmOut(int loginID, int output, int state);
