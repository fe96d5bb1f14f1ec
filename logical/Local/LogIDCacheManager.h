#pragma once

#include <atomic>
#include <cstdint>
#include <cstddef>
#include <deque>
#include <memory_resource>
#include <shared_mutex>
#include <unordered_map>

#include "libFoundry/SingleBaseThread.h"
#include "libFoundry/Singleton.h"
#include "logical/Local/AlarmLogIDKey.h"

namespace corvane {

// Remembers for a few minutes which alarm-log row belongs to which alarm and
// pulse, so that a picture URL or detail text arriving a little later updates
// exactly that row. Its own thread ages the entries out; a missing entry only
// makes the update fall back to matching the row by time, alarm and pulse.
// The process-wide object is Foundry::CSingleton<CLogIDCacheManager>::Instance().
class CLogIDCacheManager : public Foundry::CSingleton<CLogIDCacheManager>, public Foundry::CSingleBaseThread
{
public:
    using ID = std::uint32_t;

    static constexpr unsigned int kAgeingPeriodMs = 600000;
    // Entries this many seconds old are dropped by the next ageing run.
    static constexpr std::int64_t kMaxAgeSeconds = 300;
    // At most this many entries are held, about 4 MiB: a burst of alarms
    // within the fifteen minutes an entry may live drops the oldest first.
    static constexpr std::size_t kMaxEntries = 50000;

    CLogIDCacheManager() = default;
    ~CLogIDCacheManager() override;

    // Starts the ageing thread; nothing when started already.
    void Init();
    // Ends the thread, then forgets every entry; nothing when not started.
    void Uninit();

    // False, storing nothing, for an ID with all bits set or a key already
    // held: the first ID stored for a key stays.
    bool SetCache(const AlarmLogIDKey& key, ID id);
    // False, with id untouched, when the key is not held (logged at Debug).
    bool GetLogID(ID& id, const AlarmLogIDKey& key) const;
    void ClearCache();
    bool IsCacheEmpty() const;

    // Drops the entries stored kMaxAgeSeconds or more before `now`, the
    // oldest first, up to the first younger one: a clock set back keeps the
    // entries stored after it a little longer.
    void RemoveAgedEntries(std::int64_t now);

protected:
    void Run() override;

private:
    struct Entry
    {
        ID id;
        std::int64_t stored;  // when it was stored
    };
    struct KeyHash
    {
        std::size_t operator()(const AlarmLogIDKey& key) const;
    };

    // Callers hold m_lock exclusively.
    void DropOldestNTS();

    std::atomic<bool> m_bStarted{false};
    // The entries live for minutes while the alarms and rows around them come
    // and go within milliseconds: kept in blocks of their own, they leave no
    // long-lived holes in the heap those share.
    std::pmr::unsynchronized_pool_resource m_entryPool;
    // One entry a row: the cache takes every row the alarm log writes.
    std::pmr::unordered_map<AlarmLogIDKey, Entry, KeyHash> m_entries{&m_entryPool};
    std::pmr::deque<AlarmLogIDKey> m_order{&m_entryPool};  // the keys of m_entries, oldest first
    mutable std::shared_mutex m_lock;
};

}  // namespace corvane
