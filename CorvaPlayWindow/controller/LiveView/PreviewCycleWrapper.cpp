#include "CorvaPlayWindow/controller/LiveView/PreviewCycleWrapper.h"

#include <algorithm>
#include <limits>

#include <QTimer>

namespace CorvaPlayWindow {

CPreviewCycleWrapper::CPreviewCycleWrapper() : m_pTimer(new QTimer(this))
{
    connect(m_pTimer, &QTimer::timeout, this, &CPreviewCycleWrapper::OnTimer);
}

CPreviewCycleWrapper::~CPreviewCycleWrapper() = default;

bool CPreviewCycleWrapper::SetParams(const std::vector<void*>& windows,
                                     const std::vector<Livecore::CBasePreview::StreamType>& streamTypes,
                                     const std::vector<Livecore::CPreviewICamera*>& previews,
                                     const std::vector<corvane::ICamera*>& cameras, unsigned int dwellSeconds)
{
    return m_previewCycle.SetParams(windows, streamTypes, previews, cameras, dwellSeconds);
}

void CPreviewCycleWrapper::Clear()
{
    m_previewCycle.Clear();
}

void CPreviewCycleWrapper::SetStreamTypes(const std::vector<Livecore::CBasePreview::StreamType>& streamTypes)
{
    m_previewCycle.SetStreamTypes(streamTypes);
}

void CPreviewCycleWrapper::SetCycleTime(unsigned int seconds)
{
    m_previewCycle.SetCycleTime(seconds);
}

unsigned int CPreviewCycleWrapper::GetCycleTime() const
{
    return m_previewCycle.GetCycleTime();
}

void CPreviewCycleWrapper::GetICameraQue(std::vector<corvane::ICamera*>& cameras) const
{
    m_previewCycle.GetICameraQue(cameras);
}

bool CPreviewCycleWrapper::IsInICameraQue(corvane::ICamera* camera) const
{
    return m_previewCycle.IsInICameraQue(camera);
}

bool CPreviewCycleWrapper::StartCycle()
{
    if (!m_previewCycle.StartCycle())
        return false;
    m_bPauseCycle = false;
    RestartTimer();
    m_previewCycle.NextCycle();
    return true;
}

void CPreviewCycleWrapper::StopCycle()
{
    m_previewCycle.StopCycle();
    m_pTimer->stop();
}

bool CPreviewCycleWrapper::PauseCycle(bool pause)
{
    if (!m_previewCycle.IsCycle())
        return false;
    if (pause == m_bPauseCycle)
        return true;
    m_bPauseCycle = pause;
    if (pause)
        m_pTimer->stop();
    else
        RestartTimer();
    return true;
}

bool CPreviewCycleWrapper::IsCycle() const
{
    return m_previewCycle.IsCycle();
}

bool CPreviewCycleWrapper::PrevCycle()
{
    if (!m_previewCycle.PrevCycle())
        return false;
    if (!m_bPauseCycle)
        RestartTimer();
    return true;
}

bool CPreviewCycleWrapper::NextCycle()
{
    if (!m_previewCycle.NextCycle())
        return false;
    if (!m_bPauseCycle)
        RestartTimer();
    return true;
}

bool CPreviewCycleWrapper::InsertCamera(corvane::ICamera* camera, unsigned int index)
{
    return m_previewCycle.InsertCamera(camera, index);
}

void CPreviewCycleWrapper::RemoveCamera(corvane::ICamera* camera)
{
    m_previewCycle.RemoveCamera(camera);
}

bool CPreviewCycleWrapper::TemporaryPreview(corvane::ICamera* camera, void* nativeWindow,
                                            Livecore::CBasePreview::StreamType streamType)
{
    return m_previewCycle.TemporaryPreview(camera, nativeWindow, streamType);
}

void CPreviewCycleWrapper::OnTimer()
{
    m_previewCycle.NextCycle();
    emit SignalCycleTimerOut();
}

void CPreviewCycleWrapper::RestartTimer()
{
    // Without a dwell time the cycle only moves when told to.
    if (GetCycleTime() == 0) {
        m_pTimer->stop();
        return;
    }
    constexpr unsigned int kLongestDwellSeconds = std::numeric_limits<int>::max() / 1000;
    m_pTimer->start(static_cast<int>(std::min(GetCycleTime(), kLongestDwellSeconds) * 1000));
}

}  // namespace CorvaPlayWindow
