#include "ui/MainWindow/Title/Intelligent/FaceCaptureCameraModel.h"

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/DataItemRole.h"
#include "ui/MainWindow/Title/Intelligent/ReportCameraTree.h"

namespace Corvane {

namespace face_capture_model {

bool PerGroup(FaceCaptureModelType type)
{
    return type == MutiGroupSingleTime || type == SingleGroupMutiTime;
}

}  // namespace face_capture_model

CFaceCaptureCameraModel::CFaceCaptureCameraModel(corvane::IGroupManager* groupManager, QObject* parent,
                                                 FaceCaptureModelType type)
    : Dataloom::CLogicModel(groupManager, parent, InitNodeParam(type)), m_eType(type)
{
    InitCameraModel();
}

CFaceCaptureCameraModel::~CFaceCaptureCameraModel() = default;

Dataloom::LogicNodeParam CFaceCaptureCameraModel::InitNodeParam(FaceCaptureModelType type)
{
    Dataloom::LogicNodeParam param;
    param.nodeKinds[Dataloom::LogicNodeParam::CameraSlot] = face_capture_model::PerGroup(type) ? 0 : 1;
    return param;
}

void CFaceCaptureCameraModel::InitCameraModel()
{
    SetColumnCount(1);
    ReportCameraTree::InitHeader(*this, tr("All"));
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CFaceCaptureCameraModel::OnRowsAboutToBeRemoved);
    if (m_eType < MutiChannelSingleTime || m_eType > SingleGroupMutiTime)
        return;
    // Two cameras or groups are compared over one period, one over two periods.
    const bool bOnePeriod = m_eType == MutiChannelSingleTime || m_eType == MutiGroupSingleTime;
    setHeaderData(0, Qt::Horizontal, bOnePeriod ? 2 : 1, CorvaGUIToolkit::CheckLimitRole);
}

QVariant CFaceCaptureCameraModel::data(const QModelIndex& index, int role) const
{
    const QVariant value = Dataloom::CLogicModel::data(index, role);
    return role == Qt::CheckStateRole ? ReportCameraTree::CheckState(*this, index, value) : value;
}

bool CFaceCaptureCameraModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    return ReportCameraTree::SetData(*this, index, value, role, [&](const QModelIndex& leaf) {
        return Dataloom::CLogicModel::setData(leaf, value, role);
    });
}

QVector<corvane::ICamera*> CFaceCaptureCameraModel::GetCheckedCameras(const QModelIndex& parent) const
{
    return ReportCameraTree::CheckedCameras(*this, parent);
}

bool CFaceCaptureCameraModel::GetCheckedCameraIDs(QVector<unsigned int>& ids, const QModelIndex& parent) const
{
    ReportCameraTree::AppendCheckedCameraIDs(*this, ids, parent);
    return true;
}

bool CFaceCaptureCameraModel::GetCheckedCameraStructs(QVector<corvane::CameraStruct>& records) const
{
    ReportCameraTree::CheckedCameraStructs(*this, records);
    return true;
}

bool CFaceCaptureCameraModel::GetCheckedGroupIDs(QVector<unsigned int>& ids) const
{
    ids.clear();
    for (const QModelIndex& group : ReportCameraTree::CheckedGroups(*this))
        ids.append(group.data(Dataloom::GroupIDRole).toUInt());
    return true;
}

bool CFaceCaptureCameraModel::GetCheckedGroupNames(QList<QString>& names) const
{
    names.clear();
    for (const QModelIndex& group : ReportCameraTree::CheckedGroups(*this))
        names.append(group.data(Qt::DisplayRole).toString());
    return true;
}

void CFaceCaptureCameraModel::ResetCheckState()
{
    ReportCameraTree::ResetCheckState(*this);
}

void CFaceCaptureCameraModel::OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iStart, int /*iEnd*/)
{
    unsigned int cameraID = 0;
    if (ReportCameraTree::RemovedCameraID(*this, miParent, iStart, cameraID))
        emit SignalCameraRemoved(cameraID);
}

}  // namespace Corvane
