#pragma once

// A queue of alarm records waiting for display, oldest first, that never
// grows past its capacity: when full, the oldest record makes room for the
// new one and the drop is counted. The first drop and every hundredth are
// logged with the count, so a burst does not flood the log. GUI thread only.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "libFoundry/Log.h"

namespace Corvane {

template <class Record>
class CBoundedAlarmQueue
{
public:
    // name appears in the log lines of the drops.
    CBoundedAlarmQueue(std::string name, int capacity) : m_strName(std::move(name)), m_nCapacity(std::max(1, capacity))
    {
    }

    // A copy of the record goes last; when the queue is full the oldest goes first.
    void Push(const Record& record)
    {
        while (Size() >= m_nCapacity)
            DropOldest();
        m_queue.push_back(record);
    }

    bool IsEmpty() const { return m_queue.empty(); }
    int Size() const { return static_cast<int>(m_queue.size()); }
    int Capacity() const { return m_nCapacity; }
    std::uint64_t Dropped() const { return m_uDropped; }

    // The oldest record; the queue must not be empty.
    const Record& Front() const { return m_queue.front(); }
    Record TakeFront()
    {
        Record record = std::move(m_queue.front());
        m_queue.pop_front();
        return record;
    }

    // Removes every record that matches; these are not counted as drops.
    template <class Predicate>
    int RemoveIf(Predicate matches)
    {
        const auto end = std::remove_if(m_queue.begin(), m_queue.end(), matches);
        const int removed = static_cast<int>(m_queue.end() - end);
        m_queue.erase(end, m_queue.end());
        return removed;
    }

    // A smaller capacity drops the oldest records at once.
    void SetCapacity(int capacity)
    {
        m_nCapacity = std::max(1, capacity);
        while (Size() > m_nCapacity)
            DropOldest();
    }

private:
    static constexpr std::uint64_t kLogEveryDrops = 100;

    void DropOldest()
    {
        m_queue.pop_front();
        ++m_uDropped;
        if (m_uDropped != 1 && m_uDropped % kLogEveryDrops != 0)
            return;
        FOUNDRY_LOG_WARN("FaceContrastAlarm",
                         "The %s queue is full (%d alarms): the oldest alarm is dropped, %llu dropped so far.",
                         m_strName.c_str(), m_nCapacity, static_cast<unsigned long long>(m_uDropped));
    }

    const std::string m_strName;
    int m_nCapacity;
    std::uint64_t m_uDropped = 0;
    std::deque<Record> m_queue;
};

}  // namespace Corvane
