#pragma once

#include "ui/MainWindow/Title/Intelligent/ReportCameraModel.h"

namespace Corvane {

// The frequent-person page's checkable tree of groups and their cameras
// under "All", with the checked-camera and checked-group queries.
class CFaceHighFrequencyModel : public CReportCameraModel
{
    Q_OBJECT

public:
    CFaceHighFrequencyModel(corvane::IGroupManager* groups, QObject* parent);
    ~CFaceHighFrequencyModel() override;

    static Dataloom::LogicNodeParam InitNodeParam();
    void InitCameraModel();
};

}  // namespace Corvane
