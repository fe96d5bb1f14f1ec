#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadtrafficSearch.h"

#include <algorithm>
#include <cstring>

#include "Featrix/CaptureAbility.h"
#include "KPX/Mutex.h"
#include "KPX/Utils.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/PictureSearch.h"
#include "libFoundry/Log.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentHelper.h"
#include "ui/MainWindow/Title/Intelligent/ReportControllerAccess.h"
#include "ui/MainWindow/Title/Intelligent/StorageServerLookup.h"

namespace Corvane {

namespace {

constexpr char kExceptionLogger[] = "[Dorn]";

// The capture event a device lists for each picture type; null for a type
// the report does not know.
const char* EventOfPictureType(int pictureType)
{
    switch (pictureType) {
        case NVX_PICTURE_VEHICLE_DETECTION:
            return "VehicleDetection";
        case NVX_PICTURE_HVT_VEHICLE_DETECTION:
            return "HvtVehicleDetection";
        case NVX_PICTURE_EVIDENCE:
            return "evidence";
        default:
            return nullptr;
    }
}

tagNVX_FIND_PICTURE_PARAM RoadTrafficCondition(const SearchRoadTrafficDataParamThread& param)
{
    tagNVX_FIND_PICTURE_PARAM condition{};
    condition.dwSize = sizeof condition;
    condition.byFileType = static_cast<std::uint8_t>(param.iPictureType);
    condition.byProvince = static_cast<std::uint8_t>(param.iProvince);
    condition.struStartTime = IntelligentHelper::TimeT2OldDVRTime(static_cast<long>(param.tBegin));
    condition.struStopTime = IntelligentHelper::TimeT2OldDVRTime(static_cast<long>(param.tEnd));
    // A plate of 16 bytes or more fills the field without a terminator.
    std::memcpy(condition.sLicense, param.strPlate.data(), std::min(param.strPlate.size(), sizeof condition.sLicense));
    return condition;
}

}  // namespace

void RoadTrafficDataStruct::Clear()
{
    vecRecords.clear();
    iLoginID = -1;
    bCut = false;
}

CSearchRoadTrafficDataCamera::CSearchRoadTrafficDataCamera() = default;

// A search still running writes the stored result: end it before it goes.
CSearchRoadTrafficDataCamera::~CSearchRoadTrafficDataCamera()
{
    StopSearchThread();
}

bool CSearchRoadTrafficDataCamera::SearchRoadTrafficData(const SearchRoadTrafficDataParam& param)
{
    SearchRoadTrafficDataParamThread thread;
    if (!PrepareSearch(param, true, thread))
        return false;
    thread.iPictureType = param.iPictureType;
    thread.strPlate = param.strPlate;
    thread.iProvince = param.iProvince;
    RunSearchThread([this, thread] { StartSearchEIT(thread); });
    return true;
}

void CSearchRoadTrafficDataCamera::StartSearchEIT(const SearchRoadTrafficDataParamThread& param)
{
    RoadTrafficDataStruct data;
    const auto search = [&] {
        tagNVX_FIND_PICTURE_PARAM condition = RoadTrafficCondition(param);
        if (param.iStorageUserID != -1) {
            condition.lChannel = static_cast<std::int32_t>(param.nStorageChannel);
            if (SearchRoadTrafficData(data, param.iStorageUserID, condition) && !data.vecRecords.empty()) {
                data.iLoginID = param.iStorageUserID;
                return true;
            }
        }
        return SearchOnDevice(data, param, condition);
    };
    RunSearchSteps(search, [&] { m_struRoadTrafficData = std::move(data); });
}

bool CSearchRoadTrafficDataCamera::SearchOnDevice(RoadTrafficDataStruct& data,
                                                  const SearchRoadTrafficDataParamThread& param,
                                                  tagNVX_FIND_PICTURE_PARAM& condition)
{
    data.Clear();
    if (param.iUserID == -1) {
        SetSearchError(1, NVX_ERR_NOT_CONNECTED);
        return false;
    }
    if (!IsSupportAbility(param.iUserID, param.iChannel, param.iPictureType))
        return false;
    condition.lChannel = param.iChannel;
    const bool found = SearchRoadTrafficData(data, param.iUserID, condition);
    data.iLoginID = param.iUserID;
    return found;
}

bool CSearchRoadTrafficDataCamera::SearchRoadTrafficData(RoadTrafficDataStruct& data, int loginId,
                                                         const tagNVX_FIND_PICTURE_PARAM& condition)
{
    data.Clear();
    if (loginId == -1)
        return false;
    const int handle = NVX_FindPicture(loginId, &condition);
    if (handle < 0) {
        const int code = static_cast<int>(NVX_GetLastError());
        SetSearchError(1, code);
        FOUNDRY_LOG_ERROR(kReportSearchLogger, "NVX_FindPicture failed, the error code = %d.", code);
        return false;
    }
    for (;;) {
        NVX_FIND_PICTURE record{};
        const int status = NVX_FindNextPicture(handle, &record);
        if (EndIfInterrupted(handle, NVX_CloseFindPicture))
            return false;
        if (status == NVX_FIND_PICTURE_FOUND && data.vecRecords.size() == RoadTrafficDataStruct::kMostRecords) {
            FOUNDRY_LOG_WARN(kReportSearchLogger, "The picture search was cut at %zu records.",
                             RoadTrafficDataStruct::kMostRecords);
            data.bCut = true;
            NVX_CloseFindPicture(handle);
            return true;
        }
        if (status == NVX_FIND_PICTURE_FOUND) {
            data.vecRecords.push_back(record);
        } else if (status == NVX_FIND_PICTURE_SEARCHING) {
            KPX_Sleep(10);
        } else if (status == NVX_FIND_PICTURE_EXCEPTION) {
            SetSearchError(1, NVX_FIND_PICTURE_EXCEPTION);
            FOUNDRY_LOG_INFO(kExceptionLogger, "Search RoadTraffic exception, the error coed = %d.",
                             NVX_FIND_PICTURE_EXCEPTION);
            NVX_CloseFindPicture(handle);
            return false;
        } else {
            NVX_CloseFindPicture(handle);
            return true;
        }
    }
}

bool CSearchRoadTrafficDataCamera::IsSupportAbility(int loginId, int channel, int pictureType)
{
    if (loginId == -1)
        return false;
    Featrix::JpegCaptureAbility ability("");
    Featrix::CapabilityError error;
    if (!Featrix::JpegCaptureAbility::GetJpegCaptureAbility(ability, error, loginId, channel, "")) {
        SetSearchError(1, error.iCode);
        return false;
    }
    const char* event = EventOfPictureType(pictureType);
    if (event == nullptr) {
        // Its own code: without one the failure would show an older step's.
        SetSearchError(0, 3);
        return false;
    }
    const std::vector<std::string>& events = ability.vecEventTriggers;
    if (std::find(events.begin(), events.end(), event) == events.end()) {
        SetSearchError(1, 23);
        return false;
    }
    return true;
}

void CSearchRoadTrafficDataCamera::ClearData()
{
    KPX_Guard lock(m_mutexResult);
    m_struRoadTrafficData.Clear();
}

void CSearchRoadTrafficDataCamera::GetRoadTrafficData(RoadTrafficDataStruct& data) const
{
    data.Clear();
    KPX_Guard lock(m_mutexResult);
    data = m_struRoadTrafficData;
}

CSearchRoadTrafficDataController::CSearchRoadTrafficDataController(QObject* parent)
    : CAbstractSearchIntelligentController(parent), m_pSearcher(std::make_unique<CSearchRoadTrafficDataCamera>())
{
    Observe(*m_pSearcher);
}

CSearchRoadTrafficDataController::~CSearchRoadTrafficDataController()
{
    ReleaseSearcher();
}

bool CSearchRoadTrafficDataController::SearchRoadTrafficData(const corvane::ICamera* camera, long beginTime,
                                                             long endTime, int pictureType, std::string plate,
                                                             int province)
{
    if (!BeginSearch(camera, beginTime, endTime))
        return false;
    SearchRoadTrafficDataParam param;
    param.pCamera = camera;
    param.tBegin = beginTime;
    param.tEnd = endTime;
    param.iPictureType = pictureType;
    param.strPlate = std::move(plate);
    param.iProvince = province;
    return SearchStarted(m_pSearcher->SearchRoadTrafficData(param));
}

QString CSearchRoadTrafficDataController::GetSearchFailedUiInfo() const
{
    return tr("Failed to search data.");
}

void CSearchRoadTrafficDataController::GetRoadTrafficData(RoadTrafficDataStruct& data) const
{
    ReadFinishedResult(data, m_pSearcher.get(), m_bSearching, &CSearchRoadTrafficDataCamera::GetRoadTrafficData);
}

}  // namespace Corvane
