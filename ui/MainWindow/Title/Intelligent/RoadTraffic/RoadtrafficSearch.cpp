#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadtrafficSearch.h"

#include <algorithm>
#include <cstring>

#include "Featrix/CaptureAbility.h"
#include "KPX/Mutex.h"
#include "KPX/Utils.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/PictureSearch.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/ICamera.h"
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
}

CSearchRoadTrafficDataCamera::CSearchRoadTrafficDataCamera() = default;

CSearchRoadTrafficDataCamera::~CSearchRoadTrafficDataCamera()
{
    // A search still running writes the stored result: end it before it goes.
    StopSearchThread();
    m_pCamera = nullptr;
    KPX_Guard lock(m_mutexResult);
    m_struRoadTrafficData.Clear();
}

bool CSearchRoadTrafficDataCamera::SearchRoadTrafficData(const SearchRoadTrafficDataParam& param)
{
    StopSearchThread();
    ClearData();
    if (param.pCamera == nullptr || param.tBegin == -1 || param.tBegin > param.tEnd) {
        SetSearchError(0, 3);
        return false;
    }
    m_pCamera = param.pCamera;
    m_struCamera = m_pCamera->ToStruct();
    m_bEnable = true;

    SearchRoadTrafficDataParamThread thread;
    if (m_pCamera->IsOnline() || m_pCamera->GetChannelType() == 1) {
        thread.iUserID = m_pCamera->GetUserID();
        thread.iChannel = m_pCamera->GetChannelNo();
        GetStorageServerInfo(thread.iStorageUserID, thread.nStorageChannel, m_pCamera);
    } else if (!GetStorageServerInfo(thread.iStorageUserID, thread.nStorageChannel, m_pCamera)) {
        SetSearchError(0, 215);
        FOUNDRY_LOG_INFO(kReportSearchLogger, "The Camera is not online.");
        return false;
    }
    thread.tBegin = param.tBegin;
    thread.tEnd = param.tEnd;
    thread.iPictureType = param.iPictureType;
    thread.strPlate = param.strPlate;
    thread.iProvince = param.iProvince;
    RunSearchThread([this, thread] { StartSearchEIT(thread); });
    return true;
}

void CSearchRoadTrafficDataCamera::StartSearchEIT(const SearchRoadTrafficDataParamThread& param)
{
    ReportState(kSearchStarted);
    KPX_Guard lock(m_mutexResult);
    RoadTrafficDataStruct data;
    tagNVX_FIND_PICTURE_PARAM condition = RoadTrafficCondition(param);
    bool success = false;
    if (param.iStorageUserID != -1) {
        condition.lChannel = static_cast<std::int32_t>(param.nStorageChannel);
        success = SearchRoadTrafficData(data, param.iStorageUserID, condition) && !data.vecRecords.empty();
        if (success)
            data.iLoginID = param.iStorageUserID;
    }
    if (!success)
        success = SearchOnDevice(data, param, condition);

    if (IsInterrupted()) {
        ReportState(kSearchInterrupted);
    } else if (success) {
        m_struRoadTrafficData = std::move(data);
        ReportState(kSearchSucceeded);
    } else {
        // Every failing step sets its own code on this thread, so this is
        // never one that an earlier step left behind.
        const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
        ReportState(kSearchFailed, error.source, error.code);
    }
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
        if (IsInterrupted()) {
            SetSearchError(0, 306);
            NVX_CloseFindPicture(handle);
            return false;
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

bool CSearchRoadTrafficDataCamera::GetStorageServerInfo(int& userID, unsigned int& channel,
                                                        const corvane::ICamera* camera) const
{
    return StorageServerLookup::GetStorageServerInfo(userID, channel, camera);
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

void CSearchRoadTrafficDataCamera::DisableParams()
{
    m_pCamera = nullptr;
    m_struCamera = corvane::CameraStruct();
    m_bEnable = false;
    InterruptSearch();
    ClearData();
}

void CSearchRoadTrafficDataCamera::ReportState(int state, int module, int code)
{
    CIntelligentSearchObserver::Param param;
    param.enumStateType = state;
    param.struCamera = m_struCamera;
    param.iErrorModule = module;
    param.iErrorCode = code;
    AddToNotifyQueue(param);
}

CSearchRoadTrafficDataController::CSearchRoadTrafficDataController(QObject* parent)
    : CAbstractSearchIntelligentController(parent), m_pSearcher(std::make_unique<CSearchRoadTrafficDataCamera>())
{
    Observe(*m_pSearcher);
}

CSearchRoadTrafficDataController::~CSearchRoadTrafficDataController()
{
    m_pSearcher->InterruptSearch();
    m_pSearcher->ClearData();
    m_pCamera = nullptr;
    m_struCamera = corvane::CameraStruct();
    StopObserving();
    m_pSearcher.reset();
}

bool CSearchRoadTrafficDataController::SearchRoadTrafficData(const corvane::ICamera* camera, long beginTime,
                                                             long endTime, int pictureType, std::string plate,
                                                             int province)
{
    if (camera == nullptr)
        return false;
    Clear();
    m_pCamera = camera;
    m_struCamera = camera->ToStruct();

    SearchRoadTrafficDataParam param;
    param.pCamera = camera;
    param.tBegin = beginTime;
    param.tEnd = endTime;
    param.iPictureType = pictureType;
    param.strPlate = std::move(plate);
    param.iProvince = province;
    m_bSearching = m_pSearcher->SearchRoadTrafficData(param);
    if (!m_bSearching)
        ReportRefusedStart(m_struCamera);
    return m_bSearching;
}

void CSearchRoadTrafficDataController::Interrupt()
{
    m_pSearcher->InterruptSearch();
}

void CSearchRoadTrafficDataController::ClearData()
{
    m_pSearcher->ClearData();
}

void CSearchRoadTrafficDataController::Clear()
{
    Interrupt();
    ClearData();
    m_pCamera = nullptr;
    m_struCamera = corvane::CameraStruct();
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
