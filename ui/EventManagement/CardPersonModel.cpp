#include "ui/EventManagement/CardPersonModel.h"

#include <memory>
#include <vector>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "Dataloom/PublicClientController.h"

namespace ACC {

namespace {

CPublicClientController* CardPersonController()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

corvane::IPersonelManager* CardHolders()
{
    CPublicClientController* controller = CardPersonController();
    return controller ? controller->GetPersonelManager() : nullptr;
}

corvane::ICardManager* CardRecords()
{
    CPublicClientController* controller = CardPersonController();
    return controller ? controller->GetCardManager() : nullptr;
}

// A person not found leaves the record empty.
std::unique_ptr<CorvaGUIToolkit::CTreeViewItem> MakeCardRow(const corvane::CardRecord& card,
                                                            const corvane::IPersonelManager& personnel)
{
    corvane::PersonnelRecord person{};
    personnel.GetPersonById(card.strPersonId, person);
    const QString cardNo = CorvaGUIToolkit::ConvertToUnicode(card.strCardNo);
    const QString name = CorvaGUIToolkit::ConvertToUnicode(person.strPersonName);
    auto row = std::make_unique<CorvaGUIToolkit::CTreeViewItem>(name);
    row->SetData(cardNo, Qt::DisplayRole, 1);
    for (int column = 0; column < 2; ++column) {
        row->SetData(cardNo, CardNoRole, column);
        row->SetData(name, PersonNameRole, column);
    }
    row->SetData(QString::fromStdString(card.strCardId), CardIdRole);
    row->SetData(QString::fromStdString(person.strPersonId), PersonIdRole);
    return row;
}

}  // namespace

CCardPersonModel::CCardPersonModel(QObject* parent) : CorvaGUIToolkit::CTreeViewModel(parent)
{
    Init();
}

CCardPersonModel::~CCardPersonModel()
{
    if (corvane::ICardManager* cards = CardRecords())
        cards->RemoveObserver(this);
    if (corvane::IPersonelManager* personnel = CardHolders())
        personnel->RemoveObserver(this);
}

void CCardPersonModel::Init()
{
    SetColumnCount(2);
    setHeaderData(0, Qt::Horizontal, tr("Name"), Qt::EditRole);
    setHeaderData(1, Qt::Horizontal, tr("Card No."), Qt::EditRole);
    corvane::IPersonelManager* personnel = CardHolders();
    if (!personnel)
        return;
    personnel->AddObserver(this);
    corvane::ICardManager* cards = CardRecords();
    if (!cards)
        return;
    // Subscribed before the list is read: a card added meanwhile is in the
    // list and its notice finds it there.
    cards->AddObserver(this);
    std::vector<corvane::CardRecord> records;
    cards->GetAllCards(records);
    std::vector<std::unique_ptr<CorvaGUIToolkit::CTreeViewItem>> rows;
    rows.reserve(records.size());
    for (const corvane::CardRecord& card : records)
        rows.push_back(MakeCardRow(card, *personnel));
    AppendItems(nullptr, std::move(rows));
}

void CCardPersonModel::UpdatePersonelManagerState(const corvane::IPersonelManagerObserver::Param& struParam)
{
    m_notices.Post(struParam);
}

void CCardPersonModel::UpdateCardManagerState(const corvane::ICardMgrObserver::Param& struParam)
{
    m_notices.Post(struParam);
}

void CCardPersonModel::OnNotice(const Notice& notice)
{
    if (const auto* person = std::get_if<corvane::IPersonelManagerObserver::Param>(&notice))
        OnUpdatePersonelState(*person);
    else
        OnUpdateCardManagerState(std::get<corvane::ICardMgrObserver::Param>(notice));
}

void CCardPersonModel::OnUpdatePersonelState(const corvane::IPersonelManagerObserver::Param& struParam)
{
    if (struParam.nKind != corvane::IPersonelManagerObserver::kPersonChanged)
        return;
    const QString name = CorvaGUIToolkit::ConvertToUnicode(struParam.strPersonName);
    for (const int row : RowsWith(PersonIdRole, QString::fromStdString(struParam.strPersonId))) {
        setData(index(row, 0), name, Qt::DisplayRole);
        for (int column = 0; column < 2; ++column)
            setData(index(row, column), name, PersonNameRole);
    }
}

void CCardPersonModel::OnUpdateCardManagerState(const corvane::ICardMgrObserver::Param& struParam)
{
    switch (struParam.nKind) {
        case corvane::ICardMgrObserver::kCardAdded: {
            corvane::ICardManager* cards = CardRecords();
            corvane::CardRecord card;
            if (cards && cards->GetCardById(struParam.strCardId, card))
                AddCard(card);
            break;
        }
        case corvane::ICardMgrObserver::kCardRemoved:
            RemoveCard(struParam.strCardId);
            break;
        case corvane::ICardMgrObserver::kCardChanged:
            RenumberCard(struParam.strCardId);
            break;
        default:
            break;
    }
}

void CCardPersonModel::AddCard(const corvane::CardRecord& card)
{
    const corvane::IPersonelManager* personnel = CardHolders();
    if (!personnel || !RowsWith(CardIdRole, QString::fromStdString(card.strCardId)).empty())
        return;
    InsertItem(nullptr, rowCount(), MakeCardRow(card, *personnel));
}

void CCardPersonModel::RemoveCard(const std::string& cardId)
{
    for (const int row : RowsWith(CardIdRole, QString::fromStdString(cardId)))
        RemoveItem(nullptr, row);
}

void CCardPersonModel::RenumberCard(const std::string& cardId)
{
    const std::vector<int> rows = RowsWith(CardIdRole, QString::fromStdString(cardId));
    corvane::ICardManager* cards = CardRecords();
    corvane::CardRecord card;
    if (rows.empty() || !cards || !cards->GetCardById(cardId, card) || card.strCardNo.empty())
        return;
    const QString cardNo = CorvaGUIToolkit::ConvertToUnicode(card.strCardNo);
    for (const int row : rows) {
        setData(index(row, 1), cardNo, Qt::DisplayRole);
        for (int column = 0; column < 2; ++column)
            setData(index(row, column), cardNo, CardNoRole);
    }
}

std::vector<int> CCardPersonModel::RowsWith(int role, const QString& value) const
{
    std::vector<int> rows;
    const CorvaGUIToolkit::CTreeViewItem* root = InvisibleRootItem();
    for (int row = root->ChildCount() - 1; row >= 0; --row) {
        if (root->Child(row)->Data(role).toString() == value)
            rows.push_back(row);
    }
    return rows;
}

}  // namespace ACC
