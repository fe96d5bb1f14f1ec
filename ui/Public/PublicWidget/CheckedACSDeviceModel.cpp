#include "ui/Public/PublicWidget/CheckedACSDeviceModel.h"

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "Dataloom/NodeKind.h"
#include "logical/Common/InterfaceSet.h"
#include "ui/Public/PublicWidget/CheckState.h"

namespace {

// The role that identifies a row under an access-control device; 0 for a
// row of another kind.
int ACSIdentifierRole(unsigned int kind)
{
    switch (kind) {
        case Dataloom::ACSDoorNode:
            return Dataloom::ACSDoorIDRole;
        case Dataloom::ZoneNode:
            return Dataloom::ACSZoneIDRole;
        case Dataloom::ACSCardReaderNode:
            return Dataloom::ACSCardReaderIDRole;
        case Dataloom::ACSAlarmInputNode:
        case Dataloom::ACSAlarmInputNodeAlias:
            return Dataloom::ACSAlarmInputIDRole;
        default:
            return 0;
    }
}

}  // namespace

CCheckedACSDeviceModel::CCheckedACSDeviceModel(Dataloom::MarbDeviceNodeParam param, QObject* parent)
    : CCombination_Model(parent)
{
    SetColumnCount(1);
    AddModel(new Dataloom::CIMarbDeviceManagerModel(
        Foundry::CSingleton<corvane::CInterfaceSet>::Instance()->GetIAbstractMarbDeviceManager(), param, this));
    CheckState::UncheckAll(*this);
}

void CCheckedACSDeviceModel::GetCheckedItems(std::vector<std::string>& items) const
{
    CheckState::ForEachTickedItem(*this, [&items](const QModelIndex& item, bool device) {
        const int role = device ? int(CorvaGUIToolkit::DeviceGUIDRole)
                                : ACSIdentifierRole(item.data(CorvaGUIToolkit::NodeKindRole).toUInt());
        if (role != 0)
            items.push_back(item.data(role).toString().toStdString());
    });
}

void CCheckedACSDeviceModel::SetAllCheckState(Qt::CheckState state)
{
    CheckState::SetTopLevelState(*this, state);
}

QVariant CCheckedACSDeviceModel::data(const QModelIndex& index, int role) const
{
    return CheckState::Data(index, role,
                            [this, &index](int served) { return CCombination_Model::data(index, served); });
}

bool CCheckedACSDeviceModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    return CCombination_Model::setData(index, value, CheckState::StoredRole(role));
}

Qt::ItemFlags CCheckedACSDeviceModel::flags(const QModelIndex& index) const
{
    return CheckState::Flags(index, CCombination_Model::flags(index));
}
