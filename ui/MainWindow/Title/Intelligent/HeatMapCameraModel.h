#pragma once

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "ui/MainWindow/Title/Intelligent/ReportCameraModel.h"

namespace Corvane {

// The heat-map report's camera tree: groups with their cameras, every node
// checkable, at most 64 items checked. One model is shared by every heat-map
// page; it is held by a long-lived owner, never by a page.
class CHeatMapCameraModel : public CReportCameraModel, public CorvaGUIToolkit::CObjectSingleton<CHeatMapCameraModel>
{
    Q_OBJECT

public:
    CHeatMapCameraModel(corvane::IGroupManager* groupManager, QObject* parent);
    ~CHeatMapCameraModel() override;

    // The shared model, made with the group manager and owner given when none
    // is alive.
    static CHeatMapCameraModel* Instance(corvane::IGroupManager* groupManager, QObject* owner);

    void InitCameraModel();
};

}  // namespace Corvane
