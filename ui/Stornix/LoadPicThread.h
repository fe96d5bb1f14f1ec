#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include <QList>
#include <QPair>
#include <QThread>

namespace corvane {
class IAbstractChannel;
class IAbstractMarbDevice;
}  // namespace corvane

// Works off queued (device, channel) pairs on its own thread: a device that
// is not online is asked to refresh its state. It ends itself once its queue
// stayed empty for the idle wait; ApplyPicture starts it again. The pairs are
// not owned.
class CLoadPicThread : public QThread
{
    Q_OBJECT

public:
    using PicTask = QPair<corvane::IAbstractMarbDevice*, corvane::IAbstractChannel*>;

    explicit CLoadPicThread(QObject* parent = nullptr,
                            std::chrono::milliseconds idleWait = std::chrono::milliseconds(1000));
    // Works off what is queued, then waits for the thread without limit.
    ~CLoadPicThread() override;

    bool ApplyPicture(corvane::IAbstractMarbDevice* device, corvane::IAbstractChannel* channel);
    // Lets the loop end after the pair in hand; the pairs still queued stay for the next start.
    void stop();

protected:
    void run() override;

private:
    // The next pair, or false when the queue is empty or the thread stopped.
    bool TakeTask(PicTask& task);

    // Standard mutexes: their ordering is what the thread checker sees.
    std::mutex m_mutexTask;
    std::mutex m_mutexStart;
    std::condition_variable m_taskQueued;
    QList<PicTask> m_listPicTask;
    std::atomic<bool> m_bRunning{false};
    bool m_bClosing = false;  // guarded by m_mutexTask
    const std::chrono::milliseconds m_idleWait;
};
