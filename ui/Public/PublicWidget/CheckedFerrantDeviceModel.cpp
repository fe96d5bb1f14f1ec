#include "ui/Public/PublicWidget/CheckedFerrantDeviceModel.h"

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/IFerrantDeviceMgrModel.h"
#include "Dataloom/NodeKind.h"
#include "logical/Common/InterfaceSet.h"
#include "ui/Public/PublicWidget/CheckState.h"

namespace {

// The role that identifies a row under a panel; 0 for a row of another kind.
int FerrantIdentifierRole(unsigned int kind)
{
    switch (kind) {
        case Dataloom::ZoneNode:
            return Dataloom::FerrantZoneIDRole;
        case Dataloom::FerrantDeviceNode:
            return CorvaGUIToolkit::DeviceIDRole;
        default:
            return 0;
    }
}

}  // namespace

CCheckedFerrantDeviceModel::CCheckedFerrantDeviceModel(Dataloom::FerrantDeviceParam param, QObject* parent)
    : CCombination_Model(parent)
{
    SetColumnCount(1);
    AddModel(new Dataloom::CIFerrantDeviceMgrModel(
        Foundry::CSingleton<corvane::CInterfaceSet>::Instance()->GetIAbstFerrantDeviceManager(), param, this));
    CheckState::UncheckAll(*this);
}

void CCheckedFerrantDeviceModel::GetCheckedItems(std::vector<unsigned int>& items) const
{
    CheckState::ForEachTickedItem(*this, [&items](const QModelIndex& item, bool panel) {
        const int role = panel ? int(CorvaGUIToolkit::DeviceIDRole)
                               : FerrantIdentifierRole(item.data(CorvaGUIToolkit::NodeKindRole).toUInt());
        if (role != 0)
            items.push_back(static_cast<unsigned int>(item.data(role).toInt()));
    });
}

void CCheckedFerrantDeviceModel::SetAllCheckState(Qt::CheckState state)
{
    CheckState::SetTopLevelState(*this, state);
}

QVariant CCheckedFerrantDeviceModel::data(const QModelIndex& index, int role) const
{
    return CheckState::Data(index, role,
                            [this, &index](int served) { return CCombination_Model::data(index, served); });
}

bool CCheckedFerrantDeviceModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    return CCombination_Model::setData(index, value, CheckState::StoredRole(role));
}

Qt::ItemFlags CCheckedFerrantDeviceModel::flags(const QModelIndex& index) const
{
    return CheckState::Flags(index, CCombination_Model::flags(index));
}
