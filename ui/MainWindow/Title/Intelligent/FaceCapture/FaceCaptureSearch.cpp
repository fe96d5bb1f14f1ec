#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch.h"

#include "Featrix/CaptureAbility.h"
#include "KPX/Mutex.h"
#include "KPX/Utils.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/RemoteConfig.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/ICamera.h"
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

CSearchFaceCaptureDataCamera::~CSearchFaceCaptureDataCamera()
{
    // A search still running writes the stored records: end it before they go.
    StopSearchThread();
    m_pCamera = nullptr;
    KPX_Guard lock(m_mutexResult);
    m_vecStatistics.clear();
}

bool CSearchFaceCaptureDataCamera::SearchFaceCaptureData(const SearchFaceCaptureDataParam& param)
{
    StopSearchThread();
    ClearData();
    if (param.pCamera == nullptr || param.tBegin == -1 || param.tBegin >= param.tEnd) {
        SetSearchError(0, 3);
        return false;
    }
    m_pCamera = param.pCamera;
    m_struCamera = m_pCamera->ToStruct();
    m_bEnable = true;

    SearchFaceCaptureDataParamThread thread;
    thread.tBegin = param.tBegin;
    thread.tEnd = param.tEnd;
    thread.nReportType = param.nReportType;
    thread.bStatistics = param.bStatistics;
    if (m_pCamera->IsOnline() || m_pCamera->GetChannelType() == 1) {
        thread.iUserID = m_pCamera->GetUserID();
        thread.iChannel = m_pCamera->GetChannelNo();
        GetStorageServerInfo(thread.iStorageUserID, thread.nStorageChannel, m_pCamera);
    } else if (!GetStorageServerInfo(thread.iStorageUserID, thread.nStorageChannel, m_pCamera)) {
        SetSearchError(0, 215);
        FOUNDRY_LOG_INFO(kReportSearchLogger, "The Camera is not online.");
        return false;
    }
    RunSearchThread([this, thread] { StartSearchEIT(thread); });
    return true;
}

void CSearchFaceCaptureDataCamera::StartSearchEIT(const SearchFaceCaptureDataParamThread& param)
{
    // DisableParams may forget the camera on the GUI thread meanwhile.
    corvane::CameraStruct camera;
    {
        KPX_Guard lock(m_mutexResult);
        camera = m_struCamera;
    }
    ReportState(camera, kSearchStarted);
    FaceCaptureDataStruct data;
    bool success = false;
    if (param.iStorageUserID != -1 && param.nStorageChannel != StorageServerLookup::kNoChannel &&
        IsSupportAddInfo(param.iStorageUserID, param.nStorageChannel)) {
        const auto cond = FaceCaptureCondition(param.nStorageChannel, param);
        success = SearchFaceCaptureData(data, param.iStorageUserID, cond) && !data.vecStatistics.empty();
        if (!success) {
            data.vecStatistics.clear();
            success = SearchOnGatedDevice(data, param);
        }
    } else {
        success = SearchFaceCaptureData(data, param.iUserID,
                                        FaceCaptureCondition(static_cast<unsigned int>(param.iChannel), param));
    }

    // The device is asked without the result lock, so the GUI thread never
    // waits on a device; the outcome is decided and kept under it.
    KPX_Guard lock(m_mutexResult);
    if (IsInterrupted()) {
        ReportState(camera, kSearchInterrupted);
    } else if (success) {
        m_vecStatistics = std::move(data.vecStatistics);
        ReportState(camera, kSearchSucceeded);
    } else {
        // The code this thread's own failing step set.
        const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
        ReportState(camera, kSearchFailed, error.source, error.code);
    }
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
    // A device that is not logged in fails with its own code, never an
    // earlier step's.
    if (userID == -1) {
        SetSearchError(1, NVX_ERR_NOT_CONNECTED);
        return false;
    }
    tagNVX_FACECAPTURE_STATISTICS_COND condition = cond;
    condition.byStatisticsMask = kStatisticsMask;
    const int handle =
        NVX_StartRemoteConfig(userID, NVX_GET_FACECAPTURE_STATISTICS, &condition, sizeof condition, nullptr, nullptr);
    if (handle < 0) {
        const int code = static_cast<int>(NVX_GetLastError());
        SetSearchError(1, code);
        FOUNDRY_LOG_ERROR(kReportSearchLogger, "NVX_StartRemoteConfig failed, the error code = %d.", code);
        return false;
    }
    for (;;) {
        NVX_FACECAPTURE_STATISTICS record{};
        record.dwSize = sizeof record;
        const int status = NVX_GetNextRemoteConfig(handle, &record, sizeof record);
        if (IsInterrupted()) {
            SetSearchError(0, 306);
            NVX_StopRemoteConfig(handle);
            return false;
        }
        switch (status) {
            case NVX_GETNEXT_RECORD:
                data.vecStatistics.push_back(record);
                break;
            case NVX_GETNEXT_NOT_READY:
                KPX_Sleep(10);
                break;
            case NVX_GETNEXT_FINISHED:
                NVX_StopRemoteConfig(handle);
                return true;
            default:
                SetSearchError(1, status);
                FOUNDRY_LOG_INFO(kReportSearchLogger, "Search Face Capture exception, the error coed = %d.", status);
                NVX_StopRemoteConfig(handle);
                return false;
        }
    }
}

