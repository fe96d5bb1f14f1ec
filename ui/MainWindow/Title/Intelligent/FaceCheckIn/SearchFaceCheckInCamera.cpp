#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/SearchFaceCheckInCamera.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "Featrix/JsonConfigApp.h"
#include "KPX/Mutex.h"
#include "libFoundry/Log.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/PictureSearch.h"
#include "logical/Alarm/AlarmPictrueHelper.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/LoginParam.h"

namespace Corvane {

namespace {

constexpr char kLogger[] = "FaceCheckIn";
std::atomic<std::chrono::milliseconds::rep> g_pollPauseMs{CSearchFaceCheckInCamera::kDefaultPollPause.count()};

// The pause between two questions of a poll, cut short when stop() holds;
// false then.
bool PollPause(const std::function<bool()>& stop)
{
    constexpr std::chrono::milliseconds kSlice{10};
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(g_pollPauseMs.load());
    for (;;) {
        if (stop && stop())
            return false;
        const auto now = std::chrono::steady_clock::now();
        if (now >= end)
            return true;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kSlice, end - now));
    }
}

std::vector<FaceCheckInDataStruct> Rows(const Featrix::FDLibSearchResult& result)
{
    std::vector<FaceCheckInDataStruct> rows;
    for (const Featrix::FDLibMatch& match : result.vecMatches) {
        FaceCheckInDataStruct row;
        for (const Featrix::FDLibPerson& person : match.vecPersons)
            row.vecPersons.push_back({person.strName, person.strFDID, person.nCheckInCount, person.vecPictureURLs});
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

CSearchFaceCheckInCamera::CSearchFaceCheckInCamera() = default;

void CSearchFaceCheckInCamera::SetPollPause(std::chrono::milliseconds pause)
{
    g_pollPauseMs = pause.count();
}

// A search still running writes the rows: end it before they go.
CSearchFaceCheckInCamera::~CSearchFaceCheckInCamera()
{
    StopSearchThread();
}

bool CSearchFaceCheckInCamera::SearchFaceCheckInResult(const corvane::ICamera* camera, SearchFaceCheckInInfo& info)
{
    StopSearchThread();
    ClearData();
    {
        KPX_Guard lock(m_mutexResult);
        m_pCamera = camera;
        m_struCamera = camera ? camera->ToStruct() : corvane::CameraStruct();
    }
    m_bEnable = true;
    RunSearchThread([this, info]() mutable { StartSearchEIT(info); });
    return true;
}

void CSearchFaceCheckInCamera::StartSearchEIT(SearchFaceCheckInInfo& info)
{
    const corvane::ICamera* camera = m_pCamera;
    RunSearchSteps([this, camera, &info] { return SearchFaceCheckInOnce(camera, info); }, [] {});
}

Featrix::FDLibSearchDescription CSearchFaceCheckInCamera::Describe(int userID, const SearchFaceCheckInInfo& info)
{
    Featrix::FDLibSearchDescription description{std::string()};
    description.strSearchID = info.strSearchID;
    description.iSearchResultPosition = info.iSearchPosition;
    description.iResultLimit = info.iResultLimit;
    description.iMaxResults = info.iMaxResults;
    description.strFDIDs = info.strFDIDs;
    for (std::uint32_t channel : info.vecChannels) {
        if (!description.strChannels.empty())
            description.strChannels += ",";
        description.strChannels += std::to_string(NVX_SDKChannelToQVIX(userID, static_cast<int>(channel), 1));
    }
    description.strStartTime = info.strStartTime;
    description.strEndTime = info.strEndTime;
    description.vecTimeRanges = info.vecTimeRanges;
    description.vecSecondRanges = info.vecSecondRanges;
    return description;
}

bool CSearchFaceCheckInCamera::SearchFaceCheckInOnce(const corvane::ICamera* camera, SearchFaceCheckInInfo& info)
{
    const int userID = camera ? camera->GetUserID() : -1;
    const Featrix::FDLibSearchDescription description = Describe(userID, info);
    Featrix::FDLibSearchResult result{std::string()};
    unsigned int status = 0;
    for (int poll = 1;; ++poll) {
        if (IsInterrupted()) {
            SetSearchError(0, kInterrupted);
            return false;
        }
        if (!Featrix::JsonConfigApp::GetFDLibFCSearchByJson(description, result, status, userID)) {
            // The library gives the device's refusal in its status word.
            SetSearchError(1, static_cast<int>(status != 0 ? status : NVX_GetLastError()));
            return false;
        }
        m_iTotal = result.iTotalMatches;
        if (result.iProgress == 100)
            break;
        if (poll == kMostPolls) {
            FOUNDRY_LOG_ERROR(kLogger, "The check-in search of login %d had not finished after %d questions.", userID,
                              poll);
            SetSearchError(0, kTimedOut);
            return false;
        }
        PollPause([this] { return IsInterrupted(); });
    }
    if (result.strStatus == "NO MATCH")
        return true;
    if (result.strStatus != "OK" && result.strStatus != "MORE")
        return false;
    std::vector<FaceCheckInDataStruct> rows = Rows(result);
    // The window asked for is all that is kept: each row is a picture to fetch.
    const std::size_t asked = static_cast<std::size_t>(std::max(0, info.iMaxResults));
    if (rows.size() > asked) {
        FOUNDRY_LOG_ERROR(kLogger, "The check-in search of login %d answered %zu rows for a window of %zu; the rest "
                                   "are left out.",
                          userID, rows.size(), asked);
        rows.resize(asked);
    }
    KPX_Guard lock(m_mutexResult);
    m_vecRows = std::move(rows);
    return true;
}

std::vector<FaceCheckInDataStruct> CSearchFaceCheckInCamera::GetFaceCheckInData(unsigned int first,
                                                                                unsigned int count) const
{
    KPX_Guard lock(m_mutexResult);
    if (count == 0 || first == 0 || first > m_vecRows.size())
        return {};
    return std::vector<FaceCheckInDataStruct>(m_vecRows.begin() + (first - 1), m_vecRows.end());
}

void CSearchFaceCheckInCamera::ClearData()
{
    KPX_Guard lock(m_mutexResult);
    m_vecRows.clear();
}

bool CSearchFaceCheckInCamera::DownLoadDataByurl(unsigned char*& data, unsigned int& length,
                                                 const corvane::LoginParam& login, const std::string& url)
{
    return corvane::AlarmPictrueHelper::DownloadFileFromDevice(data, length, login, url);
}

bool CSearchFaceCheckInCamera::ExportSearchDataPackage(const corvane::ICamera* camera, SearchFaceCheckInInfo& info,
                                                       std::string& url, const std::function<bool()>& cancelled)
{
    if (!camera)
        return false;
    const int userID = camera->GetUserID();
    Featrix::FDLibFCSearchPackageByJsonResult task{std::string()};
    unsigned int status = 0xffffffffu;
    if (!Featrix::JsonConfigApp::GetFDLibFCSearchDataPackageTaskID(Describe(userID, info), task, status, userID))
        return false;
    Featrix::FDLibFCSearchPackageByTaskID package{std::string()};
    for (int poll = 1;; ++poll) {
        if (cancelled && cancelled())
            return false;
        status = 0xffffffffu;
        if (!Featrix::JsonConfigApp::GetFDLibFCSearchDataPackage(package, task.strTaskID, status, userID))
            return false;
        if (package.iProgress == 100)
            break;
        if (poll == kMostPolls) {
            FOUNDRY_LOG_ERROR(kLogger, "The check-in package of login %d was not ready after %d questions.", userID,
                              poll);
            return false;
        }
        if (!PollPause(cancelled))
            return false;
    }
    url = package.strURL;
    return true;
}

bool CSearchFaceCheckInCamera::GetFDLib(const corvane::ICamera* camera, FaceDataLibrary& library)
{
    if (!camera)
        return false;
    Featrix::FaceDataLibraryCfg cfg{std::string()};
    unsigned int status = 0xffffffffu;
    if (!Featrix::FaceDataLibraryCfg::GetFaceDataLibraryCfg(cfg, status, camera->GetUserID()))
        return false;
    library.byFlag = cfg.byFlag;
    library.vecLibraries = cfg.vecLibraries;
    return true;
}

}  // namespace Corvane
