#include "Livecore/PreviewHub.h"

#include "libFoundry/Log.h"

#include <algorithm>
#include <chrono>

namespace Livecore {

namespace {

const char kHubLogger[] = "Livecore";
constexpr auto kCallWait = std::chrono::seconds(5);

}  // namespace

// Counts a call out of the library while it runs; checking silenced inside
// it, after it is counted, is what lets Silence promise no later call.
class CPreviewHub::CCall
{
public:
    explicit CCall(CPreviewHub& hub) : m_hub(hub)
    {
        std::lock_guard<std::mutex> lock(m_hub.m_callMutex);
        ++m_hub.m_mapCalls[std::this_thread::get_id()];
    }
    ~CCall()
    {
        std::lock_guard<std::mutex> lock(m_hub.m_callMutex);
        if (--m_hub.m_mapCalls[std::this_thread::get_id()] == 0)
            m_hub.m_mapCalls.erase(std::this_thread::get_id());
        m_hub.m_callsEnded.notify_all();
    }
    CCall(const CCall&) = delete;
    CCall& operator=(const CCall&) = delete;

private:
    CPreviewHub& m_hub;
};

bool CPreviewHub::AddObserver(CPreviewObserver* observer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!observer || std::find(m_vecObservers.begin(), m_vecObservers.end(), observer) != m_vecObservers.end())
        return false;
    m_vecObservers.push_back(observer);
    return true;
}

bool CPreviewHub::RemoveObserver(CPreviewObserver* observer)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = std::find(m_vecObservers.begin(), m_vecObservers.end(), observer);
        if (found == m_vecObservers.end())
            return false;
        m_vecObservers.erase(found);
    }
    WaitForCalls();
    return true;
}

void CPreviewHub::SetDrawFun(CBasePreview::DrawFun fn, void* user)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_drawFun = fn;
        m_pDrawUser = user;
    }
    WaitForCalls();
}

void CPreviewHub::SetThermometricFun(CBasePreview::ThermometricDataFun fn, void* user)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_thermometricFun = fn;
        m_pThermometricUser = user;
    }
    WaitForCalls();
}

bool CPreviewHub::HasThermometricFun() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_thermometricFun != nullptr;
}

void CPreviewHub::Thermometry(int port, AdditionDataInfo& info, const std::atomic<bool>& silenced)
{
    const CCall call(*this);
    CBasePreview::ThermometricDataFun fn = nullptr;
    void* user = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        fn = m_thermometricFun;
        user = m_pThermometricUser;
    }
    if (fn && !silenced)
        fn(port, &info, user);
}

void CPreviewHub::SetShapes(std::vector<simsite::FrameShape> shapes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecShapes = std::move(shapes);
}

std::vector<simsite::FrameShape> CPreviewHub::Shapes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vecShapes;
}

void CPreviewHub::Notify(const CPreviewObserver::Param& param, const std::atomic<bool>& silenced)
{
    const CCall call(*this);
    std::vector<CPreviewObserver*> observers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        observers = m_vecObservers;
    }
    for (CPreviewObserver* observer : observers) {
        bool registered = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            registered = std::find(m_vecObservers.begin(), m_vecObservers.end(), observer) != m_vecObservers.end();
        }
        if (registered && !silenced)
            observer->UpdatePreviewState(param);
    }
}

void CPreviewHub::Draw(int port, QPainter& painter, const std::atomic<bool>& silenced)
{
    const CCall call(*this);
    CBasePreview::DrawFun fn = nullptr;
    void* user = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        fn = m_drawFun;
        user = m_pDrawUser;
    }
    if (fn && !silenced)
        fn(port, &painter, user);
}

bool CPreviewHub::Silence(std::atomic<bool>& silenced)
{
    silenced = true;
    return WaitForCalls();
}

bool CPreviewHub::WaitForCalls()
{
    const std::thread::id self = std::this_thread::get_id();
    std::unique_lock<std::mutex> lock(m_callMutex);
    const bool ended = m_callsEnded.wait_for(lock, kCallWait, [this, self] {
        return m_mapCalls.empty() || (m_mapCalls.size() == 1 && m_mapCalls.count(self) == 1);
    });
    if (!ended)
        FOUNDRY_LOG_ERROR(kHubLogger, "A call out of a preview still ran after 5 s; it is left to end on its own.");
    return ended;
}

}  // namespace Livecore
