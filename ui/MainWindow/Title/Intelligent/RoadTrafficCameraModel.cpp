#include "ui/MainWindow/Title/Intelligent/RoadTrafficCameraModel.h"

namespace Corvane {

CRoadTrafficCameraModel::CRoadTrafficCameraModel(corvane::IGroupManager* groupManager, QObject* parent)
    : CReportCameraModel(groupManager, parent, NodeParam(true))
{
    InitCameraModel();
}

CRoadTrafficCameraModel::~CRoadTrafficCameraModel() = default;

void CRoadTrafficCameraModel::InitCameraModel()
{
    InitColumn();
}

}  // namespace Corvane
