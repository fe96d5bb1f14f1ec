#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCmpCameraModel.h"

namespace Corvane {

CFaceImageCmpCameraModel::CFaceImageCmpCameraModel(corvane::IGroupManager* groupManager, QObject* parent)
    : CReportCameraModel(groupManager, parent, NodeParam(true))
{
    InitCameraModel();
}

CFaceImageCmpCameraModel::~CFaceImageCmpCameraModel() = default;

void CFaceImageCmpCameraModel::InitCameraModel()
{
    InitTree(tr("All"), 1);
}

}  // namespace Corvane
