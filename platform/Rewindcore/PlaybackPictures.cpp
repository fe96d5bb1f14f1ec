#include "Rewindcore/PlaybackCore.h"

#include <QPainter>
#include <QRectF>
#include <QTransform>

#include <algorithm>

#include "Avlink/VideoSurface.h"
#include "Livecore/ThermometryBlock.h"
#include "Rewindcore/CaptureFiles.h"
#include "Rewindcore/LibraryCall.h"
#include "Rewindcore/LibraryThread.h"
#include "Rewindcore/PlaybackFrames.h"
#include "Rewindcore/Rewindcore.h"
#include "SiteFrames/FramePainter.h"
#include "SiteFrames/PictureFile.h"
#include "libFoundry/Log.h"

// The pictures of a playback: what is painted when, into which windows, and
// the snapshots and clips made of them.
namespace Rewindcore {

namespace {

const char kPicturesLogger[] = "Rewindcore";

std::string SpeedText(int level)
{
    if (level > 0)
        return " x" + std::to_string(1 << level);
    if (level < 0)
        return " x1/" + std::to_string(1 << -level);
    return std::string();
}

bool IsQuarterTurn(int rotate)
{
    return rotate == 0 || rotate == 2;
}

void Turn(QImage& picture, int rotate)
{
    if (rotate >= 0)
        picture = picture.transformed(QTransform().rotate(90.0 * (rotate + 1)));
}

QRectF RegionRect(const std::optional<std::vector<float>>& region)
{
    return region ? QRectF(QPointF((*region)[0], (*region)[1]), QPointF((*region)[2], (*region)[3])) : QRectF();
}

}  // namespace

// ---- snapshots and clips -----------------------------------------------------------------------

bool CPlaybackCore::Snapshot()
{
    simsite::FrameInfo info;
    int rotate = -1;
    CPlaybackObserver::Param taken;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!BeginCommand("Snapshot", {}) || !CheckPlayingNTS())
            return false;
        if (!m_bHasPicture)
            return FailCommand(kErrorNotPlaying);
        info = FrameInfoNTS();
        rotate = m_iRotate;
        taken = MakeParamNTS(State::kStateSnapshotTaken);
    }
    const SaveFolders folders = CurrentSaveFolders();
    const std::string folder = ReadyFolder(folders.strSnapshotFolder, "snapshot");
    const bool bmp = folders.bBmpSnapshots;
    QImage picture;
    simsite::PaintFrame(picture, info);
    Turn(picture, rotate);
    const std::string path = folder.empty()
                                 ? std::string()
                                 : NewCapturePath(folder, info.cameraName, info.deviceTimeMs, bmp ? ".bmp" : ".jpg");
    if (path.empty() || !simsite::SavePicture(picture, path, bmp ? "BMP" : "JPG"))
        return FailCommand(kErrorFileWrite);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_strLastSnapshot = path;
    }
    taken.struCurFile = CPlaybackObserver::FileInfo();
    taken.struCurFile.strVideoFilePath = path;
    taken.struCurFile.tmVideoBegin = taken.struCurFile.tmVideoEnd = info.deviceTimeMs / 1000;
    PostNotices({taken});
    return true;
}

std::string CPlaybackCore::LastSnapshotPath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strLastSnapshot;
}

void CPlaybackCore::SetLastSnapshotPath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_strLastSnapshot = path;
}

bool CPlaybackCore::StartClip()
{
    simsite::FrameInfo info;
    int rotate = -1;
    std::uint64_t run = 0;
    CPlaybackObserver::Param started;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!BeginCommand("StartClips", {}) || !CheckPlayingNTS())
            return false;
        if (!m_bHasPicture)
            return FailCommand(kErrorNotPlaying);
        if (IsClipping())
            return FailCommand(kErrorBusy);
        info = FrameInfoNTS();
        rotate = m_iRotate;
        run = m_nRun;
        started = MakeParamNTS(State::kStateClipStarted);
    }
    auto clip = std::make_unique<ClipRun>();
    const std::string folder = ReadyFolder(CurrentSaveFolders().strClipFolder, "clip");
    if (folder.empty() ||
        !clip->writer.Create(NewCapturePath(folder, info.cameraName, info.deviceTimeMs, simsite::kFrameFileSuffix)))
        return FailCommand(kErrorFileWrite);
    // The picture shown now opens the clip and is its cover.
    simsite::PaintFrame(clip->cover, info);
    Turn(clip->cover, rotate);
    if (!clip->writer.Append(info.deviceTimeMs, clip->cover))
        return FailCommand(kErrorFileWrite);
    clip->Took(info.deviceTimeMs);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (run == m_nRun) {
            std::lock_guard<std::mutex> clipLock(m_clipMutex);
            m_clip = std::move(clip);
        }
    }
    if (clip) {
        FOUNDRY_LOG_WARN(kPicturesLogger, "Clip %s keeps its first picture only: the playback ended meanwhile.",
                         clip->writer.Path().c_str());
        return FailCommand(kErrorNotPlaying);
    }
    PostNotices({started});
    return true;
}

