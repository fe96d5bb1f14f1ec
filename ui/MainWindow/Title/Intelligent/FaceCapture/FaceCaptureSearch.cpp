#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch.h"

#include <cstring>

#include "Featrix/CaptureAbility.h"
#include "KPX/Mutex.h"
#include "libFoundry/Log.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentHelper.h"
#include "ui/MainWindow/Title/Intelligent/ReportControllerAccess.h"
#include "ui/MainWindow/Title/Intelligent/StorageServerLookup.h"

namespace Corvane {

namespace {

constexpr std::uint8_t kStatisticsMask = 7;

tagNVX_FACECAPTURE_STATISTICS_COND FaceCaptureCondition(unsigned int channel,
                                                        const SearchFaceCaptureDataParamThread& param)
{
    tagNVX_FACECAPTURE_STATISTICS_COND cond{};
    cond.dwSize = sizeof cond;
    cond.dwChannel = channel;
    cond.struStartTime = IntelligentHelper::TimeT2DVRTime(static_cast<long>(param.tBegin));
    cond.byReportType = static_cast<std::uint8_t>(param.nReportType);
    cond.byStatisticsMask = kStatisticsMask;
    return cond;
}

}  // namespace

CSearchFaceCaptureDataCamera::CSearchFaceCaptureDataCamera() = default;

// A search still running writes the stored records: end it before they go.
CSearchFaceCaptureDataCamera::~CSearchFaceCaptureDataCamera()
{
    StopSearchThread();
}

bool CSearchFaceCaptureDataCamera::SearchFaceCaptureData(const SearchFaceCaptureDataParam& param)
{
    SearchFaceCaptureDataParamThread thread;
    if (!PrepareSearch(param, false, thread))
        return false;
    thread.nReportType = param.nReportType;
    thread.bStatistics = param.bStatistics;
    RunSearchThread([this, thread] { StartSearchEIT(thread); });
    return true;
}

void CSearchFaceCaptureDataCamera::StartSearchEIT(const SearchFaceCaptureDataParamThread& param)
{
    FaceCaptureDataStruct data;
    const auto search = [&] {
        if (param.iStorageUserID == -1 || param.nStorageChannel == StorageServerLookup::kNoChannel ||
            !IsSupportAddInfo(param.iStorageUserID, param.nStorageChannel))
            return SearchFaceCaptureData(data, param.iUserID,
                                         FaceCaptureCondition(static_cast<unsigned int>(param.iChannel), param));
        if (SearchFaceCaptureData(data, param.iStorageUserID, FaceCaptureCondition(param.nStorageChannel, param)) &&
            !data.vecStatistics.empty())
            return true;
        data.vecStatistics.clear();
        return SearchOnGatedDevice(data, param);
    };
    RunSearchSteps(search, [&] { m_vecStatistics = std::move(data.vecStatistics); });
}

bool CSearchFaceCaptureDataCamera::SearchOnGatedDevice(FaceCaptureDataStruct& data,
                                                       const SearchFaceCaptureDataParamThread& param)
{
    Featrix::VcaAbility vca("");
    Featrix::CapabilityError error;
    if (!Featrix::VcaAbility::GetVcaAbility(vca, error, param.iUserID, param.iChannel)) {
        SetSearchError(1, error.iCode);
        return false;
    }
    if (!vca.bSupport || !vca.bFaceCaptureStatistics) {
        SetSearchError(1, 23);
        return false;
    }
    return SearchFaceCaptureData(data, param.iUserID,
                                 FaceCaptureCondition(static_cast<unsigned int>(param.iChannel), param));
}

bool CSearchFaceCaptureDataCamera::SearchFaceCaptureData(FaceCaptureDataStruct& data, int userID,
                                                         const tagNVX_FACECAPTURE_STATISTICS_COND& cond)
{
    data.vecStatistics.clear();
    tagNVX_FACECAPTURE_STATISTICS_COND condition = cond;
    condition.byStatisticsMask = kStatisticsMask;
    const int handle = OpenRemoteQuery(userID, NVX_GET_FACECAPTURE_STATISTICS, &condition, sizeof condition);
    if (handle < 0)
        return false;
    return PullRecords(
        handle, sizeof(NVX_FACECAPTURE_STATISTICS),
        [&data](const std::uint8_t* bytes) {
            NVX_FACECAPTURE_STATISTICS record{};
            std::memcpy(&record, bytes, sizeof record);
            data.vecStatistics.push_back(record);
            return true;
        },
        "Search Face Capture exception, the error coed = %d.");
}

void CSearchFaceCaptureDataCamera::ClearData()
{
    KPX_Guard lock(m_mutexResult);
    m_vecStatistics.clear();
}

void CSearchFaceCaptureDataCamera::GetFaceCaptureData(FaceCaptureDataStruct& data) const
{
    data.vecStatistics.clear();
    KPX_Guard lock(m_mutexResult);
    data.vecStatistics = m_vecStatistics;
}

CSearchFaceCaptureDataController::CSearchFaceCaptureDataController(QObject* parent)
    : CAbstractSearchIntelligentController(parent), m_pSearcher(std::make_unique<CSearchFaceCaptureDataCamera>())
{
    Observe(*m_pSearcher);
}

CSearchFaceCaptureDataController::~CSearchFaceCaptureDataController()
{
    ReleaseSearcher();
}

bool CSearchFaceCaptureDataController::SearchFaceCaptureData(const corvane::ICamera* camera, long beginTime,
                                                             long endTime, int reportType, unsigned int groupId,
                                                             bool flag)
{
    if (!BeginSearch(camera, beginTime, endTime))
        return false;
    m_iGroupID = static_cast<int>(groupId);

    SearchFaceCaptureDataParam param;
    param.pCamera = camera;
    param.tBegin = beginTime;
    param.tEnd = endTime;
    param.nReportType = reportType;
    param.bStatistics = flag;
    return SearchStarted(m_pSearcher->SearchFaceCaptureData(param));
}

QString CSearchFaceCaptureDataController::GetSearchFailedUiInfo() const
{
    return tr("Failed to search data.");
}

void CSearchFaceCaptureDataController::GetFaceCaptureData(FaceCaptureDataStruct& data) const
{
    ReadFinishedResult(data, m_pSearcher.get(), m_bSearching, &CSearchFaceCaptureDataCamera::GetFaceCaptureData);
}

}  // namespace Corvane
