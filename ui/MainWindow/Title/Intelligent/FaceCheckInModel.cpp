#include "ui/MainWindow/Title/Intelligent/FaceCheckInModel.h"

namespace Corvane {

CFaceCheckInModel::CFaceCheckInModel(corvane::IGroupManager* groupManager, QObject* parent)
    : CReportCameraModel(groupManager, parent, InitNodeParam())
{
    InitCameraModel();
}

CFaceCheckInModel::~CFaceCheckInModel() = default;

Dataloom::LogicNodeParam CFaceCheckInModel::InitNodeParam()
{
    return NodeParam(true);
}

void CFaceCheckInModel::InitCameraModel()
{
    InitTree(tr("All"), kMostChecked);
}

}  // namespace Corvane
