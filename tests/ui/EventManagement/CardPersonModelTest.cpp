#include "ui/EventManagement/CardPersonModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/SiteCardRecords.h"
#include "SimulatedSite/AccessCards.h"

namespace card_person_model_test {

using ACC::CCardPersonModel;
using CardParam = corvane::ICardMgrObserver::Param;
using PersonParam = corvane::IPersonelManagerObserver::Param;

CPublicClientController& Controller()
{
    return *CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
}

// Cards and persons kept in the test; notices are told by the test, from a
// thread of its choosing. It counts the observers it holds.
class CFakeCardRecords : public corvane::ICardManager, public corvane::IPersonelManager
{
public:
    void GetAllCards(std::vector<corvane::CardRecord>& cards) const override
    {
        cards.insert(cards.end(), m_vecCards.begin(), m_vecCards.end());
    }
    bool GetCardById(const std::string& cardId, corvane::CardRecord& card) const override
    {
        const auto found = std::find_if(m_vecCards.begin(), m_vecCards.end(),
                                        [&](const corvane::CardRecord& each) { return each.strCardId == cardId; });
        if (found != m_vecCards.end())
            card = *found;
        return found != m_vecCards.end();
    }
    void AddObserver(corvane::ICardMgrObserver* observer) override
    {
        m_pCardObserver = observer;
        if (m_onCardSubscribe)
            m_onCardSubscribe(*observer);
    }
    void RemoveObserver(corvane::ICardMgrObserver* observer) override
    {
        if (m_pCardObserver == observer)
            m_pCardObserver = nullptr;
    }
    bool IsSupportAttendance() const override { return false; }
    bool GetPersonById(const std::string& personId, corvane::PersonelStruct& person) const override
    {
        const auto found = m_mapPersons.find(personId);
        if (found != m_mapPersons.end())
            person = {personId, found->second};
        return found != m_mapPersons.end();
    }
    void AddObserver(corvane::IPersonelManagerObserver* observer) override { m_pPersonObserver = observer; }
    void RemoveObserver(corvane::IPersonelManagerObserver* observer) override
    {
        if (m_pPersonObserver == observer)
            m_pPersonObserver = nullptr;
    }

    // Tells the notice from a thread of its own, as the library does.
    template <class Observer, class Param>
    static void TellFromAnotherThread(Observer* observer, const Param& param)
    {
        ASSERT_NE(observer, nullptr) << "nobody subscribed";
        std::thread([&] {
            if constexpr (std::is_same_v<Param, CardParam>)
                observer->UpdateCardManagerState(param);
            else
                observer->UpdatePersonelManagerState(param);
        }).join();
        QCoreApplication::sendPostedEvents();
    }

    std::vector<corvane::CardRecord> m_vecCards;
    std::map<std::string, std::string> m_mapPersons;
    corvane::ICardMgrObserver* m_pCardObserver = nullptr;
    corvane::IPersonelManagerObserver* m_pPersonObserver = nullptr;
    std::function<void(corvane::ICardMgrObserver&)> m_onCardSubscribe;
};

// One row as the test reads it: name and card number as shown, with the roles.
struct Row
{
    std::string name;
    std::string cardNo;
    std::string cardId;
    std::string personId;

    bool operator==(const Row& other) const
    {
        return name == other.name && cardNo == other.cardNo && cardId == other.cardId && personId == other.personId;
    }
};

std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << "{" << row.name << ", " << row.cardNo << ", " << row.cardId << ", " << row.personId << "}";
}

std::vector<Row> Rows(const QAbstractItemModel& model)
{
    std::vector<Row> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex name = model.index(row, 0);
        const QModelIndex number = model.index(row, 1);
        EXPECT_EQ(name.data(ACC::CardNoRole), number.data(ACC::CardNoRole)) << "row " << row;
        EXPECT_EQ(name.data(ACC::PersonNameRole), number.data(ACC::PersonNameRole)) << "row " << row;
        EXPECT_EQ(name.data().toString(), name.data(ACC::PersonNameRole).toString()) << "row " << row;
        EXPECT_EQ(number.data().toString(), number.data(ACC::CardNoRole).toString()) << "row " << row;
        rows.push_back({name.data().toString().toStdString(), number.data().toString().toStdString(),
                        name.data(ACC::CardIdRole).toString().toStdString(),
                        name.data(ACC::PersonIdRole).toString().toStdString()});
    }
    return rows;
}

class CardPersonModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_fake.m_vecCards = {{"C1", "P1", "1001"}, {"C2", "P1", "1002"}, {"C3", "P2", "1003"}, {"C4", "GONE", "1004"}};
        m_fake.m_mapPersons = {{"P1", "Alice"}, {"P2", "Bruno"}};
        Register(&m_fake, &m_fake);
    }
    void TearDown() override { Register(nullptr, nullptr); }

    static void Register(corvane::IPersonelManager* personnel, corvane::ICardManager* cards)
    {
        Controller().SetPersonelManager(personnel);
        Controller().SetCardManager(cards);
    }

    CFakeCardRecords m_fake;
};

TEST_F(CardPersonModelTest, WithoutAManagerTheModelHasItsHeadersAndNoRows)
{
    struct Case
    {
        const char* what;
        bool personnel;
        bool cards;
    };
    const std::vector<Case> cases = {
        {"no manager", false, false}, {"no personnel manager", false, true}, {"no card manager", true, false}};
    for (const Case& c : cases) {
        CFakeCardRecords fake = m_fake;
        Register(c.personnel ? &fake : nullptr, c.cards ? &fake : nullptr);
        CCardPersonModel model;
        EXPECT_EQ(model.rowCount(), 0) << c.what;
        EXPECT_EQ(model.columnCount(), 2) << c.what;
        EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Name") << c.what;
        EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Card No.") << c.what;
        EXPECT_EQ(fake.m_pCardObserver, nullptr) << c.what << ": nothing subscribes to the cards";
        Register(nullptr, nullptr);
    }
}

TEST_F(CardPersonModelTest, EveryCardIsARowWithItsHolder)
{
    CCardPersonModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(Rows(model), (std::vector<Row>{{"Alice", "1001", "C1", "P1"},
                                             {"Alice", "1002", "C2", "P1"},
                                             {"Bruno", "1003", "C3", "P2"},
                                             {"", "1004", "C4", ""}}))
        << "in the manager's order; a holder nobody knows gives an empty name and identifier";
}

TEST_F(CardPersonModelTest, NoticesFromAnotherThreadChangeTheRows)
{
    struct Step
    {
        const char* what;
        std::function<void(CFakeCardRecords&)> change;
        std::vector<Row> rows;
    };
    const Row b3{"Bruno", "1003", "C3", "P2"}, x4{"", "1004", "C4", ""};
    const std::vector<Step> steps = {
        {"a rename renames every card of the holder",
         [](CFakeCardRecords& fake) {
             CFakeCardRecords::TellFromAnotherThread(fake.m_pPersonObserver, PersonParam{5, "P1", "", "Ada"});
         },
         {{"Ada", "1001", "C1", "P1"}, {"Ada", "1002", "C2", "P1"}, b3, x4}},
        {"personnel notices of other kinds change nothing",
         [](CFakeCardRecords& fake) {
             CFakeCardRecords::TellFromAnotherThread(fake.m_pPersonObserver, PersonParam{4, "P2", "", "Zed"});
         },
         {{"Ada", "1001", "C1", "P1"}, {"Ada", "1002", "C2", "P1"}, b3, x4}},
        {"a new number shows in both columns",
         [](CFakeCardRecords& fake) {
             fake.m_vecCards[2].strCardNo = "3003";
             CFakeCardRecords::TellFromAnotherThread(fake.m_pCardObserver, CardParam{3, "C3"});
         },
         {{"Ada", "1001", "C1", "P1"}, {"Ada", "1002", "C2", "P1"}, {"Bruno", "3003", "C3", "P2"}, x4}},
        {"an empty new number changes nothing",
         [](CFakeCardRecords& fake) {
             fake.m_vecCards[2].strCardNo = "";
             CFakeCardRecords::TellFromAnotherThread(fake.m_pCardObserver, CardParam{3, "C3"});
         },
         {{"Ada", "1001", "C1", "P1"}, {"Ada", "1002", "C2", "P1"}, {"Bruno", "3003", "C3", "P2"}, x4}},
        {"a new card is appended with its holder",
         [](CFakeCardRecords& fake) {
             fake.m_vecCards.push_back({"C5", "P2", "1005"});
             CFakeCardRecords::TellFromAnotherThread(fake.m_pCardObserver, CardParam{1, "C5"});
         },
         {{"Ada", "1001", "C1", "P1"},
          {"Ada", "1002", "C2", "P1"},
          {"Bruno", "3003", "C3", "P2"},
          x4,
          {"Bruno", "1005", "C5", "P2"}}},
        {"card notices of other kinds change nothing",
         [](CFakeCardRecords& fake) {
             CFakeCardRecords::TellFromAnotherThread(fake.m_pCardObserver, CardParam{4, "C1"});
             CFakeCardRecords::TellFromAnotherThread(fake.m_pCardObserver, CardParam{0, "C1"});
         },
         {{"Ada", "1001", "C1", "P1"},
          {"Ada", "1002", "C2", "P1"},
          {"Bruno", "3003", "C3", "P2"},
          x4,
          {"Bruno", "1005", "C5", "P2"}}},
        {"a removal takes the card's row",
         [](CFakeCardRecords& fake) {
             CFakeCardRecords::TellFromAnotherThread(fake.m_pCardObserver, CardParam{2, "C1"});
         },
         {{"Ada", "1002", "C2", "P1"}, {"Bruno", "3003", "C3", "P2"}, x4, {"Bruno", "1005", "C5", "P2"}}},
    };
    CCardPersonModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (const Step& step : steps) {
        step.change(m_fake);
        EXPECT_EQ(Rows(model), step.rows) << step.what;
    }
}