bool CPlaybackCore::StopClip()
{
    CPlaybackObserver::Param base;
    std::unique_ptr<ClipRun> clip;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!BeginCommand("StopClips", {}))
            return false;
        base = MakeParamNTS(State::kStateClipSaved);
        std::lock_guard<std::mutex> clipLock(m_clipMutex);
        clip = std::move(m_clip);
    }
    if (!clip)
        return FailCommand(kErrorNoClip);
    Notices notices;
    FinishClip(std::move(clip), State::kStateClipSaved, base, notices);
    PostNotices(std::move(notices));
    return true;
}

bool CPlaybackCore::IsClipping() const
{
    std::lock_guard<std::mutex> lock(m_clipMutex);
    return m_clip != nullptr;
}

void CPlaybackCore::FinishClip(std::unique_ptr<ClipRun> clip, CPlaybackObserver::StateType saved,
                               const CPlaybackObserver::Param& base, Notices& notices) const
{
    const std::string videoPath = clip->writer.Path();
    const std::size_t frames = clip->writer.FrameCount();
    clip->writer.Close();
    const std::string coverPath = FreePath(StemOf(videoPath, simsite::kFrameFileSuffix), ".jpg");
    const bool covered = simsite::SavePicture(clip->cover, coverPath, "JPG");

    CPlaybackObserver::Param stopped = base;
    stopped.state = State::kStateClipStopped;
    notices.push_back(stopped);
    CPlaybackObserver::Param done = base;
    done.state = saved;
    done.struCurFile = CPlaybackObserver::FileInfo();
    done.struCurFile.strVideoFilePath = videoPath;
    done.struCurFile.strPictureFilePath = covered ? coverPath : std::string();
    done.struCurFile.tmVideoBegin = clip->firstMs / 1000;
    done.struCurFile.tmVideoEnd = clip->lastMs / 1000;
    done.struCurFile.uClipFrames = static_cast<std::uint32_t>(frames);
    notices.push_back(done);
}

// ---- display -----------------------------------------------------------------------------------

bool CPlaybackCore::SetDisplayRegion(float left, float top, float right, float bottom)
{
    const bool whole = left == -1 && top == -1 && right == -1 && bottom == -1;
    const bool inside = left >= 0 && top >= 0 && left < right && top < bottom && right <= 1 && bottom <= 1;
    Notices notices;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!BeginCommand("SetDisplayRegion",
                          {std::to_string(left), std::to_string(top), std::to_string(right), std::to_string(bottom)}) ||
            !CheckPlayingNTS())
            return false;
        if (!whole && !inside)
            return FailCommand(kErrorBadArgument);
        m_region = whole ? std::nullopt : std::optional<std::vector<float>>({left, top, right, bottom});
        if (m_mainSurface)
            m_mainSurface->SetRegion(RegionRect(m_region));
        m_bDirty = true;
        notices.push_back(MakeParamNTS(State::kStateDisplayRegionChanged));
    }
    PostNotices(std::move(notices));
    return true;
}

