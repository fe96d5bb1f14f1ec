#include "ui/Stornix/LoadPicThread.h"

#include <QMutexLocker>

#include "logical/PublicInterface/IAbstractMarbDevice.h"

CLoadPicThread::CLoadPicThread(QObject* parent, std::chrono::milliseconds idleWait)
    : QThread(parent), m_idleWait(idleWait)
{
}

CLoadPicThread::~CLoadPicThread()
{
    {
        QMutexLocker lock(&m_mutexTask);
        m_bClosing = true;
        m_taskQueued.wakeAll();
    }
    wait();
    quit();
    m_listPicTask.clear();
}

bool CLoadPicThread::ApplyPicture(corvane::IAbstractMarbDevice* device, corvane::IAbstractChannel* channel)
{
    // Serialises the restarts: only one caller waits for an ended run and starts the next.
    QMutexLocker start(&m_mutexStart);
    bool restart = false;
    {
        QMutexLocker lock(&m_mutexTask);
        m_listPicTask.append({device, channel});
        m_taskQueued.wakeAll();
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
    QMutexLocker lock(&m_mutexTask);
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
        QMutexLocker lock(&m_mutexTask);
        if (m_bRunning && m_listPicTask.isEmpty() && !m_bClosing)
            m_taskQueued.wait(&m_mutexTask, static_cast<unsigned long>(m_idleWait.count()));
        // Decided under the queue's lock, so a pair queued now either is seen here or restarts the thread.
        if (!m_bRunning || m_listPicTask.isEmpty()) {
            m_bRunning = false;
            return;
        }
    }
}