bool CSearchFaceCaptureDataCamera::IsSupportAddInfo(int userID, unsigned int channel)
{
    return StorageServerLookup::IsSupportAddInfo(userID, channel);
}

bool CSearchFaceCaptureDataCamera::GetStorageServerInfo(int& userID, unsigned int& channel,
                                                        const corvane::ICamera* camera) const
{
    return StorageServerLookup::GetStorageServerInfo(userID, channel, camera);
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

void CSearchFaceCaptureDataCamera::DisableParams()
{
    m_pCamera = nullptr;
    m_bEnable = false;
    InterruptSearch();
    KPX_Guard lock(m_mutexResult);
    m_struCamera = corvane::CameraStruct();
    m_vecStatistics.clear();
}

void CSearchFaceCaptureDataCamera::ReportState(const corvane::CameraStruct& camera, int state, int module, int code)
{
    CIntelligentSearchObserver::Param param;
    param.enumStateType = state;
    param.struCamera = camera;
    param.iErrorModule = module;
    param.iErrorCode = code;
    AddToNotifyQueue(param);
}

CSearchFaceCaptureDataController::CSearchFaceCaptureDataController(QObject* parent)
    : CAbstractSearchIntelligentController(parent), m_pSearcher(std::make_unique<CSearchFaceCaptureDataCamera>())
{
    Observe(*m_pSearcher);
}

CSearchFaceCaptureDataController::~CSearchFaceCaptureDataController()
{
    m_pSearcher->InterruptSearch();
    m_pSearcher->ClearData();
    m_pCamera = nullptr;
    m_struCamera = corvane::CameraStruct();
    StopObserving();
    m_pSearcher.reset();
}

bool CSearchFaceCaptureDataController::SearchFaceCaptureData(const corvane::ICamera* camera, long beginTime,
                                                             long endTime, int reportType, unsigned int groupId,
                                                             bool flag)
{
    if (camera == nullptr)
        return false;
    Clear();
    m_pCamera = camera;
    m_struCamera = camera->ToStruct();
    m_tBegin = beginTime;
    m_tEnd = endTime;
    m_iGroupID = static_cast<int>(groupId);

    SearchFaceCaptureDataParam param;
    param.pCamera = camera;
    param.tBegin = beginTime;
    param.tEnd = endTime;
    param.nReportType = reportType;
    param.bStatistics = flag;
    m_bSearching = m_pSearcher->SearchFaceCaptureData(param);
    if (!m_bSearching)
        ReportRefusedStart(m_struCamera);
    return m_bSearching;
}

void CSearchFaceCaptureDataController::Interrupt()
{
    m_pSearcher->InterruptSearch();
}

void CSearchFaceCaptureDataController::ClearData()
{
    m_pSearcher->ClearData();
}

void CSearchFaceCaptureDataController::Clear()
{
    Interrupt();
    ClearData();
    m_pCamera = nullptr;
    m_struCamera = corvane::CameraStruct();
    m_tBegin = -1;
    m_tEnd = -1;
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
