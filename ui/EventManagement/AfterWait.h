#pragma once

// Work the event pages must not do while the pool works behind a wait dialog
// (the worker is then filling a page's records): it runs at once when no wait
// dialog is up, otherwise once that dialog has gone. GUI thread.

#include <functional>
#include <map>

#include <QObject>

namespace Corvane {

class CAfterWait : public QObject
{
public:
    explicit CAfterWait(QObject* parent);

    // Work posted again under the same key before it ran replaces the
    // earlier one; pending work runs in key order.
    void Post(int key, std::function<void()> work);
    // Whether a wait dialog is up now.
    static bool IsWaiting();

private:
    void Schedule();
    void RunPending();

    std::map<int, std::function<void()>> m_mapPending;
    bool m_bScheduled = false;
};

}  // namespace Corvane
