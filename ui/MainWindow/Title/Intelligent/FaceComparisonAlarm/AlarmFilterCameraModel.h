#pragma once

#include "ui/MainWindow/Title/Intelligent/ReportCameraModel.h"

namespace Corvane {

// The checkable tree of groups and cameras of the face-comparison camera
// filter. The alarm page shows alarms of the checked cameras only; every
// camera whose row leaves the tree is announced, also when several go in
// one change, so that nobody keeps filtering on a camera that is gone. A
// camera new to the tree (a group made or a device imported while the page
// is open) comes checked, as every camera does when the filter is made; a
// row moved within the tree keeps its mark.
class CAlarmFilterCameraModel : public CReportCameraModel
{
    Q_OBJECT

public:
    CAlarmFilterCameraModel(corvane::IGroupManager* groupManager, QObject* parent);
    ~CAlarmFilterCameraModel() override;

signals:
    // A camera row came into the tree checked.
    void SignalCheckedCameraInserted(const QModelIndex& row);

private slots:
    void OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iStart, int iEnd);
    void OnRowsInserted(const QModelIndex& parent, int first, int last);
};

}  // namespace Corvane
