#include "SimulatedSite/AccessCards.h"

#include "SimulatedSite/KeptRefusals.h"
#include "SimulatedSite/SiteLog.h"
#include "SimulatedSite/StateStore.h"
#include "libFoundry/Log.h"

#include <utility>

namespace simsite {

namespace {

constexpr char kCardsKind[] = "accessCards";
constexpr char kCardsKey[] = "site";

// { "persons": [ { "id", "name" } ], "cards": [ { "id", "cardNo", "personId", "device" } ] }, cards in their order.
Json::Value KeptHoldings(const std::map<std::string, AccessPerson>& persons,
                         const std::map<std::uint64_t, AccessCard>& cards)
{
    Json::Value kept(Json::objectValue);
    Json::Value& keptPersons = kept["persons"] = Json::Value(Json::arrayValue);
    for (const auto& [id, person] : persons) {
        Json::Value item(Json::objectValue);
        item["id"] = KeptBytes(person.id);
        item["name"] = KeptBytes(person.name);
        keptPersons.append(std::move(item));
    }
    Json::Value& keptCards = kept["cards"] = Json::Value(Json::arrayValue);
    for (const auto& [order, card] : cards) {
        Json::Value item(Json::objectValue);
        item["id"] = KeptBytes(card.id);
        item["cardNo"] = KeptBytes(card.cardNo);
        item["personId"] = KeptBytes(card.personId);
        item["device"] = KeptBytes(card.device);
        keptCards.append(std::move(item));
    }
    return kept;
}

// False when a field is missing or of another form.
bool ReadFields(const Json::Value& item, std::initializer_list<std::pair<const char*, std::string*>> fields)
{
    if (!item.isObject())
        return false;
    for (const auto& [name, field] : fields) {
        if (!ReadKeptBytes(item[name], *field))
            return false;
    }
    return true;
}

}  // namespace

void CAccessCards::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_holdings = Holdings();
    m_pStore.reset();
}

void CAccessCards::KeepIn(std::shared_ptr<CStateStore> store)
{
    const Json::Value kept = store ? store->Get(kCardsKind, kCardsKey) : Json::Value();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pStore = std::move(store);
    if (kept.isNull())
        return;
    if (!kept.isObject() || !kept["persons"].isArray() || !kept["cards"].isArray()) {
        FOUNDRY_LOG_ERROR(kSiteLogger, "The kept cards and persons are malformed; the site starts with its own.");
        return;
    }
    // As AddPerson and AddCard take them: an identifier of its own, not empty.
    Holdings holdings;
    CKeptRefusals refused;
    for (const Json::Value& item : kept["persons"]) {
        AccessPerson person;
        if (!ReadFields(item, {{"id", &person.id}, {"name", &person.name}}) || person.id.empty() ||
            !holdings.persons.emplace(person.id, person).second)
            refused.Refuse("a person without an identifier of its own or a name");
    }
    for (const Json::Value& item : kept["cards"]) {
        AccessCard card;
        if (!ReadFields(item, {{"id", &card.id}, {"cardNo", &card.cardNo}, {"personId", &card.personId},
                               {"device", &card.device}}) ||
            card.id.empty() || !holdings.cardOrder.emplace(card.id, holdings.nextOrder).second) {
            refused.Refuse("a card without an identifier of its own or its number, holder or host");
            continue;
        }
        holdings.cards.emplace(holdings.nextOrder++, std::move(card));
    }
    refused.Log("The kept cards and persons");
    m_holdings = std::move(holdings);
}

bool CAccessCards::Change(const std::optional<CardChange>& change, const std::function<bool(Holdings&)>& apply)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Without a store the change needs no copy to fall back on.
        if (!m_pStore) {
            if (!apply(m_holdings))
                return false;
        } else {
            Holdings holdings = m_holdings;
            if (!apply(holdings) ||
                !m_pStore->Put(kCardsKind, kCardsKey, KeptHoldings(holdings.persons, holdings.cards))) {
                return false;
            }
            m_holdings = std::move(holdings);
        }
    }
    if (change)
        Tell(*change);
    return true;
}

