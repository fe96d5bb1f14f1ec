// The linkage manager over the site's hosts: reading a host, the lowest free
// number, uniqueness by kind, and writes that either land on the host or
// fail without losing a linkage.

#include "logical/ACCEventManage/EventCardLink/EventCardLinkManager.h"

#include "libFoundry/Error.h"
#include "SimulatedSite/SiteFile.h"
#include "logical/ACCEventManage/EventCardLink/EventCardLinkSite.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <tuple>
#include <string>
#include <vector>

namespace event_card_link_test {

class EventCardLinkManagerTest : public EventCardLinkSite
{
protected:
    // Links 1, 2 and 3 on host A, written through the manager and read back.
    void StoreThree()
    {
        m_manager.SetCurHostLinks({});
        for (int id : {1, 2, 3})
            ASSERT_TRUE(m_manager.AddLink(CardLink(id, "100" + std::to_string(id))));
        ASSERT_TRUE(m_manager.FinkLinkByHostId(kHostA, kCapacity));
        ASSERT_EQ(m_manager.GetLinkCount(), 3);
    }
    static std::vector<int> StoredNumbers()
    {
        std::vector<int> numbers;
        for (const auto& [number, linkage] : Stored())
            numbers.push_back(number);
        return numbers;
    }
    std::vector<int> ListedNumbers() const
    {
        std::vector<ACC::EventCardLinkStruct> links;
        m_manager.GetCurHostLinks(links);
        std::vector<int> numbers;
        for (const ACC::EventCardLinkStruct& link : links)
            numbers.push_back(link.id);
        return numbers;
    }

