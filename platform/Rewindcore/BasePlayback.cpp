#include "Rewindcore/BasePlayback.h"

#include "Avlink/AvlinkRecords.h"
#include "Avlink/SharpShapes.h"
#include "Livecore/ThermometryBlock.h"
#include "Rewindcore/LibraryCall.h"
#include "Rewindcore/PlaybackCore.h"
#include "Rewindcore/PlaybackParam.h"
#include "Rewindcore/Rewindcore.h"
#include "libFoundry/Log.h"

namespace Rewindcore {

CBasePlayback::CBasePlayback() : m_pCore(std::make_shared<CPlaybackCore>()) {}

CBasePlayback::~CBasePlayback()
{
    m_pCore->Close();
}

bool CBasePlayback::RegisterObserver(CPlaybackObserver* observer)
{
    return m_pCore->Observers().Add(observer);
}

bool CBasePlayback::SyncUnregisterObserver(CPlaybackObserver* observer)
{
    return m_pCore->Observers().Remove(observer);
}

bool CBasePlayback::StartSequencePlayback(const PlaybackParam& param)
{
    return m_pCore->Start(param, false);
}

bool CBasePlayback::StartReversePlayback(const PlaybackParam& param)
{
    return m_pCore->Start(param, true);
}

bool CBasePlayback::SetPlaybackTime(std::time_t time, bool exact, bool resume)
{
    return m_pCore->Seek(time, exact, resume);
}

bool CBasePlayback::SetPlaybackByFile(unsigned long index, bool fromEnd)
{
    return m_pCore->SeekFile(index, fromEnd);
}

bool CBasePlayback::IsPlaybacking() const
{
    return m_pCore->GetStatus().bPlaying;
}

bool CBasePlayback::IsSequencePlaybacking() const
{
    const CPlaybackCore::Status status = m_pCore->GetStatus();
    return status.bPlaying && !status.bReverse;
}

bool CBasePlayback::IsReversePlaybacking() const
{
    return m_pCore->GetStatus().bReverse;
}

bool CBasePlayback::IsConvertPlaybacking() const
{
    return m_pCore->GetStatus().bConvert;
}

bool CBasePlayback::IsPause() const
{
    return m_pCore->GetStatus().bPause;
}

bool CBasePlayback::IsFrame() const
{
    return m_pCore->GetStatus().bFrame;
}

bool CBasePlayback::IsClips() const
{
    return m_pCore->IsClipping();
}

bool CBasePlayback::IsOpenSound() const
{
    return m_pCore->GetStatus().bSound;
}

bool CBasePlayback::IsEnable() const
{
    return m_pCore->GetStatus().bEnabled;
}

bool CBasePlayback::IsAbortToPlayback() const
{
    return m_pCore->GetStatus().bStarting;
}

bool CBasePlayback::IsGetStreamFromNAS() const
{
    return m_pCore->GetStatus().bFromNAS;
}

int CBasePlayback::GetPlaybackSpeed() const
{
    return m_pCore->GetStatus().iSpeed;
}

std::time_t CBasePlayback::GetOSDTime() const
{
    return m_pCore->GetStatus().tmOSD;
}

int CBasePlayback::GetPort() const
{
    return m_pCore->GetStatus().iPort;
}

unsigned short CBasePlayback::GetVolume() const
{
    return m_pCore->GetStatus().uVolume;
}

CPlaybackFile* CBasePlayback::GetCurPlayFile() const
{
    return m_pCore->CurrentFile();
}

int CBasePlayback::GetStreamHandle() const
{
    return m_pCore->GetStatus().iStreamHandle;
}

bool CBasePlayback::Pause(bool pause)
{
    return m_pCore->Pause(pause);
}

bool CBasePlayback::Frame()
{
    return m_pCore->Frame();
}

bool CBasePlayback::Normal()
{
    return m_pCore->Normal();
}

bool CBasePlayback::Fast()
{
    return m_pCore->StepSpeed(1);
}

bool CBasePlayback::Slow()
{
    return m_pCore->StepSpeed(-1);
}

int CBasePlayback::SetPlaySpeed(int level)
{
    return m_pCore->SetSpeed(level) ? 1 : 0;
}

bool CBasePlayback::Snapshot()
{
    return m_pCore->Snapshot();
}

std::string CBasePlayback::GetLastSnapshotPath() const
{
    return m_pCore->LastSnapshotPath();
}

void CBasePlayback::SetLastSnapshotPath(const std::string& path)
{
    m_pCore->SetLastSnapshotPath(path);
}

bool CBasePlayback::StartClips()
{
    return m_pCore->StartClip();
}

bool CBasePlayback::StopClips()
{
    return m_pCore->StopClip();
}

bool CBasePlayback::OpenSound()
{
    return m_pCore->OpenSound();
}

bool CBasePlayback::CloseSound()
{
    return m_pCore->CloseSound();
}

bool CBasePlayback::SetVolume(unsigned short volume)
{
    return m_pCore->SetVolume(volume);
}

bool CBasePlayback::GetPictureSize(unsigned int& width, unsigned int& height) const
{
    const CPlaybackCore::Status status = m_pCore->GetStatus();
    if (!status.bPlaying)
        return false;
    width = status.uWidth;
    height = status.uHeight;
    return true;
}

bool CBasePlayback::SetDisplayRegion(float left, float top, float right, float bottom)
{
    return m_pCore->SetDisplayRegion(left, top, right, bottom);
}

bool CBasePlayback::DisplayOnAnotherWindow(unsigned int index, void* window, bool show)
{
    return m_pCore->DisplayOnWindow(index, window, show);
}

void CBasePlayback::RegisterDrawFun(DrawFun draw, void* user, unsigned int /*flags*/)
{
    m_pCore->RegisterDrawFun(draw, user);
}

bool CBasePlayback::RefreshPlay()
{
    return m_pCore->Refresh();
}

int CBasePlayback::Rotate(int rotate)
{
    return m_pCore->Rotate(rotate) ? 1 : 0;
}

void CBasePlayback::ClearAllBuffer()
{
    m_pCore->Refresh();
}

bool CBasePlayback::SetRegion(const std::vector<Avlink::Sharp>& shapes, int /*layer*/)
{
    if (!BeginCommand("SetRegion", {std::to_string(shapes.size())}))
        return false;
    std::vector<simsite::FrameShape> frameShapes;
    for (const Avlink::Sharp& sharp : shapes)
        frameShapes.push_back(Avlink::ToFrameShape(sharp));
    m_pCore->SetShapes(std::move(frameShapes));
    return true;
}

bool CBasePlayback::ReisterPlaybackThermometricDataFun(int port, ThermometricDataFun fn, void* user)
{
    if (!BeginCommand("ReisterPlaybackThermometricDataFun", {std::to_string(port), fn ? "set" : "none"}))
        return false;
    if (fn && (port < 0 || port != GetPort()))
        return FailCommand(kErrorNotPlaying);
    m_pCore->RegisterThermometryFun(fn, user);
    return true;
}

bool CBasePlayback::OpenShowRegion()
{
    return BeginCommand("OpenShowRegion", {}) && m_pCore->ShowRegions(true);
}

bool CBasePlayback::CloseShowRegion()
{
    return BeginCommand("CloseShowRegion", {}) && m_pCore->ShowRegions(false);
}

bool CBasePlayback::GetTemperatureData(Avlink::TemperatureData& data, int width, int height, float x, float y)
{
    if (!BeginCommand("GetTemperatureData", {std::to_string(width), std::to_string(height)}))
        return false;
    const std::optional<std::string> channel = m_pCore->PlayingChannel();
    if (!channel)
        return FailCommand(kErrorNotPlaying);
    const std::optional<Avlink::TemperatureData> reading = Livecore::PointTemperature(*channel, x, y);
    if (!reading)
        return FailCommand(kErrorBadArgument);
    data = *reading;
    return true;
}

bool CBasePlayback::GetPTZInfo(Avlink::PTZInfo& info) const
{
    if (!BeginCommand("GetPTZInfo", {}))
        return false;
    if (!IsPlaybacking())
        return FailCommand(kErrorNotPlaying);
    info = Avlink::PTZInfo();
    return true;
}

void CBasePlayback::SetVantixPlayBackParam(const corvane::IAbstractChannel::VantixPlayBackStruct& param)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_struVantix = param;
}

corvane::IAbstractChannel::VantixPlayBackStruct CBasePlayback::GetVantixPlayBackParam() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_struVantix;
}

void CBasePlayback::SetSkyletSession(const std::string& session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_strSkyletSession = session;
}

std::string CBasePlayback::GetSkyletSession() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strSkyletSession;
}

void CBasePlayback::SkyletPlayCallback(int kind, int errorModule, int errorCode)
{
    FOUNDRY_LOG_INFO("Rewindcore", "Cloud playback notice of kind %d (error module %d, code %d).", kind, errorModule,
                     errorCode);
}

}  // namespace Rewindcore
