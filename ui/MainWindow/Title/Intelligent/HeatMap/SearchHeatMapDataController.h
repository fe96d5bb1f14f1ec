#pragma once

// Runs the heat-map search of one camera for the heat-map search manager, on
// the GUI thread: owns its searcher for life and remembers what it searched.

#include <memory>

#include "ui/MainWindow/Title/Intelligent/AbstractSearchIntelligentController.h"

namespace corvane {
class ICamera;
}

namespace Corvane {

class CSearchHeatMapDataCamera;
struct HeatMapDataStruct;

class CSearchHeatMapDataController : public CAbstractSearchIntelligentController
{
    Q_OBJECT

public:
    explicit CSearchHeatMapDataController(QObject* parent);
    ~CSearchHeatMapDataController() override;

    QString GetSearchFailedUiInfo() const override;

    // False when the search did not start; a camera that cannot be searched
    // is reported here at once (message, then start, failed, complete).
    bool SearchHeatMapData(const corvane::ICamera* camera, long tBegin, long tEnd, int nReportType);

    // Empty while a search runs, so the GUI thread never waits for its lock.
    void GetHeatMapData(HeatMapDataStruct& data) const;

private:
    std::unique_ptr<CSearchHeatMapDataCamera> m_pSearcher;
};

}  // namespace Corvane
