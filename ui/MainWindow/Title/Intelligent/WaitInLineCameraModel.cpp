#include "ui/MainWindow/Title/Intelligent/WaitInLineCameraModel.h"

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/DataItemRole.h"
#include "logical/PublicInterface/ICamera.h"

namespace Corvane {

namespace {

constexpr int kRegions = 3;

// The values of the camera row's regions that are checked, in row order.
std::vector<unsigned int> CheckedRegions(const QAbstractItemModel& model, const QModelIndex& camera)
{
    std::vector<unsigned int> regions;
    for (int row = 0; row < model.rowCount(camera); ++row) {
        const QModelIndex region = model.index(row, 0, camera);
        if (region.data(Qt::CheckStateRole).toInt() == Qt::Checked)
            regions.push_back(region.data(Dataloom::CameraResourceValueRole).toUInt());
    }
    return regions;
}

}  // namespace

CWaitInLineCameraModel::CWaitInLineCameraModel(corvane::IGroupManager* groupManager, QObject* parent,
                                               unsigned int maximum)
    : CReportCameraModel(groupManager, parent, NodeParam(true), GetRegionParam())
{
    InitCameraModel(maximum);
}

CWaitInLineCameraModel::~CWaitInLineCameraModel() = default;

Dataloom::StruResouceOfCameraParam CWaitInLineCameraModel::GetRegionParam()
{
    Dataloom::StruResouceOfCameraParam param;
    param.bShow = 1;
    for (int region = 1; region <= kRegions; ++region)
        param.entries.push_back({tr("Region %1").arg(region), region});
    return param;
}

void CWaitInLineCameraModel::InitCameraModel(unsigned int maximum)
{
    InitColumn();
    setHeaderData(0, Qt::Horizontal, maximum, CorvaGUIToolkit::CheckLimitRole);
}

bool CWaitInLineCameraModel::GetCheckedRegionStructs(std::vector<WaitInLineCameraRegion>& regions) const
{
    for (int groupRow = 0; groupRow < rowCount(); ++groupRow) {
        const QModelIndex group = index(groupRow, 0);
        for (int cameraRow = 0; cameraRow < rowCount(group); ++cameraRow) {
            const QModelIndex cameraIndex = index(cameraRow, 0, group);
            std::vector<unsigned int> checked = CheckedRegions(*this, cameraIndex);
            const corvane::ICamera* camera = checked.empty() ? nullptr : FindCameraByCameraIndex(cameraIndex);
            if (!camera)
                continue;
            regions.push_back({camera->GetUserID(), camera->GetChannelNo(), camera->GetCameraName(), std::move(checked)});
        }
    }
    return true;
}

}  // namespace Corvane
