#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch.h"

#include "Featrix/CaptureAbility.h"
#include "Featrix/PlaybackCapability.h"
#include "KPX/Mutex.h"
#include "KPX/Utils.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/RemoteConfig.h"
#include "NuvexSDK/StatisticsQuery.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentHelper.h"
#include "ui/MainWindow/Title/Intelligent/StorageServerLookup.h"

namespace Corvane {

namespace {

// The slot of a record's start time in a report of the given type.
int SlotOf(const tagNVX_TIME_EX& start, int reportType)
{
    switch (reportType) {
        case NVX_REPORT_DAY:
            return start.byHour;
        case NVX_REPORT_WEEK:
        case NVX_REPORT_MONTH:
            return start.byDay;
        case NVX_REPORT_YEAR:
            return start.byMonth;
        default:
            return 0;
    }
}

tagNVX_HEATMAP_QUERY_COND HeatMapCondition(unsigned int channel, const SearchHeatMapDataParamThread& param)
{
    tagNVX_HEATMAP_QUERY_COND cond{};
    cond.dwSize = sizeof cond;
    cond.dwChannel = channel;
    cond.struStartTime = IntelligentHelper::TimeT2DVRTime(static_cast<long>(param.tBegin));
    cond.struEndTime = IntelligentHelper::TimeT2DVRTime(static_cast<long>(param.tEnd));
    cond.byReportType = static_cast<std::uint8_t>(param.nReportType);
    return cond;
}

}  // namespace

void HeatMapDataStruct::Clear()
{
    mapTimeValues.clear();
    vecPicture.clear();
    iPictureLen = 0;
}

CSearchHeatMapDataCamera::CSearchHeatMapDataCamera() = default;

CSearchHeatMapDataCamera::~CSearchHeatMapDataCamera()
{
    // A search still running writes this searcher's result: end it before the
    // result goes.
    StopSearchThread();
    m_pCamera = nullptr;
    KPX_Guard lock(m_mutexResult);
    m_struHeatMapData.Clear();
}

bool CSearchHeatMapDataCamera::SearchHeatMapData(const SearchHeatMapDataParam& param)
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

    SearchHeatMapDataParamThread thread;
    thread.tBegin = param.tBegin;
    thread.tEnd = param.tEnd;
    thread.nReportType = param.nReportType;
    if (m_pCamera->IsOnline() || m_pCamera->GetChannelType() == 1) {
        thread.iUserID = m_pCamera->GetUserID();
        thread.iChannel = m_pCamera->GetChannelNo();
        GetStorageServerInfo(thread.iStorageUserID, thread.nStorageChannel, thread.bStorageFlag, m_pCamera);
    } else if (!GetStorageServerInfo(thread.iStorageUserID, thread.nStorageChannel, thread.bStorageFlag, m_pCamera)) {
        SetSearchError(0, 215);
        FOUNDRY_LOG_INFO(kReportSearchLogger, "The Camera is not online.");
        return false;
    }
    RunSearchThread([this, thread] { StartSearchEIT(thread); });
    return true;
}

void CSearchHeatMapDataCamera::StartSearchEIT(const SearchHeatMapDataParamThread& param)
{
    // DisableParams may forget the camera on the GUI thread meanwhile.
    corvane::CameraStruct camera;
    {
        KPX_Guard lock(m_mutexResult);
        camera = m_struCamera;
    }
    ReportState(camera, kSearchStarted);
    HeatMapDataStruct data;
    bool success = false;
    bool storageDone = false;
    tagNVX_HEATMAP_QUERY_COND cond = HeatMapCondition(static_cast<unsigned int>(param.iChannel), param);
    if (param.iStorageUserID != -1 && param.nStorageChannel != StorageServerLookup::kNoChannel &&
        IsSupportAddInfo(param.iStorageUserID, param.nStorageChannel)) {
        tagNVX_HEATMAP_QUERY_COND storageCond = HeatMapCondition(param.nStorageChannel, param);
        storageDone = SearchHeatMapData(data, param.iStorageUserID, storageCond) && !data.mapTimeValues.isEmpty();
        success = storageDone;
        if (!storageDone)
            data.Clear();
    }
    if (!storageDone)
        success = SearchOnDevice(data, param, cond);

    // The device is asked without the result lock, so the GUI thread never
    // waits on a device; the outcome is decided and kept under it.
    KPX_Guard lock(m_mutexResult);
    if (IsInterrupted()) {
        ReportState(camera, kSearchInterrupted);
    } else if (success) {
        m_struHeatMapData = data;
        ReportState(camera, kSearchSucceeded);
    } else {
        // Each failure reports the code its own step set on this thread.
        const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
        ReportState(camera, kSearchFailed, error.source, error.code);
    }
}

