#include "Dataloom/SiteCardRecords.h"

#include <algorithm>
#include <condition_variable>
#include <functional>

#include "SimulatedSite/AccessCards.h"
#include "libFoundry/MessageLoopWorkThread.h"

namespace Dataloom {

namespace {

class CCardNoticeTask final : public Foundry::CTask
{
public:
    explicit CCardNoticeTask(std::function<void()> tell) : m_tell(std::move(tell)) {}
    void Exec() override { m_tell(); }

private:
    std::function<void()> m_tell;
};

corvane::CardRecord ToCardRecord(const simsite::AccessCard& card)
{
    return {card.id, card.personId, card.cardNo};
}

corvane::PersonelStruct ToPersonRecord(const simsite::AccessPerson& person)
{
    return {person.id, person.name};
}

}  // namespace

CSiteCardRecords::CSiteCardRecords(simsite::CAccessCards& cards, Delivery delivery)
    : m_cards(cards), m_delivery(delivery), m_pNotices(std::make_unique<Foundry::CMessageLoopWorkThread>("CardNotify"))
{
    if (m_delivery == Delivery::Running)
        m_pNotices->Start();
    m_nListenerID = m_cards.AddListener([this](const simsite::CardChange& change) { Queue(change); });
}

CSiteCardRecords::~CSiteCardRecords()
{
    m_cards.RemoveListener(m_nListenerID);
    DeliverNotices();
    m_pNotices->Stop();
}

void CSiteCardRecords::DeliverNotices()
{
    if (m_delivery == Delivery::Held) {
        // Stop runs what is queued on the loop's thread before it joins.
        m_pNotices->Start();
        m_pNotices->Stop();
        return;
    }
    std::mutex mutex;
    std::condition_variable told;
    bool done = false;
    m_pNotices->PostTask(std::make_unique<CCardNoticeTask>([&] {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
        told.notify_one();
    }));
    std::unique_lock<std::mutex> lock(mutex);
    told.wait(lock, [&] { return done; });
}

void CSiteCardRecords::Queue(const simsite::CardChange& change)
{
    using Card = corvane::ICardMgrObserver;
    using Person = corvane::IPersonelManagerObserver;
    std::function<void()> tell;
    if (change.kind == simsite::CardChangeKind::PersonChanged) {
        Person::Param param{Person::kPersonChanged, change.id, {}, {}};
        if (const std::optional<simsite::AccessPerson> person = m_cards.FindPerson(change.id))
            param.strPersonName = person->name;
        tell = [this, param] { Tell(m_vecPersonObservers, param); };
    } else {
        const int kind = change.kind == simsite::CardChangeKind::CardAdded     ? Card::kCardAdded
                         : change.kind == simsite::CardChangeKind::CardRemoved ? Card::kCardRemoved
                                                                               : Card::kCardChanged;
        const Card::Param param{kind, change.id};
        tell = [this, param] { Tell(m_vecCardObservers, param); };
    }
    m_pNotices->PostTask(std::make_unique<CCardNoticeTask>(std::move(tell)));
}

template <class Observer>
void CSiteCardRecords::Tell(const std::vector<Observer*>& observers, const typename Observer::Param& param)
{
    std::lock_guard<std::mutex> lock(m_observerMutex);
    for (Observer* observer : observers) {
        if constexpr (std::is_same_v<Observer, corvane::ICardMgrObserver>)
            observer->UpdateCardManagerState(param);
        else
            observer->UpdatePersonelManagerState(param);
    }
}

void CSiteCardRecords::GetAllCards(std::vector<corvane::CardRecord>& cards) const
{
    const std::vector<simsite::AccessCard> siteCards = m_cards.GetCards();
    cards.reserve(cards.size() + siteCards.size());
    for (const simsite::AccessCard& card : siteCards)
        cards.push_back(ToCardRecord(card));
}

bool CSiteCardRecords::GetCardById(const std::string& cardId, corvane::CardRecord& card) const
{
    const std::optional<simsite::AccessCard> found = m_cards.FindCard(cardId);
    if (found)
        card = ToCardRecord(*found);
    return found.has_value();
}

bool CSiteCardRecords::GetPersonByCardNo(const std::string& cardNo, corvane::PersonelStruct& person) const
{
    const std::optional<simsite::AccessCard> card = m_cards.FindCardByNo(cardNo);
    return card && GetPersonById(card->personId, person);
}

bool CSiteCardRecords::GetPersonById(const std::string& personId, corvane::PersonelStruct& person) const
{
    const std::optional<simsite::AccessPerson> found = m_cards.FindPerson(personId);
    if (found)
        person = ToPersonRecord(*found);
    return found.has_value();
}

void CSiteCardRecords::AddObserver(corvane::ICardMgrObserver* observer)
{
    Subscribe(m_vecCardObservers, observer, true);
}

void CSiteCardRecords::RemoveObserver(corvane::ICardMgrObserver* observer)
{
    Subscribe(m_vecCardObservers, observer, false);
}

void CSiteCardRecords::AddObserver(corvane::IPersonelManagerObserver* observer)
{
    Subscribe(m_vecPersonObservers, observer, true);
}

void CSiteCardRecords::RemoveObserver(corvane::IPersonelManagerObserver* observer)
{
    Subscribe(m_vecPersonObservers, observer, false);
}

template <class Observer>
void CSiteCardRecords::Subscribe(std::vector<Observer*>& observers, Observer* observer, bool subscribe)
{
    std::lock_guard<std::mutex> lock(m_observerMutex);
    const auto found = std::find(observers.begin(), observers.end(), observer);
    if (!subscribe && found != observers.end())
        observers.erase(found);
    else if (subscribe && observer && found == observers.end())
        observers.push_back(observer);
}

}  // namespace Dataloom