bool CPlaybackCore::DisplayOnWindow(unsigned int index, void* window, bool show)
{
    std::uint64_t run = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!BeginCommand("DisplayOnAnotherWindow", {std::to_string(index), std::to_string(show)}))
            return false;
        if (!show) {
            const auto shown = m_mapOtherSurfaces.find(index);
            if (shown == m_mapOtherSurfaces.end())
                return FailCommand(kErrorBadArgument);
            m_vecRetiredSurfaces.push_back(std::move(shown->second));
            m_mapOtherSurfaces.erase(shown);
        } else if (window == nullptr || m_mapOtherSurfaces.count(index) != 0) {
            return FailCommand(kErrorBadArgument);
        } else if (!CheckPlayingNTS()) {
            return false;
        }
        run = m_nRun;
    }
    if (show)
        PlaceSurface(run, window, index);
    RemoveRetiredSurfaces();
    return true;
}

void CPlaybackCore::PlaceSurface(std::uint64_t run, void* window, std::optional<unsigned int> otherIndex)
{
    Surface surface = Avlink::CSurfaceLink::Create(window);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Surface& slot = otherIndex ? m_mapOtherSurfaces[*otherIndex] : m_mainSurface;
        if (run == m_nRun && m_ePhase != Phase::Idle && !slot) {
            if (!otherIndex)
                surface->SetRegion(RegionRect(m_region));
            slot = std::move(surface);
            m_bDirty = true;
            return;
        }
        if (!slot && otherIndex)
            m_mapOtherSurfaces.erase(*otherIndex);
    }
    // The run ended meanwhile.
    surface->Remove();
}

void CPlaybackCore::RemoveRetiredSurfaces()
{
    std::vector<Surface> retired;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        retired.swap(m_vecRetiredSurfaces);
    }
    for (const Surface& surface : retired)
        surface->Remove();
}

void CPlaybackCore::RegisterDrawFun(DrawFun draw, void* user)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pDraw = draw;
        m_pDrawUser = draw ? user : nullptr;
        m_bDirty = true;
    }
    // A picture being painted may still call the old function; once this
    // returns, it is not called again.
    CLibraryThread::Instance().WaitOwnerIdle(m_nOwner, kDefaultWaitMs);
}

void CPlaybackCore::SetShapes(std::vector<simsite::FrameShape> shapes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecShapes = std::move(shapes);
    m_bDirty = true;
}

// The picture is painted again, so that a new function hears of it at once,
// also while play stands still.
void CPlaybackCore::RegisterThermometryFun(ThermometryFun fn, void* user)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pThermometry = fn;
        m_pThermometryUser = fn ? user : nullptr;
        m_bDirty = true;
    }
    CLibraryThread::Instance().WaitOwnerIdle(m_nOwner, kDefaultWaitMs);
}

bool CPlaybackCore::ShowRegions(bool show)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (show && !CheckPlayingNTS())
        return false;
    m_bDirty = m_bDirty || m_bShowRegions != show;
    m_bShowRegions = show;
    return true;
}

bool CPlaybackCore::Refresh()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_ePhase == Phase::Idle)
        return false;
    m_bDirty = true;
    if (m_mainSurface)
        m_mainSurface->Refresh();
    return true;
}

bool CPlaybackCore::Rotate(int rotate)
{
    Notices notices;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!BeginCommand("Rotate", {std::to_string(rotate)}) || !CheckPlayingNTS())
            return false;
        if (rotate < -1 || rotate > 2)
            return FailCommand(kErrorBadArgument);
        m_iRotate = rotate;
        m_bDirty = true;
        notices.push_back(MakeParamNTS(State::kStateRotated));
    }
    PostNotices(std::move(notices));
    return true;
}

// ---- painting ----------------------------------------------------------------------------------

std::optional<CPlaybackCore::FrameJob> CPlaybackCore::TakeFrameJobNTS()
{
    FrameJob job;
    job.bClip = IsClipping();
    if (m_mainSurface)
        job.surfaces.push_back(m_mainSurface);
    for (const auto& other : m_mapOtherSurfaces)
        job.surfaces.push_back(other.second);
    const bool seen = m_pDraw != nullptr || m_pThermometry != nullptr || job.bClip || !job.surfaces.empty();
    if (!m_bDirty || !m_bHasPicture || !seen)
        return std::nullopt;
    m_bDirty = false;
    job.info = FrameInfoNTS();
    job.iRotate = m_iRotate;
    job.draw = m_pDraw;
    job.drawUser = m_pDrawUser;
    job.thermometry = m_pThermometry;
    job.thermometryUser = m_pThermometryUser;
    job.bShowRegions = m_bShowRegions;
    job.strChannelGUID = m_source.strChannelGUID;
    job.iPort = m_iPort;
    return job;
}