TEST_F(CardPersonModelTest, ARemovalTakesEveryRowOfTheCardAndANewCardNeedsTheHolders)
{
    m_fake.m_vecCards = {{"C1", "P1", "1001"}, {"C2", "P2", "1002"}, {"C2", "P2", "1002"}, {"C3", "P1", "1003"}};
    CCardPersonModel model;
    ASSERT_EQ(model.rowCount(), 4);
    CFakeCardRecords::TellFromAnotherThread(m_fake.m_pCardObserver, CardParam{2, "C2"});
    EXPECT_EQ(Rows(model), (std::vector<Row>{{"Alice", "1001", "C1", "P1"}, {"Alice", "1003", "C3", "P1"}}))
        << "adjacent rows of one card both go";

    m_fake.m_vecCards.push_back({"C4", "P2", "1004"});
    Controller().SetPersonelManager(nullptr);
    CFakeCardRecords::TellFromAnotherThread(m_fake.m_pCardObserver, CardParam{1, "C4"});
    EXPECT_EQ(model.rowCount(), 2) << "without a personnel manager a new card adds no row";
    Controller().SetPersonelManager(&m_fake);
}

// Fault mended: the model subscribed before it connected its signals, so a
// notice told while it subscribed was emitted to nobody and lost.
TEST_F(CardPersonModelTest, ANoticeToldWhileTheModelSubscribesIsNotLost)
{
    m_fake.m_onCardSubscribe = [](corvane::ICardMgrObserver& observer) {
        std::thread([&] { observer.UpdateCardManagerState(CardParam{2, "C3"}); }).join();
    };
    CCardPersonModel model;
    QCoreApplication::sendPostedEvents();
    const std::vector<Row> rows = Rows(model);
    EXPECT_TRUE(std::none_of(rows.begin(), rows.end(), [](const Row& row) { return row.cardId == "C3"; }))
        << "the removal told during the subscription reached the model";
    EXPECT_EQ(rows.size(), 3u);
}

// The model leaves both managers in its destructor; the site's card notices
// keep coming from the records' own thread while models come and go, and a
// queued notice of a destroyed model must never run (ThreadSanitizer and the
// address sanitizer watch this test).
TEST(CardPersonModelTeardownTest, NoticesDuringTeardownNeverReachAGoneModel)
{
    simsite::CAccessCards cards;
    for (int i = 0; i < 50; ++i) {
        const std::string id = std::to_string(i);
        ASSERT_TRUE(cards.AddPerson({"P" + id, "Person " + id}));
        ASSERT_TRUE(cards.AddCard({"C" + id, "10" + id, "P" + id, "HOST"}));
    }
    Dataloom::CSiteCardRecords records(cards);
    Controller().SetPersonelManager(&records);
    Controller().SetCardManager(&records);

    std::atomic<bool> stop{false};
    std::thread changes([&] {
        for (int round = 0; !stop; ++round) {
            const std::string id = std::to_string(round % 50);
            cards.SetCardNo("C" + id, "20" + std::to_string(round));
            cards.RenamePerson("P" + id, "Renamed " + std::to_string(round));
            // Keeps the queue of notices short however the threads run.
            if (round % 64 == 0)
                records.DeliverNotices();
        }
    });
    for (int i = 0; i < 200; ++i) {
        auto model = std::make_unique<CCardPersonModel>();
        QCoreApplication::sendPostedEvents(model.get());
        EXPECT_EQ(model->rowCount(), 50);
        model.reset();
        QCoreApplication::sendPostedEvents();
    }
    stop = true;
    changes.join();

    // The last notices are told after every model went.
    records.DeliverNotices();
    QCoreApplication::sendPostedEvents();
    {
        CCardPersonModel last;
        ASSERT_TRUE(cards.SetCardNo("C7", "777"));
        records.DeliverNotices();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(last.index(7, 1).data().toString(), "777") << "a living model follows the site";
    }
    Controller().SetPersonelManager(nullptr);
    Controller().SetCardManager(nullptr);
}

}  // namespace card_person_model_test
