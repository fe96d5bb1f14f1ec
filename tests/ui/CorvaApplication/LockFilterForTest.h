#pragma once

#include <QApplication>

#include "ui/CorvaApplication/CorvaApplicationManager.h"
#include "ui/CorvaApplication/LockInputFilter.h"

namespace corvane::test {

// The application's lock over the test's application: it sees every event,
// as the client's application hands it every event first. On its way out
// the client is unlocked and the lock state forgotten, however the test ended.
class CLockFilterForTest
{
public:
    explicit CLockFilterForTest(Corvane::CFullScreenLockFilter* barFilter = nullptr) : m_filter(barFilter)
    {
        qApp->installEventFilter(&m_filter);
    }
    ~CLockFilterForTest()
    {
        qApp->removeEventFilter(&m_filter);
        SetLockState(Corvane::SoftWare::Unlocked);
        Corvane::CCorvaApplicationManager::ReleaseInstance();
    }
    CLockFilterForTest(const CLockFilterForTest&) = delete;
    CLockFilterForTest& operator=(const CLockFilterForTest&) = delete;

    static void SetLockState(Corvane::SoftWare::LockState state)
    {
        Corvane::CCorvaApplicationManager::Instance()->SetLockState(state);
    }
    // True when the lock refuses the event.
    bool Refuses(QObject* receiver, QEvent& event) { return m_filter.eventFilter(receiver, &event); }

private:
    Corvane::CLockInputFilter m_filter;
};

}  // namespace corvane::test
