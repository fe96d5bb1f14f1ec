#pragma once

#include "libFoundry/ScopedRunnableMethodFactory.h"
#include "libFoundry/WeakReference.h"
#include "logical/Remote/BroadcastObserver.h"
#include "logical/System/ObserverList.h"

namespace Foundry {
class CMessageLoopForNetSDK;
class CMessageLoopForNotify;
}  // namespace Foundry

namespace corvane {

// The client's voice broadcast: the device SDK captures the operator's
// microphone and sends it to the devices added. Start and stop run on the
// caller's (GUI) thread; adding and removing devices block on the network and
// run on the device-SDK loop. Every change reaches the observers on the notify
// loop. The process-wide object is Foundry::CSingleton<CBroadcastCtrl>::Instance().
class CBroadcastCtrl
{
public:
    CBroadcastCtrl();
    // Stops the broadcast and waits until no task of its own still runs.
    ~CBroadcastCtrl();

    CBroadcastCtrl(const CBroadcastCtrl&) = delete;
    CBroadcastCtrl& operator=(const CBroadcastCtrl&) = delete;

    // True at once when running. False, with the SDK's code as last error,
    // when the SDK cannot start the audio capture.
    bool StartBroadcast();
    // Nothing when not running.
    void StopBroadcast();
    bool IsRunning() const { return m_bRunning; }

    // Queue the device change for the device-SDK loop; its outcome reaches the
    // observers. A login ID of -1 is refused with last error 113.
    bool BroadcastAddDevice(int loginID, int channel);
    bool BroadcastDelDevice(int handle);

    bool RegisterObserver(CBroadcastObserver* observer);
    bool AsyncUnregisterObserver(CBroadcastObserver* observer);
    bool SyncUnregisterObserver(CBroadcastObserver* observer);

    // Posts the change to the notify loop, where NotifyObservers runs.
    void AddToNotifyQueue(const BroadcastStateParam& param);
    void NotifyObservers(const BroadcastStateParam& param);

private:
    bool m_bRunning = false;
    // Loops taken at construction, so that they outlive the controller.
    Foundry::CMessageLoopForNotify* m_pNotifyLoop;
    Foundry::CMessageLoopForNetSDK* m_pSDKLoop;
    Foundry::CScopedRunnableMethodFactory<CBroadcastCtrl> m_factory{this};
    // References held by the queued device tasks.
    Foundry::details::CWeakReferenceOwner m_deviceTaskRefs;
    CObserverList<CBroadcastObserver> m_lstObservers;
};

}  // namespace corvane
