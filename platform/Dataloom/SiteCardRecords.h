#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "Dataloom/ICardManager.h"
#include "Dataloom/IPersonelManager.h"

namespace Foundry {
class CMessageLoopWorkThread;
}

namespace simsite {
class CAccessCards;
struct CardChange;
}  // namespace simsite

namespace Dataloom {

// The card and personnel managers over the site's access cards and their
// holders. Look-ups read the site on the caller's thread; the site's changes
// reach the observers as notices on a thread of the records' own, in the
// order the site told them. Held, the notices wait until DeliverNotices, so
// a test decides when they run; they still run on that thread.
class CSiteCardRecords : public corvane::ICardManager, public corvane::IPersonelManager
{
public:
    enum class Delivery
    {
        Running,
        Held,
    };

    // The cards must outlive the records.
    explicit CSiteCardRecords(simsite::CAccessCards& cards, Delivery delivery = Delivery::Running);
    // Stops following the site and tells the notices still queued; the
    // observers must be gone already.
    ~CSiteCardRecords() override;
    CSiteCardRecords(const CSiteCardRecords&) = delete;
    CSiteCardRecords& operator=(const CSiteCardRecords&) = delete;

    // Held: tells the notices queued so far on the notice thread and returns
    // once they are told. Running: waits for those queued so far.
    void DeliverNotices();

    void GetAllCards(std::vector<corvane::CardRecord>& cards) const override;
    bool GetCardById(const std::string& cardId, corvane::CardRecord& card) const override;
    void AddObserver(corvane::ICardMgrObserver* observer) override;
    void RemoveObserver(corvane::ICardMgrObserver* observer) override;

    // The site's holders take part in the attendance the roster plug-in keeps.
    bool IsSupportAttendance() const override { return true; }
    bool GetPersonByCardNo(const std::string& cardNo, corvane::PersonelStruct& person) const override;
    bool GetPersonById(const std::string& personId, corvane::PersonelStruct& person) const override;
    void AddObserver(corvane::IPersonelManagerObserver* observer) override;
    void RemoveObserver(corvane::IPersonelManagerObserver* observer) override;

private:
    // Site thread: the notice of the change, queued for the notice thread.
    void Queue(const simsite::CardChange& change);
    // Adds the observer once, or removes it.
    template <class Observer>
    void Subscribe(std::vector<Observer*>& observers, Observer* observer, bool subscribe);
    template <class Observer>
    void Tell(const std::vector<Observer*>& observers, const typename Observer::Param& param);

    simsite::CAccessCards& m_cards;
    const Delivery m_delivery;
    std::unique_ptr<Foundry::CMessageLoopWorkThread> m_pNotices;
    int m_nListenerID = -1;

    // Held while a notice is told, so that removing an observer waits.
    std::mutex m_observerMutex;
    std::vector<corvane::ICardMgrObserver*> m_vecCardObservers;
    std::vector<corvane::IPersonelManagerObserver*> m_vecPersonObservers;
};

}  // namespace Dataloom
