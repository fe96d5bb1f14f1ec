#pragma once

// A checkable tree of groups and cameras for road-traffic pages of the
// plug-ins (the client's own page uses the data library's camera model): one
// column, no check limit, camera removals announced.

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "ui/MainWindow/Title/Intelligent/ReportCameraModel.h"

namespace Corvane {

class CRoadTrafficCameraModel : public CReportCameraModel,
                                public CorvaGUIToolkit::CObjectSingleton<CRoadTrafficCameraModel>
{
    Q_OBJECT

public:
    CRoadTrafficCameraModel(corvane::IGroupManager* groupManager, QObject* parent);
    ~CRoadTrafficCameraModel() override;

private:
    void InitCameraModel();
};

}  // namespace Corvane
