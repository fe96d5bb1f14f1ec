#include "logical/Local/LogIDCacheManager.h"

#include <ctime>
#include <functional>
#include <mutex>

#include "libFoundry/Log.h"

namespace corvane {

namespace {

const char* const kLogIDCacheManagerLogger = "CLogIDCacheManager";
constexpr CLogIDCacheManager::ID kNoID = 0xFFFFFFFF;

}  // namespace

CLogIDCacheManager::~CLogIDCacheManager()
{
    // The thread calls Run of this class, so it ends before the object goes.
    Uninit();
}

void CLogIDCacheManager::Init()
{
    if (m_bStarted.exchange(true))
        return;
    BeginThread(kAgeingPeriodMs);
}

void CLogIDCacheManager::Uninit()
{
    if (!m_bStarted)
        return;
    EndThread();
    ClearCache();
    m_bStarted = false;
}

// The alarm in the low half: rows come in alarm order, so the entries stored
// one after another fall into neighbouring buckets instead of all over the
// table, which holds minutes of rows.
std::size_t CLogIDCacheManager::KeyHash::operator()(const AlarmLogIDKey& key) const
{
    return std::hash<std::uint64_t>()(std::uint64_t{key.noPlus} << 32 | key.idAlarm);
}

bool CLogIDCacheManager::SetCache(const AlarmLogIDKey& key, ID id)
{
    if (id == kNoID)
        return false;
    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (!m_entries.emplace(key, Entry{id, std::time(nullptr)}).second)
        return false;
    m_order.push_back(key);
    if (m_order.size() > kMaxEntries)
        DropOldestNTS();
    return true;
}

void CLogIDCacheManager::DropOldestNTS()
{
    m_entries.erase(m_order.front());
    m_order.pop_front();
}

bool CLogIDCacheManager::GetLogID(ID& id, const AlarmLogIDKey& key) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    const auto found = m_entries.find(key);
    if (found == m_entries.end()) {
        FOUNDRY_LOG_DEBUG(kLogIDCacheManagerLogger, "Failed to get logID from cache. idAlarm = %d, noPlus = %d.",
                          static_cast<int>(key.idAlarm), static_cast<int>(key.noPlus));
        return false;
    }
    id = found->second.id;
    return true;
}

void CLogIDCacheManager::ClearCache()
{
    std::unique_lock<std::shared_mutex> lock(m_lock);
    m_entries.clear();
    m_order.clear();
}

bool CLogIDCacheManager::IsCacheEmpty() const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_entries.empty();
}

void CLogIDCacheManager::RemoveAgedEntries(std::int64_t now)
{
    std::unique_lock<std::shared_mutex> lock(m_lock);
    while (!m_order.empty() && now - m_entries.at(m_order.front()).stored >= kMaxAgeSeconds)
        DropOldestNTS();
}

void CLogIDCacheManager::Run()
{
    // The time is taken before the lock, so a long wait for it ages nothing early.
    RemoveAgedEntries(std::time(nullptr));
}

}  // namespace corvane
