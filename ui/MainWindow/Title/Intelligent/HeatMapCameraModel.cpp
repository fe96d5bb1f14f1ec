#include "ui/MainWindow/Title/Intelligent/HeatMapCameraModel.h"

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "ui/MainWindow/Title/Intelligent/ReportCameraTree.h"

namespace Corvane {

namespace heat_map_camera_model {

constexpr int kMaxCheckedCameras = 64;

Dataloom::LogicNodeParam HeatMapNodeParam()
{
    Dataloom::LogicNodeParam param;
    param.bOnlineOnly = 0;
    param.nodeKinds[Dataloom::LogicNodeParam::CameraSlot] = 1;
    return param;
}

}  // namespace heat_map_camera_model

CHeatMapCameraModel::CHeatMapCameraModel(corvane::IGroupManager* groupManager, QObject* parent)
    : Dataloom::CLogicModel(groupManager, parent, heat_map_camera_model::HeatMapNodeParam())
{
    InitCameraModel();
}

CHeatMapCameraModel::~CHeatMapCameraModel() = default;

CHeatMapCameraModel* CHeatMapCameraModel::Instance(corvane::IGroupManager* groupManager, QObject* owner)
{
    return InstanceWith(groupManager, owner);
}

void CHeatMapCameraModel::InitCameraModel()
{
    SetColumnCount(1);
    ReportCameraTree::InitHeader(*this, tr("All"));
    setHeaderData(0, Qt::Horizontal, heat_map_camera_model::kMaxCheckedCameras, CorvaGUIToolkit::CheckLimitRole);
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CHeatMapCameraModel::OnRowsAboutToBeRemoved,
            Qt::UniqueConnection);
}

QVariant CHeatMapCameraModel::data(const QModelIndex& index, int role) const
{
    const QVariant value = CLogicModel::data(index, role);
    return role == Qt::CheckStateRole ? ReportCameraTree::CheckState(*this, index, value) : value;
}

bool CHeatMapCameraModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    return ReportCameraTree::SetData(*this, index, value, role,
                                     [&](const QModelIndex& leaf) { return CLogicModel::setData(leaf, value, role); });
}

QVector<corvane::ICamera*> CHeatMapCameraModel::GetCheckedCameras(const QModelIndex& parent) const
{
    return ReportCameraTree::CheckedCameras(*this, parent);
}

bool CHeatMapCameraModel::GetCheckedCameraIDs(QVector<unsigned int>& cameraIDs, const QModelIndex& parent) const
{
    ReportCameraTree::AppendCheckedCameraIDs(*this, cameraIDs, parent);
    return true;
}

bool CHeatMapCameraModel::GetCheckedCameraStructs(QVector<corvane::CameraStruct>& cameras) const
{
    ReportCameraTree::CheckedCameraStructs(*this, cameras);
    return true;
}

void CHeatMapCameraModel::ResetCheckState()
{
    ReportCameraTree::ResetCheckState(*this);
}

void CHeatMapCameraModel::OnRowsAboutToBeRemoved(QModelIndex miParent, int iStart, int /*iEnd*/)
{
    unsigned int cameraID = 0;
    if (ReportCameraTree::RemovedCameraID(*this, miParent, iStart, cameraID))
        emit SignalCameraRemoved(cameraID);
}

}  // namespace Corvane
