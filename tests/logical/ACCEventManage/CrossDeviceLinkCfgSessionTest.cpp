#include "logical/ACCEventManage/CrossDeviceLinkCfgSession.h"

#include <climits>
#include <tuple>

#include <gtest/gtest.h>

#include "CrossDeviceLinkRules.h"
#include "Rowkeep/SQLite3Recordset.h"

namespace corvane::test {
namespace cross_device_link_cfg_session_test {

using CORVANE::CrossDeviceLinkCfgSession;
using CORVANE::CrossDeviceLinkCfgStruct;
using Rules = std::vector<CrossDeviceLinkCfgStruct>;

auto Fields(const CrossDeviceLinkCfgStruct& r)
{
    const auto& s = r.struSource;
    const auto& t = r.struTarget;
    return std::tie(r.Id, s.IdSourceHost, s.iProMode, s.iMainType, s.iSubType, s.CardNo, s.iEventSourceID,
                    t.IdTargetHost, t.LinkAlarmOut, t.LinkDoorOpen, t.LinkDoorClose, t.LinkDoorOpenAlways,
                    t.LinkDoorCloseAlways);
}

std::vector<std::string> Ids(const Rules& rules)
{
    std::vector<std::string> ids;
    for (const CrossDeviceLinkCfgStruct& rule : rules)
        ids.push_back(rule.Id);
    return ids;
}

// The text stored in one list column of the row with that Id.
std::string StoredText(const std::string& id, const std::string& column)
{
    Rowkeep::CSQLite3Recordset rows;
    EXPECT_TRUE(Foundry::CSingleton<CEntityDBConn>::Instance()->Execute(
        "SELECT " + column + " FROM CrossDeviceLinkCfg WHERE Id = ?", {id}, rows));
    return rows.GetString(column);
}

using CrossDeviceLinkCfgSessionTest = CrossDeviceLinkTableTest;

TEST_F(CrossDeviceLinkCfgSessionTest, RuleReadsBackWithEveryFieldAndOddTexts)
{
    CrossDeviceLinkCfgStruct rule = CrossDeviceRule("{id-'1'}", "src'; DROP TABLE x;--", 1, 3, 25, "007'", 4, "tgt");
    rule.struTarget.LinkAlarmOut = {1, 3, 3};
    rule.struTarget.LinkDoorOpen = {7};
    rule.struTarget.LinkDoorClose = {};
    rule.struTarget.LinkDoorOpenAlways = {-2, 0};
    rule.struTarget.LinkDoorCloseAlways = {2, 1};
    ASSERT_TRUE(CrossDeviceLinkCfgSession::AddLink(rule));

    CrossDeviceLinkCfgStruct read;
    ASSERT_TRUE(CrossDeviceLinkCfgSession::QueryLinkById(rule.Id, read));
    EXPECT_EQ(Fields(rule), Fields(read));

    const struct
    {
        const char* column;
        const char* text;
    } stored[] = {
        {"LinkAlarmOut", "1,3,3"},      {"LinkDoorOpen", "7"},          {"LinkDoorClose", ""},
        {"LinkDoorOpenAlways", "-2,0"}, {"LinkDoorCloseAlways", "2,1"},
    };
    for (const auto& c : stored)
        EXPECT_EQ(c.text, StoredText(rule.Id, c.column)) << c.column;
}

TEST_F(CrossDeviceLinkCfgSessionTest, ListTextsOfOtherWritersReadAsNumbers)
{
    const struct
    {
        const char* text;
        std::vector<int> list;
    } cases[] = {
        {",1,,3,", {1, 3}},
        {" 5,x,-0", {5, 0, 0}},
        {"99999999999,-99999999999", {INT_MAX, INT_MIN}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(Foundry::CSingleton<CEntityDBConn>::Instance()->Execute(
            "INSERT OR REPLACE INTO CrossDeviceLinkCfg (Id, LinkDoorOpen) VALUES ('raw', ?)", {std::string(c.text)}));
        CrossDeviceLinkCfgStruct read;
        read.struTarget.LinkDoorOpen = {42};
        ASSERT_TRUE(CrossDeviceLinkCfgSession::QueryLinkById("raw", read));
        EXPECT_EQ(c.list, read.struTarget.LinkDoorOpen);
    }
}

TEST_F(CrossDeviceLinkCfgSessionTest, AllRulesComeBySourceDeviceThenInStoredOrderAndAreAppended)
{
    for (const auto& rule :
         {CrossDeviceRule("1", "B", 0, 0, 0, "", 0, "T1"), CrossDeviceRule("2", "A", 0, 0, 0, "", 0, "T1"),
          CrossDeviceRule("3", "B", 0, 0, 0, "", 0, "T2"), CrossDeviceRule("4", "A", 1, 3, 0, "9", 1, "T2")})
        ASSERT_TRUE(CrossDeviceLinkCfgSession::AddLink(rule));

    Rules rules(1);
    rules[0].Id = "kept";
    ASSERT_TRUE(CrossDeviceLinkCfgSession::QueryAllLink(rules));
    EXPECT_EQ((std::vector<std::string>{"kept", "2", "4", "1", "3"}), Ids(rules));
}

TEST_F(CrossDeviceLinkCfgSessionTest, DeviceRulesListARuleOnItselfOnceAndCountItOnce)
{
    ASSERT_TRUE(CrossDeviceLinkCfgSession::AddLink(CrossDeviceRule("self", "A", 0, 0, 0, "", 0, "A")));
    ASSERT_TRUE(CrossDeviceLinkCfgSession::AddLink(CrossDeviceRule("to", "B", 0, 0, 0, "", 0, "A")));
    ASSERT_TRUE(CrossDeviceLinkCfgSession::AddLink(CrossDeviceRule("other", "B", 1, 3, 0, "55", 1, "C")));

    Rules rules;
    EXPECT_TRUE(CrossDeviceLinkCfgSession::QueryLinkBySourceHostId("A", rules));
    EXPECT_EQ((std::vector<std::string>{"self", "to"}), Ids(rules));
    EXPECT_EQ(2, CrossDeviceLinkCfgSession::GetLinkCount("A"));
    EXPECT_EQ(3, CrossDeviceLinkCfgSession::GetLinkCount());

    Rules none;
    EXPECT_FALSE(CrossDeviceLinkCfgSession::QueryLinkBySourceHostId("Z", none));
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(0, CrossDeviceLinkCfgSession::GetLinkCount("Z"));

    Rules byCard;
    EXPECT_TRUE(CrossDeviceLinkCfgSession::QueryLinkByCardNo(byCard, "55"));
    EXPECT_EQ((std::vector<std::string>{"other"}), Ids(byCard));
    EXPECT_FALSE(CrossDeviceLinkCfgSession::QueryLinkByCardNo(byCard, "055"));
}

TEST_F(CrossDeviceLinkCfgSessionTest, ClashIsTheWholeSourcePartAndTheTargetDevice)
{
    CrossDeviceLinkCfgStruct stored = CrossDeviceRule("stored", "A", 1, 3, 25, "123", 2, "T");
    stored.struTarget.LinkDoorOpen = {1};
    ASSERT_TRUE(CrossDeviceLinkCfgSession::AddLink(stored));

    const struct
    {
        const char* name;
        void (*change)(CrossDeviceLinkCfgStruct&);
        bool unique;
    } cases[] = {
        {"only the lists differ",
         [](CrossDeviceLinkCfgStruct& r) {
             r.struTarget.LinkDoorOpen = {2, 3};
         },
         false},
        {"another Id", [](CrossDeviceLinkCfgStruct& r) { r.Id = "new"; }, false},
        {"event source number", [](CrossDeviceLinkCfgStruct& r) { r.struSource.iEventSourceID = 3; }, true},
        {"card number", [](CrossDeviceLinkCfgStruct& r) { r.struSource.CardNo = "0123"; }, true},
        {"target device", [](CrossDeviceLinkCfgStruct& r) { r.struTarget.IdTargetHost = "U"; }, true},
        {"sub-type", [](CrossDeviceLinkCfgStruct& r) { r.struSource.iSubType = 26; }, true},
        {"linkage kind", [](CrossDeviceLinkCfgStruct& r) { r.struSource.iProMode = 0; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CrossDeviceLinkCfgStruct edited = stored;
        c.change(edited);
        std::string clashId = "before";
        EXPECT_EQ(c.unique, CrossDeviceLinkCfgSession::CheckUnique(clashId, edited));
        EXPECT_EQ(c.unique ? "before" : "stored", clashId);
    }
}

TEST_F(CrossDeviceLinkCfgSessionTest, FailedChecksAndCountsBlockNewRules)
{
    DropTable();
    std::string clashId = "before";
    EXPECT_FALSE(CrossDeviceLinkCfgSession::CheckUnique(clashId, CrossDeviceRule("n", "A", 0, 0, 0, "", 0, "T")))
        << "an unchecked rule is not unique";
    EXPECT_EQ("before", clashId);
    EXPECT_EQ(200, CrossDeviceLinkCfgSession::GetLinkCount());
    EXPECT_EQ(50, CrossDeviceLinkCfgSession::GetLinkCount("A"));

    Rules rules(1);
    EXPECT_FALSE(CrossDeviceLinkCfgSession::QueryAllLink(rules));
    EXPECT_EQ(1u, rules.size());
    CrossDeviceLinkCfgStruct untouched = CrossDeviceRule("x", "A", 0, 0, 0, "", 0, "T");
    EXPECT_FALSE(CrossDeviceLinkCfgSession::QueryLinkById("x", untouched));
    EXPECT_EQ("A", untouched.struSource.IdSourceHost);
    EXPECT_FALSE(CrossDeviceLinkCfgSession::AddLink(untouched));
}

TEST_F(CrossDeviceLinkCfgSessionTest, ChangesReachOnlyTheRowWithTheirId)
{
    ASSERT_TRUE(CrossDeviceLinkCfgSession::AddLink(CrossDeviceRule("a", "A", 0, 0, 0, "", 0, "T")));
    ASSERT_TRUE(CrossDeviceLinkCfgSession::AddLink(CrossDeviceRule("b", "B", 0, 0, 0, "", 0, "T")));
    EXPECT_FALSE(CrossDeviceLinkCfgSession::AddLink(CrossDeviceRule("a", "C", 0, 0, 0, "", 0, "T")))
        << "the Id is the row's key";

    CrossDeviceLinkCfgStruct moved = CrossDeviceRule("a", "A2", 1, 3, 4, "77", 5, "T2");
    moved.struTarget.LinkAlarmOut = {4};
    EXPECT_TRUE(CrossDeviceLinkCfgSession::ModifyLink(moved));
    EXPECT_TRUE(CrossDeviceLinkCfgSession::ModifyLink(CrossDeviceRule("' OR '1'='1", "X", 0, 0, 0, "", 0, "X")));
    EXPECT_TRUE(CrossDeviceLinkCfgSession::DeleteLinkById("' OR '1'='1"));
    EXPECT_TRUE(CrossDeviceLinkCfgSession::DeleteLinkById("gone"));

    Rules rules;
    ASSERT_TRUE(CrossDeviceLinkCfgSession::QueryAllLink(rules));
    ASSERT_EQ(2u, rules.size());
    EXPECT_EQ(Fields(moved), Fields(rules[0]));
    EXPECT_EQ("b", rules[1].Id);
    EXPECT_EQ("B", rules[1].struSource.IdSourceHost);

    EXPECT_TRUE(CrossDeviceLinkCfgSession::DeleteLinkById("a"));
    EXPECT_EQ(1, CrossDeviceLinkCfgSession::GetLinkCount());
}

}  // namespace cross_device_link_cfg_session_test
}  // namespace corvane::test
