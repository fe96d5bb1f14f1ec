#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "Livecore/BasePreview.h"
#include "Livecore/PreviewObserver.h"
#include "SimulatedSite/ChannelMedia.h"

class QPainter;

// Inside the live-view library only: what outlives the streams of one
// preview object: its observers, its draw function and its shapes. The hub
// counts the calls out of the library (observer or draw function) in
// progress, so that removing a callee can wait for them, and a stream that is
// silenced makes no call after.
namespace Livecore {

class CPreviewHub
{
public:
    bool AddObserver(CPreviewObserver* observer);
    bool RemoveObserver(CPreviewObserver* observer);
    void SetDrawFun(CBasePreview::DrawFun fn, void* user);
    void SetShapes(std::vector<simsite::FrameShape> shapes);
    std::vector<simsite::FrameShape> Shapes() const;
    // Null fn unregisters; once that returns no call of the old one runs.
    void SetThermometricFun(CBasePreview::ThermometricDataFun fn, void* user);
    bool HasThermometricFun() const;
    void SetShowRegion(bool show) { m_bShowRegion = show; }
    bool IsShowRegion() const { return m_bShowRegion; }

    // The render thread's calls out; nothing once silenced is set.
    void Notify(const CPreviewObserver::Param& param, const std::atomic<bool>& silenced);
    void Draw(int port, QPainter& painter, const std::atomic<bool>& silenced);
    void Thermometry(int port, AdditionDataInfo& info, const std::atomic<bool>& silenced);
    // Sets silenced and returns once no call runs; false, logged, when a call
    // still ran after the wait (silenced is set all the same).
    bool Silence(std::atomic<bool>& silenced);

private:
    class CCall;

    // Returns once no call out runs but the calling thread's own; false after
    // the bounded wait.
    bool WaitForCalls();

    std::mutex m_callMutex;
    std::condition_variable m_callsEnded;
    std::map<std::thread::id, int> m_mapCalls;
    mutable std::mutex m_mutex;
    std::vector<CPreviewObserver*> m_vecObservers;
    CBasePreview::DrawFun m_drawFun = nullptr;
    void* m_pDrawUser = nullptr;
    std::vector<simsite::FrameShape> m_vecShapes;
    CBasePreview::ThermometricDataFun m_thermometricFun = nullptr;
    void* m_pThermometricUser = nullptr;
    std::atomic<bool> m_bShowRegion{false};
};

}  // namespace Livecore