    ACC::EventCardLinkManager m_manager;
};

TEST_F(EventCardLinkManagerTest, TheLowestFreeNumber)
{
    struct Case
    {
        const char* name;
        std::vector<int> ids;
        int max;
        int expected;
    };
    const Case cases[] = {
        {"a gap", {1, 2, 4}, 5, 3},
        {"all used", {1, 2, 3, 4, 5}, 5, 0},
        {"numbers beyond the bound are ignored", {7, 1, -2}, 5, 2},
        {"no capacity", {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ACC::EventCardLinkStruct> links;
        for (int id : c.ids)
            links.push_back(CardLink(id, "1"));
        m_manager.SetCurHostLinks(links);
        EXPECT_EQ(m_manager.GetMinUsableNo(c.max), c.expected);
    }
}

TEST_F(EventCardLinkManagerTest, TwoLinkagesClashByTheSourceTheirKindNames)
{
    const auto event = [](int main, int sub, int source) {
        ACC::EventCardLinkStruct link = CardLink(1, "");
        link.model = 0;
        link.mainEventType = main;
        link.subType = sub;
        link.eventSourceID = source;
        return link;
    };
    const auto mac = [](const std::string& address) {
        ACC::EventCardLinkStruct link = CardLink(1, "");
        link.model = 2;
        link.mac = address;
        return link;
    };
    ACC::EventCardLinkStruct otherKind = CardLink(1, "55");
    otherKind.model = 7;
    ACC::EventCardLinkStruct stored[] = {event(2, 13, 1), CardLink(2, "55"), mac("00:11"), otherKind};
    stored[1].id = 2;
    stored[2].id = 3;
    stored[3].id = 4;
    m_manager.SetCurHostLinks({std::begin(stored), std::end(stored)});
    struct Case
    {
        const char* name;
        ACC::EventCardLinkStruct link;
        int clashesWith;  // 0: none
    };
    const Case cases[] = {
        {"same event at the same door", event(2, 13, 1), 1},
        {"same event at another door", event(2, 13, 2), 0},
        {"same card at the same reader", CardLink(9, "55"), 2},
        {"same card at another reader", [] { auto l = CardLink(9, "55"); l.eventSourceID = 2; return l; }(), 0},
        {"card number compared byte-wise", CardLink(9, "055"), 0},
        {"same address", mac("00:11"), 3},
        {"a kind beyond the three never clashes", otherKind, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ACC::EventCardLinkStruct link = c.link;
        const int before = link.id;
        int existing = -1;
        EXPECT_EQ(m_manager.CheckUnique(existing, link), c.clashesWith == 0);
        EXPECT_EQ(existing, c.clashesWith == 0 ? -1 : c.clashesWith);
        EXPECT_EQ(link.id, c.clashesWith == 0 ? before : c.clashesWith);
    }
}

TEST_F(EventCardLinkManagerTest, ReadingAHostKeepsItsNonEmptyLinkagesAsTheyWereSaved)
{
    ACC::EventCardLinkStruct saved = CardLink(3, "7310045812");
    saved.readerBuzzers = "1";
    saved.alarmOutsClose = "1,2";
    saved.audioPlayId = 4;
    saved.audioPlayMode = 2;
    saved.recordVideo = true;
    ASSERT_TRUE(m_manager.AddLink(saved));

    struct Case
    {
        const char* name;
        int count;
        std::function<void()> prepare;
        bool result;
        std::vector<int> listed;
        bool complete;
    };
    const Case cases[] = {
        {"no link numbers", 0, [] {}, false, {}, false},
        {"every number", kCapacity, [] {}, true, {3}, true},
        {"a number that cannot be read is skipped",
         kCapacity, [] { Linkages().SetFailure(kHostA, simsite::kLinkageReadCommand, 3, 23); }, true, {}, false},
        {"every read failing", kCapacity, [] { Hosts().SetHostFailure(kHostA, 7); }, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        EXPECT_EQ(m_manager.FinkLinkByHostId(kHostA, c.count), c.result);
        EXPECT_EQ(ListedNumbers(), c.listed);
        EXPECT_EQ(m_manager.IsReadComplete(kHostA), c.complete);
        Linkages().SetFailure(kHostA, simsite::kLinkageReadCommand, 3, 0);
        Hosts().SetHostFailure(kHostA, 0);
    }
    ASSERT_TRUE(m_manager.FinkLinkByHostId(kHostA, kCapacity));
    ACC::EventCardLinkStruct read;
    ASSERT_TRUE(m_manager.FinkLinkByLinkId(kHostA, 3, read));
    const auto fields = [](const ACC::EventCardLinkStruct& l) {
        return std::make_tuple(l.id, l.hostId, l.model, l.eventSourceID, l.cardNo, l.openDoors, l.readerBuzzers,
                               l.alarmOutsClose, l.audioPlayId, l.audioPlayMode, l.recordVideo, l.capturePic);
    };
    EXPECT_EQ(fields(read), fields(saved)) << "a saved linkage reads back unchanged";
    EXPECT_FALSE(m_manager.FinkLinkByLinkId(kHostB, 3, read)) << "another host's number";
}

TEST_F(EventCardLinkManagerTest, WritesThatAreRefusedTouchNeitherHostNorList)
{
    StoreThree();
    struct Case
    {
        const char* name;
        std::function<bool()> write;
    };
    ACC::EventCardLinkStruct empty = CardLink(5, "9");
    empty.openDoors.clear();
    const Case cases[] = {
        {"a repeated host and number", [&] { return m_manager.AddLink(CardLink(2, "other")); }},
        {"an empty linkage", [&] { return m_manager.AddLink(empty); }},
        {"a modified number the list lacks", [&] { return m_manager.ModifyLink(CardLink(6, "9")); }},
        {"a deleted number the list lacks", [&] { return m_manager.DeleteLinkByLinkId(kHostA, 6); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t writes = Writes();
        EXPECT_FALSE(c.write());
        EXPECT_EQ(Writes(), writes) << "no device call";
        EXPECT_EQ(ListedNumbers(), (std::vector<int>{1, 2, 3}));
    }
}

TEST_F(EventCardLinkManagerTest, ADeleteEitherLandsOrKeepsEveryLinkageToWriteAgain)
{
    struct Case
    {
        const char* name;
        std::function<void()> prepare;
        bool result;
        std::vector<int> stored;
        std::vector<int> listed;
        bool pending;
    };
    const Case cases[] = {
        {"a delete that lands", [] {}, true, {1, 3}, {1, 3}, false},
        {"the clearing fails", [] { Linkages().SetFailure(kHostA, simsite::kLinkageClearCommand, 0, 23); }, false,
         {1, 2, 3}, {1, 2, 3}, false},
        {"a rewrite fails", [] { Linkages().SetFailure(kHostA, simsite::kLinkageWriteCommand, 3, 23); }, false, {1},
         {1, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Linkages().Reset();
        StoreThree();
        c.prepare();
        EXPECT_EQ(m_manager.DeleteLinkByLinkId(kHostA, 2), c.result);
        EXPECT_EQ(StoredNumbers(), c.stored);
        EXPECT_EQ(ListedNumbers(), c.listed);
        EXPECT_EQ(m_manager.IsRewritePending(kHostA), c.pending);
        if (!c.result) {
            EXPECT_EQ(Foundry::Error::GetLastError().code, 23) << "the gateway's error for the page";
        }
    }
    Linkages().SetFailure(kHostA, simsite::kLinkageWriteCommand, 3, 0);
    ASSERT_TRUE(m_manager.AddLink(CardLink(5, "1005"))) << "the next write rewrites what waits";
    EXPECT_EQ(StoredNumbers(), (std::vector<int>{1, 3, 5}));
    EXPECT_FALSE(m_manager.IsRewritePending(kHostA));
}

TEST_F(EventCardLinkManagerTest, ADeleteIsRefusedUnlessTheLastReadCoveredEveryNumber)
{
    StoreThree();
    Linkages().SetFailure(kHostA, simsite::kLinkageReadCommand, 7, 23);
    ASSERT_TRUE(m_manager.FinkLinkByHostId(kHostA, kCapacity));
    const std::size_t writes = Writes();
    EXPECT_FALSE(m_manager.DeleteLinkByLinkId(kHostA, 2)) << "link 7 may hold a linkage the clearing would erase";
    EXPECT_EQ(Foundry::Error::GetLastError(),
              (Foundry::Error::_ErrorCode{Foundry::Error::kSourceClient, ACC::kLinkageReadIncomplete}));
    EXPECT_EQ(Writes(), writes);
    EXPECT_EQ(StoredNumbers(), (std::vector<int>{1, 2, 3}));

    m_manager.SetCurHostLinks({CardLink(1, "1001", kHostB)});
    EXPECT_FALSE(m_manager.DeleteLinkByLinkId(kHostB, 1)) << "host B was never read";
}

// Part of a host's list is no list: a read called off keeps nothing of what
// it read, counts as incomplete, and the lowest free number is not guessed
// from it.
TEST_F(EventCardLinkManagerTest, AReadCalledOffKeepsNothing)
{
    StoreThree();
    const std::atomic<bool> stop{true};
    EXPECT_FALSE(m_manager.FinkLinkByHostId(kHostA, kCapacity, &stop));
    EXPECT_TRUE(ListedNumbers().empty());
    EXPECT_FALSE(m_manager.IsReadComplete(kHostA));
    EXPECT_FALSE(m_manager.DeleteLinkByLinkId(kHostA, 2));
    EXPECT_EQ(StoredNumbers(), (std::vector<int>{1, 2, 3}));

    const std::atomic<bool> goOn{false};
    EXPECT_TRUE(m_manager.FinkLinkByHostId(kHostA, kCapacity, &goOn));
    EXPECT_EQ(ListedNumbers(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(m_manager.IsReadComplete(kHostA));
}

TEST_F(EventCardLinkManagerTest, RewritingAHostClearsItAndWritesTheListAgain)
{
    StoreThree();
    m_manager.SetCurHostLinks({});
    EXPECT_TRUE(m_manager.UpdateDeviceLinks(kHostA)) << "an empty list";
    EXPECT_TRUE(Stored().empty());

    m_manager.SetCurHostLinks({CardLink(4, "1004"), CardLink(6, "1006")});
    Linkages().SetFailure(kHostA, simsite::kLinkageWriteCommand, 4, 23);
    EXPECT_FALSE(m_manager.UpdateDeviceLinks(kHostA)) << "the first of two failed";
    EXPECT_EQ(StoredNumbers(), (std::vector<int>{6}));
    EXPECT_TRUE(m_manager.IsRewritePending(kHostA));
}

TEST_F(EventCardLinkManagerTest, AModifyReplacesTheEntryOnlyWhenTheHostTookIt)
{
    StoreThree();
    ACC::EventCardLinkStruct changed = CardLink(2, "1002");
    changed.closeDoors = "2";
    Hosts().SetHostFailure(kHostA, 23);
    EXPECT_FALSE(m_manager.ModifyLink(changed));
    ACC::EventCardLinkStruct listed;
    ASSERT_TRUE(m_manager.FinkLinkByLinkId(kHostA, 2, listed));
    EXPECT_TRUE(listed.closeDoors.empty());
    Hosts().SetHostFailure(kHostA, 0);
    EXPECT_TRUE(m_manager.ModifyLink(changed));
    ASSERT_TRUE(m_manager.FinkLinkByLinkId(kHostA, 2, listed));
    EXPECT_EQ(listed.closeDoors, "2");
    EXPECT_EQ(Stored().at(2).at("closeDoors"), "2");
}

TEST_F(EventCardLinkManagerTest, TheDemoControllersHoldAnEventACardAndAMacLinkage)
{
    ASSERT_TRUE(simsite::CSiteFile::Load(Site(), corvane::test::SourcePath("resources/DemoSite.json").toStdString()));
    const char mainEntrance[] = "4f6b1c2a-8d3e-4a51-9c07-1e2f3a4b5c03";
    ASSERT_TRUE(m_manager.FinkLinkByHostId(mainEntrance, 64));
    std::vector<ACC::EventCardLinkStruct> links;
    m_manager.GetCurHostLinks(links);
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(std::make_tuple(links[0].model, links[0].mainEventType, links[0].subType), std::make_tuple(0, 2, 13))
        << "door open timed out";
    EXPECT_EQ(std::make_tuple(links[1].model, links[1].cardNo, links[1].id), std::make_tuple(1, std::string("10020031"), 2));
    EXPECT_EQ(std::make_tuple(links[2].model, links[2].id), std::make_tuple(2, 4));
    EXPECT_TRUE(m_manager.IsReadComplete(mainEntrance));
}

}  // namespace event_card_link_test
