#include "ui/Public/PublicWidget/CheckedAlarmInModel.h"

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "logical/PublicInterface/IAlarmInput.h"
#include "ui/Public/PublicWidget/CheckState.h"
#include "ui/Public/PublicWidget/ResourceTreeParam.h"

CCheckedAlarmInModel::CCheckedAlarmInModel(QObject* parent)
    : CAlarmInputLogicModel(ResourceTreeParam::GroupManager(), parent,
                            ResourceTreeParam::Listing(Dataloom::LogicNodeParam::AlarmInputSlot))
{
    CheckState::WriteTreeHeader(*this, tr("All"));
    InitModel();
    connect(this, &QAbstractItemModel::rowsInserted, this, &CCheckedAlarmInModel::OnModelRowsInserted);
}

void CCheckedAlarmInModel::InitModel()
{
    CheckState::ForEachChild(*this, [this](const QModelIndex& alarmInput) { WriteType(alarmInput); });
}

std::vector<unsigned int> CCheckedAlarmInModel::GetCheckedAlarmIns() const
{
    return CheckState::CheckedChildIDs(*this, CorvaGUIToolkit::AlarmInputIDRole);
}

// The type goes in quietly: it is no change the views need to show.
void CCheckedAlarmInModel::OnModelRowsInserted(QModelIndex miParent, int iFirst, int iLast)
{
    if (!miParent.isValid())
        return;
    for (int row = iFirst; row <= iLast; ++row) {
        const QModelIndex alarmInput = index(row, 0, miParent);
        if (!alarmInput.isValid())
            continue;
        blockSignals(true);
        WriteType(alarmInput);
        blockSignals(false);
    }
}

// An alarm input the group manager no longer knows keeps no type.
void CCheckedAlarmInModel::WriteType(const QModelIndex& alarmInput)
{
    const AlarmInputCopy found =
        FindAlarmInputByAlarmInputID(alarmInput.data(CorvaGUIToolkit::AlarmInputIDRole).toUInt());
    if (found)
        setData(alarmInput, found->GetAlarmInputType(), CorvaGUIToolkit::AlarmInputTypeRole);
}

QVariant CCheckedAlarmInModel::data(const QModelIndex& index, int role) const
{
    return CheckState::Data(index, role, [this, &index](int served) { return CLogicModel::data(index, served); });
}

bool CCheckedAlarmInModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    return CAlarmInputLogicModel::setData(index, value, CheckState::StoredRole(role));
}

Qt::ItemFlags CCheckedAlarmInModel::flags(const QModelIndex& index) const
{
    return CheckState::Flags(index, CAlarmInputLogicModel::flags(index));
}
