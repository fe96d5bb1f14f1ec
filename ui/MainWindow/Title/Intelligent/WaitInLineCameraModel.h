#pragma once

// The queue-length report's tree: groups, their cameras and under every
// camera its queue regions "Region 1" to "Region 3"; the regions are the
// leaves the check limit counts.

#include <vector>

#include "ui/MainWindow/Title/Intelligent/ReportCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLineCameraRegion.h"

namespace Corvane {

class CWaitInLineCameraModel : public CReportCameraModel
{
    Q_OBJECT

public:
    // maximum: the most regions that may be checked.
    CWaitInLineCameraModel(corvane::IGroupManager* groupManager, QObject* parent, unsigned int maximum);
    ~CWaitInLineCameraModel() override;

    static Dataloom::StruResouceOfCameraParam GetRegionParam();

    // Appends, for every camera with a checked region, its regions in tree
    // order; a camera the model cannot resolve is left out.
    bool GetCheckedRegionStructs(std::vector<WaitInLineCameraRegion>& regions) const;

private:
    void InitCameraModel(unsigned int maximum);
};

}  // namespace Corvane
