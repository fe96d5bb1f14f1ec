#pragma once

// The cards the site's access-control hosts know and the persons who hold
// them, as the personnel and card records of the data controller show them.
// A card names its holder by the person's identifier; a person may hold
// several cards, a card may name a person the site does not know. Changes
// are told to the listeners on the calling thread. With a state store the
// cards and persons outlive the process; a change the store cannot keep
// answers false and changes nothing. Thread-safe.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace simsite {

class CStateStore;

struct AccessPerson
{
    std::string id{};
    std::string name{};
};

struct AccessCard
{
    std::string id{};
    std::string cardNo{};
    std::string personId{};
    // The GUID of the host that keeps the card; empty for none.
    std::string device{};
};

enum class CardChangeKind
{
    CardAdded,
    CardRemoved,
    CardChanged,
    PersonChanged,
};

// What changed: the card's identifier, or the person's for PersonChanged.
struct CardChange
{
    CardChangeKind kind = CardChangeKind::CardAdded;
    std::string id{};
};

class CAccessCards
{
public:
    using Listener = std::function<void(const CardChange&)>;

    CAccessCards() = default;
    CAccessCards(const CAccessCards&) = delete;
    CAccessCards& operator=(const CAccessCards&) = delete;

    // Forgets cards and persons and the store, telling nobody; the listeners stay.
    void Reset();
    // Keeps the cards and persons in the store from now on (none: in memory
    // only); when it kept them, they replace the present ones, told to nobody.
    void KeepIn(std::shared_ptr<CStateStore> store);

    // False for an empty or taken identifier.
    bool AddPerson(const AccessPerson& person);
    bool AddCard(const AccessCard& card);
    // False for an unknown identifier; a rename or a new number is told
    // even when it equals the old one, as the host reports every edit.
    bool RenamePerson(const std::string& personId, const std::string& name);
    bool SetCardNo(const std::string& cardId, const std::string& cardNo);
    bool RemoveCard(const std::string& cardId);

    // In the order they were added.
    std::vector<AccessCard> GetCards() const;
    std::size_t CardCount() const;
    std::optional<AccessCard> FindCard(const std::string& cardId) const;
    // The first card with that number.
    std::optional<AccessCard> FindCardByNo(const std::string& cardNo) const;
    std::optional<AccessPerson> FindPerson(const std::string& personId) const;

    // A listener must not add or remove listeners; RemoveListener waits for
    // a call in progress, so no call follows its return.
    int AddListener(Listener listener);
    void RemoveListener(int listenerID);

private:
    struct Holdings
    {
        std::map<std::string, AccessPerson> persons;
        // Cards by the order of their adding, and that order by card identifier.
        std::map<std::uint64_t, AccessCard> cards;
        std::map<std::string, std::uint64_t> cardOrder;
        std::uint64_t nextOrder = 0;
    };

    void Tell(const CardChange& change);
    // Applies the change to a copy of the holdings under the mutex, keeps
    // it, takes it and tells what changed; false, changing and telling
    // nothing, when apply refuses or the store cannot keep it.
    bool Change(const std::optional<CardChange>& change, const std::function<bool(Holdings&)>& apply);
    // The change to the card with that identifier; false for an unknown card.
    bool ChangeCard(const std::string& cardId, CardChangeKind kind,
                    const std::function<void(Holdings&, std::uint64_t order)>& apply);

    mutable std::mutex m_mutex;
    Holdings m_holdings;
    std::shared_ptr<CStateStore> m_pStore;

    // Held while the listeners run, so that removing one waits.
    std::mutex m_listenerMutex;
    std::map<int, Listener> m_mapListeners;
    int m_nNextListenerID = 0;
};

}  // namespace simsite
