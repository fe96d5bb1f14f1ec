#pragma once

// Holds the site's calls of one function, as a device slow to answer would,
// until the GUI thread has looked at the client meanwhile: the look runs on
// the GUI thread once the first call waits, then every call goes on. Waits
// on conditions only; the hold is bounded so that a broken build cannot hang
// the run.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

#include <QTimer>

#include "SimulatedSite/Site.h"

namespace corvane::test {

class CHeldSiteCall
{
public:
    CHeldSiteCall(simsite::CSite& site, std::string function, std::function<void()> whileHeld)
        : m_site(site), m_strFunction(std::move(function)), m_whileHeld(std::move(whileHeld))
    {
        m_site.SetCallDelay([this](const std::string& called) {
            if (called != m_strFunction)
                return;
            std::unique_lock<std::mutex> lock(m_mutex);
            m_bEntered = true;
            m_changed.notify_all();
            m_changed.wait_for(lock, std::chrono::seconds(60), [this] { return m_bReleased; });
        });
    }
    ~CHeldSiteCall()
    {
        Release();
        m_site.SetCallDelay({});
    }
    CHeldSiteCall(const CHeldSiteCall&) = delete;
    CHeldSiteCall& operator=(const CHeldSiteCall&) = delete;

    // Before the GUI thread starts what makes the call: the look waits for it.
    void Watch()
    {
        QTimer::singleShot(0, [this] { Poll(); });
    }
    // Whether the look ran while the call was held.
    bool Looked() const { return m_bLooked; }

private:
    void Poll()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_bEntered) {
                QTimer::singleShot(1, [this] { Poll(); });
                return;
            }
        }
        m_whileHeld();
        m_bLooked = true;
        Release();
    }
    void Release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bReleased = true;
        m_changed.notify_all();
    }

    simsite::CSite& m_site;
    const std::string m_strFunction;
    std::function<void()> m_whileHeld;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_bEntered = false;
    bool m_bReleased = false;
    bool m_bLooked = false;
};

}  // namespace corvane::test
