#pragma once

// Which device and command pairs have had a report dropped for its length,
// so that a device sending truncated records is logged once per kind and not
// once per report.

#include <cstddef>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace corvane::details {

// Safe from any thread. It holds at most its capacity of pairs and then
// starts over: a device that begins failing later is still logged, and a
// pair already logged may be logged once more.
class CDroppedReportLog
{
public:
    explicit CDroppedReportLog(std::size_t capacity) : m_capacity(capacity) {}

    // True the first time the pair is told since the log last started over.
    bool Remember(const std::string& device, int command);

private:
    const std::size_t m_capacity;
    std::mutex m_mutex;
    std::set<std::pair<std::string, int>> m_pairs;
};

}  // namespace corvane::details
