#include "Dataloom/SiteCardRecords.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SimulatedSite/AccessCards.h"
#include "support/ThreadGate.h"

namespace site_card_records_test {

using Dataloom::CSiteCardRecords;

// What an observer was told, with the thread it was told on.
struct Notice
{
    int kind = 0;
    std::string id;
    std::string name;
    std::thread::id thread;
};

class CRecordingObserver : public corvane::ICardMgrObserver, public corvane::IPersonelManagerObserver
{
public:
    void UpdateCardManagerState(const corvane::ICardMgrObserver::Param& param) override
    {
        Record({param.nKind, param.strCardId, {}, std::this_thread::get_id()});
    }
    void UpdatePersonelManagerState(const corvane::IPersonelManagerObserver::Param& param) override
    {
        Record({param.nKind, param.strPersonId, param.strPersonName, std::this_thread::get_id()});
    }
    std::vector<Notice> Notices() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_vecNotices;
    }

    std::function<void()> m_onNotice;

private:
    void Record(Notice notice)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_vecNotices.push_back(std::move(notice));
        }
        if (m_onNotice)
            m_onNotice();
    }

    mutable std::mutex m_mutex;
    std::vector<Notice> m_vecNotices;
};

class SiteCardRecordsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_cards.AddPerson({"P1", "Alice"}));
        ASSERT_TRUE(m_cards.AddPerson({"P2", "Bruno"}));
        ASSERT_TRUE(m_cards.AddCard({"C1", "1001", "P1", "HOST"}));
        ASSERT_TRUE(m_cards.AddCard({"C2", "1002", "P2", "HOST"}));
        ASSERT_TRUE(m_cards.AddCard({"C3", "1003", "GONE", "HOST"}));
    }

    simsite::CAccessCards m_cards;
};

TEST_F(SiteCardRecordsTest, LookUpsReadTheSite)
{
    CSiteCardRecords records(m_cards, CSiteCardRecords::Delivery::Held);
    std::vector<corvane::CardRecord> all;
    records.GetAllCards(all);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].strCardId, "C2");
    EXPECT_EQ(all[1].strPersonId, "P2");
    EXPECT_EQ(all[1].strCardNo, "1002");

    corvane::CardRecord card{"untouched", "", ""};
    EXPECT_FALSE(records.GetCardById("C9", card));
    EXPECT_EQ(card.strCardId, "untouched");
    ASSERT_TRUE(records.GetCardById("C3", card));
    EXPECT_EQ(card.strCardNo, "1003");

    struct Case
    {
        const char* what;
        bool byCardNo;
        const char* key;
        bool found;
        const char* name;
    };
    const std::vector<Case> cases = {
        {"a person by identifier", false, "P2", true, "Bruno"},
        {"an unknown person", false, "P9", false, ""},
        {"the holder of a card number", true, "1001", true, "Alice"},
        {"a card whose holder the site does not know", true, "1003", false, ""},
        {"an unknown card number", true, "9999", false, ""},
    };
    for (const Case& c : cases) {
        corvane::PersonelStruct person;
        const bool found = c.byCardNo ? records.GetPersonByCardNo(c.key, person) : records.GetPersonById(c.key, person);
        EXPECT_EQ(found, c.found) << c.what;
        EXPECT_EQ(person.strPersonName, c.name) << c.what;
    }
}

TEST_F(SiteCardRecordsTest, HeldNoticesWaitAndAreThenToldInOrderOnTheirOwnThread)
{
    CSiteCardRecords records(m_cards, CSiteCardRecords::Delivery::Held);
    CRecordingObserver observer;
    records.AddObserver(static_cast<corvane::ICardMgrObserver*>(&observer));
    records.AddObserver(static_cast<corvane::ICardMgrObserver*>(&observer));
    records.AddObserver(static_cast<corvane::IPersonelManagerObserver*>(&observer));

    ASSERT_TRUE(m_cards.AddCard({"C4", "1004", "P1", "HOST"}));
    ASSERT_TRUE(m_cards.RemoveCard("C2"));
    ASSERT_TRUE(m_cards.SetCardNo("C1", "2001"));
    ASSERT_TRUE(m_cards.RenamePerson("P1", "Alicia"));
    ASSERT_TRUE(m_cards.RenamePerson("P1", "Ada"));
    EXPECT_TRUE(observer.Notices().empty()) << "held notices wait";

    records.DeliverNotices();
    const std::vector<Notice> told = observer.Notices();
    const std::vector<Notice> expected = {
        {1, "C4", "", {}}, {2, "C2", "", {}}, {3, "C1", "", {}}, {5, "P1", "Alicia", {}}, {5, "P1", "Ada", {}}};
    ASSERT_EQ(told.size(), expected.size()) << "an observer added twice is told once";
    for (std::size_t i = 0; i < told.size(); ++i) {
        EXPECT_EQ(told[i].kind, expected[i].kind) << "notice " << i;
        EXPECT_EQ(told[i].id, expected[i].id) << "notice " << i;
        EXPECT_EQ(told[i].name, expected[i].name) << "a rename carries the name it set, notice " << i;
        EXPECT_NE(told[i].thread, std::this_thread::get_id()) << "notices come from the records' thread";
    }

    records.RemoveObserver(static_cast<corvane::ICardMgrObserver*>(&observer));
    ASSERT_TRUE(m_cards.RemoveCard("C4"));
    ASSERT_TRUE(m_cards.RenamePerson("P2", "Bruna"));
    records.DeliverNotices();
    ASSERT_EQ(observer.Notices().size(), told.size() + 1) << "only the personnel notice reaches it";
    EXPECT_EQ(observer.Notices().back().name, "Bruna");
    records.RemoveObserver(static_cast<corvane::IPersonelManagerObserver*>(&observer));
}

TEST_F(SiteCardRecordsTest, RemovingAnObserverWaitsForTheNoticeItIsBeingTold)
{
    CSiteCardRecords records(m_cards);
    CRecordingObserver observer;
    corvane::test::CThreadGate gate;
    std::atomic<bool> noticeReturned{false};
    observer.m_onNotice = [&] {
        gate.Pass();
        noticeReturned = true;
    };
    records.AddObserver(static_cast<corvane::ICardMgrObserver*>(&observer));
    ASSERT_TRUE(m_cards.SetCardNo("C1", "2001"));
    gate.WaitArrived(1);

    bool returnedFirst = false;
    std::thread remover([&] {
        records.RemoveObserver(static_cast<corvane::ICardMgrObserver*>(&observer));
        returnedFirst = noticeReturned;
    });
    gate.Open();
    remover.join();
    EXPECT_TRUE(returnedFirst) << "RemoveObserver returned while the notice was still being told";

    ASSERT_TRUE(m_cards.SetCardNo("C1", "3001"));
    records.DeliverNotices();
    EXPECT_EQ(observer.Notices().size(), 1u) << "nothing reaches a removed observer";
}

}  // namespace site_card_records_test
