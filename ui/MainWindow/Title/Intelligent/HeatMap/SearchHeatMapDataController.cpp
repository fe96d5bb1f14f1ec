#include "ui/MainWindow/Title/Intelligent/HeatMap/SearchHeatMapDataController.h"

#include "logical/PublicInterface/ICamera.h"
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
    m_pSearcher->InterruptSearch();
    m_pSearcher->ClearData();
    m_pCamera = nullptr;
    m_struCamera = corvane::CameraStruct();
    m_tBegin = -1;
    m_tEnd = -1;
    StopObserving();
    m_pSearcher.reset();
}

bool CSearchHeatMapDataController::SearchHeatMapData(const corvane::ICamera* camera, long tBegin, long tEnd,
                                                     int nReportType)
{
    if (camera == nullptr)
        return false;
    Clear();
    m_pCamera = camera;
    m_struCamera = camera->ToStruct();
    m_tBegin = tBegin;
    m_tEnd = tEnd;

    SearchHeatMapDataParam param;
    param.pCamera = camera;
    param.tBegin = tBegin;
    param.tEnd = tEnd;
    param.nReportType = nReportType;
    m_bSearching = m_pSearcher->SearchHeatMapData(param);
    if (!m_bSearching)
        ReportRefusedStart(m_struCamera);
    return m_bSearching;
}

void CSearchHeatMapDataController::Interrupt()
{
    m_pSearcher->InterruptSearch();
}

void CSearchHeatMapDataController::ClearData()
{
    m_pSearcher->ClearData();
}

void CSearchHeatMapDataController::Clear()
{
    Interrupt();
    ClearData();
    m_pCamera = nullptr;
    m_struCamera = corvane::CameraStruct();
    m_tBegin = -1;
    m_tEnd = -1;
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
