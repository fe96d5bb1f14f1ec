#include "ui/Stornix/LoadPicThread.h"

#include "logical/PublicInterface/IAbstractMarbDevice.h"

CLoadPicThread::CLoadPicThread(QObject* parent, std::chrono::milliseconds idleWait)
    : QThread(parent), m_idleWait(idleWait)
{
}

CLoadPicThread::~CLoadPicThread()
{
    {
        std::lock_guard<std::mutex> lock(m_mutexTask);
        m_bClosing = true;
        m_taskQueued.notify_all();
    }
    wait();
    quit();
    // Under the lock the loop last held, so that what run() did is seen done.
    std::lock_guard<std::mutex> lock(m_mutexTask);
    m_listPicTask.clear();
}

bool CLoadPicThread::ApplyPicture(corvane::IAbstractMarbDevice* device, corvane::IAbstractChannel* channel)
{
    // Serialises the restarts: only one caller waits for an ended run and starts the next.
    std::lock_guard<std::mutex> start(m_mutexStart);
    bool restart = false;
    {
        std::lock_guard<std::mutex> lock(m_mutexTask);
        m_listPicTask.append({device, channel});
        m_taskQueued.notify_all();
        restart = !m_bRunning.exchange(true);
    }
    if (restart) {
        wait();
        QThread::start(QThread::InheritPriority);
    }
    return true;
}

void CLoadPicThread::stop()
{
    m_bRunning = false;
}

bool CLoadPicThread::TakeTask(PicTask& task)
{
    std::lock_guard<std::mutex> lock(m_mutexTask);
    if (!m_bRunning || m_listPicTask.isEmpty())
        return false;
    task = m_listPicTask.takeFirst();
    return true;
}

void CLoadPicThread::run()
{
    for (;;) {
        PicTask task;
        while (TakeTask(task)) {
            if (task.first && !task.first->IsOnline())
                task.first->RefreshOnlineState();
        }
        std::unique_lock<std::mutex> lock(m_mutexTask);
        m_taskQueued.wait_for(lock, m_idleWait,
                              [this] { return !m_bRunning || !m_listPicTask.isEmpty() || m_bClosing; });
        // Decided under the queue's lock, so a pair queued now either is seen here or restarts the thread.
        if (!m_bRunning || m_listPicTask.isEmpty()) {
            m_bRunning = false;
            return;
        }
    }
}
