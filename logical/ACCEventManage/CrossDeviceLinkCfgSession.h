#pragma once

// Table CrossDeviceLinkCfg of the entity database: one row per cross-device
// rule, its five number lists as comma-separated decimal text. Values are
// bound to the statements, never written into them.

#include <string>
#include <vector>

#include "logical/ACCEventManage/CrossDeviceLinkCfgStruct.h"

namespace Rowkeep {
class CSQLite3Recordset;
}

namespace CORVANE {

// Overwrites every field of rule from the current row of rows.
void SetStructData(CrossDeviceLinkCfgStruct& rule, Rowkeep::CSQLite3Recordset& rows);

class CrossDeviceLinkCfgSession
{
public:
    // Every row, ordered by source device, appended to out; true when the statement ran.
    static bool QueryAllLink(std::vector<CrossDeviceLinkCfgStruct>& out);
    // The first row with that Id fills out; without one out is left as it was.
    // True when the statement ran.
    static bool QueryLinkById(const std::string& id, CrossDeviceLinkCfgStruct& out);
    // As above; found tells whether a row had that Id.
    static bool QueryLinkById(const std::string& id, CrossDeviceLinkCfgStruct& out, bool& found);
    // The rules in which the device is source or target, each once, appended;
    // true only when the statement ran and gave at least one row.
    static bool QueryLinkBySourceHostId(const std::string& host, std::vector<CrossDeviceLinkCfgStruct>& out);
    static bool QueryLinkByCardNo(std::vector<CrossDeviceLinkCfgStruct>& out, const std::string& cardNo);
    static bool AddLink(const CrossDeviceLinkCfgStruct& rule);
    // True when the statement ran, also when no row has rule.Id.
    static bool ModifyLink(const CrossDeviceLinkCfgStruct& rule);
    static bool DeleteLinkById(const std::string& id);
    // True when no stored rule has the rule's source part and target device.
    // False when one has (clashId becomes its Id) and also when the check
    // could not be made (clashId unchanged): an unchecked rule is never unique.
    static bool CheckUnique(std::string& clashId, const CrossDeviceLinkCfgStruct& rule);
    // The number of rules; 200, the table's limit, when it cannot be read.
    static int GetLinkCount();
    // The number of rules with the device as source or target; 50, the
    // device's limit, when it cannot be read.
    static int GetLinkCount(const std::string& host);
};

}  // namespace CORVANE
