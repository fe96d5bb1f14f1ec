#pragma once

#include <string>
#include <vector>

#include "logical/PublicInterface/BaseObserver.h"

namespace corvane {

// One access card as the client shows it.
struct CardRecord
{
    std::string strCardId;
    // The personnel manager's key of the holder; empty when nobody holds it.
    std::string strPersonId;
    std::string strCardNo;
};

// Told of a change of the cards, on the card manager's own thread: kind 1 a
// card was added, 2 removed, 3 changed; the card by its identifier.
class ICardMgrObserver : public IBaseObserver
{
public:
    enum Kind
    {
        kCardAdded = 1,
        kCardRemoved = 2,
        kCardChanged = 3,
    };
    struct Param
    {
        int nKind = 0;
        std::string strCardId;
    };

    virtual void UpdateCardManagerState(const Param& param) = 0;
};

// The access cards the client knows, registered with the data controller by
// the library that keeps them; absent in a client without access control.
class ICardManager
{
public:
    virtual ~ICardManager() = default;
    // Appends every card, in the manager's order.
    virtual void GetAllCards(std::vector<CardRecord>& cards) const = 0;
    // False, the record untouched, when no card has the identifier.
    virtual bool GetCardById(const std::string& cardId, CardRecord& card) const = 0;
    // An observer added twice is told once; RemoveObserver waits for a notice
    // it is being told, so none reaches it after the call returns.
    virtual void AddObserver(ICardMgrObserver* observer) = 0;
    virtual void RemoveObserver(ICardMgrObserver* observer) = 0;
};

}  // namespace corvane
