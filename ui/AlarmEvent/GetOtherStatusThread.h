#pragma once

// Keeps the help-call panes' lamp, lock and siren switches current: about
// once a second it asks every station in its set for the three outputs and
// tells each answer. The set counts registrations, so two panes of one
// station keep it polled until both are gone. Queries and pauses run outside
// the lock: the GUI thread's calls never wait for a station.
#include <QHash>
#include <QThread>
#include <condition_variable>
#include <mutex>

#include "ui/AlarmEvent/AlarmForHelpDlg.h"

using LONG = int;

namespace Corvane {

class GetOtherStatusThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int kPassIntervalMs = 1000;

    explicit GetOtherStatusThread(QObject* parent = nullptr);
    // Stops a running thread first.
    ~GetOtherStatusThread() override;

    // Each call also resumes a paused thread for at least one pass.
    void InsertIntoUserIdSet(int lUserId);
    void RemoveFromUserIdSet(int lUserId);
    void SetWait(bool wait);
    // Returns once run has ended: within one station query.
    void Stop();
    // The pause after each pass; for tests and benchmarks.
    void SetPassInterval(int milliseconds);
    // How many registrations keep the login polled; for tests.
    int Registrations(int lUserId) const;

signals:
    // Worker thread; true when the output is on (lamp lit, lock open, siren sounding).
    void SignalOtherStatus(LONG lUserId, Corvane::AlarmForHelpMgr::EnumOtherStatus enumStatus, bool bOpen);

protected:
    void run() override;

private:
    // Pauses while asked to, until woken; false once stopped.
    bool WaitForPass();
    void Wake();
    void Poll(const QList<int>& ids);

    bool m_bStop = false;
    bool m_bWait = true;
    // Login ID to the number of panes that registered it.
    QHash<int, int> m_setUserId;
    // Standard ones, which ThreadSanitizer sees, unlike Qt's uninstrumented locks.
    mutable std::mutex m_mutex;
    std::condition_variable m_waitCondition;
    unsigned int m_uWakes = 0;
    int m_iPassIntervalMs = kPassIntervalMs;
};

}  // namespace Corvane