bool CSearchHeatMapDataCamera::SearchOnDevice(HeatMapDataStruct& data, const SearchHeatMapDataParamThread& param,
                                              const tagNVX_HEATMAP_QUERY_COND& cond)
{
    Featrix::BasicCapability basic("");
    Featrix::VcaAbility vca("");
    Featrix::CapabilityError error;
    const bool basicRead = Featrix::BasicCapability::GetBasicCapability(basic, error, param.iUserID);
    const bool vcaRead = Featrix::VcaAbility::GetVcaAbility(vca, error, param.iUserID, param.iChannel);
    if (!basicRead && !vcaRead) {
        SetSearchError(1, error.iCode);
        return false;
    }
    if (!vca.bSupport && !vca.bHeatMap && !basic.bHeatMap) {
        SetSearchError(1, 23);
        return false;
    }
    return SearchHeatMapData(data, param.iUserID, cond);
}

bool CSearchHeatMapDataCamera::SearchHeatMapData(HeatMapDataStruct& data, int userID,
                                                 const tagNVX_HEATMAP_QUERY_COND& cond)
{
    data.Clear();
    // A device that is not logged in fails with its own code, never an
    // earlier step's.
    if (userID == -1) {
        SetSearchError(1, NVX_ERR_NOT_CONNECTED);
        return false;
    }
    tagNVX_HEATMAP_QUERY_COND condition = cond;
    const int handle =
        NVX_StartRemoteConfig(userID, NVX_GET_HEATMAP_RESULT, &condition, sizeof condition, nullptr, nullptr);
    if (handle < 0) {
        const int code = static_cast<int>(NVX_GetLastError());
        SetSearchError(1, code);
        FOUNDRY_LOG_ERROR(kReportSearchLogger, "NVX_StartRemoteConfig failed, the error code = %d.", code);
        return false;
    }
    for (;;) {
        NVX_HEATMAP_RESULT record{};
        record.dwSize = sizeof record;
        const int status = NVX_GetNextRemoteConfig(handle, &record, sizeof record);
        if (IsInterrupted()) {
            SetSearchError(0, 306);
            NVX_StopRemoteConfig(handle);
            return false;
        }
        if (status == NVX_GETNEXT_NOT_READY) {
            KPX_Sleep(10);
            continue;
        }
        if (status == NVX_GETNEXT_FAILED) {
            const int code = static_cast<int>(NVX_GetLastError());
            SetSearchError(1, code);
            FOUNDRY_LOG_INFO(kReportSearchLogger, "Search HeatMap exception, the error coed = %d.", code);
            NVX_StopRemoteConfig(handle);
            return false;
        }
        if (status != NVX_GETNEXT_RECORD) {
            NVX_StopRemoteConfig(handle);
            return true;
        }
        if (record.dwArrayUnitLen != 0 && record.pBuffer != nullptr) {
            std::vector<std::uint8_t> picture(record.dwArrayUnitLen, 0);
            if (NVX_GetNextRemoteConfig(handle, picture.data(), record.dwArrayUnitLen) == 0) {
                // Its own code, so the failed state never shows an older one.
                SetSearchError(1, static_cast<int>(NVX_GetLastError()));
                NVX_StopRemoteConfig(handle);
                return false;
            }
            data.vecPicture = std::move(picture);
            data.iPictureLen = static_cast<int>(record.dwArrayUnitLen);
            data.iMaxHeatValue = static_cast<std::int32_t>(record.dwMaxHeatMapValue);
            data.iMinHeatValue = static_cast<std::int32_t>(record.dwMinHeatMapValue);
        } else {
            data.mapTimeValues[SlotOf(record.struStartTime, cond.byReportType)] = record.dwTimeHeatMapValue;
        }
    }
}

bool CSearchHeatMapDataCamera::GetStorageServerInfo(int& userID, unsigned int& channel, bool& flag,
                                                    const corvane::ICamera* camera)
{
    return StorageServerLookup::GetStorageServerInfo(userID, channel, camera, &flag);
}

bool CSearchHeatMapDataCamera::IsSupportAddInfo(int userID, unsigned int channel)
{
    return StorageServerLookup::IsSupportAddInfo(userID, channel);
}

void CSearchHeatMapDataCamera::GetHeatMapData(HeatMapDataStruct& data) const
{
    data.Clear();
    KPX_Guard lock(m_mutexResult);
    data = m_struHeatMapData;
}

void CSearchHeatMapDataCamera::ClearData()
{
    KPX_Guard lock(m_mutexResult);
    m_struHeatMapData.Clear();
}

void CSearchHeatMapDataCamera::DisableParams()
{
    m_pCamera = nullptr;
    m_bEnable = false;
    InterruptSearch();
    KPX_Guard lock(m_mutexResult);
    m_struCamera = corvane::CameraStruct();
    m_struHeatMapData.Clear();
}

void CSearchHeatMapDataCamera::ReportState(const corvane::CameraStruct& camera, int state, int module, int code)
{
    CIntelligentSearchObserver::Param param;
    param.enumStateType = state;
    param.struCamera = camera;
    param.iErrorModule = module;
    param.iErrorCode = code;
    AddToNotifyQueue(param);
}

}  // namespace Corvane