bool CAccessCards::AddPerson(const AccessPerson& person)
{
    return Change(std::nullopt, [&](Holdings& holdings) {
        return !person.id.empty() && holdings.persons.emplace(person.id, person).second;
    });
}

bool CAccessCards::AddCard(const AccessCard& card)
{
    return Change(CardChange{CardChangeKind::CardAdded, card.id}, [&](Holdings& holdings) {
        if (card.id.empty() || !holdings.cardOrder.emplace(card.id, holdings.nextOrder).second)
            return false;
        holdings.cards.emplace(holdings.nextOrder++, card);
        return true;
    });
}

bool CAccessCards::RenamePerson(const std::string& personId, const std::string& name)
{
    return Change(CardChange{CardChangeKind::PersonChanged, personId}, [&](Holdings& holdings) {
        const auto found = holdings.persons.find(personId);
        if (found == holdings.persons.end())
            return false;
        found->second.name = name;
        return true;
    });
}

bool CAccessCards::SetCardNo(const std::string& cardId, const std::string& cardNo)
{
    return ChangeCard(cardId, CardChangeKind::CardChanged,
                      [&](Holdings& holdings, std::uint64_t order) { holdings.cards[order].cardNo = cardNo; });
}

bool CAccessCards::RemoveCard(const std::string& cardId)
{
    return ChangeCard(cardId, CardChangeKind::CardRemoved, [&](Holdings& holdings, std::uint64_t order) {
        holdings.cards.erase(order);
        holdings.cardOrder.erase(cardId);
    });
}

bool CAccessCards::ChangeCard(const std::string& cardId, CardChangeKind kind,
                              const std::function<void(Holdings&, std::uint64_t order)>& apply)
{
    return Change(CardChange{kind, cardId}, [&](Holdings& holdings) {
        const auto found = holdings.cardOrder.find(cardId);
        if (found == holdings.cardOrder.end())
            return false;
        apply(holdings, found->second);
        return true;
    });
}

std::vector<AccessCard> CAccessCards::GetCards() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<AccessCard> cards;
    cards.reserve(m_holdings.cards.size());
    for (const auto& [order, card] : m_holdings.cards)
        cards.push_back(card);
    return cards;
}

std::size_t CAccessCards::CardCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_holdings.cards.size();
}

std::optional<AccessCard> CAccessCards::FindCard(const std::string& cardId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_holdings.cardOrder.find(cardId);
    if (found == m_holdings.cardOrder.end())
        return std::nullopt;
    return m_holdings.cards.at(found->second);
}

std::optional<AccessCard> CAccessCards::FindCardByNo(const std::string& cardNo) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& [order, card] : m_holdings.cards) {
        if (card.cardNo == cardNo)
            return card;
    }
    return std::nullopt;
}

std::optional<AccessPerson> CAccessCards::FindPerson(const std::string& personId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_holdings.persons.find(personId);
    if (found == m_holdings.persons.end())
        return std::nullopt;
    return found->second;
}

int CAccessCards::AddListener(Listener listener)
{
    std::lock_guard<std::mutex> lock(m_listenerMutex);
    const int listenerID = m_nNextListenerID++;
    m_mapListeners.emplace(listenerID, std::move(listener));
    return listenerID;
}

void CAccessCards::RemoveListener(int listenerID)
{
    std::lock_guard<std::mutex> lock(m_listenerMutex);
    m_mapListeners.erase(listenerID);
}

void CAccessCards::Tell(const CardChange& change)
{
    std::lock_guard<std::mutex> lock(m_listenerMutex);
    for (const auto& [listenerID, listener] : m_mapListeners)
        listener(change);
}

}  // namespace simsite
