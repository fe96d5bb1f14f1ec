#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include <QString>
#include <QThread>

// One quick configuration of a storage server's disks on a worker thread:
// each new step is reported as a text, then the result. The state is read
// every poll interval, at most a bounded number of times.
class CQuickConfigThread : public QThread
{
    Q_OBJECT

public:
    explicit CQuickConfigThread(QObject* parent = nullptr);

    void SetParams(int loginID, int command);
    // Before start: the pause between two reads and how many reads a run may take.
    void SetPollInterval(std::chrono::milliseconds interval) { m_pollInterval = interval; }
    void SetMaxPolls(int polls) { m_nMaxPolls = polls; }

signals:
    void SignalProcess(QString strInfo);
    void SignalResult(QString strRet);
    void SignalStop();

public slots:
    void OnStopConfig();

protected:
    void run() override;

private:
    // The text of a final code, or an empty one for a code still in progress.
    static QString FinalText(std::uint32_t code);
    static QString ProgressText(std::uint32_t code);
    // Waits one poll interval, less when a stop comes; false once stopped.
    bool Pause();

    int m_iLoginID = -1;
    std::atomic<bool> m_bStop{false};
    int m_iCommand = -1;
    std::chrono::milliseconds m_pollInterval{200};
    int m_nMaxPolls = 3000;
    std::mutex m_mutex;
    std::condition_variable m_stopped;
};
