#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleQVIXModel.h"

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "ui/MainWindow/Title/Intelligent/ReportCameraTree.h"

namespace Corvane {

namespace vehicle_qvix_model {

// The tree view's limit; the vehicle search itself takes one device's cameras.
constexpr int kMaxCheckedCameras = 1024;

}  // namespace vehicle_qvix_model

CVehicleQVIXModel::CVehicleQVIXModel(corvane::IGroupManager* groupManager, QObject* parent)
    : CReportCameraModel(groupManager, parent, InitNodeParam())
{
    SetColumnCount(1);
    ReportCameraTree::InitHeader(*this, tr("All"));
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CVehicleQVIXModel::OnRowsAboutToBeRemoved);
    setHeaderData(0, Qt::Horizontal, vehicle_qvix_model::kMaxCheckedCameras, CorvaGUIToolkit::CheckLimitRole);
}

CVehicleQVIXModel::~CVehicleQVIXModel() = default;

Dataloom::LogicNodeParam CVehicleQVIXModel::InitNodeParam()
{
    return NodeParam(true);
}

void CVehicleQVIXModel::OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iStart, int iEnd)
{
    for (unsigned int cameraID : ReportCameraTree::RemovedCameraIDs(*this, miParent, iStart, iEnd))
        emit SignalCameraRemoved(cameraID);
}

}  // namespace Corvane
