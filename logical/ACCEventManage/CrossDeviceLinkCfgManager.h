#pragma once

// The one way to read and change the cross-device rules: it keeps table
// CrossDeviceLinkCfg and a cache of the rules in step (the table first, the
// cache only after the statement succeeded) and answers, from the cache, which
// targets an access-control alarm triggers.
//
// Target records are shared and never changed once made: an overwrite puts a
// new record in the cache, so a trigger task keeps reading the record it was
// handed, unchanged, for as long as it holds it.

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "logical/ACCEventManage/CrossDeviceLinkCfgStruct.h"

namespace CORVANE {

using CrossDeviceLinkCfgTargetList = std::list<std::shared_ptr<const CrossDeviceLinkCfgTargetStruct>>;

// Process-wide through Foundry::CSingleton<CCrossDeviceLinkCfgManager>::Instance().
// The cache is read and changed on the GUI thread only; no lock of its own.
class CCrossDeviceLinkCfgManager
{
public:
    // Loads the cache from the table.
    CCrossDeviceLinkCfgManager();
    ~CCrossDeviceLinkCfgManager();
    CCrossDeviceLinkCfgManager(const CCrossDeviceLinkCfgManager&) = delete;
    CCrossDeviceLinkCfgManager& operator=(const CCrossDeviceLinkCfgManager&) = delete;

    // (Re)loads the cache from the table; when the table cannot be read the
    // cache stays as it was and the answer is false.
    bool InitManager();
    // Empties the cache; always true.
    bool UninitManager();

    // These read the table, never the cache.
    bool GetAllLink(std::vector<CrossDeviceLinkCfgStruct>& out);
    bool FinkLinkByHostId(std::vector<CrossDeviceLinkCfgStruct>& out, const std::string& host);
    bool FinkLinkByLinkId(const std::string& id, CrossDeviceLinkCfgStruct& out);
    bool CheckUnique(std::string& clashId, const CrossDeviceLinkCfgStruct& rule);
    int GetLinkCount();
    int GetLinkCount(const std::string& host);

    // Each changes the table, then the cache; false, with both unchanged,
    // when a statement failed.
    bool AddLink(const CrossDeviceLinkCfgStruct& rule);
    // Overwrites the stored rule with rule.Id; false when there is none.
    bool ModifyLink(const CrossDeviceLinkCfgStruct& rule);
    // True also when no rule has that Id.
    bool DeleteLinkByLinkId(const std::string& id);
    // Deletes the rules in which the device is source or target, each it can;
    // false when there are none, they cannot be read or one stays.
    bool DeleteLinksByHostId(const std::string& host);

    // The targets that answer one alarm: those of the first rule source, in
    // source order, that the query matches; empty when none does.
    CrossDeviceLinkCfgTargetList FindCrossDeviceLinkCfg(const CrossDeviceLinkCfgQueryParam& query) const;

private:
    using LinkCache = std::map<CrossDeviceLinkCfgSourceStruct, CrossDeviceLinkCfgTargetList>;

    void EraseTarget(const CrossDeviceLinkCfgStruct& rule);

    LinkCache m_mapLinkCfg;
};

}  // namespace CORVANE
