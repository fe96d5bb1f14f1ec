#include "ui/Public/PublicWidget/CheckedRegionModel.h"

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "ui/Public/PublicWidget/CheckState.h"
#include "ui/Public/PublicWidget/ResourceTreeParam.h"

CCheckedRegionModel::CCheckedRegionModel(QObject* parent)
    : CRegionLogicModel(ResourceTreeParam::GroupManager(), parent,
                        ResourceTreeParam::Listing(Dataloom::LogicNodeParam::RegionSlot))
{
    CheckState::WriteTreeHeader(*this, tr("All"));
}

std::vector<unsigned int> CCheckedRegionModel::GetCheckedRegions() const
{
    return CheckState::CheckedChildIDs(*this, CorvaGUIToolkit::RegionIDRole);
}

QVariant CCheckedRegionModel::data(const QModelIndex& index, int role) const
{
    return CheckState::Data(index, role, [this, &index](int served) { return CLogicModel::data(index, served); });
}

bool CCheckedRegionModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    return CRegionLogicModel::setData(index, value, CheckState::StoredRole(role));
}

Qt::ItemFlags CCheckedRegionModel::flags(const QModelIndex& index) const
{
    return CheckState::Flags(index, CRegionLogicModel::flags(index));
}
