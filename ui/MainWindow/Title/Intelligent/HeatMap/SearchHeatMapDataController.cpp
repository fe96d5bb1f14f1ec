#include "ui/MainWindow/Title/Intelligent/HeatMap/SearchHeatMapDataController.h"

#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch.h"
#include "ui/MainWindow/Title/Intelligent/ReportControllerAccess.h"

namespace Corvane {

CSearchHeatMapDataController::CSearchHeatMapDataController(QObject* parent)
    : CAbstractSearchIntelligentController(parent), m_pSearcher(std::make_unique<CSearchHeatMapDataCamera>())
{
    Observe(*m_pSearcher);
}

// The searcher's destructor joins its thread once the observer is gone, so
// nothing reaches this controller after it.
CSearchHeatMapDataController::~CSearchHeatMapDataController()
{
    ReleaseSearcher();
}

bool CSearchHeatMapDataController::SearchHeatMapData(const corvane::ICamera* camera, long tBegin, long tEnd,
                                                     int nReportType)
{
    if (!BeginSearch(camera, tBegin, tEnd))
        return false;
    SearchHeatMapDataParam param;
    param.pCamera = camera;
    param.tBegin = tBegin;
    param.tEnd = tEnd;
    param.nReportType = nReportType;
    return SearchStarted(m_pSearcher->SearchHeatMapData(param));
}

QString CSearchHeatMapDataController::GetSearchFailedUiInfo() const
{
    return tr("Failed to search data.");
}

void CSearchHeatMapDataController::GetHeatMapData(HeatMapDataStruct& data) const
{
    ReadFinishedResult(data, m_pSearcher.get(), m_bSearching, &CSearchHeatMapDataCamera::GetHeatMapData);
}

}  // namespace Corvane
