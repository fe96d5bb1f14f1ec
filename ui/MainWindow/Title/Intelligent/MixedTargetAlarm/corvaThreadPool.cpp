#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/corvaThreadPool.h"

#include <exception>

#include "libFoundry/Log.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/corvaThreadPoolTask.h"

namespace Corvane {

namespace {

constexpr const char* kPoolLogger = "corvaThreadPool";

}  // namespace

CcorvaThreadPool::CcorvaThreadPool(int threadCount, int capacity)
{
    m_queue.capacity = capacity > 0 ? capacity : 1;
    m_bRunning = true;
    m_iWorkerCount = threadCount > 0 ? threadCount : 0;
    for (int i = 0; i < m_iWorkerCount; ++i)
        m_vecWorkers.push_back(std::make_shared<std::thread>(&CcorvaThreadPool::RunInThread, this));
}

CcorvaThreadPool::~CcorvaThreadPool()
{
    Stop();
    std::list<CcorvaThreadPoolTask*> left;
    {
        std::lock_guard<std::mutex> lock(m_queue.mutex);
        left.swap(m_queue.tasks);
        m_queue.count = 0;
    }
    for (CcorvaThreadPoolTask* task : left)
        Discard(task);
    if (m_nDiscarded > 0)
        FOUNDRY_LOG_WARN(kPoolLogger, "%llu tasks discarded without running at the stop.",
                         static_cast<unsigned long long>(m_nDiscarded.load()));
}

void CcorvaThreadPool::Discard(CcorvaThreadPoolTask* task)
{
    delete task;
    ++m_nDiscarded;
}

bool CcorvaThreadPool::AddTask(CcorvaThreadPoolTask* task)
{
    {
        std::lock_guard<std::mutex> lock(m_queue.mutex);
        if (!m_queue.stopped && m_queue.count < m_queue.capacity) {
            m_queue.tasks.push_back(task);
            ++m_queue.count;
            m_queue.notEmpty.notify_one();
            return true;
        }
    }
    delete task;
    return false;
}

std::list<CcorvaThreadPoolTask*> CcorvaThreadPool::TakeAll()
{
    std::unique_lock<std::mutex> lock(m_queue.mutex);
    m_queue.notEmpty.wait(lock, [this] { return m_queue.stopped || m_queue.count > 0; });
    std::list<CcorvaThreadPoolTask*> batch;
    if (m_queue.stopped)
        return batch;
    batch.swap(m_queue.tasks);
    m_queue.count = 0;
    ++m_queue.busyWorkers;
    return batch;
}

void CcorvaThreadPool::RunInThread()
{
    while (m_bRunning) {
        std::list<CcorvaThreadPoolTask*> batch = TakeAll();
        if (batch.empty())
            break;
        while (!batch.empty()) {
            CcorvaThreadPoolTask* task = batch.front();
            batch.pop_front();
            if (!m_bRunning) {
                Discard(task);
                continue;
            }
            try {
                task->run();
            } catch (const std::exception& error) {
                FOUNDRY_LOG_ERROR(kPoolLogger, "A task failed: %s", error.what());
            } catch (...) {
                FOUNDRY_LOG_ERROR(kPoolLogger, "A task failed.");
            }
            delete task;
        }
        std::lock_guard<std::mutex> lock(m_queue.mutex);
        --m_queue.busyWorkers;
        m_queue.idle.notify_all();
    }
}

void CcorvaThreadPool::Stop()
{
    std::call_once(m_stopFlag, [this] {
        // Running is cleared first: whoever sees the queue stopped knows that
        // no further task of a batch will start.
        m_bRunning = false;
        {
            std::lock_guard<std::mutex> lock(m_queue.mutex);
            m_queue.stopped = true;
        }
        m_queue.notEmpty.notify_all();
        m_queue.idle.notify_all();
        for (const std::shared_ptr<std::thread>& worker : m_vecWorkers)
            worker->join();
        m_vecWorkers.clear();
    });
}

void CcorvaThreadPool::WaitForIdle()
{
    std::unique_lock<std::mutex> lock(m_queue.mutex);
    // Without workers nothing would ever empty the queue.
    m_queue.idle.wait(lock, [this] {
        return m_queue.stopped || m_iWorkerCount == 0 || (m_queue.count == 0 && m_queue.busyWorkers == 0);
    });
}

}  // namespace Corvane
