#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch.h"

#include "Featrix/CaptureAbility.h"
#include "Featrix/PlaybackCapability.h"
#include "KPX/Mutex.h"
#include "KPX/Utils.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/RemoteConfig.h"
#include "NuvexSDK/StatisticsQuery.h"
#include "libFoundry/Log.h"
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
    return ReportQueryCondition<tagNVX_HEATMAP_QUERY_COND>(channel, param, param.nReportType);
}

// The picture the announcement tells of, fetched by the next read into data.
// False, with the error set and the query stopped, for a length no heat
// picture has (nothing is allocated for it) or a failed fetch.
bool ReadPicture(int handle, const NVX_HEATMAP_RESULT& announcement, HeatMapDataStruct& data)
{
    const std::uint32_t length = announcement.dwArrayUnitLen;
    if (length > CSearchHeatMapDataCamera::kMostPictureBytes) {
        FOUNDRY_LOG_ERROR(kReportSearchLogger, "A heat picture of %u bytes was refused: at most %u are read.", length,
                          CSearchHeatMapDataCamera::kMostPictureBytes);
        SetSearchError(1, static_cast<int>(NVX_ERR_BUFFER_TOO_SMALL));
        NVX_StopRemoteConfig(handle);
        return false;
    }
    std::vector<std::uint8_t> picture(length, 0);
    if (NVX_GetNextRemoteConfig(handle, picture.data(), length) == NVX_GETNEXT_FAILED) {
        // Its own code, so the failed state never shows an older one.
        SetSearchError(1, static_cast<int>(NVX_GetLastError()));
        NVX_StopRemoteConfig(handle);
        return false;
    }
    data.vecPicture = std::move(picture);
    data.iPictureLen = static_cast<int>(length);
    data.iMaxHeatValue = static_cast<std::int32_t>(announcement.dwMaxHeatMapValue);
    data.iMinHeatValue = static_cast<std::int32_t>(announcement.dwMinHeatMapValue);
    return true;
}

}  // namespace

void HeatMapDataStruct::Clear()
{
    mapTimeValues.clear();
    vecPicture.clear();
    iPictureLen = 0;
}

CSearchHeatMapDataCamera::CSearchHeatMapDataCamera() = default;

// A search still running writes this searcher's result: end it before the
// result goes.
CSearchHeatMapDataCamera::~CSearchHeatMapDataCamera()
{
    StopSearchThread();
}

bool CSearchHeatMapDataCamera::SearchHeatMapData(const SearchHeatMapDataParam& param)
{
    SearchHeatMapDataParamThread thread;
    if (!PrepareSearch(param, false, thread, &thread.bStorageFlag))
        return false;
    thread.nReportType = param.nReportType;
    RunSearchThread([this, thread] { StartSearchEIT(thread); });
    return true;
}

void CSearchHeatMapDataCamera::StartSearchEIT(const SearchHeatMapDataParamThread& param)
{
    HeatMapDataStruct data;
    const auto search = [&] {
        if (param.iStorageUserID != -1 && param.nStorageChannel != StorageServerLookup::kNoChannel &&
            IsSupportAddInfo(param.iStorageUserID, param.nStorageChannel)) {
            if (SearchHeatMapData(data, param.iStorageUserID, HeatMapCondition(param.nStorageChannel, param)) &&
                !data.mapTimeValues.isEmpty())
                return true;
            data.Clear();
        }
        return SearchOnDevice(data, param, HeatMapCondition(static_cast<unsigned int>(param.iChannel), param));
    };
    RunSearchSteps(search, [&] { m_struHeatMapData = std::move(data); });
}

bool CSearchHeatMapDataCamera::SearchOnDevice(HeatMapDataStruct& data, const SearchHeatMapDataParamThread& param,
                                              const tagNVX_HEATMAP_QUERY_COND& cond)
{
    Featrix::BasicCapability basic("");
    Featrix::VcaAbility vca("");
    if (!ReadReportCapabilities(param, basic, vca))
        return false;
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
    const int handle = OpenRemoteQuery(userID, NVX_GET_HEATMAP_RESULT, &cond, sizeof cond);
    if (handle < 0)
        return false;
    for (;;) {
        NVX_HEATMAP_RESULT record{};
        record.dwSize = sizeof record;
        const int status = NVX_GetNextRemoteConfig(handle, &record, sizeof record);
        if (EndIfInterrupted(handle, NVX_StopRemoteConfig))
            return false;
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
            if (!ReadPicture(handle, record, data))
                return false;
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

}  // namespace Corvane
