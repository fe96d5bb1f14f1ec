#pragma once

// Runs the heat-map search of one camera for the heat-map search manager, on
// the GUI thread: owns its searcher for life and remembers what it searched.

#include <cstdint>
#include <memory>

#include "logical/Entity/CameraStruct.h"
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

    void Interrupt() override;
    void ClearData() override;
    void Clear() override;
    QString GetSearchFailedUiInfo() const override;

    // False when the search did not start; a camera that cannot be searched
    // is reported here at once (message, then start, failed, complete).
    bool SearchHeatMapData(const corvane::ICamera* camera, long tBegin, long tEnd, int nReportType);

    const corvane::ICamera* GetCamera() const { return m_pCamera; }
    corvane::CameraStruct GetCameraStruct() const { return m_struCamera; }
    std::int64_t GetBeginTime() const { return m_tBegin; }
    std::int64_t GetEndTime() const { return m_tEnd; }
    // Empty while a search runs, so the GUI thread never waits for its lock.
    void GetHeatMapData(HeatMapDataStruct& data) const;

private:
    std::unique_ptr<CSearchHeatMapDataCamera> m_pSearcher;
    const corvane::ICamera* m_pCamera = nullptr;
    corvane::CameraStruct m_struCamera;
    std::int64_t m_tBegin = -1;
    std::int64_t m_tEnd = -1;
};

}  // namespace Corvane
