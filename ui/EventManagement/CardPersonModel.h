#pragma once

#include <variant>
#include <vector>

#include "CorvaGUIToolkit/TreeViewModel.h"
#include "Dataloom/ICardManager.h"
#include "Dataloom/IPersonelManager.h"
#include "logical/Common/NoticeQueue.h"

namespace ACC {

// Item data roles of the card rows.
enum CardPersonRole
{
    CardNoRole = 1356,      // both columns: the card number
    CardIdRole = 1357,      // column 0: the card manager's key of the card
    PersonIdRole = 1358,    // column 0: the personnel manager's key of the holder
    PersonNameRole = 1359,  // both columns: the holder's name
};

// Every access card the client knows, one row per card: the holder's name
// and the card number. It loads the cards from the data controller's card
// and personnel managers once and then follows their notices, which arrive
// on the managers' threads and are handed to the model's thread in the order
// they came; the rows change only there.
class CCardPersonModel : public CorvaGUIToolkit::CTreeViewModel,
                         public corvane::ICardMgrObserver,
                         public corvane::IPersonelManagerObserver
{
    Q_OBJECT

public:
    explicit CCardPersonModel(QObject* parent = nullptr);
    // Leaves both managers before anything of the model goes, so that no
    // notice reaches it afterwards.
    ~CCardPersonModel() override;

    // Sets the headers, subscribes to both managers and loads every card.
    void Init();

    // Any thread: hand the notice on to the model's thread.
    void UpdatePersonelManagerState(const corvane::IPersonelManagerObserver::Param& struParam) override;
    void UpdateCardManagerState(const corvane::ICardMgrObserver::Param& struParam) override;

private:
    using Notice = std::variant<corvane::IPersonelManagerObserver::Param, corvane::ICardMgrObserver::Param>;

    void OnNotice(const Notice& notice);
    void OnUpdatePersonelState(const corvane::IPersonelManagerObserver::Param& struParam);
    void OnUpdateCardManagerState(const corvane::ICardMgrObserver::Param& struParam);
    void AddCard(const corvane::CardRecord& card);
    void RenumberCard(const std::string& cardId);
    void RemoveCard(const std::string& cardId);
    // The top-level rows whose column 0 holds value under role, last first.
    std::vector<int> RowsWith(int role, const QString& value) const;

    corvane::CNoticeQueue<Notice> m_notices{[this](const Notice& notice) { OnNotice(notice); }};
};

}  // namespace ACC
