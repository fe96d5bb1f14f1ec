#include "Livecore/BasePreview.h"

#include "Avlink/AvlinkRecords.h"
#include "Avlink/SharpShapes.h"
#include "Livecore/CameraChannel.h"
#include "Livecore/Livecore.h"
#include "Livecore/PreviewHub.h"
#include "Livecore/PreviewSession.h"
#include "Livecore/ThermometryBlock.h"
#include "Avlink/VideoSurface.h"
#include "SimulatedSite/Site.h"
#include "SiteFrames/PictureFile.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/ICamera.h"

#include <QDateTime>
#include <QImage>

#include <atomic>

namespace Livecore {

namespace {

const char kPreviewLogger[] = "Livecore";

void SetPreviewError(std::int32_t code)
{
    Foundry::Error::SetLastError({kErrorModuleSDK, code});
}

// Play ports of running previews, unique in the process.
int NextPlayPort()
{
    static std::atomic<int> next{1};
    return next++;
}

}  // namespace

CBasePreview::CBasePreview() : m_hub(std::make_shared<CPreviewHub>()) {}

CBasePreview::~CBasePreview()
{
    StopPreview();
}

bool CBasePreview::RegisterObserver(CPreviewObserver* observer)
{
    return m_hub->AddObserver(observer);
}

bool CBasePreview::SyncUnregisterObserver(CPreviewObserver* observer)
{
    return m_hub->RemoveObserver(observer);
}

void CBasePreview::SetSource(std::optional<PreviewSource> source)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_source = std::move(source);
}

bool CBasePreview::StartPreview(void* nativeWindow, StreamType streamType)
{
    std::optional<PreviewSource> source;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        source = m_source;
    }
    if (!source || !nativeWindow) {
        SetPreviewError(source ? kErrorNoWindow : kErrorNoSource);
        return false;
    }
    const simsite::Outcome outcome = simsite::CSite::Instance()->Call(
        "StartPreview", {std::to_string(source->uCameraID), std::to_string(static_cast<int>(streamType))});
    if (!outcome.succeed) {
        SetPreviewError(static_cast<std::int32_t>(outcome.errorCode));
        return false;
    }
    StopPreview();
    std::shared_ptr<CPreviewSession> session =
        CPreviewSession::Start(*source, streamType, NextPlayPort(), Avlink::CSurfaceLink::Create(nativeWindow), m_hub);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_session = std::move(session);
    return true;
}

bool CBasePreview::StopPreview()
{
    std::shared_ptr<CPreviewSession> session;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        session.swap(m_session);
    }
    if (!session) {
        SetPreviewError(kErrorNotPreviewing);
        return false;
    }
    session->Stop();
    session->Surface().Remove();
    return true;
}

bool CBasePreview::IsPreview() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_session != nullptr;
}

std::shared_ptr<CPreviewSession> CBasePreview::Running() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_session)
        SetPreviewError(kErrorNotPreviewing);
    return m_session;
}

bool CBasePreview::SetStreamType(StreamType streamType)
{
    const std::shared_ptr<CPreviewSession> session = Running();
    if (session)
        session->SetStreamType(streamType);
    return session != nullptr;
}

void CBasePreview::SetDeviceIsVantix(bool vantix)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bVantix = vantix;
}

bool CBasePreview::Snapshot()
{
    const std::shared_ptr<CPreviewSession> session = Running();
    if (!session)
        return false;
    const QImage picture = session->Picture();
    if (picture.isNull()) {
        SetPreviewError(kErrorNoPicture);
        return false;
    }
    const SaveFolders folders = CurrentSaveFolders();
    const std::string stamp = QDateTime::fromMSecsSinceEpoch(simsite::CSite::Instance()->Media().NowMs())
                                  .toString(QStringLiteral("yyyyMMddHHmmsszzz"))
                                  .toStdString();
    const std::string path = simsite::NewFilePath(folders.strSnapshotFolder,
                                                  simsite::SafeFileName(session->Source().strCameraName) + "_" + stamp,
                                                  folders.bBmpSnapshots ? ".bmp" : ".jpg");
    if (path.empty() || !simsite::SavePicture(picture, path, folders.bBmpSnapshots ? "BMP" : "JPG")) {
        SetPreviewError(kErrorFileWrite);
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_strLastSnapshotPath = path;
    return true;
}

std::string CBasePreview::GetLastSnapshotPath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strLastSnapshotPath;
}

void CBasePreview::SetLastSnapshotPath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_strLastSnapshotPath = path;
}

bool CBasePreview::StartRecord()
{
    const std::shared_ptr<CPreviewSession> session = Running();
    return session && session->StartRecord(CurrentSaveFolders().strRecordFolder);
}

bool CBasePreview::StopRecord()
{
    const std::shared_ptr<CPreviewSession> session = Running();
    return session && session->StopRecord();
}

bool CBasePreview::IsRecord() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_session && m_session->IsRecord();
}

bool CBasePreview::OpenSound()
{
    const std::shared_ptr<CPreviewSession> session = Running();
    return session && session->SetSound(true);
}

bool CBasePreview::CloseSound()
{
    const std::shared_ptr<CPreviewSession> session = Running();
    return session && session->SetSound(false);
}

