#include "logical/Alarm/AlarmImageDownloader.h"

#include <mutex>
#include <utility>

#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "logical/Alarm/AlarmImageBuffer.h"
#include "logical/Alarm/AlarmPictrueHelper.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/AbstractSkyletChannelStruct.h"

namespace corvane {

namespace {

constexpr char kDownloadLogger[] = "Ferb";
using State = CAlarmImageDownloaderObserver::State;

CAlarmImageDownloaderObserver::Param Failed(const std::string& name)
{
    const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
    return {State::kPictureFailed, error.source, error.code, name};
}

CAlarmImageDownloaderObserver::Param Done(const std::string& name)
{
    return {State::kPictureDone, 0, 0, name};
}

}  // namespace

CAlarmImageDownloader::CAlarmImageDownloader()
    : CObserverableWrap(this, &CAlarmImageDownloaderObserver::UpdateAlarmImageDownloaderState)
{
}

CAlarmImageDownloader::~CAlarmImageDownloader()
{
    m_bInterrupt = true;
    if (m_thread.joinable())
        m_thread.join();
    DeleteAllBuffers();
}

bool CAlarmImageDownloader::DownloadAlarmImages(int loginUserID, const std::vector<std::string>& urls,
                                                const ImageDownloadParam::DownloadFromType& from)
{
    std::vector<ImageDownloadParam> params;
    for (const std::string& url : urls)
        params.push_back({from, url, loginUserID, 0xFFFFFFFF});
    Start(std::move(params));
    return true;
}

bool CAlarmImageDownloader::DownloadAlarmImagesFromSkylet(unsigned int skyletChannelID,
                                                          const std::vector<std::string>& urls)
{
    std::vector<ImageDownloadParam> params;
    for (const std::string& url : urls)
        params.push_back({ImageDownloadParam::kSkylet, url, -1, skyletChannelID});
    Start(std::move(params));
    return true;
}

void CAlarmImageDownloader::Start(std::vector<ImageDownloadParam> params)
{
    m_bInterrupt = true;
    if (m_thread.joinable())
        m_thread.join();
    m_bInterrupt = false;
    FreeImagesBuffers();
    {
        std::unique_lock<std::shared_mutex> lock(m_buffersLock);
        if (m_vecBuffers.empty())
            m_vecBuffers.push_back(std::make_unique<CAlarmImageBuffer>());
    }
    // Set before the thread starts, so FreeImagesBuffers sees the download at once.
    m_bDownloading = true;
    m_thread = std::thread([this, params = std::move(params)] { StartDownloadEIT(params); });
}

void CAlarmImageDownloader::InterruptDownload()
{
    m_bInterrupt = true;
}

void CAlarmImageDownloader::ResetInterruptDownload()
{
    m_bInterrupt = false;
}

bool CAlarmImageDownloader::GetAlarmImage(AlarmImageStruct& image, const std::string& name) const
{
    std::shared_lock<std::shared_mutex> lock(m_buffersLock);
    for (const auto& buffer : m_vecBuffers)
        if (buffer->GetAlarmImage(image, name))
            return true;
    return false;
}

bool CAlarmImageDownloader::FreeImagesBuffers()
{
    if (m_bDownloading)
        return false;
    std::unique_lock<std::shared_mutex> lock(m_buffersLock);
    if (m_vecBuffers.empty())
        return true;
    m_vecBuffers.resize(1);
    m_vecBuffers.front()->ClearAlarmImages();
    return true;
}

void CAlarmImageDownloader::DeleteAllBuffers()
{
    std::unique_lock<std::shared_mutex> lock(m_buffersLock);
    m_vecBuffers.clear();
}

void CAlarmImageDownloader::StartDownloadEIT(const std::vector<ImageDownloadParam>& params)
{
    AddToNotifyQueue({State::kBegun, 0, 0, {}});
    for (const ImageDownloadParam& param : params) {
        if (m_bInterrupt)
            break;
        AddToNotifyQueue(Download(param));
    }
    AddToNotifyQueue({State::kEnded, 0, 0, {}});
    m_bDownloading = false;
}

CAlarmImageDownloader::Param CAlarmImageDownloader::Download(const ImageDownloadParam& param)
{
    unsigned char* data = nullptr;
    unsigned int length = 0;
    switch (param.from) {
        case ImageDownloadParam::kStorageServer: {
            const int code =
                AlarmPictrueHelper::DownloadPictureFromStorageServer(data, length, param.loginUserID, param.url);
            if (code != 0) {
                FOUNDRY_LOG_ERROR(kDownloadLogger,
                                  "DownloadPictureFromStorageServer return false.The error code = %d.", code);
                return Failed(param.url);
            }
            Param state = Fetched(param.url, reinterpret_cast<const char*>(data), length);
            AlarmPictrueHelper::FreeDownloadPicBuffer(param.url);
            return state;
        }
        case ImageDownloadParam::kDevice: {
            AbstractMarbDeviceStruct device;
            if (!CInterfaceSet::Instance()->GetAbstractDeviceStruct(device, param.loginUserID))
                return Done(param.url);
            const bool downloaded =
                AlarmPictrueHelper::DownloadPictureFromDevice(data, length, device.LoginParam, param.url);
            Param state =
                downloaded ? Fetched(param.url, reinterpret_cast<const char*>(data), length) : Failed(param.url);
            if (!downloaded)
                FOUNDRY_LOG_ERROR(kDownloadLogger, "DownloadPictureFromDevice return false.The error code = %d.",
                                  state.errorCode);
            AlarmPictrueHelper::FreePicFromDeviceBuffer(data);
            return state;
        }
        case ImageDownloadParam::kSkylet: {
            AbstractSkyletChannelStruct channel;
            if (!CInterfaceSet::Instance()->GetAbstractSkyletChannelStructByID(channel, param.skyletChannelID))
                return Done(param.url);
            const bool downloaded =
                AlarmPictrueHelper::DownloadPictureFromSkylet(data, length, param.url, channel.SN, channel.PictureKey);
            Param state =
                downloaded ? Fetched(param.url, reinterpret_cast<const char*>(data), length) : Failed(param.url);
            if (!downloaded)
                FOUNDRY_LOG_ERROR(kDownloadLogger, "DownloadPictureFromSkylet return false.The error code = %d.",
                                  state.errorCode);
            AlarmPictrueHelper::FreeSkyletPicBuffer(data);
            return state;
        }
    }
    return Done(param.url);
}

// A picture no buffer can hold is reported failed, not finished: the window
// would not find it.
CAlarmImageDownloader::Param CAlarmImageDownloader::Fetched(const std::string& name, const char* source,
                                                            std::size_t length)
{
    if (SaveImage(name, source, length))
        return Done(name);
    FOUNDRY_LOG_ERROR(kDownloadLogger, "Alarm picture %s of %zu bytes could not be kept.", name.c_str(), length);
    Foundry::Error::SetLastError({Foundry::Error::kSourceClient, kErrorPictureTooLarge});
    return Failed(name);
}

bool CAlarmImageDownloader::SaveImage(const std::string& name, const char* source, std::size_t length)
{
    std::unique_lock<std::shared_mutex> lock(m_buffersLock);
    const char* place = nullptr;
    for (const auto& buffer : m_vecBuffers)
        if (buffer->AddAlarmImage(place, name, source, length))
            return true;
    if (length >= CAlarmImageBuffer::kBufferBytes)
        return false;
    m_vecBuffers.push_back(std::make_unique<CAlarmImageBuffer>());
    return m_vecBuffers.back()->AddAlarmImage(place, name, source, length);
}

}  // namespace corvane
