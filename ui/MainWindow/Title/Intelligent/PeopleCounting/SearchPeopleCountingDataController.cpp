#include "ui/MainWindow/Title/Intelligent/PeopleCounting/SearchPeopleCountingDataController.h"

#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch.h"
#include "ui/MainWindow/Title/Intelligent/ReportControllerAccess.h"

namespace Corvane {

CSearchPeopleCountingDataController::CSearchPeopleCountingDataController(QObject* parent)
    : CAbstractSearchIntelligentController(parent), m_pSearcher(std::make_unique<CSearchPeopleCountingDataCamera>())
{
    Observe(*m_pSearcher);
}

// The searcher's destructor joins its thread once the observer is gone, so
// nothing reaches this controller after it.
CSearchPeopleCountingDataController::~CSearchPeopleCountingDataController()
{
    ReleaseSearcher();
}

bool CSearchPeopleCountingDataController::SearchPeopleCountingData(const corvane::ICamera* camera, long tBegin,
                                                                   long tEnd, int nReportType, unsigned int nGroupID,
                                                                   bool bSmartCapability)
{
    if (!BeginSearch(camera, tBegin, tEnd))
        return false;
    m_nGroupID = nGroupID;
    SearchPeopleCountingDataParam param;
    param.pCamera = camera;
    param.tBegin = tBegin;
    param.tEnd = tEnd;
    param.nReportType = nReportType;
    param.bSmartCapability = bSmartCapability;
    return SearchStarted(m_pSearcher->SearchPeopleCountingData(param));
}

QString CSearchPeopleCountingDataController::GetSearchFailedUiInfo() const
{
    return tr("Failed to search data.");
}

void CSearchPeopleCountingDataController::GetPeopleCountingData(PeopleCountingDataStruct& data) const
{
    ReadFinishedResult(data, m_pSearcher.get(), m_bSearching, &CSearchPeopleCountingDataCamera::GetPeopleCountingData);
}

}  // namespace Corvane
