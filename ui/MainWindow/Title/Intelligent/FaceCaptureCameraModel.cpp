#include "ui/MainWindow/Title/Intelligent/FaceCaptureCameraModel.h"

namespace Corvane {

namespace face_capture_model {

bool PerGroup(FaceCaptureModelType type)
{
    return type == MutiGroupSingleTime || type == SingleGroupMutiTime;
}

// Two cameras or groups are compared over one period, one over two periods;
// 0: no limit.
int CheckLimit(FaceCaptureModelType type)
{
    if (type < MutiChannelSingleTime || type > SingleGroupMutiTime)
        return 0;
    return type == MutiChannelSingleTime || type == MutiGroupSingleTime ? 2 : 1;
}

}  // namespace face_capture_model

CFaceCaptureCameraModel::CFaceCaptureCameraModel(corvane::IGroupManager* groupManager, QObject* parent,
                                                 FaceCaptureModelType type)
    : CReportCameraModel(groupManager, parent, InitNodeParam(type)), m_eType(type)
{
    InitCameraModel();
}

CFaceCaptureCameraModel::~CFaceCaptureCameraModel() = default;

Dataloom::LogicNodeParam CFaceCaptureCameraModel::InitNodeParam(FaceCaptureModelType type)
{
    return NodeParam(!face_capture_model::PerGroup(type));
}

void CFaceCaptureCameraModel::InitCameraModel()
{
    InitTree(tr("All"), face_capture_model::CheckLimit(m_eType));
}

}  // namespace Corvane
