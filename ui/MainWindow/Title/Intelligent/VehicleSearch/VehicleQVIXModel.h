#pragma once

#include "ui/MainWindow/Title/Intelligent/ReportCameraModel.h"

namespace Corvane {

// The checkable tree of groups and cameras of the vehicle search page. The
// page takes the checked cameras when a search starts; every camera whose
// row leaves the tree is announced, also when several go at once.
class CVehicleQVIXModel : public CReportCameraModel
{
    Q_OBJECT

public:
    CVehicleQVIXModel(corvane::IGroupManager* groupManager, QObject* parent);
    ~CVehicleQVIXModel() override;

    // Every group with its cameras, online or not, from every plug-in.
    static Dataloom::LogicNodeParam InitNodeParam();

private slots:
    void OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iStart, int iEnd);
};

}  // namespace Corvane
