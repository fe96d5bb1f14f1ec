// The picture searches over the device HTTP API, of several cameras of one
// device (human bodies, faces, vehicles, face captures) and of a face library:
// the window of the matches their description asks for, fetched at once.
#include "Rewindcore/PictureSearchFiles.h"

#include <algorithm>
#include <climits>

#include "Featrix/PictureSearchDescriptions.h"
#include "Rewindcore/CameraSource.h"
#include "Rewindcore/LibraryCall.h"
#include "Rewindcore/PictureSearchJobs.h"
#include "Rewindcore/Rewindcore.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "SiteFrames/PictureSearchPicture.h"
#include "logical/PublicInterface/ICamera.h"

namespace Rewindcore {

// ---- Searches over the device HTTP API: a window of the matches at once.

namespace picture_search {

bool SetTimes(Question& question, const Featrix::SearchWindow& window)
{
    const std::optional<std::int64_t> begin = DeviceSecondsOf(window.strStartTime);
    const std::optional<std::int64_t> end = DeviceSecondsOf(window.strEndTime);
    if (!begin || !end || *end < *begin)
        return FailCommand(kErrorBadArgument);
    question.query.begin = *begin;
    question.query.end = *end;
    return true;
}

Window WindowOf(int position, int count)
{
    return {static_cast<std::uint64_t>(std::max(position, 0)), static_cast<std::uint64_t>(std::max(count, 0))};
}

// The scenes the device's web server is asked for next, under the device's
// own channel names.
std::vector<simsite::SceneSource> WebScenes(const Question& question, const std::vector<SitePicture>& pictures,
                                            const DeviceView& device)
{
    return ScenesOf(question, pictures, [&device](const SearchedChannel&, const SitePicture& picture) {
        return simsite::SceneCameraName(device.device, picture.channel);
    });
}

// Starts a search over the device HTTP API, or runs it at once (once):
// records numbered from 1 within the window.
template <class Record>
bool StartWindow(CSearchCore& core, CStore& store, const char* command, std::vector<std::string> arguments,
                 Question question, Window window, Maker<Record> make, bool once, Ahead ahead = nullptr)
{
    if (!BeginCommand(command, std::move(arguments)))
        return false;
    const auto shared = std::make_shared<const Question>(std::move(question));
    const CameraSource source = shared->channels.front().source;
    CSearchCore::Job job =
        FetchJob<Record>(command, shared, window, 1, std::move(make), store.MakeKeeper(), std::move(ahead));
    return once ? core.RunJob(source, job) : core.StartJob(source, std::move(job));
}

// The command arguments of a search over the device HTTP API: the cameras,
// then the window asked for.
std::vector<std::string> WindowArguments(const std::vector<corvane::ICamera*>& cameras,
                                         const Featrix::SearchWindow& window)
{
    std::vector<std::string> arguments;
    for (const corvane::ICamera* camera : cameras)
        arguments.push_back(camera ? camera->GetChannelGUID() : std::string());
    arguments.insert(arguments.end(),
                     {window.strSearchID, window.strStartTime, window.strEndTime,
                      std::to_string(window.iSearchResultPosition), std::to_string(window.iMaxResults)});
    return arguments;
}

std::uint64_t MostOf(int resultsToShow)
{
    return resultsToShow > 0 ? static_cast<std::uint64_t>(resultsToShow) : 0;
}

// What every search over the device HTTP API asks first: its cameras, its
// times and how many matches at most.
template <class Description>
bool WindowQuestion(const std::vector<corvane::ICamera*>& cameras, const Description& description, Question& question)
{
    if (!ChannelsOf(cameras, question) || !SetTimes(question, description))
        return false;
    question.uMostMatches = MostOf(description.iResultsToShow);
    return true;
}

// The most library persons a device lists for one compared face.
constexpr int kMostFaceMatches = 7;

FCMatchInfo MatchOf(const simsite::LibraryPerson& person, const SitePicture& picture, const DeviceView& device)
{
    FCMatchInfo match;
    match.strFaceLibName = person.libraryName;
    match.iThreshold = person.threshold;
    match.strBirthDate = person.birthDate;
    match.strName = person.name;
    match.strGender = person.gender;
    match.strCertificateType = person.certificateType;
    match.strCertificateNumber = person.certificateNumber;
    match.strLibPicUrl = device.Url(picture.channel, simsite::PersonPictureName(person.index));
    match.strPhone = person.phone;
    match.strSimilarity = std::to_string(picture.matchSimilarity);
    return match;
}

// A face found over the HTTP API: the scene, the close-up when the device
// kept one, the matched person's library picture for a comparison.
FCImageInfo FaceRecord(const SitePicture& picture, const SearchedChannel& channel, const DeviceView& device,
                       const std::string& model)
{
    FCImageInfo record;
    FillPlain(record, picture, channel, false);
    record.strPicUrl = device.Url(picture.channel, simsite::ScenePictureName(picture.kind, picture.slot));
    if (picture.closeUp)
        record.strCapturePicUrl = device.Url(picture.channel, simsite::CloseUpPictureName(picture.slot));
    record.strCaptureTime = CaptureTimeOf(picture.time);
    record.faceRect = record.rect;
    record.strGlass = picture.glass;
    record.strSmile = picture.smile;
    record.strMask = picture.mask;
    record.strGender = picture.gender;
    record.strAgeGroup = picture.ageGroup;
    record.iChannel = device.Qvix(picture.channel);
    // The person matched best first, then up to six more of the library, less similar.
    const int matches = picture.person >= 0 ? 1 + static_cast<int>(picture.slot % kMostFaceMatches) : 0;
    for (int k = 0; k < matches; ++k) {
        const std::optional<simsite::LibraryPerson> person =
            simsite::LibraryPersonAt(*simsite::CSite::Instance(), picture.device, picture.person + k);
        if (!person)
            break;
        FCMatchInfo match = MatchOf(*person, picture, device);
        match.strSimilarity = std::to_string(picture.matchSimilarity - 3 * k);
        record.vecMatches.push_back(std::move(match));
    }
    if (!record.vecMatches.empty())
        record.strSecondPicUrl = record.vecMatches.front().strLibPicUrl;
    record.fSimilarity =
        static_cast<float>(model.empty() ? picture.matchSimilarity : simsite::SimilarityOf(picture, model));
    return record;
}

HumanImageInfo HumanRecord(const SitePicture& picture, const SearchedChannel& channel, const DeviceView& device,
                           const std::string& model)
{
    HumanImageInfo record;
    FillPlain(record, picture, channel, false);
    record.strPicUrl = device.Url(picture.channel, simsite::ScenePictureName(picture.kind, picture.slot));
    record.strAgeGroup = picture.ageGroup;
    record.strGender = picture.gender;
    record.strJacketColor = picture.jacketColor;
    record.strGlass = picture.glass;
    record.strBag = picture.bag;
    record.strRide = picture.ride;
    record.iSimilarity = simsite::SimilarityOf(picture, model);
    record.iChannel = device.Qvix(picture.channel);
    return record;
}

VehicleQVIXImageInfo VehicleRecord(const SitePicture& picture, const SearchedChannel& channel, const DeviceView& device)
{
    VehicleQVIXImageInfo record;
    record.rect = RectOf(picture.target);
    record.pPlaybackFile = ClipOf(channel, static_cast<std::time_t>(picture.time));
    record.strPicName = simsite::ScenePictureName(picture.kind, picture.slot);
    record.strPicUrl = device.Url(picture.channel, record.strPicName);
    record.strPlate = picture.plate;
    record.iBrand = picture.brand;
    record.strColor = picture.color;
    record.strVehicleType = picture.vehicleType;
    record.strDirection = picture.direction;
    record.strDriverBelt = picture.driverBelt;
    record.strDriverSunVisor = picture.driverSunVisor;
    record.strPhone = picture.phone;
    record.strCopilotBelt = picture.copilotBelt;
    record.strCopilotSunVisor = picture.copilotSunVisor;
    record.iChannel = device.Qvix(picture.channel);
    return record;
}

FaceLibImageInfo PersonRecord(const simsite::LibraryPerson& person, const DeviceView& device, int channel)
{
    FaceLibImageInfo record;
    const std::string name = simsite::PersonPictureName(person.index);
    std::copy_n(name.begin(), std::min(name.size(), record.szFileName.size() - 1), record.szFileName.begin());
    record.fields[FaceLibImageInfo::kLibraryIDField] = person.libraryID;
    record.fields[FaceLibImageInfo::kLibraryNameField] = person.libraryName;
    record.fields[FaceLibImageInfo::kNameField] = person.name;
    record.fields[FaceLibImageInfo::kGenderField] = person.gender;
    record.fields[FaceLibImageInfo::kBirthDateField] = person.birthDate;
    record.fields[FaceLibImageInfo::kCertificateTypeField] = person.certificateType;
    record.fields[FaceLibImageInfo::kCertificateNumberField] = person.certificateNumber;
    record.fields[FaceLibImageInfo::kPhoneField] = person.phone;
    record.fields[FaceLibImageInfo::kPictureUrlField] = device.Url(channel, name);
    record.fields[FaceLibImageInfo::kPersonIDField] = person.personID;
    return record;
}

// The 0-based index of a library person's identifiers; -1 for none.
int PersonIndexOf(const Featrix::PictureInfo& info)
{
    const std::string& id = info.strPID;
    if (info.strFDID != "1" || id.size() < 2 || id.size() > 10 || id[0] != 'P' ||
        id.find_first_not_of("0123456789", 1) != std::string::npos)
        return -1;
    const long long number = std::stoll(id.substr(1));
    return number >= 1 && number <= INT_MAX ? static_cast<int>(number - 1) : -1;
}

bool HumanQuestion(const std::vector<corvane::ICamera*>& cameras,
                   const Featrix::HumanRecognitionSearchDescriptionXML& description, Question& question)
{
    if (!WindowQuestion(cameras, description, question))
        return false;
    question.query.kind = PictureKind::Human;
    question.query.falseAlarmsOnly = description.bFalseAlarm;
    if (!description.vecHumanMode.empty()) {
        const Featrix::HumanMode& mode = description.vecHumanMode.front();
        question.query.ageGroup = mode.strAgeGroup;
        question.query.gender = mode.strGender;
        question.query.jacketColor = mode.strJacketColor;
        question.query.glass = mode.strGlass;
        question.query.bag = mode.strBag;
        question.query.ride = mode.strRide;
        question.query.model = mode.strModelData;
        question.query.similarity = mode.iSimilarity;
    }
    return true;
}

bool StartHuman(CSearchCore& core, CStore& store, const std::vector<corvane::ICamera*>& cameras,
                const Featrix::HumanRecognitionSearchDescriptionXML& description, bool once)
{
    Question question;
    if (!HumanQuestion(cameras, description, question))
        return false;
    const std::string model = question.query.model;
    return StartWindow<HumanImageInfo>(
        core, store, "SearchHumanImages", WindowArguments(cameras, description), std::move(question),
        WindowOf(description.iSearchResultPosition, description.iMaxResults),
        [model](const SitePicture& picture, const SearchedChannel& channel, const DeviceView& device) {
            return HumanRecord(picture, channel, device, model);
        },
        once, &WebScenes);
}

bool FaceQuestion(const std::vector<corvane::ICamera*>& cameras,
                  const Featrix::FCRecognitionSearchDescriptionXML& description, Question& question, Window& window)
{
    if (!WindowQuestion(cameras, description, question))
        return false;
    window = WindowOf(description.iSearchResultPosition, description.iMaxResults);
    PictureQuery& query = question.query;
    const bool comparison = description.strEventType == "faceContrast";
    const bool stranger = description.strEventType == "whiteFaceContrast";
    query.match = comparison ? PictureQuery::Match::Matched
                  : stranger ? PictureQuery::Match::Stranger
                             : PictureQuery::Match::Any;
    const DeviceView device = ViewOf(question.strDevice);
    if ((comparison || stranger) && simsite::PictureSearchRatesOf(device.device, -1).positionFromOne)
        window.uFrom = window.uFrom > 0 ? window.uFrom - 1 : 0;
    if (description.bByPicture && !description.vecFCMode.empty()) {
        query.model = description.vecFCMode.front().strModelData;
        query.similarity = description.vecFCMode.front().iSimilarity;
    }
    if (description.bFaceLibrary) {
        // A person the library does not have matches no face.
        const int person = description.vecPictureInfo.empty() ? -1 : PersonIndexOf(description.vecPictureInfo.front());
        query.match = PictureQuery::Match::Matched;
        query.person = person >= 0 ? person : INT_MAX;
    }
    return true;
}

bool StartFace(CSearchCore& core, CStore& store, const std::vector<corvane::ICamera*>& cameras,
               const Featrix::FCRecognitionSearchDescriptionXML& description, bool once)
{
    Question question;
    Window window;
    if (!FaceQuestion(cameras, description, question, window))
        return false;
    std::vector<std::string> arguments = WindowArguments(cameras, description);
    arguments.push_back(description.strEventType);
    const std::string model = question.query.model;
    return StartWindow<FCImageInfo>(
        core, store, "SearchFaceImagesByQVIX", std::move(arguments), std::move(question), window,
        [model](const SitePicture& picture, const SearchedChannel& channel, const DeviceView& device) {
            return FaceRecord(picture, channel, device, model);
        },
        once);
}

bool StartVehicle(CSearchCore& core, CStore& store, const std::vector<corvane::ICamera*>& cameras,
                  const Featrix::VehicleRecognitionSearchDescriptionXML& description, bool once)
{
    Question question;
    if (!WindowQuestion(cameras, description, question))
        return false;
    question.query.kind = PictureKind::Vehicle;
    if (!description.vecVehicleMode.empty()) {
        const Featrix::VehicleMode& mode = description.vecVehicleMode.front();
        question.query.plate = mode.strPlate;
        question.query.brand = mode.iBrand;
        question.query.color = mode.strColor;
        question.query.vehicleType = mode.strVehicleType;
    }
    return StartWindow<VehicleQVIXImageInfo>(
        core, store, "SearchVehicleQVIXImages", WindowArguments(cameras, description), std::move(question),
        WindowOf(description.iSearchResultPosition, description.iMaxResults),
        [](const SitePicture& picture, const SearchedChannel& channel, const DeviceView& device) {
            return VehicleRecord(picture, channel, device);
        },
        once, &WebScenes);
}

bool StartCaptures(CSearchCore& core, CStore& store, const std::vector<corvane::ICamera*>& cameras,
                   const Featrix::CaptureSearchDescription& description, bool once)
{
    Question question;
    if (!WindowQuestion(cameras, description, question))
        return false;
    question.query.ageGroup = description.strAgeGroup;
    question.query.gender = description.strGender;
    question.query.glass = description.strGlass;
    question.query.smile = description.strSmile;
    question.query.mask = description.strMask;
    return StartWindow<FCImageInfo>(
        core, store, "SearchFaceImagesByJson", WindowArguments(cameras, description), std::move(question),
        WindowOf(description.iSearchResultPosition, description.iMaxResults),
        [](const SitePicture& picture, const SearchedChannel& channel, const DeviceView& device) {
            // The scene is also the picture the face is cut from.
            FCImageInfo record = FaceRecord(picture, channel, device, std::string());
            record.strSecondPicUrl = record.strPicUrl;
            record.vecMatches.clear();
            return record;
        },
        once);
}

CSearchCore::Job LibraryJob(std::string device, int channel, Window window, std::string name, Keeper keep)
{
    return [device, channel, window, name, keep](const CameraSource&) {
        CSearchCore::Answered answered;
        answered.iError = DeviceAnswer("SearchFaceLibImages");
        if (answered.iError != 0)
            return answered;
        std::uint64_t total = 0;
        const std::vector<simsite::LibraryPerson> persons =
            simsite::FindLibraryPersons(*simsite::CSite::Instance(), device, name, window.uFrom, window.uCount, total);
        const DeviceView view = ViewOf(device);
        auto records = std::make_shared<std::vector<FaceLibImageInfo>>();
        for (const simsite::LibraryPerson& person : persons)
            records->push_back(PersonRecord(person, view, channel));
        answered.uCount = static_cast<std::uint32_t>(records->size());
        answered.keep = [keep, total, records] { keep(Clamped(total), 1, Records(std::move(*records))); };
        return answered;
    };
}


}  // namespace picture_search

bool CSearchFaceHumanFile::SearchHumanImages(std::vector<corvane::ICamera*> cameras,
                                             const Featrix::HumanRecognitionSearchDescriptionXML& description)
{
    return picture_search::StartHuman(*m_pCore, *m_pState, cameras, description, false);
}

bool CSearchFaceHumanFile::SearchHumanImageOnce(std::vector<corvane::ICamera*> cameras,
                                                const Featrix::HumanRecognitionSearchDescriptionXML& description)
{
    return picture_search::StartHuman(*m_pCore, *m_pState, cameras, description, true);
}

std::vector<HumanImageInfo> CSearchFaceHumanFile::GetAllSubHumans(unsigned int first, unsigned int last) const
{
    return m_pState->Range<HumanImageInfo>(first, last);
}

bool CSearchFaceImageFileByQVIX::SearchFaceImages(std::vector<corvane::ICamera*> cameras,
                                                  const Featrix::FCRecognitionSearchDescriptionXML& description)
{
    return picture_search::StartFace(*m_pCore, *m_pState, cameras, description, false);
}

bool CSearchFaceImageFileByQVIX::SearchFCImageOnce(std::vector<corvane::ICamera*> cameras,
                                                   const Featrix::FCRecognitionSearchDescriptionXML& description)
{
    return picture_search::StartFace(*m_pCore, *m_pState, cameras, description, true);
}

bool CSearchFaceImageFileByQVIX::GetFaceImagesByLocalImageByQVIX(FCSubImageInfo& info, const corvane::ICamera* pCamera,
                                                                 const char* data, unsigned int length)
{
    info.vecTargets.clear();
    if (!pCamera || !data || length == 0)
        return FailCommand(kErrorBadArgument);
    const CameraSource source = SourceOf(*pCamera, false);
    if (!BeginCommand("GetFaceImagesByLocalImageByQVIX", {source.strChannelGUID, std::to_string(length)}))
        return false;
    const std::int32_t error = CheckChannel(source);
    if (error != 0)
        return FailCommand(error);
    const std::vector<std::uint8_t> bytes(data, data + length);
    const std::vector<simsite::TargetRect> targets = simsite::TargetsOfPicture(bytes);
    for (std::size_t i = 0; i < targets.size(); ++i)
        info.vecTargets.push_back(
            {picture_search::RectOf(targets[i]), simsite::ModelOfPicture(bytes, static_cast<int>(i) + 1)});
    return true;
}

std::vector<FCImageInfo> CSearchFaceImageFileByQVIX::GetAllSubFaces(unsigned int first, unsigned int last) const
{
    return m_pState->Range<FCImageInfo>(first, last);
}

bool CSearchVehicleQVIXFile::SearchVehicleQVIXImages(std::vector<corvane::ICamera*> cameras,
                                                     const Featrix::VehicleRecognitionSearchDescriptionXML& description)
{
    return picture_search::StartVehicle(*m_pCore, *m_pState, cameras, description, false);
}

bool CSearchVehicleQVIXFile::SearchVehicleQVIXImageOnce(
    std::vector<corvane::ICamera*> cameras, const Featrix::VehicleRecognitionSearchDescriptionXML& description)
{
    return picture_search::StartVehicle(*m_pCore, *m_pState, cameras, description, true);
}

std::vector<VehicleQVIXImageInfo> CSearchVehicleQVIXFile::GetAllSubVehicleQVIX(unsigned int first,
                                                                               unsigned int last) const
{
    return m_pState->Range<VehicleQVIXImageInfo>(first, last);
}

bool CSearchFaceLibFile::SearchFaceLibImages(const corvane::ICamera* pCamera,
                                             const Featrix::FaceDataSearchCond& condition)
{
    using namespace picture_search;
    Question question;
    if (!pCamera)
        return FailCommand(kErrorBadArgument);
    if (!ChannelsOf(std::vector<const corvane::ICamera*>{pCamera}, question) ||
        !BeginCommand("SearchFaceLibImages",
                      {pCamera->GetChannelGUID(), condition.strName, std::to_string(condition.iSearchResultPosition),
                       std::to_string(condition.iMaxResults)}))
        return false;
    const SearchedChannel& channel = question.channels.front();
    return m_pCore->StartJob(
        channel.source, LibraryJob(question.strDevice, channel.iChannel,
                                   WindowOf(condition.iSearchResultPosition, condition.iMaxResults), condition.strName,
                                   m_pState->MakeKeeper()));
}

std::vector<FaceLibImageInfo> CSearchFaceLibFile::GetAllSubFaceLib() const
{
    return m_pState->All<FaceLibImageInfo>();
}

bool CSearchFaceImageFileByJson::SearchFaceImagesByJson(std::vector<corvane::ICamera*> cameras,
                                                        const Featrix::CaptureSearchDescription& description)
{
    return picture_search::StartCaptures(*m_pCore, *m_pState, cameras, description, false);
}

bool CSearchFaceImageFileByJson::SearchFCImageOnce(std::vector<corvane::ICamera*> cameras,
                                                   const Featrix::CaptureSearchDescription& description)
{
    return picture_search::StartCaptures(*m_pCore, *m_pState, cameras, description, true);
}

std::vector<FCImageInfo> CSearchFaceImageFileByJson::GetAllSubFacesByJson(unsigned int first, unsigned int last) const
{
    return m_pState->Range<FCImageInfo>(first, last);
}

}  // namespace Rewindcore
