#include "logical/Alarm/AlarmPictrueHelper.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <list>
#include <memory>
#include <mutex>
#include <new>
#include <utility>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include "NuvexSDK/NuvexSDK.h"
#include "NuvexUtils/NuvexUtils.h"
#include "SkyletOpenSDKComm/SkyletOpenSDKComm.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "libFoundry/OutsidePicture.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/TimeUtil.h"
#include "logical/Common/Loggers.h"
#include "logical/Local/PictureStorage.h"
#include "logical/PublicInterface/LoginParam.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"

namespace corvane::AlarmPictrueHelper {

namespace {

// One HTTP client of the network utility library, destroyed with its holder.
class CDevicePictureClient
{
public:
    CDevicePictureClient() : m_handle(NUtils_CreateHttpClient()) {}
    ~CDevicePictureClient()
    {
        if (m_handle >= 0)
            NUtils_DestroyHttpClient(m_handle);
    }
    CDevicePictureClient(const CDevicePictureClient&) = delete;
    CDevicePictureClient& operator=(const CDevicePictureClient&) = delete;

    int Handle() const { return m_handle; }

private:
    const int m_handle;
};

// The host the device's credentials may go to: its own address. In the other
// address modes the login parameters name a resolution server instead.
std::string DevicePictureHost(const LoginParam& login)
{
    return login.AddressMode == 0 ? login.Address : std::string();
}

// What a client is set up for: it serves another download only for the same.
struct DevicePictureClientKey
{
    std::string host;
    std::string userName;
    std::string password;
    DeviceDownloadLimits limits;

    bool operator==(const DevicePictureClientKey& other) const
    {
        return host == other.host && userName == other.userName && password == other.password &&
               limits.connectTimeoutMs == other.limits.connectTimeoutMs &&
               limits.totalTimeoutMs == other.limits.totalTimeoutMs && limits.maxBytes == other.limits.maxBytes;
    }
};

// Clients set up for a device, kept between downloads: a client that has met
// the device's challenge once meets it at once the next time, so each later
// picture of a page takes one exchange with the device instead of two. A few
// are kept, the latest first; each serves one download at a time.
class CIdleDevicePictureClients
{
public:
    using Client = std::unique_ptr<CDevicePictureClient>;

    Client Take(const DevicePictureClientKey& key)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto idle =
            std::find_if(m_idle.begin(), m_idle.end(), [&key](const auto& kept) { return kept.first == key; });
        if (idle == m_idle.end())
            return nullptr;
        Client client = std::move(idle->second);
        m_idle.erase(idle);
        return client;
    }

    void Give(DevicePictureClientKey key, Client client)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_idle.emplace_front(std::move(key), std::move(client));
        if (m_idle.size() > kMostIdle)
            m_idle.pop_back();
    }

private:
    static constexpr std::size_t kMostIdle = 8;
    std::mutex m_mutex;
    std::list<std::pair<DevicePictureClientKey, Client>> m_idle;
};

// Never destroyed: the HTTP client library's own statics may end first.
CIdleDevicePictureClients& IdleDevicePictureClients()
{
    static auto* clients = new CIdleDevicePictureClients;
    return *clients;
}

// Sets the last error (kind 17) and logs the failure; the log names the
// device by its address only.
bool FailDevicePictureDownload(const LoginParam& login, const char* step, std::uint32_t code)
{
    Foundry::Error::SetLastError({Foundry::Error::kSourceNuvexUtils, static_cast<std::int32_t>(code)});
    FOUNDRY_LOG_ERROR(loggers::kUpkeep, "Failed to download the picture from device %s: %s (error %u).",
                      login.Address.c_str(), step, code);
    return false;
}

// Takes the HTTP client's own error of the call that just failed.
bool FailDevicePictureCall(const LoginParam& login, const char* step)
{
    return FailDevicePictureDownload(login, step, NUtils_GetLastError());
}

bool SetDevicePictureBound(int handle, int kind, std::uint32_t value)
{
    return NUtils_SetHttpClientParam(handle, kind, &value, sizeof value);
}

