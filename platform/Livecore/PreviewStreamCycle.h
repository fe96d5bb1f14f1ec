#pragma once

#include <cstddef>
#include <vector>

#include "Livecore/BasePreview.h"

namespace corvane {
class ICamera;
}

namespace Livecore {

// Shows a queue of cameras one after another in the windows of its previews:
// window i shows the camera i places after the cycle's position. It has no
// timer: its owner switches with NextCycle and PrevCycle, which skip the
// queue's null entries and wrap around. The cameras and previews stay the
// caller's. GUI thread only.
class CPreviewStreamCycle
{
public:
    CPreviewStreamCycle();
    ~CPreviewStreamCycle();
    CPreviewStreamCycle(const CPreviewStreamCycle&) = delete;
    CPreviewStreamCycle& operator=(const CPreviewStreamCycle&) = delete;

    // False, changing nothing, without windows, for a window without its
    // preview (or a null one) or while the cycle runs. Missing stream types
    // take the first one given, or the main stream.
    bool SetParams(const std::vector<void*>& windows, const std::vector<CBasePreview::StreamType>& streamTypes,
                   const std::vector<CPreviewICamera*>& previews, const std::vector<corvane::ICamera*>& cameras,
                   unsigned int dwellSeconds);
    // False without parameters or without a camera in the queue. The first
    // NextCycle shows the first cameras.
    bool StartCycle();
    // Stops the previews of the cycle.
    void StopCycle();
    // Stops and forgets the parameters.
    void Clear();
    bool NextCycle();
    bool PrevCycle();
    bool IsCycle() const { return m_bCycle; }
    void SetStreamTypes(const std::vector<CBasePreview::StreamType>& streamTypes);
    void SetCycleTime(unsigned int seconds) { m_nDwellSeconds = seconds; }
    unsigned int GetCycleTime() const { return m_nDwellSeconds; }
    // Appends the queue, null entries included.
    void GetICameraQue(std::vector<corvane::ICamera*>& cameras) const;
    bool IsInICameraQue(corvane::ICamera* camera) const;
    // At the index, or at the end for an index past it; false for null.
    bool InsertCamera(corvane::ICamera* camera, unsigned int index);
    // Takes every entry of the camera out of the queue; a window showing it
    // shows the next camera, or stops when the queue has none.
    void RemoveCamera(corvane::ICamera* camera);
    // Shows the camera now in that window (the first window for an unknown
    // one) without moving the queue; the next switch goes on from the queue.
    bool TemporaryPreview(corvane::ICamera* camera, void* window, CBasePreview::StreamType streamType);

private:
    // The position of the next non-null entry step places on (step +1 or
    // -1); false when the queue holds none.
    bool Find(int step, std::size_t& position) const;
    // Shows the cameras from the position on in the windows.
    bool Show(std::size_t position);
    bool ShowIn(std::size_t window, corvane::ICamera* camera, CBasePreview::StreamType streamType);
    CBasePreview::StreamType StreamTypeOf(std::size_t window) const;

    std::vector<void*> m_vecWindows;
    std::vector<CBasePreview::StreamType> m_vecStreamTypes;
    std::vector<CPreviewICamera*> m_vecPreviews;
    std::vector<corvane::ICamera*> m_vecCameras;
    unsigned int m_nDwellSeconds = 0;
    bool m_bCycle = false;
    // The queue entry the first window shows; none before the first switch.
    bool m_bPositioned = false;
    std::size_t m_nPosition = 0;
};

}  // namespace Livecore
