#pragma once

#include "ui/MainWindow/Title/Intelligent/ReportCameraModel.h"

namespace Corvane {

// A checkable tree of groups and their cameras under "All", one camera at a
// time, with the checked-camera queries of the report trees. Made by
// modules loaded at run time; nothing in the client creates it.
class CFaceImageCmpCameraModel : public CReportCameraModel
{
    Q_OBJECT

public:
    CFaceImageCmpCameraModel(corvane::IGroupManager* groupManager, QObject* parent);
    ~CFaceImageCmpCameraModel() override;

    void InitCameraModel();
};

}  // namespace Corvane