// The host restriction comes first, so the credentials never apply to another host.
bool ConfigureDevicePictureClient(int handle, const LoginParam& login, const std::string& host,
                                  const DeviceDownloadLimits& limits)
{
    const NUTILS_HTTP_CREDENTIALS credentials{login.UserName.data(), static_cast<std::uint32_t>(login.UserName.size()),
                                              login.Password.data(), static_cast<std::uint32_t>(login.Password.size())};
    return NUtils_SetHttpClientParam(handle, NUTILS_HTTP_PARAM_EXPECTED_HOST, host.data(),
                                     static_cast<std::uint32_t>(host.size())) &&
           NUtils_SetHttpClientParam(handle, NUTILS_HTTP_PARAM_CREDENTIALS, &credentials, sizeof credentials) &&
           NUtils_SetHttpClientParam(handle, NUTILS_HTTP_PARAM_METHOD_GET, nullptr, 0) &&
           SetDevicePictureBound(handle, NUTILS_HTTP_PARAM_CONNECT_TIMEOUT, limits.connectTimeoutMs) &&
           SetDevicePictureBound(handle, NUTILS_HTTP_PARAM_TOTAL_TIMEOUT, limits.totalTimeoutMs) &&
           SetDevicePictureBound(handle, NUTILS_HTTP_PARAM_MAX_ANSWER, limits.maxBytes);
}

// Error pages and other texts come back with a success status too; only what
// decodes as a JPEG picture counts. A picture that states more pixels than any
// camera takes is not decoded at all: its few bytes would ask for gigabytes.
bool IsDevicePicture(const std::uint8_t* bytes, std::uint32_t length)
{
    if (length > static_cast<std::uint32_t>(std::numeric_limits<int>::max()))
        return false;
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<int>(length));
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, "JPG");
    if (Foundry::OutsidePicture::OverTheCap(reader, buffer, loggers::kUpkeep))
        return false;
    const QSize size = reader.size();
    if (!size.isValid())
        return false;
    // At an eighth of its size the decoder still reads every coded byte, and
    // fails where the whole picture would, in a fraction of the time.
    reader.setScaledSize(QSize(std::max(1, size.width() / 8), std::max(1, size.height() / 8)));
    return !reader.read().isNull();
}

// One exchange with the device's own address; a picture download takes only
// what decodes as a JPEG picture.
bool DownloadFromDevice(unsigned char*& data, unsigned int& length, const LoginParam& login, const std::string& url,
                        const DeviceDownloadLimits& limits, bool pictureOnly)
{
    const std::string host = DevicePictureHost(login);
    if (host.empty())
        return FailDevicePictureDownload(login, "its own address is unknown", NUTILS_ERR_HOST_NOT_ALLOWED);
    DevicePictureClientKey key{host, login.UserName, login.Password, limits};
    std::unique_ptr<CDevicePictureClient> client = IdleDevicePictureClients().Take(key);
    if (!client) {
        client = std::make_unique<CDevicePictureClient>();
        if (client->Handle() < 0)
            return FailDevicePictureCall(login, "no HTTP client");
        if (!ConfigureDevicePictureClient(client->Handle(), login, host, limits))
            return FailDevicePictureCall(login, "the HTTP client refused its parameters");
    }
    NUTILS_HTTP_EXCHANGE exchange{};
    exchange.url = url.data();
    exchange.urlLength = static_cast<std::uint32_t>(url.size());
    if (!NUtils_HttpShortLinkExchange(client->Handle(), &exchange))
        return FailDevicePictureCall(login, "the exchange failed");
    if (pictureOnly && !IsDevicePicture(exchange.answer, exchange.answerLength))
        return FailDevicePictureDownload(login, "the answer is no JPEG picture", kErrorNotAPicture);
    auto* bytes = new (std::nothrow) unsigned char[exchange.answerLength];
    if (!bytes)
        return FailDevicePictureDownload(login, "no memory for the answer", NUTILS_ERR_NO_RESOURCE);
    std::memcpy(bytes, exchange.answer, exchange.answerLength);
    data = bytes;
    length = exchange.answerLength;
    IdleDevicePictureClients().Give(std::move(key), std::move(client));
    return true;
}

constexpr char kCaptureLogger[] = "Holt";
constexpr std::uint32_t kCaptureStep = 5u * 1024 * 1024;
// The device's answer when the picture does not fit the buffer.

CPictureStorage& Storage()
{
    return *Foundry::CSingleton<CPictureStorage>::Instance();
}

// A name part of a device may not lead the file into another folder.
std::string FileNamePart(std::string part)
{
    for (char& c : part)
        if (c == '/' || c == '\\')
            c = '_';
    for (std::size_t at = part.find(".."); at != std::string::npos; at = part.find("..", at))
        part.replace(at, 2, "__");
    return part;
}

}  // namespace

bool StorageAlarmPicture(std::string& path, unsigned char* data, unsigned int length, long time,
                         const std::string& first, const std::string& second)
{
    const CSystemConfig* config = Foundry::CSingleton<CSystemManager>::Instance()->GetSystemConfig();
    if (config == nullptr)
        return false;
    const std::string moment = Foundry::TimeUtil::TimeT2StrShortDatetime(time);
    const std::string folder = config->GetAlarmPicSavePath() + moment.substr(0, 8) + "/";
    path = folder + moment + "_" + FileNamePart(first) + "_" + FileNamePart(second) + ".jpg";
    return Storage().WritePicture(data, length, folder.c_str(), path.c_str());
}

