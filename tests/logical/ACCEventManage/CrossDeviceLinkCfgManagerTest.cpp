#include "logical/ACCEventManage/CrossDeviceLinkCfgManager.h"

#include <gtest/gtest.h>

#include "CrossDeviceLinkRules.h"
#include "logical/ACCEventManage/CrossDeviceLinkCfgSession.h"

namespace corvane::test {
namespace cross_device_link_cfg_manager_test {

using CORVANE::CCrossDeviceLinkCfgManager;
using CORVANE::CrossDeviceLinkCfgQueryParam;
using CORVANE::CrossDeviceLinkCfgStruct;
using CORVANE::CrossDeviceLinkCfgTargetList;
using Hosts = std::vector<std::string>;

constexpr int kEventQuery = 0;
constexpr int kCardQuery = 1;
// Device event codes of (main type, sub-type) pairs.
constexpr int kDeviceEvent0_5 = 0x1031C;
constexpr int kDoorEvent2_0 = 0x30704;
constexpr int kCardReaderEvent3_25 = 0x30101;

CrossDeviceLinkCfgQueryParam Query(const std::string& host, int iProMode, int iEventCode, const std::string& cardNo,
                                   int iEventSourceID)
{
    CrossDeviceLinkCfgQueryParam query;
    query.IdSourceHost = host;
    query.iProMode = iProMode;
    query.iEventCode = iEventCode;
    query.CardNo = cardNo;
    query.iEventSourceID = iEventSourceID;
    return query;
}

Hosts TargetHosts(const CrossDeviceLinkCfgTargetList& targets)
{
    Hosts hosts;
    for (const auto& target : targets)
        hosts.push_back(target->IdTargetHost);
    return hosts;
}

CrossDeviceLinkCfgStruct WithDoorsToOpen(CrossDeviceLinkCfgStruct rule, std::vector<int> doors)
{
    rule.struTarget.LinkDoorOpen = std::move(doors);
    return rule;
}

using CrossDeviceLinkCfgManagerTest = CrossDeviceLinkTableTest;

TEST_F(CrossDeviceLinkCfgManagerTest, AlarmsFindTheTargetsOfTheFirstRuleTheyAnswer)
{
    CCrossDeviceLinkCfgManager manager;
    for (const auto& rule : {
             CrossDeviceRule("dev", "A", 0, 0, 5, "", 0, "T-dev"),
             CrossDeviceRule("dev-later", "A", 0, 0, 5, "zz", 9, "T-dev-later"),
             CrossDeviceRule("door", "A", 0, 2, 0, "", 1, "T-door"),
             CrossDeviceRule("door-too", "A", 0, 2, 0, "", 1, "T-door-too"),
             CrossDeviceRule("card", "A", 1, 3, 25, "12345", 2, "T-card"),
             CrossDeviceRule("card-later", "A", 1, 3, 26, "12345", 2, "T-card-later"),
             CrossDeviceRule("other-device", "AB", 0, 0, 5, "", 0, "T-other"),
         })
        ASSERT_TRUE(manager.AddLink(rule));

    const struct
    {
        const char* name;
        CrossDeviceLinkCfgQueryParam query;
        Hosts targets;
    } cases[] = {
        {"device event, any element", Query("A", kEventQuery, kDeviceEvent0_5, "", 77), {"T-dev"}},
        {"door event of its door, both targets in order",
         Query("A", kEventQuery, kDoorEvent2_0, "", 1),
         {"T-door", "T-door-too"}},
        {"door event of another door", Query("A", kEventQuery, kDoorEvent2_0, "", 2), {}},
        {"unknown event code", Query("A", kEventQuery, 0x7FFFF, "", 1), {}},
        {"event code of a card rule asked as event", Query("A", kEventQuery, kCardReaderEvent3_25, "12345", 2), {}},
        {"device name is a prefix", Query("", kEventQuery, kDeviceEvent0_5, "", 0), {}},
        {"longer device name", Query("AB", kEventQuery, kDeviceEvent0_5, "", 0), {"T-other"}},
        {"card on its reader, lower sub-type wins", Query("A", kCardQuery, 0, "12345", 2), {"T-card"}},
        {"card with a leading zero", Query("A", kCardQuery, 0, "012345", 2), {}},
        {"card one character off", Query("A", kCardQuery, 0, "12346", 2), {}},
        {"card on another reader", Query("A", kCardQuery, 0, "12345", 3), {}},
        {"card of another device", Query("B", kCardQuery, 0, "12345", 2), {}},
        {"neither event nor card", Query("A", 2, kDeviceEvent0_5, "12345", 2), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.targets, TargetHosts(manager.FindCrossDeviceLinkCfg(c.query)));
    }
}

TEST_F(CrossDeviceLinkCfgManagerTest, StoredRulesAreLoadedInStoredOrderOnceWhateverTheReloads)
{
    for (const auto& rule :
         {CrossDeviceRule("2", "A", 0, 2, 0, "", 1, "T2"), CrossDeviceRule("1", "A", 0, 2, 0, "", 1, "T1")})
        ASSERT_TRUE(CORVANE::CrossDeviceLinkCfgSession::AddLink(rule));

    CCrossDeviceLinkCfgManager manager;
    const CrossDeviceLinkCfgQueryParam alarm = Query("A", kEventQuery, kDoorEvent2_0, "", 1);
    EXPECT_EQ((Hosts{"T2", "T1"}), TargetHosts(manager.FindCrossDeviceLinkCfg(alarm)));
    EXPECT_TRUE(manager.InitManager());
    EXPECT_EQ((Hosts{"T2", "T1"}), TargetHosts(manager.FindCrossDeviceLinkCfg(alarm)));

    DropTable();
    EXPECT_FALSE(manager.InitManager());
    EXPECT_EQ((Hosts{"T2", "T1"}), TargetHosts(manager.FindCrossDeviceLinkCfg(alarm)))
        << "a failed load keeps the cache";
    EXPECT_TRUE(CCrossDeviceLinkCfgManager().FindCrossDeviceLinkCfg(alarm).empty());
}

TEST_F(CrossDeviceLinkCfgManagerTest, FailedStatementsChangeNeitherTableNorCache)
{
    CCrossDeviceLinkCfgManager manager;
    const CrossDeviceLinkCfgStruct stored = WithDoorsToOpen(CrossDeviceRule("r", "A", 0, 2, 0, "", 1, "T"), {1});
    ASSERT_TRUE(manager.AddLink(stored));
    const CrossDeviceLinkCfgQueryParam alarm = Query("A", kEventQuery, kDoorEvent2_0, "", 1);
    const CrossDeviceLinkCfgQueryParam otherAlarm = Query("A", kEventQuery, kDoorEvent2_0, "", 2);

    EXPECT_FALSE(manager.AddLink(CrossDeviceRule("r", "A", 0, 2, 0, "", 2, "T"))) << "the Id is taken";
    EXPECT_TRUE(manager.FindCrossDeviceLinkCfg(otherAlarm).empty());

    Refuse("INSERT");
    EXPECT_FALSE(manager.AddLink(CrossDeviceRule("new", "A", 0, 2, 0, "", 2, "T")));
    EXPECT_TRUE(manager.FindCrossDeviceLinkCfg(otherAlarm).empty());

    Refuse("UPDATE");
    EXPECT_FALSE(manager.ModifyLink(WithDoorsToOpen(stored, {2})));
    Refuse("DELETE");
    EXPECT_FALSE(manager.DeleteLinkByLinkId("r"));
    EXPECT_FALSE(manager.DeleteLinksByHostId("A"));

    const CrossDeviceLinkCfgTargetList targets = manager.FindCrossDeviceLinkCfg(alarm);
    ASSERT_EQ(1u, targets.size());
    EXPECT_EQ(std::vector<int>{1}, targets.front()->LinkDoorOpen);
    std::vector<CrossDeviceLinkCfgStruct> rules;
    ASSERT_TRUE(manager.GetAllLink(rules));
    ASSERT_EQ(1u, rules.size());
    EXPECT_EQ(std::vector<int>{1}, rules[0].struTarget.LinkDoorOpen);
}

TEST_F(CrossDeviceLinkCfgManagerTest, UnreadableRuleIsNeitherOverwrittenNorDeleted)
{
    CCrossDeviceLinkCfgManager manager;
    ASSERT_TRUE(manager.AddLink(CrossDeviceRule("r", "A", 0, 0, 5, "", 0, "T")));
    DropTable();
    EXPECT_FALSE(manager.ModifyLink(CrossDeviceRule("r", "A", 0, 0, 5, "", 0, "T")));
    EXPECT_FALSE(manager.DeleteLinkByLinkId("r"));
    EXPECT_EQ(Hosts{"T"}, TargetHosts(manager.FindCrossDeviceLinkCfg(Query("A", kEventQuery, kDeviceEvent0_5, "", 0))));
}

TEST_F(CrossDeviceLinkCfgManagerTest, OverwriteLeavesTheRecordsATaskHoldsUnchanged)
{
    CCrossDeviceLinkCfgManager manager;
    const CrossDeviceLinkCfgStruct rule = WithDoorsToOpen(CrossDeviceRule("r", "A", 1, 3, 25, "9", 1, "T"), {1, 2});
    ASSERT_TRUE(manager.AddLink(rule));
    ASSERT_TRUE(manager.AddLink(CrossDeviceRule("s", "A", 1, 3, 25, "9", 1, "U")));
    const CrossDeviceLinkCfgQueryParam card = Query("A", kCardQuery, 0, "9", 1);
    const CrossDeviceLinkCfgTargetList held = manager.FindCrossDeviceLinkCfg(card);

    ASSERT_TRUE(manager.ModifyLink(WithDoorsToOpen(rule, {3})));

    EXPECT_EQ((std::vector<int>{1, 2}), held.front()->LinkDoorOpen) << "the task's record is not edited";
    const CrossDeviceLinkCfgTargetList now = manager.FindCrossDeviceLinkCfg(card);
    EXPECT_EQ((Hosts{"T", "U"}), TargetHosts(now)) << "the overwritten target keeps its place";
    EXPECT_EQ(std::vector<int>{3}, now.front()->LinkDoorOpen);

    ASSERT_TRUE(manager.DeleteLinkByLinkId("r"));
    EXPECT_EQ(std::vector<int>{3}, now.front()->LinkDoorOpen) << "a deleted rule's record lives while held";
    EXPECT_EQ(Hosts{"U"}, TargetHosts(manager.FindCrossDeviceLinkCfg(card)));
}

TEST_F(CrossDeviceLinkCfgManagerTest, OverwriteFollowsTheStoredRule)
{
    CCrossDeviceLinkCfgManager manager;
    ASSERT_TRUE(manager.AddLink(CrossDeviceRule("r", "A", 0, 0, 5, "", 0, "T")));
    const CrossDeviceLinkCfgQueryParam alarm = Query("A", kEventQuery, kDeviceEvent0_5, "", 0);

    EXPECT_FALSE(manager.ModifyLink(CrossDeviceRule("unknown", "A", 0, 0, 5, "", 0, "T")))
        << "nothing is stored under that Id";
    EXPECT_EQ(Hosts{"T"}, TargetHosts(manager.FindCrossDeviceLinkCfg(alarm)));

    ASSERT_TRUE(manager.ModifyLink(CrossDeviceRule("r", "A", 0, 0, 5, "", 0, "T2")));
    EXPECT_EQ(Hosts{"T2"}, TargetHosts(manager.FindCrossDeviceLinkCfg(alarm)));
    ASSERT_TRUE(manager.ModifyLink(CrossDeviceRule("r", "B", 0, 0, 5, "", 0, "T2")));
    EXPECT_TRUE(manager.FindCrossDeviceLinkCfg(alarm).empty());
    EXPECT_EQ(Hosts{"T2"},
              TargetHosts(manager.FindCrossDeviceLinkCfg(Query("B", kEventQuery, kDeviceEvent0_5, "", 0))));
}

TEST_F(CrossDeviceLinkCfgManagerTest, DeletingRemovesRulesFromTableAndCache)
{
    CCrossDeviceLinkCfgManager manager;
    for (const auto& rule :
         {CrossDeviceRule("from", "A", 0, 0, 5, "", 0, "B"), CrossDeviceRule("to", "B", 0, 0, 5, "", 0, "A"),
          CrossDeviceRule("apart", "C", 0, 0, 5, "", 0, "D")})
        ASSERT_TRUE(manager.AddLink(rule));

    EXPECT_FALSE(manager.DeleteLinksByHostId("Z"));
    EXPECT_TRUE(manager.DeleteLinkByLinkId("gone")) << "a row already gone";
    EXPECT_EQ(3, manager.GetLinkCount());

    EXPECT_TRUE(manager.DeleteLinksByHostId("A"));
    EXPECT_EQ(1, manager.GetLinkCount());
    EXPECT_EQ(0, manager.GetLinkCount("B"));
    for (const char* host : {"A", "B"})
        EXPECT_TRUE(manager.FindCrossDeviceLinkCfg(Query(host, kEventQuery, kDeviceEvent0_5, "", 0)).empty()) << host;
    EXPECT_EQ(Hosts{"D"}, TargetHosts(manager.FindCrossDeviceLinkCfg(Query("C", kEventQuery, kDeviceEvent0_5, "", 0))));
}

}  // namespace cross_device_link_cfg_manager_test
}  // namespace corvane::test
