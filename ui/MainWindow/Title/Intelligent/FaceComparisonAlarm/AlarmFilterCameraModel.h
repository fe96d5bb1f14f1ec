#pragma once

#include "ui/MainWindow/Title/Intelligent/ReportCameraModel.h"

namespace Corvane {

// The checkable tree of groups and cameras of the face-comparison camera
// filter. The alarm page shows alarms of the checked cameras only; every
// camera whose row leaves the tree is announced, also when several go in
// one change, so that nobody keeps filtering on a camera that is gone.
class CAlarmFilterCameraModel : public CReportCameraModel
{
    Q_OBJECT

public:
    CAlarmFilterCameraModel(corvane::IGroupManager* groupManager, QObject* parent);
    ~CAlarmFilterCameraModel() override;

private slots:
    void OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iStart, int iEnd);
};

}  // namespace Corvane
