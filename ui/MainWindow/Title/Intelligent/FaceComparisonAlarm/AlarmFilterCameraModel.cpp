#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmFilterCameraModel.h"

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "ui/MainWindow/Title/Intelligent/ReportCameraTree.h"

namespace Corvane {

namespace alarm_filter_camera_model {

// What the checkable tree view lets the operator check.
constexpr int kMaxCheckedCameras = 1024;

}  // namespace alarm_filter_camera_model

CAlarmFilterCameraModel::CAlarmFilterCameraModel(corvane::IGroupManager* groupManager, QObject* parent)
    : CReportCameraModel(groupManager, parent, NodeParam(true))
{
    SetColumnCount(1);
    ReportCameraTree::InitHeader(*this, tr("All"));
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CAlarmFilterCameraModel::OnRowsAboutToBeRemoved);
    setHeaderData(0, Qt::Horizontal, alarm_filter_camera_model::kMaxCheckedCameras, CorvaGUIToolkit::CheckLimitRole);
}

CAlarmFilterCameraModel::~CAlarmFilterCameraModel() = default;

void CAlarmFilterCameraModel::OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iStart, int iEnd)
{
    for (unsigned int cameraID : ReportCameraTree::RemovedCameraIDs(*this, miParent, iStart, iEnd))
        emit SignalCameraRemoved(cameraID);
}

}  // namespace Corvane
