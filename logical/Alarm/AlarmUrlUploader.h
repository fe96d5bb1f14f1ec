#pragma once

// Brings the picture URLs of uploaded alarm pictures to the alarm center's
// listeners: the center tells of an alarm pulse whose pictures went to the
// picture uploader (a begin), the uploader tells of its URL text, and the
// thread pairs the two by their key (alarm ID, pulse number, channel GUID)
// every 100 ms and calls SetAlarmUrl of every listener, outside its locks.
// Records that wait too long or take too much memory are dropped, logged
// once per burst.
// The process-wide object is Foundry::CSingleton<CAlarmUrlUploader>::Instance().

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "libFoundry/DropBurst.h"
#include "libFoundry/SingleBaseThread.h"
#include "libFoundry/Singleton.h"

namespace corvane {

class CAlarmImageUploader;
class IAlarmListener;

class CAlarmUrlUploader : public Foundry::CSingleton<CAlarmUrlUploader>, public Foundry::CSingleBaseThread
{
public:
    // Seconds since 1970.
    using Clock = std::function<std::time_t()>;

    static constexpr unsigned int kCyclePeriodMs = 100;
    // Longer than an upload job may live, so a URL of a job that ends in time
    // finds its begin.
    static constexpr std::time_t kMaxWaitSeconds = 120;
    // The bytes the arrivals of begins and URLs may take, with the records
    // still waiting and their texts (an arrival stays after its record was
    // paired, until it ages); past it the oldest arrival is dropped, so no
    // more than that waits either. A URL of an alarm with many pictures runs
    // to kilobytes: a count of records would let these take a gigabyte.
    // 8 MiB keeps some 30,000 records of ordinary URLs, minutes of a busy
    // site's uploads. The allocator's rounding of long texts comes on top
    // (a fifth for URLs of 16 KiB).
    static constexpr std::size_t kMaxWaitingBytes = std::size_t{8} << 20;

    CAlarmUrlUploader();
    ~CAlarmUrlUploader() override;

    // Starts the thread; begins and URLs are taken from then on.
    void InitAlarmUrlUploader();
    // Ends the thread; records and listeners stay.
    void UninitAlarmUrlUploader();

    // False for null. Every registered listener hears every URL; a listener
    // registered twice hears it twice.
    bool RegisterListener(IAlarmListener* listener);
    // False for null and for a listener that is not registered; removes one
    // registration. Once it returns, no call reaches that registration
    // (called from inside SetAlarmUrl it does not wait for that call).
    bool UnregisterListener(IAlarmListener* listener);

    // An alarm (pulse number 0xFFFFFFFF) or pulse whose pictures went to the
    // picture uploader was delivered to listeners. False while not running,
    // and when the uploader holds no job of it and no URL of it waits; true,
    // nothing kept, for a camera the group manager does not know.
    bool PushBeginAlarm(std::uint32_t alarmID, std::uint32_t pulseNo, std::uint32_t cameraID, std::time_t time,
                        const std::vector<IAlarmListener*>& listeners);
    // The URL text of a stored alarm pulse. False while not running.
    bool PushAlarmUrl(std::uint32_t alarmID, std::uint32_t pulseNo, const std::string& channelGUID,
                      const std::string& url);
    // No URL will come: the first begin of the key is forgotten. Always true.
    bool FreeAlarmAndListener(std::uint32_t alarmID, std::uint32_t pulseNo, const std::string& channelGUID);

    // Where begins are checked; the process's uploader unless a test gives its own.
    void SetImageUploader(CAlarmImageUploader* uploader);
    // Replaces the wall clock of the waiting records; null restores it. Set
    // it while no pass runs.
    void SetClock(Clock clock);

    std::size_t WaitingUrlCount() const;
    std::size_t WaitingBeginCount() const;
    std::size_t ArrivalCount() const;
    // What the arrivals and waiting records take, as the bound counts it.
    std::size_t WaitingBytes() const;

protected:
    // One pass: ages records out, pairs, then calls the listeners.
    void Run() override;

private:
    struct Key
    {
        std::uint32_t alarmID;
        std::uint32_t pulseNo;
        std::string channelGUID;

        bool operator<(const Key& other) const;
    };
    struct Record
    {
        std::uint64_t serial;
        std::time_t since;
        std::string url;       // of a URL
        std::time_t time = 0;  // of a begin: the alarm's or pulse's time
    };
    // Lists, not deques: a key mostly waits with one record or none, and an
    // empty deque already holds a block of its own.
    struct Waiting
    {
        std::list<Record> urls;
        std::list<Record> begins;
    };
    // In arrival order, for ageing: which record of which key came when.
    struct Arrival
    {
        std::uint64_t serial;
        std::time_t since;
        Key key;
        bool url;
    };
    struct Delivery
    {
        Key key;
        std::time_t time;
        std::string url;
    };
    struct ListenerEntry;
    using ListenerRef = std::shared_ptr<ListenerEntry>;

    // What each takes in memory, as the byte bound counts it.
    static std::size_t CostOf(const Arrival& arrival);
    static std::size_t CostOf(const Record& record);
    static std::size_t CostOfKey(const Key& key);

    // The record lock must be held.
    void AddNTS(const Key& key, Record record, bool url);
    void DropOldNTS(std::time_t now);
    // Drops the oldest arrival and its record if that still waits.
    void ForgetOldestNTS(Foundry::CDropBurst& burst, const char* why);
    void ForgetNTS(const Arrival& arrival, Foundry::CDropBurst& burst, const char* why);
    // Takes the front record of the key's list and, when the key waits with
    // no record left, the key.
    void PopFrontNTS(std::map<Key, Waiting>::iterator waiting, bool url);
    std::vector<Delivery> PairNTS();
    bool HasUrlNTS(const Key& key) const;
    std::time_t Now() const;
    void Deliver(const std::vector<Delivery>& deliveries);
    void Release(ListenerEntry& entry);

    std::atomic<bool> m_bRunning{false};
    std::atomic<CAlarmImageUploader*> m_pUploader{nullptr};
    Clock m_clock;

    mutable std::mutex m_recordLock;
    std::map<Key, Waiting> m_mapWaiting;
    std::set<Key> m_setReady;  // keys with a URL and a begin
    std::deque<Arrival> m_deqArrivals;
    std::size_t m_nUrls = 0;
    std::size_t m_nBegins = 0;
    std::uint64_t m_nNextSerial = 0;
    std::size_t m_nWaitingBytes = 0;
    // The drops for the bound and those for the age, each told once a burst.
    Foundry::CDropBurst m_overflowDrops;
    Foundry::CDropBurst m_ageDrops;

    std::mutex m_listenerLock;
    std::vector<ListenerRef> m_vecListeners;
    // Unregistering waits here for calls made from a snapshot.
    std::mutex m_callLock;
    std::condition_variable m_callDone;
    std::atomic<std::thread::id> m_deliveringThread{};
};

}  // namespace corvane
