#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch.h"

#include <cstring>

#include "Featrix/CaptureAbility.h"
#include "Featrix/PlaybackCapability.h"
#include "KPX/Mutex.h"
#include "KPX/Utils.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/RemoteConfig.h"
#include "NuvexSDK/StatisticsQuery.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentHelper.h"

namespace Corvane {

namespace {

constexpr char kLogger[] = "[DLQ]";
constexpr std::uint32_t kCommandDeviceConfig = 1100;
constexpr std::uint32_t kDeviceConfigSize = 180;
constexpr std::uint32_t kCommandStorageSwitches = 1290;
constexpr std::uint32_t kStorageSwitchesSize = 456;
constexpr std::size_t kAddInfoOffset = 68;
constexpr std::uint16_t kStorageServerType = 202;
constexpr unsigned int kNoChannel = static_cast<unsigned int>(-1);

enum State
{
    kStarted = 0,
    kInterrupted = 1,
    kFailed = 2,
    kSucceeded = 3
};

void SetError(int module, int code)
{
    Foundry::Error::SetLastError({module, code});
}

template <class T>
T ReadAt(const std::vector<std::uint8_t>& record, std::size_t offset)
{
    T value{};
    std::memcpy(&value, record.data() + offset, sizeof value);
    return value;
}

// A text field compared whole: up to its terminating zero or the field's end.
bool TextEquals(const std::uint8_t* field, std::size_t size, const std::string& text)
{
    const char* chars = reinterpret_cast<const char*>(field);
    return std::string(chars, strnlen(chars, size)) == text;
}

struct CameraIdentity
{
    int iChannel = 0;
    std::string strAddress;
    std::uint16_t wPort = 0;
    std::string strResolveName;
    std::string strSN;
};

// Whether stream entry i of a 1062 group record is the camera.
bool StreamMatches(const tagNVX_IPPARACFG_V40& group, int g, int i, const CameraIdentity& camera)
{
    const auto* entry = reinterpret_cast<const std::uint8_t*>(&group.streams[i]);
    const auto channelAt = [&](std::size_t offset) { return entry[offset] == camera.iChannel; };
    switch (entry[0]) {
        case 0: {
            const int id = group.streams[i].IPDeviceID();
            const int index = id - 1 - NVX_IP_CHANNELS_PER_GROUP * g;
            if (id == 0 || index < 0 || index >= NVX_IP_CHANNELS_PER_GROUP)
                return false;
            const NVX_IPDEVICE_ENTRY& device = group.devices[index];
            return device.enable == 1 && device.port == camera.wPort && channelAt(6) &&
                   TextEquals(reinterpret_cast<const std::uint8_t*>(device.address), sizeof device.address,
                              camera.strAddress);
        }
        case 1: {
            std::uint16_t port = 0;
            std::memcpy(&port, entry + 372, sizeof port);
            return port == camera.wPort && channelAt(374) &&
                   (TextEquals(entry + 228, 16, camera.strAddress) || TextEquals(entry + 244, 128, camera.strAddress) ||
                    TextEquals(entry + 384, 64, camera.strAddress));
        }
        case 2:
            return TextEquals(entry + 194, 48, camera.strResolveName) && channelAt(290);
        case 5:
            return (TextEquals(entry + 76, 32, camera.strResolveName) || TextEquals(entry + 112, 48, camera.strSN)) &&
                   channelAt(208);
        default:
            return false;
    }
}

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

tagNVX_HEATMAP_QUERY_COND MakeCondition(unsigned int channel, const SearchHeatMapDataParamThread& param)
{
    tagNVX_HEATMAP_QUERY_COND cond{};
    cond.dwSize = sizeof cond;
    cond.dwChannel = channel;
    cond.struStartTime = IntelligentHelper::TimeT2DVRTime(static_cast<long>(param.tBegin));
    cond.struEndTime = IntelligentHelper::TimeT2DVRTime(static_cast<long>(param.tEnd));
    cond.byReportType = static_cast<std::uint8_t>(param.nReportType);
    return cond;
}

bool ReadFailed(int& userID)
{
    userID = -1;
    SetError(1, static_cast<int>(NVX_GetLastError()));
    return false;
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
        SetError(0, 3);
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
        SetError(0, 215);
        FOUNDRY_LOG_INFO(kLogger, "The Camera is not online.");
        return false;
    }
    RunSearchThread([this, thread] { StartSearchEIT(thread); });
    return true;
}

void CSearchHeatMapDataCamera::StartSearchEIT(const SearchHeatMapDataParamThread& param)
{
    ReportState(kStarted);
    KPX_Guard lock(m_mutexResult);
    HeatMapDataStruct data;
    bool success = false;
    bool storageDone = false;
    tagNVX_HEATMAP_QUERY_COND cond = MakeCondition(static_cast<unsigned int>(param.iChannel), param);
    if (param.iStorageUserID != -1 && param.nStorageChannel != kNoChannel &&
        IsSupportAddInfo(param.iStorageUserID, param.nStorageChannel)) {
        tagNVX_HEATMAP_QUERY_COND storageCond = MakeCondition(param.nStorageChannel, param);
        storageDone = SearchHeatMapData(data, param.iStorageUserID, storageCond) && !data.mapTimeValues.isEmpty();
        success = storageDone;
        if (!storageDone)
            data.Clear();
    }
    if (!storageDone)
        success = SearchOnDevice(data, param, cond);

    if (IsInterrupted()) {
        ReportState(kInterrupted);
    } else if (success) {
        m_struHeatMapData = data;
        ReportState(kSucceeded);
    } else {
        // Each failure reports the code its own step set on this thread.
        const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
        ReportState(kFailed, error.source, error.code);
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
        SetError(1, error.iCode);
        return false;
    }
    if (!vca.bSupport && !vca.bHeatMap && !basic.bHeatMap) {
        SetError(1, 23);
        return false;
    }
    return SearchHeatMapData(data, param.iUserID, cond);
}

bool CSearchHeatMapDataCamera::SearchHeatMapData(HeatMapDataStruct& data, int userID,
                                                 const tagNVX_HEATMAP_QUERY_COND& cond)
{
    data.Clear();
    if (userID == -1)
        return false;
    tagNVX_HEATMAP_QUERY_COND condition = cond;
    const int handle =
        NVX_StartRemoteConfig(userID, NVX_GET_HEATMAP_RESULT, &condition, sizeof condition, nullptr, nullptr);
    if (handle < 0) {
        const int code = static_cast<int>(NVX_GetLastError());
        SetError(1, code);
        FOUNDRY_LOG_ERROR(kLogger, "NVX_StartRemoteConfig failed, the error code = %d.", code);
        return false;
    }
    for (;;) {
        NVX_HEATMAP_RESULT record{};
        record.dwSize = sizeof record;
        const int status = NVX_GetNextRemoteConfig(handle, &record, sizeof record);
        if (IsInterrupted()) {
            SetError(0, 306);
            NVX_StopRemoteConfig(handle);
            return false;
        }
        if (status == NVX_GETNEXT_NOT_READY) {
            KPX_Sleep(10);
            continue;
        }
        if (status == NVX_GETNEXT_FAILED) {
            const int code = static_cast<int>(NVX_GetLastError());
            SetError(1, code);
            FOUNDRY_LOG_INFO(kLogger, "Search HeatMap exception, the error coed = %d.", code);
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
                SetError(1, static_cast<int>(NVX_GetLastError()));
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
    if (camera == nullptr)
        return false;
    corvane::AbstractMarbDeviceStruct server;
    if (!corvane::CInterfaceSet::Instance()->GetAbstractDeviceStructByDeviceGUID(server,
                                                                                 camera->GetStorageServerGUID()))
        return false;
    userID = server.UserID;

    CameraIdentity identity;
    identity.iChannel = camera->GetChannelNo();
    const corvane::LoginParam login = camera->GetLoginParam();
    identity.strAddress = login.Address;
    identity.wPort = login.Port;
    identity.strResolveName = login.ResolveName;
    identity.strSN = camera->GetSN();

    std::vector<std::uint8_t> deviceConfig(kDeviceConfigSize, 0);
    std::uint32_t returned = 0;
    if (!NVX_GetDVRConfig(userID, kCommandDeviceConfig, 0, deviceConfig.data(), kDeviceConfigSize, &returned))
        return ReadFailed(userID);
    if (ReadAt<std::uint16_t>(deviceConfig, 138) == kStorageServerType)
        flag = ReadAt<std::uint16_t>(deviceConfig, 92) != 0;

    tagNVX_IPPARACFG_V40 group{};
    if (!NVX_GetDVRConfig(userID, NVX_GET_IPPARACFG_V40, 0, &group, sizeof group, &returned))
        return ReadFailed(userID);
    const std::uint32_t groupCount = group.group;
    for (std::uint32_t g = 0; g == 0 || g < groupCount; ++g) {
        if (g > 0) {
            group = tagNVX_IPPARACFG_V40{};
            if (!NVX_GetDVRConfig(userID, NVX_GET_IPPARACFG_V40, static_cast<int>(g), &group, sizeof group, &returned))
                return ReadFailed(userID);
        }
        for (int i = 0; i < NVX_IP_CHANNELS_PER_GROUP; ++i) {
            if (StreamMatches(group, static_cast<int>(g), i, identity)) {
                channel = group.firstIPChannel + NVX_IP_CHANNELS_PER_GROUP * g + static_cast<unsigned int>(i);
                return true;
            }
        }
    }
    userID = -1;
    return false;
}

bool CSearchHeatMapDataCamera::IsSupportAddInfo(int userID, unsigned int channel)
{
    if (userID == -1 || channel == kNoChannel)
        return false;
    std::vector<std::uint8_t> record(kStorageSwitchesSize, 0);
    std::uint32_t returned = 0;
    if (!NVX_GetDVRConfig(userID, kCommandStorageSwitches, static_cast<int>(channel), record.data(),
                          kStorageSwitchesSize, &returned)) {
        NVX_GetLastError();
        return false;
    }
    return record[kAddInfoOffset] != 0;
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
    m_struCamera = corvane::CameraStruct();
    m_bEnable = false;
    InterruptSearch();
    ClearData();
}

void CSearchHeatMapDataCamera::ReportState(int state, int module, int code)
{
    CIntelligentSearchObserver::Param param;
    param.enumStateType = state;
    param.struCamera = m_struCamera;
    param.iErrorModule = module;
    param.iErrorCode = code;
    AddToNotifyQueue(param);
}

}  // namespace Corvane
