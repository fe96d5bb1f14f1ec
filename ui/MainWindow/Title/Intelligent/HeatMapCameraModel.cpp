#include "ui/MainWindow/Title/Intelligent/HeatMapCameraModel.h"

namespace Corvane {

namespace heat_map_camera_model {

constexpr int kMaxCheckedCameras = 64;

}  // namespace heat_map_camera_model

CHeatMapCameraModel::CHeatMapCameraModel(corvane::IGroupManager* groupManager, QObject* parent)
    : CReportCameraModel(groupManager, parent, NodeParam(true))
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
    InitTree(tr("All"), heat_map_camera_model::kMaxCheckedCameras);
}

}  // namespace Corvane
