#include "ui/AlarmEvent/AlarmPictureController.h"

#include <QThreadPool>
#include <vector>

#include "logical/Alarm/AlarmImageDownloader.h"
#include "logical/Alarm/UploadAlarm.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractChannel.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/AlarmEvent/AlarmEventShared.h"

namespace Corvane {

namespace {

constexpr QEvent::Type kAlarmImageDownloadEventType = QEvent::User;

}  // namespace

void ChannelCopyReturn::operator()(corvane::IAbstractChannel* channel) const
{
    corvane::CInterfaceSet::Instance()->DestroyChannelCopy(channel);
}

ChannelCopy CopyCameraChannel(const corvane::ICamera& camera)
{
    return ChannelCopy(
        corvane::CInterfaceSet::Instance()->CreateChannelCopyByID(camera.GetChannelGUID(), camera.GetPluginID()));
}

bool FindStorageServer(const corvane::IAbstractChannel& channel, corvane::AbstractMarbDeviceStruct& server)
{
    const std::string serverGUID = channel.GetStorageServerGUID();
    return !serverGUID.empty() &&
           corvane::CInterfaceSet::Instance()->GetAbstractDeviceStructByDeviceGUID(server, serverGUID);
}

CAlarmImageDownloadEvent::CAlarmImageDownloadEvent() : QEvent(kAlarmImageDownloadEventType) {}

CAlarmImageDownloadEvent::CAlarmImageDownloadEvent(const corvane::CAlarmImageDownloaderObserver::Param& param)
    : CAlarmImageDownloadEvent()
{
    m_iState = SwitchState(param.state);
    m_iErrorModule = param.errorKind;
    m_iErrorCode = param.errorCode;
    m_strUrl = param.name;
}

int CAlarmImageDownloadEvent::SwitchState(corvane::CAlarmImageDownloaderObserver::State state) const
{
    switch (state) {
        case corvane::CAlarmImageDownloaderObserver::kPictureDone:
        case corvane::CAlarmImageDownloaderObserver::kPictureFailed:
        case corvane::CAlarmImageDownloaderObserver::kEnded:
            return state;
        default:
            return corvane::CAlarmImageDownloaderObserver::kBegun;
    }
}

CAlarmPictureController::CAlarmPictureController(QObject* parent) : QObject(parent) {}

CAlarmPictureController::~CAlarmPictureController()
{
    RetireDownloader();
}

corvane::CAlarmImageDownloader& CAlarmPictureController::ReadyDownloader()
{
    if (m_pDownloader && m_pDownloader->IsDownloading())
        RetireDownloader();
    if (!m_pDownloader) {
        m_pDownloader = std::make_unique<corvane::CAlarmImageDownloader>();
        m_pDownloader->RegisterObserver(this);
    }
    return *m_pDownloader;
}

void CAlarmPictureController::RetireDownloader()
{
    if (!m_pDownloader)
        return;
    // Waits only for a notice being handed to this controller, never for a picture.
    m_pDownloader->SyncUnregisterObserver(this);
    m_pDownloader->InterruptDownload();
    if (!m_pDownloader->IsDownloading()) {
        m_pDownloader.reset();
        return;
    }
    // Its destruction joins the run's thread: that is left to a worker.
    corvane::CAlarmImageDownloader* retired = m_pDownloader.release();
    QThreadPool::globalInstance()->start([retired] { delete retired; });
}

void CAlarmPictureController::DownloadAlarmImage(int id, const std::string& url,
                                                 const corvane::ImageDownloadParam::DownloadFromType& from)
{
    ReportRefused(ReadyDownloader().DownloadAlarmImages(id, {url}, from));
}

void CAlarmPictureController::DownloadAlarmImageFromSkylet(unsigned int cloudChannelId, const std::string& url)
{
    ReportRefused(ReadyDownloader().DownloadAlarmImagesFromSkylet(cloudChannelId, {url}));
}

void CAlarmPictureController::ReportRefused(bool started)
{
    if (started)
        return;
    const CPublicClientController* client = AlarmEventShared::Controller();
    emit SignalAlarmImageDownloadFinished(client ? client->GetErrorInfo() : QString());
}

void CAlarmPictureController::StopDownloadImage()
{
    if (m_pDownloader)
        m_pDownloader->InterruptDownload();
}

bool CAlarmPictureController::GetAlarmImage(corvane::AlarmImageStruct& image, const std::string& url) const
{
    return m_pDownloader && m_pDownloader->GetAlarmImage(image, url);
}

unsigned int CAlarmPictureController::GetChannelNoInStorageServer(corvane::IAbstractChannel* channel,
                                                                  int storageServerLoginId)
{
    if (!channel || storageServerLoginId == -1)
        return 0;
    return corvane::CUploadAlarm::GetChannelNoInStorageServer(channel, storageServerLoginId);
}

bool CAlarmPictureController::IsSupportAlarmImage(corvane::IAbstractChannel* channel, int storageServerLoginId)
{
    const unsigned int channelNo = GetChannelNoInStorageServer(channel, storageServerLoginId);
    if (channelNo == 0 || channelNo == 0xFFFFFFFFu)
        return false;
    return corvane::CUploadAlarm::IsSupportAlarmImage(channelNo, storageServerLoginId);
}

void CAlarmPictureController::UpdateAlarmImageDownloaderState(
    const corvane::CAlarmImageDownloaderObserver::Param& param)
{
    m_notices.Post(CAlarmImageDownloadEvent(param));
}

bool CAlarmPictureController::IsDownloading() const
{
    return m_pDownloader && m_pDownloader->IsDownloading();
}

void CAlarmPictureController::OnImageDownloadEvent(const CAlarmImageDownloadEvent& eventImageDownload)
{
    const QByteArray url(eventImageDownload.GetUrl().c_str());
    switch (eventImageDownload.GetState()) {
        case corvane::CAlarmImageDownloaderObserver::kPictureDone:
            emit SignalAlarmImageDownloadSucceed(url);
            break;
        case corvane::CAlarmImageDownloaderObserver::kPictureFailed: {
            const CPublicClientController* client = AlarmEventShared::Controller();
            emit SignalAlarmImageDownloadFailed(
                url, client ? client->GetErrorInfoByCode(eventImageDownload.GetErrorModule(),
                                                         eventImageDownload.GetErrorCode())
                            : QString());
            break;
        }
        case corvane::CAlarmImageDownloaderObserver::kEnded:
            emit SignalAlarmImageDownloadFinished(QString());
            break;
        default:
            break;
    }
}

}  // namespace Corvane