bool CBasePreview::IsOpenSound() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_session && m_session->IsSoundOpen();
}

bool CBasePreview::Display(bool show)
{
    const std::shared_ptr<CPreviewSession> session = Running();
    if (session)
        session->Surface().SetShown(show);
    return session != nullptr;
}

bool CBasePreview::GetPictureSize(unsigned int& width, unsigned int& height) const
{
    const std::shared_ptr<CPreviewSession> session = Running();
    if (!session || !session->HasPicture())
        return false;
    const simsite::StreamFormat stream = session->Stream();
    width = static_cast<unsigned int>(stream.width);
    height = static_cast<unsigned int>(stream.height);
    return true;
}

bool CBasePreview::SetDisplayRegion(float left, float top, float right, float bottom)
{
    // (1, 1, 0, 0) is how the client asks for the whole picture back.
    const bool whole = (left == 0 && top == 0 && right == 0 && bottom == 0) ||
                       (left == 1 && top == 1 && right == 0 && bottom == 0);
    if (!whole && !(0 <= left && left < right && right <= 1 && 0 <= top && top < bottom && bottom <= 1)) {
        SetPreviewError(kErrorBadArgument);
        return false;
    }
    const std::shared_ptr<CPreviewSession> session = Running();
    if (session)
        session->Surface().SetRegion(whole ? QRectF() : QRectF(QPointF(left, top), QPointF(right, bottom)));
    return session != nullptr;
}

bool CBasePreview::SetRegion(const std::vector<Avlink::Sharp>& shapes, int layer)
{
    std::vector<simsite::FrameShape> frameShapes;
    for (const Avlink::Sharp& sharp : shapes) {
        frameShapes.push_back(Avlink::ToFrameShape(sharp));
        // No space: the frame's own pixels, whatever its size.
        if (layer == kWindowPixelLayer)
            frameShapes.back().spaceWidth = frameShapes.back().spaceHeight = 0;
    }
    m_hub->SetShapes(std::move(frameShapes));
    return true;
}

bool CBasePreview::RegisterDrawFun(DrawFun fn, void* user)
{
    m_hub->SetDrawFun(fn, user);
    return true;
}

bool CBasePreview::RefreshPlay()
{
    const std::shared_ptr<CPreviewSession> session = Running();
    if (session)
        session->Surface().Refresh();
    return session != nullptr;
}

bool CBasePreview::ClearAllBuffer()
{
    const std::shared_ptr<CPreviewSession> session = Running();
    if (session)
        session->Surface().Clear();
    return session != nullptr;
}

int CBasePreview::GetPlayPort() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_session ? m_session->Port() : -1;
}

bool CBasePreview::RegisterThermometricDataFun(int port, ThermometricDataFun fn, void* user)
{
    if (fn && (port < 0 || port != GetPlayPort())) {
        SetPreviewError(kErrorBadArgument);
        return false;
    }
    m_hub->SetThermometricFun(fn, user);
    return true;
}

bool CBasePreview::OpenShowRegion()
{
    const bool running = Running() != nullptr;
    if (running)
        m_hub->SetShowRegion(true);
    return running;
}

bool CBasePreview::CloseShowRegion()
{
    m_hub->SetShowRegion(false);
    return Running() != nullptr;
}

// width and height are the picture's, x and y the point's fractions of it.
bool CBasePreview::GetTemperatureData(Avlink::TemperatureData& data, int /*width*/, int /*height*/, float x, float y)
{
    const std::shared_ptr<CPreviewSession> session = Running();
    if (!session)
        return false;
    const std::optional<Avlink::TemperatureData> reading = PointTemperature(session->Source().strChannelGUID, x, y);
    if (!reading) {
        SetPreviewError(kErrorBadArgument);
        return false;
    }
    data = *reading;
    return true;
}

bool CBasePreview::SetFirePointInfo(int /*type*/, bool /*show*/)
{
    return Running() != nullptr;
}

bool CBasePreview::IsSupportFishEyeAndVantixFuc() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bVantix;
}

std::string CBasePreview::GetSkyletSession() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_session || !m_session->Source().bCloud)
        return std::string();
    const PreviewSource& source = m_session->Source();
    return "skylet://" + source.strDeviceSerial + "/" + std::to_string(source.iChannelNo);
}

CPreviewICamera::CPreviewICamera() = default;

void CPreviewICamera::SetParam(corvane::ICamera* camera)
{
    m_pCamera = camera;
    if (!camera) {
        SetSource(std::nullopt);
        return;
    }
    PreviewSource source;
    source.uCameraID = camera->GetCameraID();
    source.strCameraName = camera->GetCameraName();
    source.strChannelGUID = SiteChannelGUID(*camera);
    source.iChannelNo = camera->GetChannelNo();
    source.strStreamKey = camera->GetStreamKey();
    source.bCloud = camera->GetDeviceCategoty() == corvane::Device::CloudDevice;
    source.strDeviceSerial = camera->GetSN();
    SetSource(std::move(source));
}

corvane::ICamera* CPreviewICamera::GetPreviewCamera() const
{
    return m_pCamera;
}

}  // namespace Livecore