simsite::FrameInfo CPlaybackCore::FrameInfoNTS() const
{
    simsite::FrameInfo info;
    info.cameraName = m_source.record.CameraName;
    info.deviceTimeMs = m_nPositionUs / 1000;
    info.frameNumber = static_cast<std::uint64_t>(m_nPositionUs * m_stream.frameRate / kUsPerSecond);
    info.width = m_stream.width;
    info.height = m_stream.height;
    info.shapes = m_vecShapes;
    info.caption = (m_bReverse ? "Reverse playback" : "Playback") + SpeedText(SpeedNowNTS()) +
                   (m_bConvert ? ", transcoded" : "") +
                   (m_bPaused  ? ", paused"
                    : m_bFrame ? ", frame by frame"
                               : "");
    return info;
}

// A clip gets the picture without the regions, as a recording of live view does.
void CPlaybackCore::Paint(FrameJob& job, Notices& notices)
{
    const std::vector<simsite::ThermalRegion> regions = DeliverThermometry(job);
    if (job.bClip)
        AppendToClip(job, notices);
    if (job.bShowRegions) {
        const std::vector<simsite::FrameShape> shown = Livecore::ThermometryShapes(regions);
        job.info.shapes.insert(job.info.shapes.begin(), shown.begin(), shown.end());
    }
    PaintDisplay(job);
}

std::vector<simsite::ThermalRegion> CPlaybackCore::DeliverThermometry(const FrameJob& job) const
{
    if (!job.thermometry && !job.bShowRegions)
        return {};
    const Livecore::ThermometryDelivery deliver = [&job](Livecore::AdditionDataInfo& info) {
        job.thermometry(job.iPort, &info, job.thermometryUser);
    };
    return Livecore::DeliverThermometry(job.strChannelGUID, job.thermometry ? deliver : nullptr);
}

// A clip gets the whole picture at the stream's size, without what the draw
// function adds.
void CPlaybackCore::AppendToClip(const FrameJob& job, Notices& notices)
{
    QImage picture;
    simsite::PaintFrame(picture, job.info);
    Turn(picture, job.iRotate);
    bool written = false;
    {
        std::lock_guard<std::mutex> lock(m_clipMutex);
        if (!m_clip)
            return;
        written = m_clip->writer.Append(job.info.deviceTimeMs, picture);
        if (written)
            m_clip->Took(job.info.deviceTimeMs);
    }
    if (written)
        return;
    CPlaybackObserver::Param failed;
    std::unique_ptr<ClipRun> clip;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        failed = MakeParamNTS(State::kStateClipWriteFailed);
        std::lock_guard<std::mutex> clipLock(m_clipMutex);
        clip = std::move(m_clip);
    }
    failed.iErrorModule = kErrorModuleSDK;
    failed.iErrorCode = kErrorFileWrite;
    failed.struCurFile = CPlaybackObserver::FileInfo();
    failed.struCurFile.strVideoFilePath = clip ? clip->writer.Path() : std::string();
    notices.push_back(failed);
}

// The window's picture is painted at the window's size, so that the draw
// function draws in the window's pixels; without a placed window, at the
// stream's size for the draw function alone.
void CPlaybackCore::PaintDisplay(const FrameJob& job)
{
    simsite::FrameInfo info = job.info;
    const Surface window = job.surfaces.empty() ? nullptr : job.surfaces.front();
    if (window && window->Width() > 0 && window->Height() > 0) {
        info.width = IsQuarterTurn(job.iRotate) ? window->Height() : window->Width();
        info.height = IsQuarterTurn(job.iRotate) ? window->Width() : window->Height();
    } else if (job.draw == nullptr) {
        return;
    }
    QImage& picture = *m_pImage;
    simsite::PaintFrame(picture, info);
    Turn(picture, job.iRotate);
    if (job.draw != nullptr) {
        QPainter painter(&picture);
        job.draw(job.iPort, &painter, job.drawUser);
    }
    for (const Surface& surface : job.surfaces)
        surface->Publish(picture);
    // The surfaces share the picture; the next one is painted anew.
    picture = QImage();
}

}  // namespace Rewindcore
