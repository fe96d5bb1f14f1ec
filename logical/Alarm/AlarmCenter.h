#pragma once

#include <list>

#include "KPX/Mutex.h"
#include "libFoundry/SingleBaseThread.h"
#include "libFoundry/Singleton.h"

namespace corvane {

class IAlarm;
class IAlarmListener;

// The hub every alarm of the client passes through; its own thread works
// through the alarms once per cycle and calls the registered listeners. The
// process-wide object is Foundry::CSingleton<CAlarmCenter>::Instance().
//
// So far the center keeps its listeners only: no alarm reaches it yet, so
// none is delivered.
class CAlarmCenter : public Foundry::CSingleton<CAlarmCenter>, public Foundry::CSingleBaseThread
{
public:
    static constexpr unsigned int kCyclePeriodMs = 300;

    CAlarmCenter() = default;
    ~CAlarmCenter() override;

    // Starts the center's thread; nothing when it runs already.
    void InitCenter();
    // Ends the thread; nothing when it does not run. Listeners stay registered.
    void UninitCenter();

    // False for null. The listener waits for the next cycle, which first
    // tells it of the alarms already open, then lets it hear of new ones. A
    // listener registered twice is called twice.
    bool RegisterListener(IAlarmListener* listener);
    // False for null and for a listener that is not registered; removes one
    // registration. Waits for a cycle that is calling the listeners.
    bool UnregisterListener(IAlarmListener* listener);

protected:
    void Run() override;

private:
    // Moves the listeners registered since the last cycle to the end of the
    // active ones.
    void AdmitPendingListeners();

    // Both lists are guarded by m_listenerLock; listeners are not owned.
    KPX_Mutex m_listenerLock;
    std::list<IAlarmListener*> m_lstPendingListeners;
    std::list<IAlarmListener*> m_lstActiveListeners;
};

namespace details {

// The core of the same-alarm rule: alarm type, device GUID, plug-in ID,
// object type, object GUID and object ID all equal, texts byte for byte.
bool CompareAlarmContent(const IAlarm* a, const IAlarm* b);

}  // namespace details

}  // namespace corvane
