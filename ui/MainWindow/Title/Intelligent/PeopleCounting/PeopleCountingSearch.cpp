#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch.h"

#include <algorithm>
#include <cstring>

#include "Featrix/CaptureAbility.h"
#include "Featrix/PlaybackCapability.h"
#include "KPX/Mutex.h"
#include "libFoundry/Log.h"
#include "ui/MainWindow/Title/Intelligent/StorageServerLookup.h"

namespace Corvane {

namespace {

// Device SDK: the camera lacks the capability.
constexpr int kNoCapability = 23;

tagNVX_PDC_QUERY_COND PeopleCountingCondition(unsigned int channel, const SearchPeopleCountingDataParamThread& param)
{
    return ReportQueryCondition<tagNVX_PDC_QUERY_COND>(channel, param, param.nReportType);
}

bool Lists(const std::vector<std::string>& kinds, const char* kind)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

CSearchPeopleCountingDataCamera::CSearchPeopleCountingDataCamera()
{
    m_bCounting = true;
}

// A search still running writes the stored records: end it before they go.
CSearchPeopleCountingDataCamera::~CSearchPeopleCountingDataCamera()
{
    StopSearchThread();
}

bool CSearchPeopleCountingDataCamera::SearchPeopleCountingData(const SearchPeopleCountingDataParam& param)
{
    SearchPeopleCountingDataParamThread thread;
    if (!PrepareSearch(param, false, thread, &thread.bStorageFlag))
        return false;
    thread.nReportType = param.nReportType;
    thread.bSmartCapability = param.bSmartCapability;
    RunSearchThread([this, thread] { StartSearchEIT(thread); });
    return true;
}

// A camera that only has the general analysis flag counts nobody: it fails
// rather than showing zeros for every slot.
bool CSearchPeopleCountingDataCamera::CountsPeople(const SearchPeopleCountingDataParamThread& param)
{
    Featrix::BasicCapability basic("");
    Featrix::VcaAbility vca("");
    if (!ReadReportCapabilities(param, basic, vca))
        return false;
    const char* kind = param.bSmartCapability ? "smart" : "professionalIntelligence";
    if (vca.bPeopleCounting ? Lists(vca.vecAnalysisKinds, kind) : basic.bPeopleCounting)
        return true;
    SetSearchError(1, kNoCapability);
    return false;
}

void CSearchPeopleCountingDataCamera::StartSearchEIT(const SearchPeopleCountingDataParamThread& param)
{
    PeopleCountingDataStruct data;
    const auto search = [&] {
        if (!CountsPeople(param))
            return false;
        const tagNVX_PDC_QUERY_COND onDevice =
            PeopleCountingCondition(static_cast<unsigned int>(param.iChannel), param);
        if (param.iStorageUserID == -1 || param.nStorageChannel == StorageServerLookup::kNoChannel ||
            !IsSupportAddInfo(param.iStorageUserID, param.nStorageChannel))
            return SearchPeopleCountingData(data, param.iUserID, onDevice);
        if (SearchPeopleCountingData(data, param.iStorageUserID,
                                     PeopleCountingCondition(param.nStorageChannel, param)) &&
            !data.vecRecords.empty())
            return true;
        data.vecRecords.clear();
        return CountsPeople(param) && SearchPeopleCountingData(data, param.iUserID, onDevice);
    };
    RunSearchSteps(search, [&] { m_struPeopleCountingData = std::move(data); });
}

bool CSearchPeopleCountingDataCamera::SearchPeopleCountingData(PeopleCountingDataStruct& data, int userID,
                                                               const tagNVX_PDC_QUERY_COND& cond)
{
    data.vecRecords.clear();
    const int handle = OpenRemoteQuery(userID, NVX_GET_PDC_RESULT, &cond, sizeof cond);
    if (handle < 0)
        return false;
    return PullRecords(
        handle, sizeof(NVX_PDC_RESULT),
        [&data](const std::uint8_t* bytes) {
            if (data.vecRecords.size() == kMostRecords) {
                FOUNDRY_LOG_WARN(kReportSearchLogger, "The people-counting search was cut at %zu records.",
                                 kMostRecords);
                return false;
            }
            NVX_PDC_RESULT record{};
            std::memcpy(&record, bytes, sizeof record);
            data.vecRecords.push_back(record);
            return true;
        },
        "Search PeopleCounting exception, the status = %d.");
}

void CSearchPeopleCountingDataCamera::GetPeopleCountingData(PeopleCountingDataStruct& data) const
{
    data.vecRecords.clear();
    KPX_Guard lock(m_mutexResult);
    data = m_struPeopleCountingData;
}

void CSearchPeopleCountingDataCamera::ClearData()
{
    KPX_Guard lock(m_mutexResult);
    m_struPeopleCountingData.vecRecords.clear();
}

}  // namespace Corvane
