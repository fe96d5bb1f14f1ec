#pragma once

// Logs a device of the maker in without making the caller wait, and lets a
// worker wait for that login afterwards. The wait is bounded: a device that
// never answers gives -1 once the bound has passed, with the last error
// telling so; a test sets the bound (SetWaitBound) instead of waiting on the
// wall clock.

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include <QList>
#include <QObject>

namespace Dataloom {

class CDeviceLoginWaitManager : public QObject
{
    Q_OBJECT

public:
    // The bound of every wait until SetWaitBound changes it.
    static constexpr std::chrono::milliseconds kDefaultWaitBound{30000};

    explicit CDeviceLoginWaitManager(QObject* parent = nullptr);
    // A login still running goes on by itself; its result is dropped.
    ~CDeviceLoginWaitManager() override;
    CDeviceLoginWaitManager(const CDeviceLoginWaitManager&) = delete;
    CDeviceLoginWaitManager& operator=(const CDeviceLoginWaitManager&) = delete;

    // Starts the login of the maker's device with that GUID on a thread of
    // its own and returns at once: true when a login was started. False when
    // none was needed or possible: a device logged in already holds its
    // login identifier as its result at once; an unknown device, or no
    // maker-device manager, holds -1 with the last error set. Any thread.
    bool NoWaitLogin(const std::string& deviceGUID);
    // Blocks until the login NoWaitLogin named last has ended, at most the
    // wait bound, and returns its login identifier: -1 when it failed (the
    // last error of this thread tells why), when the bound passed first, or
    // when nothing was named. Meant for a worker, never the GUI thread.
    int EmptyWaiteFunction();

    // NoWaitLogin for every GUID in order (a GUID listed twice is waited
    // for once); EmptyWaiteFunctionForMultiDevice waits for them all.
    void MultiNoWaitLogin(const QList<std::string>& deviceGUIDs);
    // Blocks until every login MultiNoWaitLogin named has ended, at most the
    // wait bound, or CancelWait is called; true when all of them logged in.
    // Meant for a worker, never the GUI thread.
    bool EmptyWaiteFunctionForMultiDevice();
    // Ends the waits under way at once (they fail) and every later one until
    // the next NoWaitLogin or MultiNoWaitLogin. Any thread.
    void CancelWait();

    // The one result the manager holds, when it holds exactly one and that
    // one is for the GUID; -1 otherwise or while that login still runs.
    // Read under the manager's lock.
    int GetSingleLoginResult(const std::string& deviceGUID) const;

    // How long EmptyWaiteFunction waits at most, for every manager.
    static void SetWaitBound(std::chrono::milliseconds bound);
    static std::chrono::milliseconds GetWaitBound();

private:
    struct State;

    std::shared_ptr<State> m_pState;
};

}  // namespace Dataloom
