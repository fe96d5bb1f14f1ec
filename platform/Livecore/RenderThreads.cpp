#include "Livecore/RenderThreads.h"

#include "libFoundry/Log.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <thread>

namespace Livecore {

namespace {

const char kThreadsLogger[] = "Livecore";
constexpr auto kIdleEnd = std::chrono::minutes(1);

}  // namespace

CRenderThreads& CRenderThreads::Instance()
{
    static CRenderThreads* const threads = new CRenderThreads();
    return *threads;
}

void CRenderThreads::Run(std::function<void()> loop)
{
    int start;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(std::move(loop));
        start = ThreadsToStartNTS(1);
    }
    m_work.notify_one();
    StartThreads(start);
}

void CRenderThreads::Serve()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    --m_nComing;
    for (;;) {
        ++m_nIdle;
        const bool work = m_work.wait_for(lock, kIdleEnd, [this] { return !m_queue.empty(); });
        --m_nIdle;
        if (!work)
            return;
        std::function<void()> loop = std::move(m_queue.front());
        m_queue.pop_front();
        const int start = ThreadsToStartNTS(static_cast<int>(m_queue.size()) + 1);
        lock.unlock();
        StartThreads(start);
        loop();
        // What the loop holds goes before the thread waits for the next one.
        loop = nullptr;
        lock.lock();
    }
}

int CRenderThreads::ThreadsToStartNTS(int wanted)
{
    const int start = std::max(0, wanted - m_nIdle - m_nComing);
    m_nComing += start;
    return start;
}

void CRenderThreads::StartThreads(int count)
{
    for (int started = 0; started < count; ++started) {
        try {
            std::thread([this] { Serve(); }).detach();
        } catch (const std::system_error& error) {
            FOUNDRY_LOG_ERROR(kThreadsLogger,
                              "No render thread could be started (%s); waiting streams start on the next one.",
                              error.what());
            std::lock_guard<std::mutex> lock(m_mutex);
            m_nComing -= count - started;
            return;
        }
    }
}

}  // namespace Livecore
