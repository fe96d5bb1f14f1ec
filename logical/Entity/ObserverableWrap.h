#pragma once

#include "libFoundry/MessageLoopWorkThread.h"
#include "libFoundry/ScopedRunnableMethodFactory.h"
#include "libFoundry/Singleton.h"
#include "logical/System/ObserverList.h"

namespace corvane {

// The observer side of one subject: its observers and the factory of the
// notification tasks it posts to the notify loop. A subject derives from it
// or holds it as a member; either way the queued task calls
// Subject::NotifyObserversEIT, and only while the subject still exists.
// Observer names its notification record Observer::Param.
template <class Subject, class Observer>
class CObserverableWrap
{
public:
    using Param = typename Observer::Param;
    using UpdateMethod = void (Observer::*)(const Param&);

    // update is the observer interface's one notification operation.
    CObserverableWrap(Subject* subject, UpdateMethod update) : m_factory(subject), m_update(update) {}
    CObserverableWrap(const CObserverableWrap&) = delete;
    CObserverableWrap& operator=(const CObserverableWrap&) = delete;

    // Tasks still queued for the subject are disarmed (waiting for one already
    // notifying on the notify loop), then observers are forgotten without a word.
    ~CObserverableWrap()
    {
        m_factory.RevokeAll();
        m_lstObservers.Clear();
    }

    // False for null. Newest registrations are notified first; no duplicate check.
    bool RegisterObserver(Observer* observer) { return m_lstObservers.Register(observer); }
    // Never waits; false only for null. Safe inside a notification.
    bool AsyncUnregisterObserver(Observer* observer) { return m_lstObservers.AsyncUnregister(observer); }
    // Waits for a running pass to end; always true.
    bool SyncUnregisterObserver(Observer* observer)
    {
        m_lstObservers.SyncUnregister(observer);
        return true;
    }

    // True while a notification task made for the subject is still alive.
    bool HasPendingTasks() const { return !m_factory.empty(); }

    // Posts a copy of the record to the notify loop and returns at once.
    void AddToNotifyQueue(const Param& param)
    {
        Foundry::CSingleton<Foundry::CMessageLoopForNotify>::Instance()->PostTask(
            m_factory.NewRunnableMethod(&Subject::NotifyObserversEIT, param));
    }

    // One notification pass on the calling thread, with the list held.
    void NotifyObserversEIT(const Param& param)
    {
        // The caller's record may change while observers run.
        const Param copy = param;
        m_lstObservers.Notify(m_update, copy);
    }

private:
    Foundry::CScopedRunnableMethodFactory<Subject> m_factory;
    CObserverList<Observer> m_lstObservers;
    const UpdateMethod m_update;
};

}  // namespace corvane
