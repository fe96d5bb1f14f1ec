#include "logical/ACCEventManage/CrossDeviceLinkCfgManager.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "libFoundry/Log.h"
#include "logical/ACCEventManage/AlarmTypeEnumsStruct.h"
#include "logical/ACCEventManage/CrossDeviceLinkCfgSession.h"

namespace CORVANE {

namespace {

const char kCrossDeviceLinkManagerLogger[] = "ACC";
constexpr int kCrossDeviceLinkEventQuery = 0;
constexpr int kCrossDeviceLinkCardQuery = 1;
constexpr int kCrossDeviceLinkUnknownMainType = -1;

// Whether a rule source answers an event of the converted main and sub-type:
// device events whatever element reported them, the others only their own element.
bool CrossDeviceLinkAnswersEvent(const CrossDeviceLinkCfgSourceStruct& source, int iMainType, int iSubType,
                                 int iEventSourceID)
{
    if (iMainType == ACC::AlarmTypeEnumsStruct::MAJOR_DEVICE_EVENT &&
        source.iMainType == ACC::AlarmTypeEnumsStruct::MAJOR_DEVICE_EVENT && source.iSubType == iSubType)
        return true;
    return iMainType != kCrossDeviceLinkUnknownMainType && source.iMainType == iMainType &&
           source.iSubType == iSubType && source.iEventSourceID == iEventSourceID;
}

std::shared_ptr<const CrossDeviceLinkCfgTargetStruct> CrossDeviceLinkSharedTarget(
    const CrossDeviceLinkCfgTargetStruct& target)
{
    return std::make_shared<const CrossDeviceLinkCfgTargetStruct>(target);
}

// The first target of the device; a source part holds at most one per device.
CrossDeviceLinkCfgTargetList::iterator CrossDeviceLinkFindTarget(CrossDeviceLinkCfgTargetList& targets,
                                                                 const std::string& targetHost)
{
    return std::find_if(targets.begin(), targets.end(),
                        [&targetHost](const auto& target) { return target->IdTargetHost == targetHost; });
}

}  // namespace

CCrossDeviceLinkCfgManager::CCrossDeviceLinkCfgManager()
{
    InitManager();
}

CCrossDeviceLinkCfgManager::~CCrossDeviceLinkCfgManager()
{
    UninitManager();
}

bool CCrossDeviceLinkCfgManager::InitManager()
{
    std::vector<CrossDeviceLinkCfgStruct> rules;
    if (!CrossDeviceLinkCfgSession::QueryAllLink(rules)) {
        FOUNDRY_LOG_ERROR(kCrossDeviceLinkManagerLogger,
                          "The cross-device rules cannot be read: no alarm triggers one until they are loaded.");
        return false;
    }
    LinkCache cache;
    for (const CrossDeviceLinkCfgStruct& rule : rules)
        cache[rule.struSource].push_back(CrossDeviceLinkSharedTarget(rule.struTarget));
    m_mapLinkCfg = std::move(cache);
    return true;
}

bool CCrossDeviceLinkCfgManager::UninitManager()
{
    m_mapLinkCfg.clear();
    return true;
}

bool CCrossDeviceLinkCfgManager::GetAllLink(std::vector<CrossDeviceLinkCfgStruct>& out)
{
    return CrossDeviceLinkCfgSession::QueryAllLink(out);
}

bool CCrossDeviceLinkCfgManager::FinkLinkByHostId(std::vector<CrossDeviceLinkCfgStruct>& out, const std::string& host)
{
    return CrossDeviceLinkCfgSession::QueryLinkBySourceHostId(host, out);
}

bool CCrossDeviceLinkCfgManager::FinkLinkByLinkId(const std::string& id, CrossDeviceLinkCfgStruct& out)
{
    return CrossDeviceLinkCfgSession::QueryLinkById(id, out);
}

bool CCrossDeviceLinkCfgManager::CheckUnique(std::string& clashId, const CrossDeviceLinkCfgStruct& rule)
{
    return CrossDeviceLinkCfgSession::CheckUnique(clashId, rule);
}

int CCrossDeviceLinkCfgManager::GetLinkCount()
{
    return CrossDeviceLinkCfgSession::GetLinkCount();
}

int CCrossDeviceLinkCfgManager::GetLinkCount(const std::string& host)
{
    return CrossDeviceLinkCfgSession::GetLinkCount(host);
}

bool CCrossDeviceLinkCfgManager::AddLink(const CrossDeviceLinkCfgStruct& rule)
{
    if (!CrossDeviceLinkCfgSession::AddLink(rule))
        return false;
    m_mapLinkCfg[rule.struSource].push_back(CrossDeviceLinkSharedTarget(rule.struTarget));
    return true;
}

// The cache entry is the stored rule's (found by its source part and target
// device), so the cache follows the row even when the overwrite moves the rule
// to another source or target. The entry gets a new record in the same place.
bool CCrossDeviceLinkCfgManager::ModifyLink(const CrossDeviceLinkCfgStruct& rule)
{
    CrossDeviceLinkCfgStruct stored;
    bool found = false;
    if (!CrossDeviceLinkCfgSession::QueryLinkById(rule.Id, stored, found))
        return false;
    if (!found) {
        FOUNDRY_LOG_ERROR(kCrossDeviceLinkManagerLogger, "Cross-device rule %s is not stored: nothing to overwrite.",
                          rule.Id.c_str());
        return false;
    }
    if (!CrossDeviceLinkCfgSession::ModifyLink(rule))
        return false;
    auto key = m_mapLinkCfg.find(stored.struSource);
    if (key != m_mapLinkCfg.end() && stored.struSource == rule.struSource) {
        CrossDeviceLinkCfgTargetList& targets = key->second;
        auto target = CrossDeviceLinkFindTarget(targets, stored.struTarget.IdTargetHost);
        if (target != targets.end()) {
            *target = CrossDeviceLinkSharedTarget(rule.struTarget);
            return true;
        }
    }
    EraseTarget(stored);
    m_mapLinkCfg[rule.struSource].push_back(CrossDeviceLinkSharedTarget(rule.struTarget));
    return true;
}

// A rule that cannot be read first is not deleted either: its row would go
// while the cache still answered alarms with it.
bool CCrossDeviceLinkCfgManager::DeleteLinkByLinkId(const std::string& id)
{
    CrossDeviceLinkCfgStruct stored;
    bool found = false;
    if (!CrossDeviceLinkCfgSession::QueryLinkById(id, stored, found))
        return false;
    if (!CrossDeviceLinkCfgSession::DeleteLinkById(id))
        return false;
    if (found)
        EraseTarget(stored);
    return true;
}

bool CCrossDeviceLinkCfgManager::DeleteLinksByHostId(const std::string& host)
{
    std::vector<CrossDeviceLinkCfgStruct> rules;
    if (!FinkLinkByHostId(rules, host))
        return false;
    bool deletedAll = true;
    for (const CrossDeviceLinkCfgStruct& rule : rules)
        deletedAll = DeleteLinkByLinkId(rule.Id) && deletedAll;
    return deletedAll;
}

// Keys are ordered by device, then linkage kind: the search starts at the
// first key of the query's device and kind and ends after the last.
CrossDeviceLinkCfgTargetList CCrossDeviceLinkCfgManager::FindCrossDeviceLinkCfg(
    const CrossDeviceLinkCfgQueryParam& query) const
{
    int iMainType = kCrossDeviceLinkUnknownMainType;
    int iSubType = 0;
    if (query.iProMode == kCrossDeviceLinkEventQuery)
        ACC::AlarmTypeEnumsStruct::GetMainSubTypeByEventCode(iMainType, iSubType, query.iEventCode);
    else if (query.iProMode != kCrossDeviceLinkCardQuery)
        return {};

    CrossDeviceLinkCfgSourceStruct first;
    first.IdSourceHost = query.IdSourceHost;
    first.iProMode = query.iProMode;
    first.iMainType = INT_MIN;
    first.iSubType = INT_MIN;
    first.iEventSourceID = INT_MIN;
    for (auto key = m_mapLinkCfg.lower_bound(first); key != m_mapLinkCfg.end(); ++key) {
        const CrossDeviceLinkCfgSourceStruct& source = key->first;
        if (source.IdSourceHost != query.IdSourceHost || source.iProMode != query.iProMode)
            break;
        const bool answers = query.iProMode == kCrossDeviceLinkEventQuery
                                 ? CrossDeviceLinkAnswersEvent(source, iMainType, iSubType, query.iEventSourceID)
                                 : source.iEventSourceID == query.iEventSourceID && source.CardNo == query.CardNo;
        if (answers)
            return key->second;
    }
    return {};
}

// Drops the cache's share of the rule's target record; a task holding it
// keeps it until it ends. A key without targets goes.
void CCrossDeviceLinkCfgManager::EraseTarget(const CrossDeviceLinkCfgStruct& rule)
{
    auto key = m_mapLinkCfg.find(rule.struSource);
    if (key == m_mapLinkCfg.end())
        return;
    CrossDeviceLinkCfgTargetList& targets = key->second;
    auto target = CrossDeviceLinkFindTarget(targets, rule.struTarget.IdTargetHost);
    if (target != targets.end())
        targets.erase(target);
    if (targets.empty())
        m_mapLinkCfg.erase(key);
}

}  // namespace CORVANE
