#include "SimulatedSite/AccessCards.h"

namespace simsite {

void CAccessCards::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapPersons.clear();
    m_mapCards.clear();
    m_mapCardOrder.clear();
}

bool CAccessCards::AddPerson(const AccessPerson& person)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !person.id.empty() && m_mapPersons.emplace(person.id, person).second;
}

bool CAccessCards::AddCard(const AccessCard& card)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (card.id.empty() || !m_mapCardOrder.emplace(card.id, m_nNextOrder).second)
            return false;
        m_mapCards.emplace(m_nNextOrder++, card);
    }
    Tell({CardChangeKind::CardAdded, card.id});
    return true;
}

bool CAccessCards::RenamePerson(const std::string& personId, const std::string& name)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_mapPersons.find(personId);
        if (found == m_mapPersons.end())
            return false;
        found->second.name = name;
    }
    Tell({CardChangeKind::PersonChanged, personId});
    return true;
}

bool CAccessCards::SetCardNo(const std::string& cardId, const std::string& cardNo)
{
    return ChangeCard(cardId, CardChangeKind::CardChanged,
                      [&](std::uint64_t order) { m_mapCards[order].cardNo = cardNo; });
}

bool CAccessCards::RemoveCard(const std::string& cardId)
{
    return ChangeCard(cardId, CardChangeKind::CardRemoved, [&](std::uint64_t order) {
        m_mapCards.erase(order);
        m_mapCardOrder.erase(cardId);
    });
}

bool CAccessCards::ChangeCard(const std::string& cardId, CardChangeKind kind,
                              const std::function<void(std::uint64_t order)>& apply)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_mapCardOrder.find(cardId);
        if (found == m_mapCardOrder.end())
            return false;
        apply(found->second);
    }
    Tell({kind, cardId});
    return true;
}

std::vector<AccessCard> CAccessCards::GetCards() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<AccessCard> cards;
    cards.reserve(m_mapCards.size());
    for (const auto& [order, card] : m_mapCards)
        cards.push_back(card);
    return cards;
}

std::size_t CAccessCards::CardCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapCards.size();
}

std::optional<AccessCard> CAccessCards::FindCard(const std::string& cardId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapCardOrder.find(cardId);
    if (found == m_mapCardOrder.end())
        return std::nullopt;
    return m_mapCards.at(found->second);
}

std::optional<AccessCard> CAccessCards::FindCardByNo(const std::string& cardNo) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& [order, card] : m_mapCards) {
        if (card.cardNo == cardNo)
            return card;
    }
    return std::nullopt;
}

std::optional<AccessPerson> CAccessCards::FindPerson(const std::string& personId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapPersons.find(personId);
    if (found == m_mapPersons.end())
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