int StoreAlarmPicture2StorageServer(int userID, unsigned int no, unsigned char* data, unsigned int length)
{
    if (no == 0 || userID < 0 || data == nullptr || length == 0)
        return -1;
    return Storage().WritePicure2StorageServer(userID, no, data, length);
}

bool GetStoreAlarmPictureState(int& state, int handle)
{
    return Storage().GetStoreAlarmPictureState(state, handle);
}

bool GetStoreAlarmPictureUrl(std::string& url, int handle)
{
    return Storage().GetStoreAlarmPictureUrl(url, handle);
}

bool CloseStoreHandle(int handle)
{
    return Storage().CloseStoreHandle(handle);
}

int DownloadPictureFromStorageServer(unsigned char*& data, unsigned int& length, int userID, const std::string& url)
{
    return Storage().DownloadPicFromStorageServer(data, length, userID, url);
}

void FreeDownloadPicBuffer(const std::string& url)
{
    Storage().FreeDownloadPicBuffer(url);
}

bool CapturePic(int userID, int channelNo, char*& data, unsigned int& length)
{
    NVX_JPEGPARA parameters{};
    parameters.wPicSize = 255;
    parameters.wPicQuality = 2;
    for (std::uint32_t size = kCaptureStep;; size += kCaptureStep) {
        std::unique_ptr<char[]> buffer(new (std::nothrow) char[size]());
        if (!buffer) {
            FOUNDRY_LOG_ERROR(kCaptureLogger, "Failed to CapturePic , No more memory. ChannelNo: %d, ", channelNo);
            return false;
        }
        std::uint32_t returned = 0;
        if (NVX_CaptureJPEGPicture_NEW(userID, channelNo, &parameters, buffer.get(), size, &returned)) {
            data = buffer.release();
            length = returned;
            return true;
        }
        const std::uint32_t error = NVX_GetLastError();
        FOUNDRY_LOG_ERROR(kCaptureLogger, "Failed to CapturePic , NVX_CaptureJPEGPicture_NEW. ErrorCode: %d, ChannelNo: %d, ",
                          error, channelNo);
        if (error != NVX_ERR_CAPTURE_BUFFER_TOO_SMALL)
            return false;
        if (size >= kMaxCaptureBytes) {
            FOUNDRY_LOG_ERROR(kCaptureLogger, "Capture of channel %d given up: the picture does not fit %u bytes.",
                              channelNo, size);
            return false;
        }
    }
}

void FreeCapPicBuffer(unsigned char* data)
{
    delete[] data;
}

bool DownloadPictureFromDevice(unsigned char*& data, unsigned int& length, const LoginParam& login,
                               const std::string& url, const DeviceDownloadLimits& limits)
{
    return DownloadFromDevice(data, length, login, url, limits, true);
}

bool DownloadFileFromDevice(unsigned char*& data, unsigned int& length, const LoginParam& login,
                            const std::string& url, const DeviceDownloadLimits& limits)
{
    return DownloadFromDevice(data, length, login, url, limits, false);
}

void FreePicFromDeviceBuffer(unsigned char* data)
{
    FreeCapPicBuffer(data);
}

bool DownloadPictureFromSkylet(unsigned char*& buffer, unsigned int& length, const std::string& url,
                               const std::string& serialNo, const std::string& pictureKey)
{
    unsigned char* data = nullptr;
    unsigned int size = 0;
    const int code =
        SkyletOpenSDKComm::NetSkyletDownloadPicture(url.c_str(), serialNo.c_str(), pictureKey.c_str(), &data, &size);
    if (code != 0) {
        Foundry::Error::SetLastError({SkyletOpenSDKComm::kErrorSource, code});
        return false;
    }
    buffer = data;
    length = size;
    if (!utils::IsSkyletImageBuffer(data, size)) {
        Foundry::Error::SetLastError({SkyletOpenSDKComm::kErrorSource, kErrorNotAPicture});
        return false;
    }
    return true;
}

void FreeSkyletPicBuffer(void* buffer)
{
    SkyletOpenSDKComm::NetSkyletFreeBuffer(buffer);
}

bool utils::IsSkyletImageBuffer(const unsigned char* data, unsigned int length)
{
    if (data == nullptr || length < 4)
        return false;
    return std::any_of(data, data + 4, [](unsigned char c) { return c < 0x20 || c > 0x7E; });
}

}  // namespace corvane::AlarmPictrueHelper
