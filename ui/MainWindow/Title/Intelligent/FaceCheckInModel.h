#pragma once

// The face check-in report's checkable tree of groups and cameras; up to
// 1024 items may be checked.

#include "ui/MainWindow/Title/Intelligent/ReportCameraModel.h"

namespace Corvane {

class CFaceCheckInModel : public CReportCameraModel
{
    Q_OBJECT

public:
    static constexpr int kMostChecked = 1024;

    CFaceCheckInModel(corvane::IGroupManager* groupManager, QObject* parent);
    ~CFaceCheckInModel() override;

    static Dataloom::LogicNodeParam InitNodeParam();

private:
    void InitCameraModel();
};

}  // namespace Corvane
