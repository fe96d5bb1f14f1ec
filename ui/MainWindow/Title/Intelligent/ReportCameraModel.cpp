#include "ui/MainWindow/Title/Intelligent/ReportCameraModel.h"

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/DataItemRole.h"
#include "ui/MainWindow/Title/Intelligent/ReportCameraTree.h"

namespace Corvane {

CReportCameraModel::CReportCameraModel(corvane::IGroupManager* groupManager, QObject* parent,
                                       const Dataloom::LogicNodeParam& param)
    : Dataloom::CLogicModel(groupManager, parent, param)
{
}

CReportCameraModel::CReportCameraModel(corvane::IGroupManager* groupManager, QObject* parent,
                                       const Dataloom::LogicNodeParam& param,
                                       const Dataloom::StruResouceOfCameraParam& cameraResources)
    : Dataloom::CLogicModel(groupManager, parent, param, cameraResources)
{
}

CReportCameraModel::~CReportCameraModel() = default;

Dataloom::LogicNodeParam CReportCameraModel::NodeParam(bool withCameras)
{
    Dataloom::LogicNodeParam param;
    param.bOnlineOnly = 0;
    param.nodeKinds[Dataloom::LogicNodeParam::CameraSlot] = withCameras ? 1 : 0;
    return param;
}

void CReportCameraModel::InitColumn()
{
    SetColumnCount(1);
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CReportCameraModel::OnRowsAboutToBeRemoved,
            Qt::UniqueConnection);
}

void CReportCameraModel::InitTree(const QString& allText, int checkLimit)
{
    InitColumn();
    ReportCameraTree::InitHeader(*this, allText);
    if (checkLimit > 0)
        setHeaderData(0, Qt::Horizontal, checkLimit, CorvaGUIToolkit::CheckLimitRole);
}

QVariant CReportCameraModel::data(const QModelIndex& index, int role) const
{
    const QVariant value = CLogicModel::data(index, role);
    return role == Qt::CheckStateRole ? ReportCameraTree::CheckState(*this, index, value) : value;
}

bool CReportCameraModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    return ReportCameraTree::SetData(*this, index, value, role,
                                     [&](const QModelIndex& leaf) { return CLogicModel::setData(leaf, value, role); });
}

QVector<corvane::ICamera*> CReportCameraModel::GetCheckedCameras(const QModelIndex& parent) const
{
    return ReportCameraTree::CheckedCameras(*this, parent);
}

bool CReportCameraModel::GetCheckedCameraIDs(QVector<unsigned int>& cameraIDs, const QModelIndex& parent) const
{
    ReportCameraTree::AppendCheckedCameraIDs(*this, cameraIDs, parent);
    return true;
}

bool CReportCameraModel::GetCheckedCameraStructs(QVector<corvane::CameraStruct>& cameras) const
{
    ReportCameraTree::CheckedCameraStructs(*this, cameras);
    return true;
}

bool CReportCameraModel::GetCheckedGroupIDs(QVector<unsigned int>& groupIDs) const
{
    groupIDs.clear();
    for (const QModelIndex& group : ReportCameraTree::CheckedGroups(*this))
        groupIDs.append(group.data(Dataloom::GroupIDRole).toUInt());
    return true;
}

bool CReportCameraModel::GetCheckedGroupNames(QList<QString>& groupNames) const
{
    groupNames.clear();
    for (const QModelIndex& group : ReportCameraTree::CheckedGroups(*this))
        groupNames.append(group.data(Qt::DisplayRole).toString());
    return true;
}

void CReportCameraModel::ResetCheckState()
{
    ReportCameraTree::ResetCheckState(*this);
}

void CReportCameraModel::OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iStart, int /*iEnd*/)
{
    unsigned int cameraID = 0;
    if (ReportCameraTree::RemovedCameraID(*this, miParent, iStart, cameraID))
        emit SignalCameraRemoved(cameraID);
}

}  // namespace Corvane
