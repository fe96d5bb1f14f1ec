#include "ui/MainWindow/Title/Intelligent/IntelligentSearchData.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "Featrix/CaptureAbility.h"
#include "Featrix/PlaybackCapability.h"
#include "KPX/Utils.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/RemoteConfig.h"
#include "NuvexSDK/StatisticsQuery.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/StorageServerLookup.h"

namespace Corvane {

void SetSearchError(int module, int code)
{
    Foundry::Error::SetLastError({module, code});
}

bool ReadReportCapabilities(const SearchTargetParam& target, Featrix::BasicCapability& basic,
                            Featrix::VcaAbility& vca)
{
    Featrix::CapabilityError error;
    const bool basicRead = Featrix::BasicCapability::GetBasicCapability(basic, error, target.iUserID);
    const bool vcaRead = Featrix::VcaAbility::GetVcaAbility(vca, error, target.iUserID, target.iChannel);
    if (!basicRead && !vcaRead) {
        SetSearchError(1, error.iCode);
        return false;
    }
    return true;
}

namespace {

constexpr int kPendingTaskPollMs = 15;

// A device answer too large for memory fails the search with a logged error:
// an exception leaving the search thread would end the client.
bool RunWithinMemory(const std::function<bool()>& step)
{
    try {
        return step();
    } catch (const std::bad_alloc&) {
        SetSearchError(Foundry::Error::kSourceNetSDK, static_cast<int>(NVX_ERR_BUFFER_TOO_SMALL));
        FOUNDRY_LOG_ERROR(kReportSearchLogger, "A device answer did not fit in memory; the search failed.");
        return false;
    }
}

}  // namespace

CIntelligentSearchData::CIntelligentSearchData()
    : CObserverableWrap(this, &CIntelligentSearchObserver::UpdateSearchState)
{
}

CIntelligentSearchData::~CIntelligentSearchData()
{
    if (m_threadSearch.joinable())
        m_threadSearch.join();
    m_vecData.clear();
    // Give queued state tasks a chance to run; whatever is left once the wait
    // is spent is disarmed by the base's destructor and never reaches us.
    for (int waited = 0; HasPendingTasks() && waited < m_iPendingTaskWaitMs; waited += kPendingTaskPollMs)
        KPX_Sleep(kPendingTaskPollMs);
}

bool CIntelligentSearchData::GetData(std::vector<int>& out) const
{
    out.clear();
    KPX_Guard lock(m_mutexResult);
    out = m_vecData;
    return true;
}

void CIntelligentSearchData::DisableParams()
{
    m_pCamera = nullptr;
    m_bEnable = false;
    InterruptSearch();
    {
        KPX_Guard lock(m_mutexResult);
        m_struCamera = corvane::CameraStruct();
    }
    ClearData();
}

bool CIntelligentSearchData::GetStorageServerInfo(int& userID, unsigned int& channel,
                                                  const corvane::ICamera* camera) const
{
    return StorageServerLookup::GetStorageServerInfo(userID, channel, camera);
}

bool CIntelligentSearchData::IsSupportAddInfo(int userID, unsigned int channel) const
{
    return StorageServerLookup::IsSupportAddInfo(userID, channel);
}

void CIntelligentSearchData::StopSearchThread()
{
    InterruptSearch();
    if (m_threadSearch.joinable())
        m_threadSearch.join();
    ResetInterrupt();
    ++m_nSearchNo;
}

void CIntelligentSearchData::AddToNotifyQueue(const CIntelligentSearchObserver::Param& param)
{
    CIntelligentSearchObserver::Param stamped = param;
    stamped.nSearchNo = m_nSearchNo;
    CObserverableWrap::AddToNotifyQueue(stamped);
}

void CIntelligentSearchData::ReportState(const corvane::CameraStruct& camera, int state, int module, int code)
{
    CIntelligentSearchObserver::Param param;
    param.enumStateType = state;
    param.struCamera = camera;
    param.iErrorModule = module;
    param.iErrorCode = code;
    param.bCounting = m_bCounting && state == kSearchFailed;
    AddToNotifyQueue(param);
}

void CIntelligentSearchData::RunSearchThread(std::function<void()> body)
{
    StopSearchThread();
    m_threadSearch = std::thread(std::move(body));
}

bool CIntelligentSearchData::PrepareSearch(const SearchRequestParam& request, bool allowEmptyPeriod,
                                           SearchTargetParam& target, bool* storageFlag)
{
    StopSearchThread();
    ClearData();
    const bool badPeriod = allowEmptyPeriod ? request.tBegin > request.tEnd : request.tBegin >= request.tEnd;
    if (request.pCamera == nullptr || request.tBegin == -1 || badPeriod) {
        SetSearchError(0, 3);
        return false;
    }
    m_pCamera = request.pCamera;
    m_struCamera = m_pCamera->ToStruct();
    m_bEnable = true;

    target.tBegin = request.tBegin;
    target.tEnd = request.tEnd;
    if (m_pCamera->IsOnline() || m_pCamera->GetChannelType() == 1) {
        target.iUserID = m_pCamera->GetUserID();
        target.iChannel = m_pCamera->GetChannelNo();
        StorageServerLookup::GetStorageServerInfo(target.iStorageUserID, target.nStorageChannel, m_pCamera,
                                                  storageFlag);
    } else if (!StorageServerLookup::GetStorageServerInfo(target.iStorageUserID, target.nStorageChannel, m_pCamera,
                                                          storageFlag)) {
        SetSearchError(0, 215);
        FOUNDRY_LOG_INFO(kReportSearchLogger, "The Camera is not online.");
        return false;
    }
    return true;
}

void CIntelligentSearchData::RunSearchSteps(const std::function<bool()>& search, const std::function<void()>& keep)
{
    // DisableParams may forget the camera on the GUI thread meanwhile.
    corvane::CameraStruct camera;
    {
        KPX_Guard lock(m_mutexResult);
        camera = m_struCamera;
    }
    ReportState(camera, kSearchStarted);
    const bool success = RunWithinMemory(search);

    KPX_Guard lock(m_mutexResult);
    if (IsInterrupted()) {
        ReportState(camera, kSearchInterrupted);
    } else if (success && RunWithinMemory([&keep] {
                   keep();
                   return true;
               })) {
        ReportState(camera, kSearchSucceeded);
    } else {
        const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
        ReportState(camera, kSearchFailed, error.source, error.code);
    }
}

int CIntelligentSearchData::OpenRemoteQuery(int userID, std::uint32_t command, const void* condition,
                                            std::uint32_t size)
{
    // A device that is not logged in fails with its own code, never an
    // earlier step's.
    if (userID == -1) {
        SetSearchError(1, NVX_ERR_NOT_CONNECTED);
        return -1;
    }
    const int handle = NVX_StartRemoteConfig(userID, command, condition, size, nullptr, nullptr);
    if (handle < 0) {
        const int code = static_cast<int>(NVX_GetLastError());
        SetSearchError(1, code);
        FOUNDRY_LOG_ERROR(kReportSearchLogger, "NVX_StartRemoteConfig failed, the error code = %d.", code);
    }
    return handle;
}

bool CIntelligentSearchData::EndIfInterrupted(int handle, const std::function<void(int)>& close)
{
    if (!IsInterrupted())
        return false;
    SetSearchError(0, 306);
    close(handle);
    return true;
}

bool CIntelligentSearchData::PullRecords(int handle, std::uint32_t recordSize,
                                         const std::function<bool(const std::uint8_t*)>& keep, const char* failureLog)
{
    std::vector<std::uint8_t> record(recordSize);
    for (;;) {
        std::fill(record.begin(), record.end(), 0);
        std::memcpy(record.data(), &recordSize, std::min<std::size_t>(sizeof recordSize, record.size()));
        const int status = NVX_GetNextRemoteConfig(handle, record.data(), recordSize);
        if (EndIfInterrupted(handle, NVX_StopRemoteConfig))
            return false;
        switch (status) {
            case NVX_GETNEXT_RECORD:
                if (!keep(record.data())) {
                    NVX_StopRemoteConfig(handle);
                    return true;
                }
                break;
            case NVX_GETNEXT_NOT_READY:
                KPX_Sleep(10);
                break;
            case NVX_GETNEXT_FINISHED:
                NVX_StopRemoteConfig(handle);
                return true;
            default:
                SetSearchError(1, status);
                FOUNDRY_LOG_INFO(kReportSearchLogger, failureLog, status);
                NVX_StopRemoteConfig(handle);
                return false;
        }
    }
}

}  // namespace Corvane
