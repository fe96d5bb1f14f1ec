#include "Rewindcore/SearchHFPDImageFile.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>
#include <new>

#include "NuvexUtils/NuvexUtils.h"
#include "Rewindcore/LibraryCall.h"
#include "Rewindcore/LibraryThread.h"
#include "Rewindcore/PictureSearchSupport.h"
#include "Rewindcore/PlaybackFile.h"
#include "Rewindcore/Rewindcore.h"
#include "Rewindcore/SearchCore.h"
#include "SimulatedSite/FrequentPersonSite.h"
#include "SimulatedSite/Site.h"
#include "SiteFrames/DevicePictures.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/IAbstractDevice.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/LoginParam.h"

namespace Rewindcore {

namespace hfpd {

using simsite::CFrequentPersonTasks;
using simsite::FrequentTaskKind;
using simsite::FrequentTaskSpec;

const char kLogger[] = "Rewindcore";
// A picture larger than any camera takes is no picture of a device.
constexpr std::uint32_t kMostPictureBytes = 16u << 20;
constexpr std::uint32_t kDownloadTimeoutMs = 10000;
constexpr char kPersonSeparator = ':';

std::int64_t LibraryNowMs()
{
    return CLibraryThread::Instance().NowMs();
}

// The device of the camera, else of the device given; none, with the last
// error, for neither or one the site does not know.
std::optional<simsite::DeviceInfo> DeviceOf(const corvane::ICamera* camera, const corvane::IAbstractDevice* device)
{
    const simsite::CSite& site = *simsite::CSite::Instance();
    std::optional<simsite::DeviceInfo> found;
    if (camera) {
        std::string guid;
        if (picture_search::SiteChannelOf(*camera, guid))
            found = site.FindDeviceByGUID(guid);
    } else if (device) {
        const corvane::LoginParam login = device->GetLoginParam();
        found = site.FindDeviceByAddress(login.Address, login.Port);
    }
    if (!found)
        FailCommand(camera || device ? kErrorUnknownChannel : kErrorBadArgument);
    return found;
}

// The channel a device-wide search is answered through: its first one.
CameraSource DeviceSource(const simsite::DeviceInfo& device)
{
    CameraSource source;
    if (!device.channels.empty()) {
        source.strChannelGUID = device.channels.front().guid;
        source.iChannelNo = device.channels.front().number;
    }
    return source;
}

bool Answered(const char* command)
{
    const std::int32_t error = picture_search::DeviceAnswer(command);
    return error == 0 || FailCommand(error);
}

// The task of the device, known and finished; false with the last error.
std::optional<FrequentTaskSpec> FinishedTask(const std::string& device, const std::string& id)
{
    const std::optional<int> progress = CFrequentPersonTasks::Instance().Progress(device, id, LibraryNowMs());
    if (!progress) {
        FailCommand(kErrorBadArgument);
        return std::nullopt;
    }
    if (*progress < 100) {
        FailCommand(kErrorBusy);
        return std::nullopt;
    }
    return CFrequentPersonTasks::Instance().Find(device, id);
}

std::optional<std::int64_t> SpanOf(const std::string& begin, const std::string& end, FrequentTaskSpec& spec)
{
    const std::optional<std::int64_t> from = picture_search::DeviceSecondsOf(begin);
    const std::optional<std::int64_t> to = picture_search::DeviceSecondsOf(end);
    if (!from || !to || *to < *from)
        return std::nullopt;
    spec.begin = *from;
    spec.end = *to;
    return *to - *from;
}

// The run [start, start + count) of a finished task's frequent persons.
std::vector<simsite::FrequentPerson> RunOf(const FrequentTaskSpec& spec, int start, int count, unsigned int& total)
{
    const std::vector<simsite::FrequentPerson> persons = simsite::FrequentPersons(*simsite::CSite::Instance(), spec);
    total = static_cast<unsigned int>(persons.size());
    const std::size_t from = std::min<std::size_t>(static_cast<std::size_t>(std::max(start, 0)), persons.size());
    const std::size_t to = std::min<std::size_t>(from + static_cast<std::size_t>(std::max(count, 0)), persons.size());
    return {persons.begin() + static_cast<std::ptrdiff_t>(from), persons.begin() + static_cast<std::ptrdiff_t>(to)};
}

SearchTaskHFPDData ResultOf(const simsite::DeviceInfo& device, const FrequentTaskSpec& spec, const std::string& task,
                            const simsite::FrequentPerson& person)
{
    SearchTaskHFPDData result;
    result.strID = task + kPersonSeparator + std::to_string(person.person);
    result.uCount = person.appearances;
    const std::optional<simsite::LibraryPerson> known =
        simsite::LibraryPersonAt(*simsite::CSite::Instance(), spec.device, person.person);
    result.strDescription = known ? known->name : std::string();
    const int channel = spec.channels.empty() ? (device.channels.empty() ? 0 : device.channels.front().number)
                                              : spec.channels.front();
    result.strPicUrl = simsite::DevicePictureUrl(device, channel, simsite::PersonPictureName(person.person));
    return result;
}

// A person identifier: the task and the library person.
bool ParsePerson(const std::string& id, std::string& task, int& person)
{
    const std::size_t at = id.rfind(kPersonSeparator);
    if (at == std::string::npos || at == 0 || at + 1 >= id.size())
        return false;
    task = id.substr(0, at);
    const std::string number = id.substr(at + 1);
    if (!std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        number.size() > 9)
        return false;
    person = std::stoi(number);
    return true;
}

std::string PackageOf(const FrequentTaskSpec& package)
{
    unsigned int total = 0;
    const std::optional<FrequentTaskSpec> source =
        CFrequentPersonTasks::Instance().Find(package.device, package.sourceTask);
    std::string text = "person,appearances,name\n";
    if (!source)
        return text;
    for (const simsite::FrequentPerson& person : RunOf(*source, package.first, package.count, total)) {
        const std::optional<simsite::LibraryPerson> known =
            simsite::LibraryPersonAt(*simsite::CSite::Instance(), package.device, person.person);
        text += std::to_string(person.person) + "," + std::to_string(person.appearances) + "," +
                (known ? known->name : std::string()) + "\n";
    }
    return text;
}

template <class Byte>
bool HandOut(const std::string& bytes, Byte*& data, unsigned int& length)
{
    auto* copy = new (std::nothrow) Byte[bytes.size()];
    if (!copy)
        return FailCommand(kErrorBadArgument);
    std::memcpy(copy, bytes.data(), bytes.size());
    data = copy;
    length = static_cast<unsigned int>(bytes.size());
    return true;
}

bool FailDownload(const std::string& url, const char* step, std::uint32_t code)
{
    FOUNDRY_LOG_ERROR(kLogger, "The picture %s cannot be downloaded: %s (error %u).", url.c_str(), step, code);
    return FailCommand(kErrorBadArgument);
}

}  // namespace hfpd

// The records of the last result and detail searches and the record files
// handed out with them, the one asked for last at the back.
struct CSearchHFPDImageFile::Held
{
    struct HeldFile
    {
        std::string device;
        int channel = 0;
        std::time_t time = 0;
        std::shared_ptr<CPlaybackFile> file;
    };

