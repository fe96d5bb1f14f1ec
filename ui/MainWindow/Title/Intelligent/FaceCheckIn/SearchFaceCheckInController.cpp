#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/SearchFaceCheckInController.h"

#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/SearchFaceCheckInCamera.h"

namespace Corvane {

CSearchFaceCheckInController::CSearchFaceCheckInController(QObject* parent)
    : CAbstractSearchIntelligentController(parent), m_pSearcher(std::make_unique<CSearchFaceCheckInCamera>())
{
    Observe(*m_pSearcher);
}

// The searcher's destructor joins its thread once the observer is gone, so
// nothing reaches this controller after it.
CSearchFaceCheckInController::~CSearchFaceCheckInController()
{
    ReleaseSearcher();
}

QString CSearchFaceCheckInController::GetSearchFailedUiInfo() const
{
    return tr("Failed to search data.");
}

bool CSearchFaceCheckInController::SearchFaceCheckInResult(const corvane::ICamera* camera,
                                                           SearchFaceCheckInInfo& info)
{
    if (!BeginSearch(camera, -1, -1))
        return false;
    return SearchStarted(m_pSearcher->SearchFaceCheckInResult(camera, info));
}

std::vector<FaceCheckInDataStruct> CSearchFaceCheckInController::GetFaceCheckInData(int first, int count) const
{
    if (m_bSearching || first < 0 || count < 0)
        return {};
    return m_pSearcher->GetFaceCheckInData(static_cast<unsigned int>(first), static_cast<unsigned int>(count));
}

int CSearchFaceCheckInController::GetImageSum() const
{
    return m_pSearcher->GetSearchTotalNum();
}

bool CSearchFaceCheckInController::DownLoadDataByurl(unsigned char*& data, unsigned int& length,
                                                     const corvane::LoginParam& login, const std::string& url) const
{
    return CSearchFaceCheckInCamera::DownLoadDataByurl(data, length, login, url);
}

bool CSearchFaceCheckInController::GetFDLib(const corvane::ICamera* camera, FaceDataLibrary& library) const
{
    return CSearchFaceCheckInCamera::GetFDLib(camera, library);
}

bool CSearchFaceCheckInController::ExportSearchDataPackage(const corvane::ICamera* camera, SearchFaceCheckInInfo& info,
                                                           std::string& url, const std::function<bool()>& cancelled)
{
    return m_pSearcher->ExportSearchDataPackage(camera, info, url, cancelled);
}

}  // namespace Corvane
