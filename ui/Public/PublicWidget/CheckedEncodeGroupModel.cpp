#include "ui/Public/PublicWidget/CheckedEncodeGroupModel.h"

#include <algorithm>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "ui/Public/PublicWidget/CheckState.h"
#include "ui/Public/PublicWidget/ResourceTreeParam.h"

CCheckedEncodeGroupModel::CCheckedEncodeGroupModel(QObject* parent)
    : CEncodeLogicModel(ResourceTreeParam::GroupManager(), parent,
                        ResourceTreeParam::Listing(Dataloom::LogicNodeParam::CameraSlot))
{
    CheckState::WriteTreeHeader(*this, tr("All"));
}

std::vector<unsigned int> CCheckedEncodeGroupModel::GetCheckedCameras() const
{
    return CheckState::CheckedChildIDs(*this, CorvaGUIToolkit::CameraIDRole);
}

void CCheckedEncodeGroupModel::SetCheckedCameras(const std::vector<unsigned int>& ids)
{
    CheckState::ForEachChild(*this, [this, &ids](const QModelIndex& camera) {
        const bool ticked = std::find(ids.begin(), ids.end(), camera.data(CorvaGUIToolkit::CameraIDRole).toUInt()) !=
                            ids.end();
        setData(camera, static_cast<int>(ticked ? Qt::Checked : Qt::Unchecked), CorvaGUIToolkit::StoredCheckStateRole);
    });
}

void CCheckedEncodeGroupModel::ClearAllChecked()
{
    CheckState::ForEachChild(*this, [this](const QModelIndex& camera) {
        setData(camera, static_cast<int>(Qt::Unchecked), CorvaGUIToolkit::StoredCheckStateRole);
    });
}

QVariant CCheckedEncodeGroupModel::data(const QModelIndex& index, int role) const
{
    return CheckState::Data(index, role, [this, &index](int served) { return CLogicModel::data(index, served); });
}

bool CCheckedEncodeGroupModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    return CEncodeLogicModel::setData(index, value, CheckState::StoredRole(role));
}

Qt::ItemFlags CCheckedEncodeGroupModel::flags(const QModelIndex& index) const
{
    return CheckState::Flags(index, CEncodeLogicModel::flags(index));
}
