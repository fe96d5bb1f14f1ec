#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <QDateTime>
#include <QThread>

#include "CorvaGUIToolkit/UiSingleton.h"

// The scheduled synchronisation of the maker's device clocks: once a day,
// when the local clock passes the configured time of day, every maker device
// is set to the computer's time. Reached through
// CorvaGUIToolkit::CUiSingleton<CSyncTimeMgr>; start and stop on the GUI thread.
class CSyncTimeMgr : public QThread, public CorvaGUIToolkit::CUiSingleton<CSyncTimeMgr>
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;
    // The configured time of day, "hh:mm:ss"; an unreadable one is never due.
    using DueTime = std::function<std::string()>;

    CSyncTimeMgr();
    ~CSyncTimeMgr() override;

    // False while the thread runs.
    bool StartSyncTime();
    // Returns once the thread has ended, within one poll.
    void StopSyncTime();
    bool BeginThread() { return StartSyncTime(); }
    void EndThread() { StopSyncTime(); }

    void GetLastSuccessList(std::vector<std::string>& names) const;
    void GetLastFailedList(std::vector<std::string>& names) const;

    // For tests, set while stopped: the local clock (the system's by
    // default), where the due time comes from (the system configuration) and
    // how often the clock is looked at (a second).
    void SetClock(Clock clock) { m_clock = std::move(clock); }
    void SetDueTime(DueTime dueTime) { m_dueTime = std::move(dueTime); }
    void SetPollInterval(std::chrono::milliseconds interval) { m_pollInterval = interval; }

    // The day whose pass is due at now, the clock having been looked at last
    // at before: the configured time of that day lies in (before, now] and the
    // day has had no pass yet. Invalid when no pass is due; a clock that
    // skipped several days gives the latest day only.
    static QDate DueDay(const QDateTime& before, const QDateTime& now, const QTime& dueTime, const QDate& lastPassDay);

signals:
    void SignalCheckTimeOver();

protected:
    void run() override;

private slots:
    void OnCheckResult();

private:
    // The configured time of day; invalid when none can be read.
    QTime ReadDueTime() const;
    // Waits one poll, or less when stopped; false once stopped.
    bool Pause();

    mutable std::mutex m_mutex;
    std::condition_variable m_stopped;
    std::atomic<bool> m_bRun{false};
    std::vector<std::string> m_vecSucceeded;
    std::vector<std::string> m_vecFailed;
    Clock m_clock;
    DueTime m_dueTime;
    std::chrono::milliseconds m_pollInterval{1000};
};
