#include "ui/Public/PublicWidget/CheckedMatrixModel.h"

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/NodeKind.h"
#include "ui/Public/PublicWidget/CheckState.h"

CCheckedMatrixModel::CCheckedMatrixModel(QObject* parent) : CCombination_Model(parent)
{
    SetColumnCount(1);
}

std::vector<std::string> CCheckedMatrixModel::GetCheckedMatrixs() const
{
    std::vector<std::string> guids;
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex device = index(row, 0);
        if (CheckState::IsChecked(device) &&
            device.data(CorvaGUIToolkit::NodeKindRole).toUInt() == Dataloom::MatrixDeviceNode)
            guids.push_back(device.data(CorvaGUIToolkit::DeviceGUIDRole).toString().toStdString());
    }
    return guids;
}

void CCheckedMatrixModel::SetAllCheckState(Qt::CheckState state)
{
    CheckState::SetTopLevelState(*this, state);
}

QVariant CCheckedMatrixModel::data(const QModelIndex& index, int role) const
{
    return CheckState::Data(index, role,
                            [this, &index](int served) { return CCombination_Model::data(index, served); });
}

bool CCheckedMatrixModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    return CCombination_Model::setData(index, value, CheckState::StoredRole(role));
}

Qt::ItemFlags CCheckedMatrixModel::flags(const QModelIndex& index) const
{
    return CheckState::Flags(index, CCombination_Model::flags(index));
}
