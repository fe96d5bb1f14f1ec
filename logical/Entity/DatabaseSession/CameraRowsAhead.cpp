#include "logical/Entity/DatabaseSession/CameraRowsAhead.h"

#include <iterator>
#include <utility>

#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using EntitySessionUtil::EntityConn;

CCameraRowsAhead::~CCameraRowsAhead()
{
    Settle();
}

void CCameraRowsAhead::Start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bStarted)
        return;
    m_bStarted = true;
    m_worker = std::thread([this] { Read(); });
}

// A write between the two marks may or may not be in the rows: they are kept
// only when none came, and only when the whole table was read.
void CCameraRowsAhead::Read()
{
    const CBaseDBConn::WriteMark before = EntityConn().GetWriteMark();
    CameraSession::CamerasByGroup groups;
    const bool read = CameraSession::QueryEveryGroup(groups);
    const CBaseDBConn::WriteMark after = EntityConn().GetWriteMark();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (read && before == after) {
        m_groups = std::move(groups);
        m_mark = after;
    } else {
        m_bDropped = true;
    }
    m_bRead = true;
}

void CCameraRowsAhead::Settle()
{
    if (m_worker.joinable())
        m_worker.join();
}

bool CCameraRowsAhead::Take(std::int64_t storedGroupID, std::vector<CameraInfo>& cameras)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bRead || m_bDropped || !m_taken.insert(storedGroupID).second)
        return false;
    if (EntityConn().GetWriteMark() != m_mark) {
        m_bDropped = true;
        m_groups.clear();
        return false;
    }
    const auto group = m_groups.find(storedGroupID);
    if (group != m_groups.end()) {
        cameras.insert(cameras.end(), std::make_move_iterator(group->second.begin()),
                       std::make_move_iterator(group->second.end()));
        m_groups.erase(group);
    }
    return true;
}

void CCameraRowsAhead::Drop()
{
    Settle();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bDropped = true;
    m_groups.clear();
}

}  // namespace corvane
