#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "KPX/Mutex.h"
#include "libFoundry/SingleBaseThread.h"
#include "libFoundry/Singleton.h"
#include "logical/PublicInterface/AlarmType.h"

struct NVX_ALARMER;
namespace Portico {
struct struPorticoEventInfo;
}

namespace corvane {

class CACSAlarmFactory;
class CBaseAlarm;
class CBaseAlarmFactory;
class CSkyletAlarmFactory;
class IAlarm;
class IAlarmListener;

// The hub every alarm of the client passes through. Device reports reach the
// factory of their command code; the factories push the alarms they build;
// once per cycle the center's thread merges repeats into the alarm already
// open, numbers new alarms, tells the listeners and ends the alarms that have
// been quiet for ten seconds. The process-wide object is
// Foundry::CSingleton<CAlarmCenter>::Instance().
//
// Listeners are called on the center's thread without the listener lock held:
// a listener may register or unregister listeners from its callback. Once
// UnregisterListener has returned, the listener is not called again.
class CAlarmCenter : public Foundry::CSingleton<CAlarmCenter>, public Foundry::CSingleBaseThread
{
public:
    static constexpr unsigned int kCyclePeriodMs = 300;
    // An alarm ends once this many seconds have passed since it was opened or
    // last repeated.
    static constexpr std::time_t kQuietSeconds = 10;

    using Clock = std::function<std::time_t()>;

    CAlarmCenter();
    ~CAlarmCenter() override;

    // Makes the factories, starts the factory loop, the picture services and
    // the center's thread, then registers the report callbacks. Nothing when
    // the center runs already.
    void InitCenter();
    // Withdraws every report callback, stops the thread, the picture services
    // and the factory loop and deletes the factories. Open alarms and
    // listeners stay.
    void UninitCenter();

    // False for null. The listener waits for the next cycle, which first
    // tells it (and only it) of the alarms already open. A listener registered
    // twice is called twice.
    bool RegisterListener(IAlarmListener* listener);
    // False for null and for a listener that is not registered; removes one
    // registration. From another thread it waits for a cycle that is calling
    // the listeners.
    bool UnregisterListener(IAlarmListener* listener);

    // Takes ownership of an alarm a factory has built: links it to its camera,
    // numbers its pulse and queues it for the next cycle. Any thread.
    void PushAlarm(IAlarm* alarm);
    // Ends every open alarm at once. From a listener's callback the alarms end
    // at the end of that cycle.
    void ClearAlarm();

    // Report intake, on the reporting library's thread.
    void ReceiveAlarmData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length);
    void ReceiveAlarmDataACS(Portico::struPorticoEventInfo* event, const char* text);
    void ReceiveOpenSDKAlarmData(const char* first, const char* second, const char* third);
    // Raises an alarm of the client's own for the device of that login, such
    // as a device gone offline, as a device report would.
    void ReceiveAlarm(int loginID, Alarm::AlarmType type);

    // The wall clock the ten seconds are measured on; tests set their own.
    void SetClock(Clock clock);
    // One cycle on the calling thread, as the center's thread runs it every
    // period: new listeners hear of the open alarms, the alarms pushed since
    // the last cycle are merged or opened, quiet alarms end.
    void RunCycle();

protected:
    void Run() override;

private:
    struct ListenerEntry;
    using ListenerRef = std::shared_ptr<ListenerEntry>;
    using ListenerList = std::vector<ListenerRef>;

    struct ActiveAlarm
    {
        CBaseAlarm* alarm;
        std::time_t lastSeen;  // opened or last repeated
        std::string mergeKey;  // empty for alarms the index does not hold
    };
    using ActiveList = std::list<ActiveAlarm>;

    void CreateFactories();
    void RegisterCallbacks();
    void WithdrawCallbacks();

    ListenerList AdmitPendingListeners();
    void ReplayOpenAlarms(const ListenerList& newcomers);
    // The alarms pushed since the last cycle, in a vector with the room the
    // last cycle handed back.
    std::vector<CBaseAlarm*> TakeIncoming();
    void MergeOrOpen(std::vector<CBaseAlarm*>& incoming, std::vector<CBaseAlarm*>& repeats,
                     const ListenerList& listeners);
    void DeliverRepeats(const std::vector<CBaseAlarm*>& repeats, const ListenerList& listeners);
    void EndQuietAlarms(const ListenerList& listeners);
    void EndAllNTS(const ListenerList& listeners);
    ActiveList::iterator FindOpenAlarm(CBaseAlarm* fresh, const std::string& mergeKey);
    // Takes the oldest open alarm out of the list and the index.
    CBaseAlarm* PopOldest();
    ListenerList ActiveListeners() const;

    bool m_bInitialized = false;
    std::vector<std::unique_ptr<CBaseAlarmFactory>> m_factories;
    std::map<int, CBaseAlarmFactory*> m_commandFactories;
    CBaseAlarmFactory* m_pV30Factory = nullptr;
    std::unique_ptr<CACSAlarmFactory> m_pACSFactory;
    std::unique_ptr<CSkyletAlarmFactory> m_pSkyletFactory;

    // The pushed alarms, and the room of the batch a cycle took, handed back
    // empty for the next: pushes append with no node to allocate.
    KPX_Mutex m_incomingLock;
    std::vector<CBaseAlarm*> m_vecIncoming;
    std::vector<CBaseAlarm*> m_vecSpare;

    // Held for a whole cycle and by ClearAlarm; only those touch the open
    // alarms. Recursive so that a listener's UnregisterListener and
    // ClearAlarm, called back on the center's thread, go through.
    std::recursive_mutex m_activeLock;
    ActiveList m_lstActive;
    // The open alarms that repeats find by their content, by merge key. The
    // keys are those of the list's entries, which stay in place until the
    // index has let them go.
    std::unordered_map<std::string_view, ActiveList::iterator> m_activeIndex;
    bool m_bDelivering = false;      // a cycle or ClearAlarm calls the listeners
    bool m_bClearRequested = false;  // ClearAlarm from a listener's callback

    mutable KPX_Mutex m_listenerLock;
    ListenerList m_lstPendingListeners;
    ListenerList m_lstActiveListeners;

    Clock m_clock;
};

namespace details {

// The core of the same-alarm rule: alarm type, device GUID, plug-in ID,
// object type, object GUID and object ID all equal, texts byte for byte.
bool CompareAlarmContent(const IAlarm* a, const IAlarm* b);
// What the listeners' filters are asked of an alarm, read from it once for
// all the listeners of one delivery.
struct FilterQuery
{
    explicit FilterQuery(const CBaseAlarm* alarm);

    Alarm::AlarmType type;
    const std::string& pluginID;  // the alarm's own
    int objectType;
    std::uint32_t objectID;
};
// True when the listener does not want the alarm.
bool IsFilterAlarm(const IAlarmListener* listener, const FilterQuery& alarm);
// Intelligent alarm types: rule events, video quality diagnosis, behaviour
// analysis and the region and object events.
bool IsIntelAlarm(Alarm::AlarmType type);

}  // namespace details

}  // namespace corvane
