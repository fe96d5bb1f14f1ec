#include "Livecore/PreviewStreamCycle.h"

#include "Livecore/Livecore.h"
#include "libFoundry/Error.h"

#include <algorithm>
#include <utility>

namespace Livecore {

namespace {

bool Refuse(std::int32_t code)
{
    Foundry::Error::SetLastError({kErrorModuleSDK, code});
    return false;
}

}  // namespace

CPreviewStreamCycle::CPreviewStreamCycle() = default;

CPreviewStreamCycle::~CPreviewStreamCycle()
{
    StopCycle();
}

bool CPreviewStreamCycle::SetParams(const std::vector<void*>& windows,
                                    const std::vector<CBasePreview::StreamType>& streamTypes,
                                    const std::vector<CPreviewICamera*>& previews,
                                    const std::vector<corvane::ICamera*>& cameras, unsigned int dwellSeconds)
{
    const bool complete = !windows.empty() && previews.size() >= windows.size() &&
                          std::none_of(previews.begin(), previews.begin() + windows.size(),
                                       [](const CPreviewICamera* preview) { return preview == nullptr; });
    if (m_bCycle || !complete)
        return Refuse(kErrorBadArgument);
    m_vecWindows = windows;
    m_vecStreamTypes = streamTypes;
    m_vecPreviews.assign(previews.begin(), previews.begin() + windows.size());
    m_vecCameras = cameras;
    m_nDwellSeconds = dwellSeconds;
    m_bPositioned = false;
    return true;
}

bool CPreviewStreamCycle::StartCycle()
{
    std::size_t position = 0;
    if (m_vecWindows.empty() || !Find(+1, position))
        return Refuse(kErrorNoSource);
    m_bCycle = true;
    m_bPositioned = false;
    return true;
}

void CPreviewStreamCycle::StopCycle()
{
    if (!std::exchange(m_bCycle, false))
        return;
    for (CPreviewICamera* preview : m_vecPreviews) {
        preview->StopPreview();
        preview->SetParam(nullptr);
    }
}

void CPreviewStreamCycle::Clear()
{
    StopCycle();
    m_vecWindows.clear();
    m_vecStreamTypes.clear();
    m_vecPreviews.clear();
    m_vecCameras.clear();
    m_bPositioned = false;
}

bool CPreviewStreamCycle::Find(int step, std::size_t& position) const
{
    const std::size_t count = m_vecCameras.size();
    if (count == 0)
        return false;
    // Before the first switch, one step forward lands on entry 0.
    std::size_t at = m_bPositioned ? m_nPosition : (step > 0 ? count - 1 : 0);
    for (std::size_t tried = 0; tried < count; ++tried) {
        at = (at + count + static_cast<std::size_t>(step)) % count;
        if (m_vecCameras[at] != nullptr) {
            position = at;
            return true;
        }
    }
    return false;
}

bool CPreviewStreamCycle::NextCycle()
{
    std::size_t position = 0;
    if (!m_bCycle || !Find(+1, position))
        return Refuse(kErrorNoSource);
    return Show(position);
}

bool CPreviewStreamCycle::PrevCycle()
{
    std::size_t position = 0;
    if (!m_bCycle || !Find(-1, position))
        return Refuse(kErrorNoSource);
    return Show(position);
}

bool CPreviewStreamCycle::Show(std::size_t position)
{
    m_nPosition = position;
    m_bPositioned = true;
    bool shown = true;
    for (std::size_t window = 0; window < m_vecWindows.size(); ++window) {
        corvane::ICamera* camera = m_vecCameras[(position + window) % m_vecCameras.size()];
        shown = ShowIn(window, camera, StreamTypeOf(window)) && shown;
    }
    return shown;
}

bool CPreviewStreamCycle::ShowIn(std::size_t window, corvane::ICamera* camera, CBasePreview::StreamType streamType)
{
    CPreviewICamera& preview = *m_vecPreviews[window];
    preview.StopPreview();
    preview.SetParam(camera);
    return camera != nullptr && preview.StartPreview(m_vecWindows[window], streamType);
}

CBasePreview::StreamType CPreviewStreamCycle::StreamTypeOf(std::size_t window) const
{
    if (window < m_vecStreamTypes.size())
        return m_vecStreamTypes[window];
    return m_vecStreamTypes.empty() ? CBasePreview::kMainStream : m_vecStreamTypes.front();
}

void CPreviewStreamCycle::SetStreamTypes(const std::vector<CBasePreview::StreamType>& streamTypes)
{
    m_vecStreamTypes = streamTypes;
}

void CPreviewStreamCycle::GetICameraQue(std::vector<corvane::ICamera*>& cameras) const
{
    cameras.insert(cameras.end(), m_vecCameras.begin(), m_vecCameras.end());
}

bool CPreviewStreamCycle::IsInICameraQue(corvane::ICamera* camera) const
{
    return camera != nullptr && std::find(m_vecCameras.begin(), m_vecCameras.end(), camera) != m_vecCameras.end();
}

bool CPreviewStreamCycle::InsertCamera(corvane::ICamera* camera, unsigned int index)
{
    if (camera == nullptr)
        return Refuse(kErrorBadArgument);
    const std::size_t at = std::min<std::size_t>(index, m_vecCameras.size());
    m_vecCameras.insert(m_vecCameras.begin() + at, camera);
    if (m_bPositioned && at <= m_nPosition)
        ++m_nPosition;
    return true;
}

void CPreviewStreamCycle::RemoveCamera(corvane::ICamera* camera)
{
    if (camera == nullptr || !IsInICameraQue(camera))
        return;
    // The entry before the first removed one keeps the place, so that the
    // next switch lands on what followed the camera.
    const std::size_t before =
        static_cast<std::size_t>(std::find(m_vecCameras.begin(), m_vecCameras.end(), camera) - m_vecCameras.begin());
    m_vecCameras.erase(std::remove(m_vecCameras.begin(), m_vecCameras.end(), camera), m_vecCameras.end());
    if (m_bPositioned)
        m_nPosition = m_vecCameras.empty() ? 0 : (before + m_vecCameras.size() - 1) % m_vecCameras.size();
    for (std::size_t window = 0; window < m_vecWindows.size(); ++window) {
        if (m_vecPreviews[window]->GetPreviewCamera() != camera)
            continue;
        std::size_t next = 0;
        if (m_bCycle && Find(+1, next))
            ShowIn(window, m_vecCameras[next], StreamTypeOf(window));
        else
            ShowIn(window, nullptr, StreamTypeOf(window));
    }
}

bool CPreviewStreamCycle::TemporaryPreview(corvane::ICamera* camera, void* window, CBasePreview::StreamType streamType)
{
    if (!m_bCycle || camera == nullptr)
        return Refuse(kErrorNoSource);
    const auto found = std::find(m_vecWindows.begin(), m_vecWindows.end(), window);
    const std::size_t index = found == m_vecWindows.end() ? 0 : static_cast<std::size_t>(found - m_vecWindows.begin());
    return ShowIn(index, camera, streamType);
}

}  // namespace Livecore
