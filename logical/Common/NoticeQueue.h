#pragma once

// Notices a library tells on its own threads, handed to the thread of the
// object that hears them. They wait in a list under a std::mutex, in the
// order they came, and an argument-less queued signal wakes the object's
// thread to take them: no notice is copied into a queued signal's argument,
// whose hand-over through Qt's posted-event queue ThreadSanitizer cannot see.

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include <QObject>
#include <QThread>

namespace corvane {

// The wake-up of a CNoticeQueue (a template declares no signals). It lives
// on the thread it was made on and runs the wake-up there.
class CNoticeBell : public QObject
{
    Q_OBJECT

public:
    explicit CNoticeBell(std::function<void()> onRing);

    // Any thread: onRing runs later on the bell's thread.
    void Ring();

signals:
    void SignalRung();
};

// Made on the thread that handles the notices; handle runs there, once per
// notice, in the order Post was called. A notice posted on that thread is
// handled before Post returns, after those still waiting. Notices still
// waiting when the queue goes are dropped.
template <typename Notice>
class CNoticeQueue
{
public:
    explicit CNoticeQueue(std::function<void(const Notice&)> handle)
        : m_handle(std::move(handle)), m_bell([this] { Deliver(); })
    {
    }
    CNoticeQueue(const CNoticeQueue&) = delete;
    CNoticeQueue& operator=(const CNoticeQueue&) = delete;

    // Any thread.
    void Post(Notice notice)
    {
        bool first = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_vecWaiting.push_back(std::move(notice));
            first = m_vecWaiting.size() == 1;
        }
        if (QThread::currentThread() == m_bell.thread())
            Deliver();
        else if (first)  // later ones are taken with it
            m_bell.Ring();
    }

    // The notices still waiting are dropped.
    void Drop()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_vecWaiting.clear();
    }

private:
    void Deliver()
    {
        std::vector<Notice> notices;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            notices.swap(m_vecWaiting);
        }
        for (const Notice& notice : notices)
            m_handle(notice);
    }

    std::function<void(const Notice&)> m_handle;
    std::mutex m_mutex;
    std::vector<Notice> m_vecWaiting;
    CNoticeBell m_bell;
};

}  // namespace corvane
