#pragma once

#include <cstdint>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

#include "logical/Common/BaseDBConn.h"
#include "logical/Entity/DatabaseSession/CameraSession.h"

namespace corvane {

// The cameras' stored rows, read on a worker while the start waits over its
// splash and handed to the groups as the group manager builds them. Rows
// whose database changed since they were read are never handed over: the
// group then reads its own, as it would without them.
class CCameraRowsAhead
{
public:
    CCameraRowsAhead() = default;
    ~CCameraRowsAhead();
    CCameraRowsAhead(const CCameraRowsAhead&) = delete;
    CCameraRowsAhead& operator=(const CCameraRowsAhead&) = delete;

    // Starts the read, once.
    void Start();
    // Waits for the read to end: before a transaction of the entity
    // database, which the read would wait for in turn.
    void Settle();
    // Appends the group's rows, once per group, when the read has ended and
    // the database is as it was read; false otherwise. Never waits.
    bool Take(std::int64_t storedGroupID, std::vector<CameraInfo>& cameras);
    // Forgets what no group took.
    void Drop();

private:
    void Read();

    std::thread m_worker;
    std::mutex m_mutex;
    bool m_bStarted = false;
    bool m_bRead = false;
    // Nothing more is handed over: stale, or no longer wanted.
    bool m_bDropped = false;
    CBaseDBConn::WriteMark m_mark{};
    CameraSession::CamerasByGroup m_groups;
    // Each group's rows are handed over once; a later query reads the database.
    std::unordered_set<std::int64_t> m_taken;
};

}  // namespace corvane
