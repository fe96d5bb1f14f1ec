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
    connect(this, &QAbstractItemModel::rowsInserted, this, &CAlarmFilterCameraModel::OnRowsInserted);
    setHeaderData(0, Qt::Horizontal, alarm_filter_camera_model::kMaxCheckedCameras, CorvaGUIToolkit::CheckLimitRole);
}

CAlarmFilterCameraModel::~CAlarmFilterCameraModel() = default;

void CAlarmFilterCameraModel::OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iStart, int iEnd)
{
    for (unsigned int cameraID : ReportCameraTree::RemovedCameraIDs(*this, miParent, iStart, iEnd))
        emit SignalCameraRemoved(cameraID);
}

// A row never marked is new to the tree; a moved row carries its own mark.
void CAlarmFilterCameraModel::OnRowsInserted(const QModelIndex& parent, int first, int last)
{
    for (const QModelIndex& row : ReportCameraTree::CameraRows(*this, parent, first, last)) {
        if (!CLogicModel::data(row, Qt::CheckStateRole).isValid())
            setData(row, static_cast<int>(Qt::Checked), Qt::CheckStateRole);
        if (data(row, Qt::CheckStateRole).toInt() == Qt::Checked)
            emit SignalCheckedCameraInserted(row);
    }
}

}  // namespace Corvane
