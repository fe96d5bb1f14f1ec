#pragma once

// Cross-device rules for the tests of their table and manager, and ways to
// make the table's statements fail while it stays readable.

#include <string>
#include <vector>

#include "DatabaseTest.h"
#include "libFoundry/Singleton.h"
#include "logical/ACCEventManage/CrossDeviceLinkCfgStruct.h"
#include "logical/Common/EntityDBConn.h"

namespace corvane::test {

inline CORVANE::CrossDeviceLinkCfgStruct CrossDeviceRule(const std::string& id, const std::string& sourceHost,
                                                         int iProMode, int iMainType, int iSubType,
                                                         const std::string& cardNo, int iEventSourceID,
                                                         const std::string& targetHost)
{
    CORVANE::CrossDeviceLinkCfgStruct rule;
    rule.Id = id;
    rule.struSource.IdSourceHost = sourceHost;
    rule.struSource.iProMode = iProMode;
    rule.struSource.iMainType = iMainType;
    rule.struSource.iSubType = iSubType;
    rule.struSource.CardNo = cardNo;
    rule.struSource.iEventSourceID = iEventSourceID;
    rule.struTarget.IdTargetHost = targetHost;
    return rule;
}

inline bool RunOnEntityDatabase(const std::string& sql)
{
    return Foundry::CSingleton<CEntityDBConn>::Instance()->Execute(sql);
}

// A fresh entity database; Refuse makes every statement of one kind
// ("INSERT", "UPDATE" or "DELETE") on table CrossDeviceLinkCfg fail.
class CrossDeviceLinkTableTest : public DatabaseTest
{
protected:
    static void Refuse(const std::string& kind)
    {
        ASSERT_TRUE(RunOnEntityDatabase("CREATE TRIGGER Refuse" + kind + " BEFORE " + kind +
                                        " ON CrossDeviceLinkCfg BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }
    static void DropTable() { ASSERT_TRUE(RunOnEntityDatabase("DROP TABLE CrossDeviceLinkCfg")); }
};

}  // namespace corvane::test
