#include "ui/AlarmEvent/GetOtherStatusThread.h"

#include <QMetaType>
#include <chrono>

#include "libFoundry/Log.h"

namespace Corvane {

namespace {

constexpr char kStatusLogger[] = "AlarmForHelp";

}  // namespace

GetOtherStatusThread::GetOtherStatusThread(QObject* parent) : QThread(parent)
{
    qRegisterMetaType<LONG>("LONG");
    qRegisterMetaType<AlarmForHelpMgr::EnumOtherStatus>("AlarmForHelpMgr::EnumOtherStatus");
    qRegisterMetaType<AlarmForHelpMgr::EnumOtherStatus>("Corvane::AlarmForHelpMgr::EnumOtherStatus");
}

GetOtherStatusThread::~GetOtherStatusThread()
{
    if (isRunning())
        Stop();
}

void GetOtherStatusThread::Wake()
{
    m_bWait = false;
    ++m_uWakes;
    m_waitCondition.notify_all();
}

void GetOtherStatusThread::InsertIntoUserIdSet(int lUserId)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_setUserId[lUserId];
    Wake();
}

void GetOtherStatusThread::RemoveFromUserIdSet(int lUserId)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto found = m_setUserId.find(lUserId);
    if (found != m_setUserId.end() && --found.value() <= 0)
        m_setUserId.erase(found);
    Wake();
}

void GetOtherStatusThread::SetWait(bool wait)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    Wake();
    m_bWait = wait;
}

void GetOtherStatusThread::Stop()
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_bStop = true;
        Wake();
    }
    wait();
    // run() let go of the lock last; taking it once more orders all it did
    // before whatever the owner does next, which QThread::wait alone does not
    // for ThreadSanitizer once the thread has ended.
    std::lock_guard<std::mutex> ended(m_mutex);
}

void GetOtherStatusThread::SetPassInterval(int milliseconds)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_iPassIntervalMs = milliseconds;
}

int GetOtherStatusThread::Registrations(int lUserId) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_setUserId.value(lUserId, 0);
}

bool GetOtherStatusThread::WaitForPass()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_bWait) {
        // One wake-up of any of the four calls lets one pass run.
        const unsigned int wakes = m_uWakes;
        m_waitCondition.wait(lock, [&] { return wakes != m_uWakes || m_bStop; });
    }
    return !m_bStop;
}

void GetOtherStatusThread::run()
{
    while (WaitForPass()) {
        QList<int> ids;
        int interval = 0;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            ids = m_setUserId.keys();
            interval = m_iPassIntervalMs;
        }
        // A pass a second: the debug log only, never the console.
        FOUNDRY_LOG_DEBUG(kStatusLogger, "Help-call status pass over %d stations", int(ids.size()));
        Poll(ids);
        // The pause ends early only for a stop.
        std::unique_lock<std::mutex> lock(m_mutex);
        m_waitCondition.wait_for(lock, std::chrono::milliseconds(interval), [this] { return m_bStop; });
    }
}

void GetOtherStatusThread::Poll(const QList<int>& ids)
{
    static constexpr AlarmForHelpMgr::EnumOtherStatus kOrder[] = {
        AlarmForHelpMgr::StatusSiren, AlarmForHelpMgr::StatusElectricLock, AlarmForHelpMgr::StatusAlarmLamp};
    const AlarmForHelpMgr* stations = AlarmForHelpMgr::Instance();
    for (const int id : ids) {
        for (const AlarmForHelpMgr::EnumOtherStatus status : kOrder) {
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                if (m_bStop)
                    return;
            }
            bool open = false;
            if (stations->GetOtherStatus(id, status, open))
                emit SignalOtherStatus(id, status, open);
        }
    }
}

}  // namespace Corvane
