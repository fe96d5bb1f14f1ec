#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "ui/LocalLog/LogSearchWorker.h"

namespace Corvane {

// Searches the client's own alarm, operation and system logs of a time range
// and a set of users on its own thread, and builds one table row per record,
// in time order. At most kMaxRows records are kept: the alarm records first,
// then operation and then system records as far as the limit leaves room.
// Each kind is read in pages of kPageSize records, one page at a time.
class CLogSearchThread : public CLogSearchWorker
{
    Q_OBJECT

public:
    static constexpr unsigned kPageSize = 2000;
    static constexpr unsigned kMaxRows = 100000;

    CLogSearchThread();
    ~CLogSearchThread() override;

    // Both times included. A search reads these once when it starts.
    void SetLogInfo(long begin, long end, std::vector<unsigned>& users);
    // Smaller pages and limit than the client's, for tests that need not
    // store a hundred thousand records to reach the limit.
    void SetLimits(unsigned pageSize, unsigned maxRows);

protected:
    void run() override;

private:
    std::mutex m_paramMutex;
    std::int64_t m_nBegin;
    std::int64_t m_nEnd;
    std::vector<unsigned> m_vecUsers;
    unsigned m_nPageSize = kPageSize;
    unsigned m_nMaxRows = kMaxRows;
};

}  // namespace Corvane