    mutable std::mutex mutex;
    std::vector<SearchTaskHFPDData> results;
    std::vector<SearchTaskHFPDDeatilData> details;
    std::deque<HeldFile> files;
};

CSearchHFPDImageFile::CSearchHFPDImageFile() : m_pHeld(std::make_unique<Held>()) {}

// The base closes the search core first, so no answer reaches the records.
CSearchHFPDImageFile::~CSearchHFPDImageFile() = default;

bool CSearchHFPDImageFile::CreatHFPDSearchTask(const corvane::ICamera* pCamera,
                                               const SearchHFPDSearchTaskParam& param, std::string& taskID)
{
    using namespace hfpd;
    if (!pCamera)
        return FailCommand(kErrorBadArgument);
    FrequentTaskSpec spec;
    for (const std::string& channel : param.vecChannels) {
        if (channel.empty() || channel.size() > 9 ||
            !std::all_of(channel.begin(), channel.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return FailCommand(kErrorBadArgument);
        spec.channels.push_back(std::stoi(channel));
    }
    if (spec.channels.empty() || !SpanOf(param.strStartTime, param.strEndTime, spec))
        return FailCommand(kErrorBadArgument);
    const std::optional<simsite::DeviceInfo> device = DeviceOf(pCamera, nullptr);
    if (!device || !BeginCommand("CreatHFPDSearchTask", {device->guid, param.strStartTime, param.strEndTime}) ||
        !Answered("CreatHFPDSearchTask"))
        return false;
    spec.device = device->guid;
    taskID = CFrequentPersonTasks::Instance().Create(spec, LibraryNowMs());
    return true;
}

bool CSearchHFPDImageFile::CreatHFPDCollisionTask(const HFPDCollisionInputData& input, std::string& taskID,
                                                  const corvane::ICamera* pCamera,
                                                  const corvane::IAbstractDevice* pDevice)
{
    using namespace hfpd;
    FrequentTaskSpec spec;
    spec.kind = FrequentTaskKind::Collision;
    spec.threshold = input.iFrequency;
    if (!SpanOf(input.strStartTime, input.strEndTime, spec) || input.iFrequency < 1)
        return FailCommand(kErrorBadArgument);
    const std::optional<simsite::DeviceInfo> device = DeviceOf(pCamera, pDevice);
    if (!device || !BeginCommand("CreatHFPDCollisionTask", {device->guid, input.strStartTime, input.strEndTime}) ||
        !Answered("CreatHFPDCollisionTask"))
        return false;
    spec.device = device->guid;
    taskID = CFrequentPersonTasks::Instance().Create(spec, LibraryNowMs());
    return true;
}

bool CSearchHFPDImageFile::GetHFPDTaskProgress(const std::string& taskID, int& progress,
                                               const corvane::ICamera* pCamera,
                                               const corvane::IAbstractDevice* pDevice)
{
    using namespace hfpd;
    const std::optional<simsite::DeviceInfo> device = DeviceOf(pCamera, pDevice);
    if (!device || !BeginCommand("GetHFPDTaskProgress", {device->guid, taskID}) || !Answered("GetHFPDTaskProgress"))
        return false;
    const std::optional<int> now = CFrequentPersonTasks::Instance().Progress(device->guid, taskID, LibraryNowMs());
    if (!now)
        return FailCommand(kErrorBadArgument);
    progress = *now;
    return true;
}

namespace hfpd {

// A task command on the device of the camera or the device given.
template <class Act>
bool OnTask(const char* command, const std::string& taskID, const corvane::ICamera* camera,
            const corvane::IAbstractDevice* device, Act act)
{
    const std::optional<simsite::DeviceInfo> found = DeviceOf(camera, device);
    if (!found || !BeginCommand(command, {found->guid, taskID}) || !Answered(command))
        return false;
    return act(CFrequentPersonTasks::Instance(), found->guid) || FailCommand(kErrorBadArgument);
}

// Whether one of the device's channels keeps faces that its library
// matches: a device-wide entry without faces does not hide its channels'.
bool MatchesFaces(const simsite::DeviceInfo& device)
{
    return std::any_of(device.channels.begin(), device.channels.end(), [&device](const simsite::ElementInfo& channel) {
        const simsite::PictureSearchRates rates = simsite::PictureSearchRatesOf(device, channel.number);
        return rates.face > 0 && rates.libraryPersons > 0;
    });
}

}  // namespace hfpd

bool CSearchHFPDImageFile::PauseHFPDTask(const std::string& taskID, const corvane::ICamera* pCamera,
                                         const corvane::IAbstractDevice* pDevice)
{
    return hfpd::OnTask("PauseHFPDTask", taskID, pCamera, pDevice, [&](auto& tasks, const std::string& device) {
        return tasks.Pause(device, taskID, hfpd::LibraryNowMs());
    });
}

bool CSearchHFPDImageFile::ResumeHFPDTask(const std::string& taskID, const corvane::ICamera* pCamera,
                                          const corvane::IAbstractDevice* pDevice)
{
    return hfpd::OnTask("ResumeHFPDTask", taskID, pCamera, pDevice, [&](auto& tasks, const std::string& device) {
        return tasks.Resume(device, taskID, hfpd::LibraryNowMs());
    });
}

bool CSearchHFPDImageFile::DeleteHFPDTask(const std::string& taskID, const corvane::ICamera* pCamera,
                                          const corvane::IAbstractDevice* pDevice)
{
    return hfpd::OnTask("DeleteHFPDTask", taskID, pCamera, pDevice,
                        [&](auto& tasks, const std::string& device) { return tasks.Remove(device, taskID); });
}

bool CSearchHFPDImageFile::CancelHFPDTask(const std::string& taskID, const corvane::ICamera* pCamera,
                                          const corvane::IAbstractDevice* pDevice)
{
    return hfpd::OnTask("CancelHFPDTask", taskID, pCamera, pDevice,
                        [&](auto& tasks, const std::string& device) { return tasks.Cancel(device, taskID); });
}

bool CSearchHFPDImageFile::CreatHFPDDataPackageTaskID(const HFPDSearchTask& task, std::string& packageID,
                                                      const corvane::ICamera* pCamera,
                                                      const corvane::IAbstractDevice* pDevice)
{
    using namespace hfpd;
    const std::optional<simsite::DeviceInfo> device = DeviceOf(pCamera, pDevice);
    if (!device || !FinishedTask(device->guid, task.strTaskID) ||
        !BeginCommand("CreatHFPDDataPackageTaskID", {device->guid, task.strTaskID}) ||
        !Answered("CreatHFPDDataPackageTaskID"))
        return false;
    FrequentTaskSpec package;
    package.kind = FrequentTaskKind::Package;
    package.device = device->guid;
    package.sourceTask = task.strTaskID;
    package.first = task.iStart;
    package.count = task.iCount;
    packageID = CFrequentPersonTasks::Instance().Create(package, LibraryNowMs());
    return true;
}

bool CSearchHFPDImageFile::ExportSearchDataPackage(const std::string& packageID, char*& data, unsigned int& length,
                                                   const corvane::ICamera* pCamera,
                                                   const corvane::IAbstractDevice* pDevice)
{
    using namespace hfpd;
    const std::optional<simsite::DeviceInfo> device = DeviceOf(pCamera, pDevice);
    if (!device)
        return false;
    const std::optional<FrequentTaskSpec> package = FinishedTask(device->guid, packageID);
    if (!package || package->kind != FrequentTaskKind::Package)
        return package ? FailCommand(kErrorBadArgument) : false;
    if (!BeginCommand("ExportSearchDataPackage", {device->guid, packageID}) || !Answered("ExportSearchDataPackage"))
        return false;
    return HandOut(PackageOf(*package), data, length);
}

bool CSearchHFPDImageFile::SearchTaskHFPDResult(const HFPDSearchTask& task, const corvane::ICamera* pCamera,
                                                const corvane::IAbstractDevice* pDevice)
{
    using namespace hfpd;
    const std::optional<simsite::DeviceInfo> device = DeviceOf(pCamera, pDevice);
    if (!device || !BeginCommand("SearchTaskHFPDResult", {device->guid, task.strTaskID,
                                                          std::to_string(task.iStart), std::to_string(task.iCount)}))
        return false;
    CameraSource source = DeviceSource(*device);
    if (pCamera)
        source = SourceOf(*pCamera, false);
    return m_pCore->StartJob(source, [this, task, info = *device](const CameraSource&) {
        CSearchCore::Answered answered;
        answered.iError = picture_search::DeviceAnswer("SearchTaskHFPDResult");
        const std::optional<int> progress =
            CFrequentPersonTasks::Instance().Progress(info.guid, task.strTaskID, LibraryNowMs());
        if (answered.iError == 0 && (!progress || *progress < 100))
            answered.iError = progress ? kErrorBusy : kErrorBadArgument;
        if (answered.iError != 0)
            return answered;
        const std::optional<FrequentTaskSpec> spec = CFrequentPersonTasks::Instance().Find(info.guid, task.strTaskID);
        unsigned int total = 0;
        auto results = std::make_shared<std::vector<SearchTaskHFPDData>>();
        for (const simsite::FrequentPerson& person : RunOf(*spec, task.iStart, task.iCount, total))
            results->push_back(ResultOf(info, *spec, task.strTaskID, person));
        answered.uCount = static_cast<std::uint32_t>(results->size());
        answered.keep = [this, total, results] {
            KeepMatchCount(total);
            std::lock_guard<std::mutex> lock(m_pHeld->mutex);
            m_pHeld->results = std::move(*results);
        };
        return answered;
    });
}

std::vector<SearchTaskHFPDData> CSearchHFPDImageFile::GetSearchTaskHFPDData(unsigned int first,
                                                                            unsigned int last) const
{
    std::lock_guard<std::mutex> lock(m_pHeld->mutex);
    const std::vector<SearchTaskHFPDData>& results = m_pHeld->results;
    if (first == 0 || last < first || first > results.size())
        return {};
    const std::size_t to = std::min<std::size_t>(last, results.size());
    return {results.begin() + (first - 1), results.begin() + static_cast<std::ptrdiff_t>(to)};
}

unsigned int CSearchHFPDImageFile::GetSearchTaskHFPDTotal() const
{
    return GetMatchCount();
}

bool CSearchHFPDImageFile::SearchHFPDTaskResult(std::vector<corvane::ICamera*> cameras, const std::string& personID,
                                                unsigned int& error, const corvane::IAbstractDevice* pDevice)
{
    using namespace hfpd;
    error = 0;
    std::string task;
    int person = 0;
    const corvane::ICamera* first = cameras.empty() ? nullptr : cameras.front();
    std::optional<simsite::DeviceInfo> device = DeviceOf(first, pDevice);
    std::optional<FrequentTaskSpec> spec;
    if (device && !ParsePerson(personID, task, person))
        FailCommand(kErrorBadArgument);
    else if (device)
        spec = FinishedTask(device->guid, task);
    if (!spec || !BeginCommand("SearchHFPDTaskResult", {device->guid, personID}) ||
        !Answered("SearchHFPDTaskResult")) {
        error = static_cast<unsigned int>(Foundry::Error::GetLastError().code);
        return false;
    }
    if (!cameras.empty()) {
        spec->channels.clear();
        for (const corvane::ICamera* camera : cameras) {
            std::string guid;
            const std::optional<picture_search::SearchedChannel> channel =
                camera ? picture_search::SiteChannelOf(*camera, guid) : std::nullopt;
            if (channel && guid == device->guid)
                spec->channels.push_back(channel->iChannel);
        }
    }
    std::vector<SearchTaskHFPDDeatilData> details;
    for (const simsite::SitePicture& face :
         simsite::AppearancesOf(*simsite::CSite::Instance(), *spec, person, simsite::kFrequentTaskMostPictures)) {
        SearchTaskHFPDDeatilData detail;
        detail.faceRect = picture_search::RectOf(face.target);
        detail.iSerial = face.slot;
        detail.strCaptureTime = picture_search::CaptureTimeOf(face.time);
        detail.strChannel = std::to_string(face.channel);
        detail.strAgeGroup = face.ageGroup;
        detail.strGender = face.gender;
        detail.strGlass = face.glass;
        detail.strSmile = face.smile;
        detail.strMask = face.mask;
        detail.strPicUrl = simsite::DevicePictureUrl(*device, face.channel,
                                                     simsite::ScenePictureName(face.kind, face.slot));
        if (face.closeUp)
            detail.strFacePicUrl = simsite::DevicePictureUrl(*device, face.channel,
                                                             simsite::CloseUpPictureName(face.slot));
        details.push_back(detail);
    }
    std::lock_guard<std::mutex> lock(m_pHeld->mutex);
    m_pHeld->details = std::move(details);
    m_pHeld->files.clear();
    return true;
}

std::vector<SearchTaskHFPDDeatilData> CSearchHFPDImageFile::GetSearchTaskHFPDDetailData() const
{
    std::lock_guard<std::mutex> lock(m_pHeld->mutex);
    return m_pHeld->details;
}

std::vector<HFPDCollisionTask> CSearchHFPDImageFile::GetHFPDCollisionTask(
    const corvane::IAbstractDevice* pDevice) const
{
    using namespace hfpd;
    const std::optional<simsite::DeviceInfo> device = DeviceOf(nullptr, pDevice);
    std::vector<HFPDCollisionTask> tasks;
    if (!device)
        return tasks;
    for (const auto& [id, spec] : CFrequentPersonTasks::Instance().Collisions(device->guid)) {
        HFPDCollisionTask task;
        task.strTaskID = id;
        task.strStartTime = picture_search::CaptureTimeOf(spec.begin);
        task.strEndTime = picture_search::CaptureTimeOf(spec.end);
        task.iFrequency = spec.threshold;
        tasks.push_back(task);
    }
    return tasks;
}

CPlaybackFile* CSearchHFPDImageFile::GetPlaybackFile(std::time_t time, const corvane::ICamera* pCamera)
{
    std::string device;
    const std::optional<picture_search::SearchedChannel> channel =
        pCamera ? picture_search::SiteChannelOf(*pCamera, device) : std::nullopt;
    if (!channel) {
        FailCommand(kErrorUnknownChannel);
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(m_pHeld->mutex);
    std::deque<Held::HeldFile>& files = m_pHeld->files;
    const auto held = std::find_if(files.begin(), files.end(), [&](const Held::HeldFile& kept) {
        return kept.device == device && kept.channel == channel->iChannel && kept.time == time;
    });
    Held::HeldFile asked{device, channel->iChannel, time, nullptr};
    if (held != files.end()) {
        asked = std::move(*held);
        files.erase(held);
    } else {
        asked.file = picture_search::ClipOf(*channel, time);
    }
    files.push_back(std::move(asked));
    if (files.size() > kMostHeldFiles)
        files.pop_front();
    return files.back().file.get();
}

std::size_t CSearchHFPDImageFile::HeldPlaybackFiles() const
{
    std::lock_guard<std::mutex> lock(m_pHeld->mutex);
    return m_pHeld->files.size();
}

bool CSearchHFPDImageFile::SDKChannelToQVIX(const corvane::ICamera* pCamera, int& channel, bool bToQVIX)
{
    using namespace hfpd;
    std::string guid;
    const std::optional<picture_search::SearchedChannel> searched =
        pCamera ? picture_search::SiteChannelOf(*pCamera, guid) : std::nullopt;
    const std::optional<simsite::DeviceInfo> device =
        searched ? simsite::CSite::Instance()->FindDeviceByGUID(guid) : std::nullopt;
    if (!device)
        return FailCommand(pCamera ? kErrorUnknownChannel : kErrorBadArgument);
    channel = bToQVIX ? simsite::QvixChannelOf(*device, searched->iChannel) : searched->iChannel;
    return channel >= 0 || FailCommand(kErrorUnknownChannel);
}

bool CSearchHFPDImageFile::GetTaskHFPDCap(HFPDCap& cap, unsigned int& reserved,
                                          const corvane::IAbstractDevice* pDevice)
{
    using namespace hfpd;
    const std::optional<simsite::DeviceInfo> device = DeviceOf(nullptr, pDevice);
    if (!device || !BeginCommand("GetTaskHFPDCap", {device->guid}) || !Answered("GetTaskHFPDCap"))
        return false;
    const bool frequent = hfpd::MatchesFaces(*device);
    cap.bySupport = frequent ? 1 : 0;
    cap.bySearch = frequent ? 1 : 0;
    cap.byCollision = frequent ? 1 : 0;
    reserved = 0;
    return true;
}

bool CSearchHFPDImageFile::DownLoadDataByurl(unsigned char*& data, unsigned int& length,
                                             const corvane::LoginParam& login, const std::string& url)
{
    using namespace hfpd;
    // Credentials go to the device's own host only.
    if (login.AddressMode != 0 || login.Address.empty())
        return FailCommand(kErrorBadArgument);
    const int handle = NUtils_CreateHttpClient();
    if (handle < 0)
        return FailDownload(url, "no HTTP client", NUtils_GetLastError());
    const NUTILS_HTTP_CREDENTIALS credentials{login.UserName.data(), static_cast<std::uint32_t>(login.UserName.size()),
                                              login.Password.data(), static_cast<std::uint32_t>(login.Password.size())};
    const auto bound = [handle](int kind, std::uint32_t value) {
        return NUtils_SetHttpClientParam(handle, kind, &value, sizeof value);
    };
    NUTILS_HTTP_EXCHANGE exchange{};
    exchange.url = url.data();
    exchange.urlLength = static_cast<std::uint32_t>(url.size());
    const bool exchanged =
        NUtils_SetHttpClientParam(handle, NUTILS_HTTP_PARAM_EXPECTED_HOST, login.Address.data(),
                                  static_cast<std::uint32_t>(login.Address.size())) &&
        NUtils_SetHttpClientParam(handle, NUTILS_HTTP_PARAM_CREDENTIALS, &credentials, sizeof credentials) &&
        bound(NUTILS_HTTP_PARAM_TOTAL_TIMEOUT, kDownloadTimeoutMs) &&
        bound(NUTILS_HTTP_PARAM_MAX_ANSWER, kMostPictureBytes) &&
        NUtils_HttpShortLinkExchange(handle, &exchange);
    const std::uint32_t code = exchanged ? 0 : NUtils_GetLastError();
    const std::string answer =
        exchanged ? std::string(reinterpret_cast<const char*>(exchange.answer), exchange.answerLength) : std::string();
    NUtils_DestroyHttpClient(handle);
    if (!exchanged)
        return FailDownload(url, "the exchange failed", code);
    return HandOut(answer, data, length);
}

}  // namespace Rewindcore
