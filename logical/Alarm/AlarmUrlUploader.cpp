#include "logical/Alarm/AlarmUrlUploader.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "libFoundry/Log.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/IAlarmListener.h"

namespace corvane {

namespace {

constexpr char kForwardLogger[] = "Sarn";
// The kind of every URL the forwarder hands out: a picture on a storage server.
constexpr std::uint32_t kStoredPictureKind = 1;
// What the allocator adds to each block it hands out: its header and rounding.
constexpr std::size_t kBlockBytes = 16;

// A text's own block; a short text lives inside its string.
std::size_t TextBytes(const std::string& text)
{
    return text.capacity() > 15 ? text.capacity() + 1 + kBlockBytes : 0;
}

}  // namespace

struct CAlarmUrlUploader::ListenerEntry
{
    explicit ListenerEntry(IAlarmListener* p) : listener(p) {}

    IAlarmListener* const listener;
    std::atomic<bool> removed{false};
    // Calls made from a delivery's snapshot that have not returned.
    int calls = 0;  // under m_callLock
};

bool CAlarmUrlUploader::Key::operator<(const Key& other) const
{
    return std::tie(alarmID, pulseNo, channelGUID) < std::tie(other.alarmID, other.pulseNo, other.channelGUID);
}

CAlarmUrlUploader::CAlarmUrlUploader()
    : m_clock([] { return std::time(nullptr); }),
      m_overflowDrops(kForwardLogger, "records dropped unpaired: more records wait than are kept"),
      m_ageDrops(kForwardLogger, "records dropped unpaired: they waited too long")
{
}

// The thread reads the members, so it ends before they go.
CAlarmUrlUploader::~CAlarmUrlUploader()
{
    EndThread();
}

void CAlarmUrlUploader::InitAlarmUrlUploader()
{
    BeginThread(kCyclePeriodMs);
    m_bRunning = true;
}

void CAlarmUrlUploader::UninitAlarmUrlUploader()
{
    EndThread();
    m_bRunning = false;
    std::lock_guard<std::mutex> lock(m_recordLock);
    m_overflowDrops.End();
    m_ageDrops.End();
}

bool CAlarmUrlUploader::RegisterListener(IAlarmListener* listener)
{
    if (!listener)
        return false;
    std::lock_guard<std::mutex> lock(m_listenerLock);
    m_vecListeners.push_back(std::make_shared<ListenerEntry>(listener));
    return true;
}

bool CAlarmUrlUploader::UnregisterListener(IAlarmListener* listener)
{
    if (!listener)
        return false;
    ListenerRef entry;
    {
        std::lock_guard<std::mutex> lock(m_listenerLock);
        const auto found = std::find_if(m_vecListeners.begin(), m_vecListeners.end(),
                                        [listener](const ListenerRef& e) { return e->listener == listener; });
        if (found == m_vecListeners.end())
            return false;
        entry = *found;
        m_vecListeners.erase(found);
    }
    entry->removed = true;
    if (m_deliveringThread.load() == std::this_thread::get_id())
        return true;
    std::unique_lock<std::mutex> lock(m_callLock);
    m_callDone.wait(lock, [&] { return entry->calls == 0; });
    return true;
}

bool CAlarmUrlUploader::PushBeginAlarm(std::uint32_t alarmID, std::uint32_t pulseNo, std::uint32_t cameraID,
                                       std::time_t time, const std::vector<IAlarmListener*>&)
{
    if (!m_bRunning)
        return false;
    CGroupManager::GroupPtr group;
    CGroupManager::CameraPtr camera;
    if (!Foundry::CSingleton<CGroupManager>::Instance()->FindGroupAndCameraByID(group, camera, cameraID))
        return true;
    Key key{alarmID, pulseNo, camera->GetChannelGUID()};
    CAlarmImageUploader* uploader = m_pUploader.load();
    const bool queued =
        (uploader ? *uploader : *CAlarmImageUploader::Instance()).IsAlarmInList(alarmID, pulseNo, key.channelGUID);
    std::lock_guard<std::mutex> lock(m_recordLock);
    // A job may end before its begin comes: its URL waits then.
    if (!queued && !HasUrlNTS(key))
        return false;
    Record begin{0, Now(), {}, time};
    AddNTS(key, std::move(begin), false);
    return true;
}

bool CAlarmUrlUploader::PushAlarmUrl(std::uint32_t alarmID, std::uint32_t pulseNo, const std::string& channelGUID,
                                     const std::string& url)
{
    if (!m_bRunning)
        return false;
    std::lock_guard<std::mutex> lock(m_recordLock);
    AddNTS(Key{alarmID, pulseNo, channelGUID}, Record{0, Now(), url}, true);
    return true;
}

bool CAlarmUrlUploader::FreeAlarmAndListener(std::uint32_t alarmID, std::uint32_t pulseNo,
                                             const std::string& channelGUID)
{
    std::lock_guard<std::mutex> lock(m_recordLock);
    const auto found = m_mapWaiting.find(Key{alarmID, pulseNo, channelGUID});
    if (found == m_mapWaiting.end() || found->second.begins.empty())
        return true;
    // Its arrival entry finds nothing when it comes up.
    PopFrontNTS(found, false);
    return true;
}

void CAlarmUrlUploader::SetImageUploader(CAlarmImageUploader* uploader)
{
    m_pUploader = uploader;
}

void CAlarmUrlUploader::SetClock(Clock clock)
{
    std::lock_guard<std::mutex> lock(m_recordLock);
    m_clock = clock ? std::move(clock) : Clock([] { return std::time(nullptr); });
}

std::time_t CAlarmUrlUploader::Now() const
{
    return m_clock();
}

std::size_t CAlarmUrlUploader::WaitingUrlCount() const
{
    std::lock_guard<std::mutex> lock(m_recordLock);
    return m_nUrls;
}

std::size_t CAlarmUrlUploader::WaitingBeginCount() const
{
    std::lock_guard<std::mutex> lock(m_recordLock);
    return m_nBegins;
}

std::size_t CAlarmUrlUploader::ArrivalCount() const
{
    std::lock_guard<std::mutex> lock(m_recordLock);
    return m_deqArrivals.size();
}

std::size_t CAlarmUrlUploader::WaitingBytes() const
{
    std::lock_guard<std::mutex> lock(m_recordLock);
    return m_nWaitingBytes;
}

std::size_t CAlarmUrlUploader::CostOf(const Arrival& arrival)
{
    return sizeof(Arrival) + TextBytes(arrival.key.channelGUID);
}

// A list node: the record and two links.
std::size_t CAlarmUrlUploader::CostOf(const Record& record)
{
    return sizeof(Record) + 2 * sizeof(void*) + kBlockBytes + TextBytes(record.url);
}

// A map node: the key, its lists, three links and the colour.
std::size_t CAlarmUrlUploader::CostOfKey(const Key& key)
{
    return sizeof(std::pair<const Key, Waiting>) + 4 * sizeof(void*) + kBlockBytes + TextBytes(key.channelGUID);
}

bool CAlarmUrlUploader::HasUrlNTS(const Key& key) const
{
    const auto found = m_mapWaiting.find(key);
    return found != m_mapWaiting.end() && !found->second.urls.empty();
}

void CAlarmUrlUploader::AddNTS(const Key& key, Record record, bool url)
{
    record.serial = m_nNextSerial++;
    m_deqArrivals.push_back(Arrival{record.serial, record.since, key, url});
    m_nWaitingBytes += CostOf(m_deqArrivals.back()) + CostOf(record);
    const auto [found, added] = m_mapWaiting.try_emplace(key);
    if (added)
        m_nWaitingBytes += CostOfKey(key);
    Waiting& waiting = found->second;
    (url ? waiting.urls : waiting.begins).push_back(std::move(record));
    ++(url ? m_nUrls : m_nBegins);
    if (!waiting.urls.empty() && !waiting.begins.empty())
        m_setReady.insert(key);
    // Every waiting record has its arrival here, paired ones leave theirs
    // until it ages: bounding the arrivals bounds both. The newest stays.
    bool dropped = false;
    while (m_nWaitingBytes > kMaxWaitingBytes && m_deqArrivals.size() > 1) {
        ForgetOldestNTS(m_overflowDrops, "more records wait than are kept");
        dropped = true;
    }
    if (!dropped)
        m_overflowDrops.End();
}

void CAlarmUrlUploader::ForgetOldestNTS(Foundry::CDropBurst& burst, const char* why)
{
    const Arrival oldest = std::move(m_deqArrivals.front());
    m_deqArrivals.pop_front();
    m_nWaitingBytes -= CostOf(oldest);
    ForgetNTS(oldest, burst, why);
}

// Records are paired from the front of their key's lists, so a record
// still waiting is the front one of its key when its arrival comes up.
void CAlarmUrlUploader::ForgetNTS(const Arrival& arrival, Foundry::CDropBurst& burst, const char* why)
{
    const auto found = m_mapWaiting.find(arrival.key);
    if (found == m_mapWaiting.end())
        return;
    const std::list<Record>& records = arrival.url ? found->second.urls : found->second.begins;
    if (records.empty() || records.front().serial != arrival.serial)
        return;
    PopFrontNTS(found, arrival.url);
    if (burst.Drop()) {
        FOUNDRY_LOG_ERROR(kForwardLogger, "%s of alarm %u, pulse %u dropped unpaired: %s.",
                          arrival.url ? "Picture url" : "Alarm begin", arrival.key.alarmID, arrival.key.pulseNo, why);
    }
}

void CAlarmUrlUploader::PopFrontNTS(std::map<Key, Waiting>::iterator waiting, bool url)
{
    std::list<Record>& records = url ? waiting->second.urls : waiting->second.begins;
    m_nWaitingBytes -= CostOf(records.front());
    records.pop_front();
    --(url ? m_nUrls : m_nBegins);
    if (waiting->second.urls.empty() && waiting->second.begins.empty()) {
        m_nWaitingBytes -= CostOfKey(waiting->first);
        m_mapWaiting.erase(waiting);
    }
}

void CAlarmUrlUploader::DropOldNTS(std::time_t now)
{
    bool dropped = false;
    while (!m_deqArrivals.empty() && now - m_deqArrivals.front().since >= kMaxWaitSeconds) {
        ForgetOldestNTS(m_ageDrops, "it waited too long");
        dropped = true;
    }
    if (!dropped)
        m_ageDrops.End();
}

std::vector<CAlarmUrlUploader::Delivery> CAlarmUrlUploader::PairNTS()
{
    std::vector<Delivery> deliveries;
    for (const Key& key : m_setReady) {
        const auto found = m_mapWaiting.find(key);
        if (found == m_mapWaiting.end())
            continue;
        Waiting& waiting = found->second;
        bool more = true;
        while (more && !waiting.urls.empty() && !waiting.begins.empty()) {
            deliveries.push_back(Delivery{key, waiting.begins.front().time, waiting.urls.front().url});
            // The key goes with its last record.
            more = waiting.urls.size() > 1 || waiting.begins.size() > 1;
            PopFrontNTS(found, true);
            PopFrontNTS(found, false);
        }
    }
    m_setReady.clear();
    return deliveries;
}

void CAlarmUrlUploader::Run()
{
    std::vector<Delivery> deliveries;
    {
        std::lock_guard<std::mutex> lock(m_recordLock);
        DropOldNTS(Now());
        deliveries = PairNTS();
    }
    if (!deliveries.empty())
        Deliver(deliveries);
}

void CAlarmUrlUploader::Deliver(const std::vector<Delivery>& deliveries)
{
    std::vector<ListenerRef> listeners;
    {
        std::lock_guard<std::mutex> lock(m_listenerLock);
        listeners = m_vecListeners;
    }
    {
        std::lock_guard<std::mutex> lock(m_callLock);
        for (const ListenerRef& entry : listeners)
            ++entry->calls;
    }
    m_deliveringThread = std::this_thread::get_id();
    for (const ListenerRef& entry : listeners) {
        for (const Delivery& delivery : deliveries) {
            if (entry->removed)
                break;
            entry->listener->SetAlarmUrl(delivery.key.alarmID, delivery.key.pulseNo, delivery.time,
                                         delivery.key.channelGUID, delivery.url, kStoredPictureKind);
        }
        Release(*entry);
    }
    m_deliveringThread = std::thread::id();
}

void CAlarmUrlUploader::Release(ListenerEntry& entry)
{
    std::lock_guard<std::mutex> lock(m_callLock);
    --entry.calls;
    m_callDone.notify_all();
}

}  // namespace corvane
