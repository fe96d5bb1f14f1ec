#pragma once

// The face-capture report's checkable tree of groups and cameras: cameras
// for the per-camera count types, groups only for the per-group ones, with
// the number of checkable items the tree views allow in its header.

#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureModelType.h"
#include "ui/MainWindow/Title/Intelligent/ReportCameraModel.h"

namespace Corvane {

class CFaceCaptureCameraModel : public CReportCameraModel
{
    Q_OBJECT

public:
    CFaceCaptureCameraModel(corvane::IGroupManager* groupManager, QObject* parent, FaceCaptureModelType type);
    ~CFaceCaptureCameraModel() override;

    static Dataloom::LogicNodeParam InitNodeParam(FaceCaptureModelType type);

    FaceCaptureModelType GetModelType() const { return m_eType; }

private:
    void InitCameraModel();

    FaceCaptureModelType m_eType;
};

}  // namespace Corvane
