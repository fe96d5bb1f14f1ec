#include "ui/MainWindow/Title/Intelligent/PeopleCountingCameraModel.h"

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/DataItemRole.h"
#include "ui/MainWindow/Title/Intelligent/ReportCameraTree.h"

namespace Corvane {

namespace people_counting_camera_model {

// The largest number of checked items by mode; 0: no limit.
int CheckLimit(PeopleCountingModelType eModelType)
{
    switch (eModelType) {
        case OneCameraTwoPeriods:
        case OneGroupTwoPeriods:
        case OneCameraOnePeriod:
            return 1;
        case MultiCameraOnePeriod:
        case MultiGroupOnePeriod:
            return 2;
    }
    return 0;
}

}  // namespace people_counting_camera_model

CPeopleCountingCameraModel::CPeopleCountingCameraModel(corvane::IGroupManager* groupManager, QObject* parent,
                                                       PeopleCountingModelType eModelType)
    : Dataloom::CLogicModel(groupManager, parent, InitNodeParam(eModelType)), m_eModelType(eModelType)
{
    InitCameraModel();
}

CPeopleCountingCameraModel::~CPeopleCountingCameraModel() = default;

Dataloom::LogicNodeParam CPeopleCountingCameraModel::InitNodeParam(PeopleCountingModelType eModelType)
{
    Dataloom::LogicNodeParam param;
    param.bOnlineOnly = 0;
    // The group modes choose groups: their trees hold no cameras.
    const bool groups = eModelType == MultiGroupOnePeriod || eModelType == OneGroupTwoPeriods;
    param.nodeKinds[Dataloom::LogicNodeParam::CameraSlot] = groups ? 0 : 1;
    return param;
}

void CPeopleCountingCameraModel::InitCameraModel()
{
    SetColumnCount(1);
    ReportCameraTree::InitHeader(*this, tr("All"));
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CPeopleCountingCameraModel::OnRowsAboutToBeRemoved,
            Qt::UniqueConnection);
    if (const int limit = people_counting_camera_model::CheckLimit(m_eModelType))
        setHeaderData(0, Qt::Horizontal, limit, CorvaGUIToolkit::CheckLimitRole);
}

QVariant CPeopleCountingCameraModel::data(const QModelIndex& index, int role) const
{
    const QVariant value = CLogicModel::data(index, role);
    return role == Qt::CheckStateRole ? ReportCameraTree::CheckState(*this, index, value) : value;
}

bool CPeopleCountingCameraModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    return ReportCameraTree::SetData(*this, index, value, role,
                                     [&](const QModelIndex& leaf) { return CLogicModel::setData(leaf, value, role); });
}

QVector<corvane::ICamera*> CPeopleCountingCameraModel::GetCheckedCameras(const QModelIndex& parent) const
{
    return ReportCameraTree::CheckedCameras(*this, parent);
}

bool CPeopleCountingCameraModel::GetCheckedCameraIDs(QVector<unsigned int>& cameraIDs, const QModelIndex& parent) const
{
    ReportCameraTree::AppendCheckedCameraIDs(*this, cameraIDs, parent);
    return true;
}

bool CPeopleCountingCameraModel::GetCheckedCameraStructs(QVector<corvane::CameraStruct>& cameras) const
{
    ReportCameraTree::CheckedCameraStructs(*this, cameras);
    return true;
}

bool CPeopleCountingCameraModel::GetCheckedGroupIDs(QVector<unsigned int>& groupIDs) const
{
    groupIDs.clear();
    for (const QModelIndex& group : ReportCameraTree::CheckedGroups(*this))
        groupIDs.append(group.data(Dataloom::GroupIDRole).toUInt());
    return true;
}

bool CPeopleCountingCameraModel::GetCheckedGroupNames(QList<QString>& groupNames) const
{
    groupNames.clear();
    for (const QModelIndex& group : ReportCameraTree::CheckedGroups(*this))
        groupNames.append(group.data(Qt::DisplayRole).toString());
    return true;
}

void CPeopleCountingCameraModel::ResetCheckState()
{
    ReportCameraTree::ResetCheckState(*this);
}

void CPeopleCountingCameraModel::OnRowsAboutToBeRemoved(QModelIndex miParent, int iStart, int /*iEnd*/)
{
    unsigned int cameraID = 0;
    if (ReportCameraTree::RemovedCameraID(*this, miParent, iStart, cameraID))
        emit SignalCameraRemoved(cameraID);
}

}  // namespace Corvane
