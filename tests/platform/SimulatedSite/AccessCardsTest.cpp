#include "SimulatedSite/AccessCards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "support/BuildPaths.h"
#include "support/LogCapture.h"

namespace access_cards_test {

using simsite::AccessCard;
using simsite::AccessPerson;
using simsite::CAccessCards;
using simsite::CardChange;
using simsite::CardChangeKind;

std::vector<std::string> CardNos(const CAccessCards& cards)
{
    std::vector<std::string> numbers;
    for (const AccessCard& card : cards.GetCards())
        numbers.push_back(card.cardNo);
    return numbers;
}

class AccessCardsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_nListener = m_cards.AddListener([this](const CardChange& change) { m_told.push_back(change); });
        ASSERT_TRUE(m_cards.AddPerson({"P1", "Alice"}));
        ASSERT_TRUE(m_cards.AddCard({"C1", "1001", "P1", "HOST"}));
        ASSERT_TRUE(m_cards.AddCard({"C2", "1002", "P1", "HOST"}));
        ASSERT_TRUE(m_cards.AddCard({"C3", "1003", "NOBODY", "HOST"}));
        m_told.clear();
    }
    void TearDown() override { m_cards.RemoveListener(m_nListener); }

    CAccessCards m_cards;
    int m_nListener = -1;
    std::vector<CardChange> m_told;
};

TEST_F(AccessCardsTest, CardsKeepTheirOrderAndChangesAreToldByKind)
{
    EXPECT_EQ(CardNos(m_cards), (std::vector<std::string>{"1001", "1002", "1003"}));
    ASSERT_TRUE(m_cards.RemoveCard("C1"));
    ASSERT_TRUE(m_cards.AddCard({"C1", "1009", "P1", "HOST"}));
    EXPECT_EQ(CardNos(m_cards), (std::vector<std::string>{"1002", "1003", "1009"}))
        << "a card added again goes to the end";
    ASSERT_TRUE(m_cards.SetCardNo("C2", "2002"));
    ASSERT_TRUE(m_cards.RenamePerson("P1", "Alicia"));

    struct Told
    {
        CardChangeKind kind;
        const char* id;
    };
    const std::vector<Told> expected = {{CardChangeKind::CardRemoved, "C1"},
                                        {CardChangeKind::CardAdded, "C1"},
                                        {CardChangeKind::CardChanged, "C2"},
                                        {CardChangeKind::PersonChanged, "P1"}};
    ASSERT_EQ(m_told.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(m_told[i].kind, expected[i].kind) << "change " << i;
        EXPECT_EQ(m_told[i].id, expected[i].id) << "change " << i;
    }
    EXPECT_EQ(m_cards.FindCard("C2")->cardNo, "2002");
    EXPECT_EQ(m_cards.FindPerson("P1")->name, "Alicia");
    EXPECT_EQ(m_cards.FindCardByNo("1003")->personId, "NOBODY");
}

TEST_F(AccessCardsTest, RefusedChangesChangeNothingAndTellNobody)
{
    struct Case
    {
        const char* what;
        bool done;
    };
    const std::vector<Case> cases = {
        {"a card of a taken identifier", m_cards.AddCard({"C2", "9999", "P1", "HOST"})},
        {"a card without identifier", m_cards.AddCard({"", "9999", "P1", "HOST"})},
        {"a person of a taken identifier", m_cards.AddPerson({"P1", "Other"})},
        {"a person without identifier", m_cards.AddPerson({"", "Other"})},
        {"an unknown card removed", m_cards.RemoveCard("C9")},
        {"an unknown card renumbered", m_cards.SetCardNo("C9", "1")},
        {"an unknown person renamed", m_cards.RenamePerson("P9", "X")},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(c.done) << c.what;
    EXPECT_TRUE(m_told.empty());
    EXPECT_EQ(CardNos(m_cards), (std::vector<std::string>{"1001", "1002", "1003"}));
    EXPECT_EQ(m_cards.FindPerson("P1")->name, "Alice");
    EXPECT_FALSE(m_cards.FindCard("C9").has_value());
    EXPECT_FALSE(m_cards.FindCardByNo("9999").has_value());
}

TEST(AccessCardsFileTest, PersonsAndCardsLoadAndWrongEntriesAreLeftOut)
{
    const char* const site = R"({
      "persons": [ { "id": "P1", "name": "Alice" }, { "id": 7, "name": "Wrong" }, { "id": "P1", "name": "Again" },
                   { "id": "P2", "name": "Bruno" } ],
      "devices": [
        { "guid": "ACS-1", "name": "Gate", "category": 102,
          "cards": [ { "cardNo": "1001", "person": "P1" }, { "id": "MINE", "cardNo": "1002", "person": "P2" },
                     { "person": "P2" }, { "cardNo": 1004 }, { "cardNo": "1005" } ] },
        { "name": "No GUID", "category": 102, "cards": [ { "cardNo": "2001" } ] }
      ] })";
    simsite::CSite siteState;
    corvane::test::LogCapture log;
    ASSERT_TRUE(simsite::CSiteFile::LoadText(siteState, site, "cards"));
    const CAccessCards& cards = siteState.Cards();
    const std::vector<AccessCard> loaded = cards.GetCards();
    ASSERT_EQ(loaded.size(), 3u) << "the card without number, with a numeric number and of the host without GUID go";
    EXPECT_EQ(loaded[0].id, "ACS-1-card0") << "a card without identifier is named by host and position";
    EXPECT_EQ(loaded[0].personId, "P1");
    EXPECT_EQ(loaded[0].device, "ACS-1");
    EXPECT_EQ(loaded[1].id, "MINE");
    EXPECT_EQ(loaded[2].cardNo, "1005");
    EXPECT_EQ(loaded[2].personId, "") << "a card without holder";
    EXPECT_EQ(cards.FindPerson("P1")->name, "Alice") << "a second person of a taken identifier is left out";
    EXPECT_EQ(cards.FindPerson("P2")->name, "Bruno");
    EXPECT_TRUE(log.Contains("persons[1]"));
    EXPECT_TRUE(log.Contains("cards[2]"));
    EXPECT_TRUE(log.Contains("belongs to a device without \"guid\""));
    EXPECT_FALSE(log.Contains("1004")) << "no card number reaches the log";

    ASSERT_TRUE(simsite::CSiteFile::LoadText(siteState, R"({ "devices": [] })", "empty"));
    EXPECT_EQ(siteState.Cards().CardCount(), 0u) << "a load replaces the cards";
    EXPECT_FALSE(siteState.Cards().FindPerson("P1").has_value());
}

TEST(AccessCardsFileTest, TheDemosControllersHaveCardsWithHolders)
{
    simsite::CSite site;
    ASSERT_TRUE(simsite::CSiteFile::Load(site, corvane::test::SourcePath("resources/DemoSite.json").toStdString()));
    std::vector<std::string> hosts;
    std::size_t held = 0;
    for (const AccessCard& card : site.Cards().GetCards()) {
        if (hosts.empty() || hosts.back() != card.device)
            hosts.push_back(card.device);
        const bool known = site.Cards().FindPerson(card.personId).has_value();
        EXPECT_TRUE(known || card.personId.empty()) << card.id << " names a holder the demo lists";
        held += known ? 1 : 0;
    }
    ASSERT_EQ(hosts.size(), 2u) << "both access controllers keep cards";
    for (const std::string& host : hosts)
        EXPECT_EQ(site.FindDeviceByGUID(host)->category, corvane::Device::AccessControlDevice);
    EXPECT_GT(held, site.Cards().CardCount() / 2) << "most cards have a holder";
}

}  // namespace access_cards_test
