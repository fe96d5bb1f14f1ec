#include "Rewindcore/PictureSearchFiles.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>

#include <algorithm>
#include <climits>
#include <mutex>
#include <optional>
#include <variant>

#include "Featrix/PictureSearchDescriptions.h"
#include "Rewindcore/CameraSource.h"
#include "Rewindcore/LibraryCall.h"
#include "Rewindcore/PictureSearchParams.h"
#include "Rewindcore/PictureSearchSupport.h"
#include "Rewindcore/PlaybackFile.h"
#include "Rewindcore/Rewindcore.h"
#include "Rewindcore/SearchCore.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "SiteFrames/DevicePictures.h"
#include "SiteFrames/PictureSearchPicture.h"
#include "SiteFrames/PictureServer.h"
#include "SiteFrames/SceneFiles.h"
#include "logical/PublicInterface/ICamera.h"

namespace Rewindcore {

// Named: the library builds as one unit, where unnamed helpers of files meet.
namespace picture_search {

using simsite::PictureKind;
using simsite::PictureQuery;
using simsite::SitePicture;

// How far around a picture its clip is looked for, in seconds, and how long
// the clip of a picture without a recording is.
constexpr std::time_t kClipReach = 30;
constexpr std::time_t kBareClipSeconds = 30;
constexpr char kCaptureTimeFormat[] = "yyyy-MM-ddThh:mm:ss";

// What one search asks the device: its question, the device and the
// channels' cameras.
struct Question
{
    std::string strDevice;
    PictureQuery query;
    std::vector<SearchedChannel> channels;
    // The device caps its total at this many; 0 for no cap.
    std::uint64_t uMostMatches = 0;
};

using Records = std::variant<std::monostate, std::vector<FacePictureInfo>, std::vector<VehiclePictureInfo>,
                             std::vector<BehaviorPictureInfo>, std::vector<HumanImageInfo>, std::vector<FCImageInfo>,
                             std::vector<VehicleQVIXImageInfo>, std::vector<FaceLibImageInfo>>;

// The channel's camera, through the site: its device GUID and channel
// number there; none for a camera the site does not know.
std::optional<SearchedChannel> SiteChannelOf(const corvane::ICamera& camera, std::string& device)
{
    SearchedChannel channel;
    channel.source = SourceOf(camera, false);
    channel.strCameraName = camera.GetCameraName();
    const std::optional<simsite::ElementView> view =
        simsite::CSite::Instance()->FindElement(channel.source.strChannelGUID);
    if (!view || view->kind != simsite::ElementKind::Channel)
        return std::nullopt;
    device = view->device.guid;
    channel.iChannel = view->element.number;
    return channel;
}

// The cameras of one device as searched channels; false, with the last
// error, for none, a null or unknown one, or cameras of several devices.
bool ChannelsOf(const std::vector<const corvane::ICamera*>& cameras, Question& question)
{
    question.channels.clear();
    for (const corvane::ICamera* camera : cameras) {
        std::string device;
        const std::optional<SearchedChannel> channel = camera ? SiteChannelOf(*camera, device) : std::nullopt;
        if (!camera)
            return FailCommand(kErrorBadArgument);
        if (!channel)
            return FailCommand(kErrorUnknownChannel);
        if (!question.strDevice.empty() && device != question.strDevice)
            return FailCommand(kErrorBadArgument);
        question.strDevice = device;
        question.channels.push_back(*channel);
        question.query.channels.push_back(channel->iChannel);
    }
    return !question.channels.empty() || FailCommand(kErrorBadArgument);
}

bool ChannelsOf(const std::vector<corvane::ICamera*>& cameras, Question& question)
{
    return ChannelsOf(std::vector<const corvane::ICamera*>(cameras.begin(), cameras.end()), question);
}

const SearchedChannel* FindChannel(const Question& question, int channel)
{
    for (const SearchedChannel& searched : question.channels) {
        if (searched.iChannel == channel)
            return &searched;
    }
    return nullptr;
}

// The recording of the camera that covers the picture's time, else the
// nearest one within kClipReach; without one, a file of the moments around
// the picture, which the playback finds no recording in.
std::shared_ptr<CPlaybackFile> ClipOf(const SearchedChannel& channel, std::time_t time)
{
    const std::vector<simsite::RecordSpan> spans = simsite::CSite::Instance()->Media().FindRecordings(
        channel.source.strChannelGUID, channel.source.iChannelNo, time - kClipReach, time + kClipReach + 1);
    const auto distance = [time](const simsite::RecordSpan& span) {
        return time < span.begin ? span.begin - time : time >= span.end ? time - span.end + 1 : 0;
    };
    const auto nearest = std::min_element(spans.begin(), spans.end(), [&](const auto& one, const auto& other) {
        return distance(one) < distance(other);
    });
    if (nearest == spans.end())
        return MakeRecordFile(simsite::kDVRFile, "clip_" + std::to_string(time), time - kBareClipSeconds / 2,
                              time + kBareClipSeconds / 2, 0, simsite::kScheduleRecord, false);
    return MakeRecordFile(nearest->fileKind, nearest->fileName, nearest->begin, nearest->end, nearest->sizeBytes,
                          nearest->recordType, nearest->card);
}

std::shared_ptr<const std::vector<unsigned char>> SceneBytes(const SitePicture& picture, const SearchedChannel& channel)
{
    const QByteArray jpeg = simsite::SceneFile({picture, channel.strCameraName});
    return std::make_shared<const std::vector<unsigned char>>(jpeg.begin(), jpeg.end());
}

PictureRect RectOf(const simsite::TargetRect& target)
{
    return {target.x, target.y, target.width, target.height};
}

// The plain block of a picture; the picture bytes when the device sends them.
void FillPlain(PlainPictureInfo& plain, const SitePicture& picture, const SearchedChannel& channel, bool bytes)
{
    const std::string name = simsite::ScenePictureName(picture.kind, picture.slot);
    std::copy_n(name.begin(), std::min(name.size(), plain.szFileName.size() - 1), plain.szFileName.begin());
    plain.rect = RectOf(picture.target);
    plain.pPlaybackFile = ClipOf(channel, static_cast<std::time_t>(picture.time));
    if (bytes) {
        plain.pPicBuf = SceneBytes(picture, channel);
        plain.uPicLen = static_cast<unsigned int>(plain.pPicBuf->size());
    }
}

// The device's view of the channels: the QVIX numbers and URLs need its
// channel list and address.
struct DeviceView
{
    simsite::DeviceInfo device;

    int Qvix(int channel) const { return simsite::QvixChannelOf(device, channel); }
    std::string Url(int channel, const std::string& name) const
    {
        return simsite::DevicePictureUrl(device, channel, name);
    }
};

DeviceView ViewOf(const std::string& device)
{
    return {simsite::CSite::Instance()->FindDeviceByGUID(device).value_or(simsite::DeviceInfo())};
}

std::string CaptureTimeOf(std::int64_t time)
{
    return QDateTime::fromSecsSinceEpoch(time, Qt::UTC).toString(kCaptureTimeFormat).toStdString();
}

// Device wall-clock seconds of an ISO date-time text; its zone suffix, if
// any, is the device's own and left aside.
std::optional<std::int64_t> DeviceSecondsOf(const std::string& text)
{
    QDateTime time = QDateTime::fromString(QString::fromStdString(text).left(19), Qt::ISODate);
    if (!time.isValid())
        return std::nullopt;
    time.setTimeSpec(Qt::UTC);
    return time.toSecsSinceEpoch();
}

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

// The 0-based matches of a window, with the device's cap.
struct Window
{
    std::uint64_t uFrom = 0;
    std::uint64_t uCount = 0;
};

Window WindowOf(int position, int count)
{
    return {static_cast<std::uint64_t>(std::max(position, 0)), static_cast<std::uint64_t>(std::max(count, 0))};
}

std::uint64_t Total(const Question& question)
{
    const std::uint64_t total = simsite::CountPictures(*simsite::CSite::Instance(), question.strDevice, question.query);
    return question.uMostMatches > 0 ? std::min(total, question.uMostMatches) : total;
}

std::vector<SitePicture> Fetch(const Question& question, std::uint64_t total, const Window& window)
{
    if (window.uFrom >= total)
        return {};
    const std::uint64_t count = std::min(window.uCount, total - window.uFrom);
    return simsite::FindPictures(*simsite::CSite::Instance(), question.strDevice, question.query, window.uFrom, count);
}

unsigned int Clamped(std::uint64_t count)
{
    return static_cast<unsigned int>(std::min<std::uint64_t>(count, UINT_MAX));
}

// Journals the device's answer to the command and takes its scripted
// outcome: 0, or the code a test made it fail with.
std::int32_t DeviceAnswer(const char* command)
{
    const simsite::Outcome outcome =
        simsite::CSite::Instance()->Call(std::string("Rewindcore.") + command + ".Answer", {});
    return outcome.succeed ? 0 : static_cast<std::int32_t>(outcome.errorCode);
}

using Keeper = std::function<void(unsigned int total, unsigned int firstNumber, Records records)>;

// What a picture search holds: the device's total of its last search, the
// records of its last answer numbered from their first number, and the
// question of its last count search (device SDK searches fetch from it).
class CStore
{
public:
    template <class Record>
    std::vector<Record> Range(unsigned int first, unsigned int last) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto* held = std::get_if<std::vector<Record>>(&m_records);
        std::vector<Record> range;
        if (!held || held->empty() || first == 0 || last < first)
            return range;
        const std::uint64_t from = std::max(first, m_uFirstNumber);
        const std::uint64_t to = std::min<std::uint64_t>(last, std::uint64_t(m_uFirstNumber) + held->size() - 1);
        for (std::uint64_t number = from; number <= to; ++number)
            range.push_back((*held)[number - m_uFirstNumber]);
        return range;
    }

    template <class Record>
    std::vector<Record> All() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto* held = std::get_if<std::vector<Record>>(&m_records);
        return held ? *held : std::vector<Record>();
    }

    unsigned int MatchCount() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_uMatchCount;
    }

    std::optional<Question> CountQuestion() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_question;
    }

    void SetCountQuestion(const Question& question)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_question = question;
    }

    // Runs under the search core's lock when an answer is kept.
    Keeper MakeKeeper()
    {
        return [this](unsigned int total, unsigned int firstNumber, Records records) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_uMatchCount = total;
            m_uFirstNumber = firstNumber;
            m_records = std::move(records);
        };
    }

private:
    mutable std::mutex m_mutex;
    unsigned int m_uMatchCount = 0;
    unsigned int m_uFirstNumber = 1;
    Records m_records;
    std::optional<Question> m_question;
};

// A record of a picture of the searched channel on the device.
template <class Record>
using Maker = std::function<Record(const SitePicture&, const SearchedChannel&, const DeviceView&)>;

// The scenes of an answer's pictures the device paints ahead, side by side,
// because they are asked for next; none when nothing is to be painted ahead.
using Ahead = std::function<std::vector<simsite::SceneSource>(const Question&, const std::vector<SitePicture>&,
                                                              const DeviceView&)>;

// The scenes of the pictures of searched channels, under the camera names nameOf gives.
template <class NameOf>
std::vector<simsite::SceneSource> ScenesOf(const Question& question, const std::vector<SitePicture>& pictures,
                                           const NameOf& nameOf)
{
    std::vector<simsite::SceneSource> scenes;
    for (const SitePicture& picture : pictures) {
        if (const SearchedChannel* channel = FindChannel(question, picture.channel))
            scenes.push_back({picture, nameOf(*channel, picture)});
    }
    return scenes;
}

// The scenes an SDK answer carries, under the searched cameras' names.
std::vector<simsite::SceneSource> SdkScenes(const Question& question, const std::vector<SitePicture>& pictures,
                                            const DeviceView&)
{
    return ScenesOf(question, pictures,
                    [](const SearchedChannel& channel, const SitePicture&) { return channel.strCameraName; });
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

// The window a client that turns to the next page asks for next.
Window NextWindow(const Window& window)
{
    return {window.uFrom + window.uCount, window.uCount};
}

// The answer's scenes are painted first, then, with nextWindow, those of the
// next window: an SDK client turning the pages by index finds them ready, as
// a device that has its pictures stored hands them out at once.
void PaintAhead(const Question& question, std::uint64_t total, const Window& window,
                const std::vector<SitePicture>& pictures, const DeviceView& device, const Ahead& ahead,
                bool nextWindow)
{
    if (!ahead)
        return;
    simsite::PaintScenesAhead(ahead(question, pictures, device));
    if (nextWindow)
        simsite::PaintScenesAhead(ahead(question, Fetch(question, total, NextWindow(window)), device));
}

template <class Record>
std::shared_ptr<std::vector<Record>> MakeRecords(const Question& question, std::uint64_t total, const Window& window,
                                                 const Maker<Record>& make, const Ahead& ahead, bool nextWindow)
{
    const std::vector<SitePicture> pictures = Fetch(question, total, window);
    const DeviceView device = ViewOf(question.strDevice);
    PaintAhead(question, total, window, pictures, device, ahead, nextWindow);
    auto records = std::make_shared<std::vector<Record>>();
    for (const SitePicture& picture : pictures) {
        const SearchedChannel* channel = FindChannel(question, picture.channel);
        if (channel)
            records->push_back(make(picture, *channel, device));
    }
    return records;
}

// The device's answer with the records of a window of its matches, and its
// total; the records are numbered from firstNumber.
template <class Record>
CSearchCore::Job FetchJob(const char* command, std::shared_ptr<const Question> question, Window window,
                          unsigned int firstNumber, Maker<Record> make, Keeper keep, Ahead ahead,
                          bool nextWindow = false)
{
    return [command, question, window, firstNumber, make, keep, ahead, nextWindow](const CameraSource&) {
        CSearchCore::Answered answered;
        answered.iError = DeviceAnswer(command);
        if (answered.iError != 0)
            return answered;
        const std::uint64_t total = Total(*question);
        const auto records = MakeRecords(*question, total, window, make, ahead, nextWindow);
        answered.uCount = static_cast<std::uint32_t>(records->size());
        answered.keep = [keep, total, firstNumber, records] {
            keep(Clamped(total), firstNumber, Records(std::move(*records)));
        };
        return answered;
    };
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

// The count search of a device SDK search.
bool StartCount(CSearchCore& core, CStore& store, const char* command, std::vector<std::string> arguments,
                Question question)
{
    if (!BeginCommand(command, std::move(arguments)))
        return false;
    const auto shared = std::make_shared<const Question>(std::move(question));
    const CameraSource source = shared->channels.front().source;
    // Later fetches ask the question of the count search that answered.
    return core.StartJob(source, [command, shared, keep = store.MakeKeeper(), target = &store](const CameraSource&) {
        CSearchCore::Answered answered;
        answered.iError = DeviceAnswer(command);
        if (answered.iError != 0)
            return answered;
        const unsigned int total = Clamped(Total(*shared));
        answered.uCount = total;
        answered.keep = [keep, total, shared, target] {
            target->SetCountQuestion(*shared);
            keep(total, 1, Records());
        };
        return answered;
    });
}

// The fetch of result numbers [first, last] of the last count search; the
// records keep their result numbers.
template <class Record>
bool StartByIndex(CSearchCore& core, CStore& store, const char* command, const corvane::ICamera* camera,
                  unsigned int first, unsigned int last, Maker<Record> make)
{
    if (!camera || first == 0 || last < first)
        return FailCommand(kErrorBadArgument);
    const std::optional<Question> question = store.CountQuestion();
    if (!question)
        return FailCommand(kErrorNotEnabled);
    if (camera->GetChannelGUID() != question->channels.front().source.strChannelGUID)
        return FailCommand(kErrorBadArgument);
    if (!BeginCommand(command, {camera->GetChannelGUID(), std::to_string(first), std::to_string(last)}))
        return false;
    const auto shared = std::make_shared<const Question>(*question);
    const Window window{first - 1u, std::uint64_t(last) - first + 1};
    return core.StartJob(
        shared->channels.front().source,
        FetchJob<Record>(command, shared, window, first, std::move(make), store.MakeKeeper(), &SdkScenes, true));
}

bool SdkQuestion(const corvane::ICamera* camera, std::int64_t begin, std::int64_t end, int mostResults,
                 Question& question)
{
    if (!camera || end < begin)
        return FailCommand(kErrorBadArgument);
    if (!ChannelsOf(std::vector<const corvane::ICamera*>{camera}, question))
        return false;
    question.query.begin = begin;
    question.query.end = end;
    question.uMostMatches = mostResults > 0 ? static_cast<std::uint64_t>(mostResults) : 0;
    return true;
}

std::string RectText(const PictureRect& rect)
{
    return std::to_string(rect.fX) + "," + std::to_string(rect.fY) + "," + std::to_string(rect.fWidth) + "," +
           std::to_string(rect.fHeight);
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

template <class Plain>
Plain SdkRecord(const SitePicture& picture, const SearchedChannel& channel)
{
    Plain record;
    FillPlain(record, picture, channel, true);
    return record;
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

}  // namespace picture_search

struct CPictureSearchFile::State : picture_search::CStore
{
};

CPictureSearchFile::CPictureSearchFile() : m_pState(std::make_unique<State>()) {}

// Ends the search before the state its answers are kept in goes.
CPictureSearchFile::~CPictureSearchFile()
{
    m_pCore->Close();
}

unsigned int CPictureSearchFile::GetMatchCount() const
{
    return m_pState->MatchCount();
}

void CPictureSearchFile::KeepMatchCount(unsigned int total)
{
    m_pState->MakeKeeper()(total, 1, picture_search::Records());
}

// ---- Device SDK searches: a count search, then fetches by result number.

bool CSearchFaceImageFile::SearchFaceImagesBySubImage(const corvane::ICamera* pCamera,
                                                      const SearchFaceImageParam& param)
{
    using namespace picture_search;
    Question question;
    if (!SdkQuestion(pCamera, param.tmBegin, param.tmEnd, param.iMaxResults, question))
        return false;
    const bool upload = param.iUseUploadPicture != 0;
    if (!upload && (!param.pPicture || param.uPictureLength == 0))
        return FailCommand(kErrorBadArgument);
    // The device models the target of the picture it was given.
    const std::string rect = RectText(upload ? param.uploadRect : param.target.rect);
    const std::string picture =
        upload ? "upload-" + std::to_string(param.iUploadPictureId)
               : simsite::ModelOfPicture({param.pPicture, param.pPicture + param.uPictureLength}, 0);
    question.query.model = picture + "-" + rect;
    question.query.similarity = param.iSimilarity;
    return StartCount(*m_pCore, *m_pState, "SearchFaceImagesBySubImage",
                      {pCamera->GetChannelGUID(), std::to_string(param.tmBegin), std::to_string(param.tmEnd),
                       std::to_string(param.iSimilarity), std::to_string(param.uPictureLength), rect,
                       std::to_string(param.iUploadPictureId), std::to_string(param.iUseUploadPicture)},
                      std::move(question));
}

bool CSearchFaceImageFile::SearchFaceImagesByFeature(const corvane::ICamera* pCamera,
                                                     const SearchFaceImageByFeatureParam& param)
{
    using namespace picture_search;
    Question question;
    if (!SdkQuestion(pCamera, param.tmBegin, param.tmEnd, -1, question))
        return false;
    return StartCount(*m_pCore, *m_pState, "SearchFaceImagesByFeature",
                      {pCamera->GetChannelGUID(), std::to_string(param.tmBegin), std::to_string(param.tmEnd)},
                      std::move(question));
}

bool CSearchFaceImageFile::SearchFaceImagseByIndex(const corvane::ICamera* pCamera, unsigned int first,
                                                   unsigned int last)
{
    using namespace picture_search;
    const std::optional<Question> question = m_pState->CountQuestion();
    const std::string model = question ? question->query.model : std::string();
    return StartByIndex<FacePictureInfo>(
        *m_pCore, *m_pState, "SearchFaceImagseByIndex", pCamera, first, last,
        [model](const SitePicture& picture, const SearchedChannel& channel, const DeviceView&) {
            auto record = SdkRecord<FacePictureInfo>(picture, channel);
            record.uSimilarity = static_cast<unsigned int>(simsite::SimilarityOf(picture, model));
            return record;
        });
}

bool CSearchFaceImageFile::GetFaceImagesByLocalImage(const corvane::ICamera* pCamera, std::vector<FaceImageInfo>& faces,
                                                     const ImageParam& image)
{
    faces.clear();
    if (!pCamera || !image.pData || image.uLength == 0)
        return FailCommand(kErrorBadArgument);
    const CameraSource source = SourceOf(*pCamera, false);
    if (!BeginCommand("GetFaceImagesByLocalImage", {source.strChannelGUID, std::to_string(image.uLength)}))
        return false;
    const std::int32_t error = CheckChannel(source);
    if (error != 0)
        return FailCommand(error);
    for (const simsite::TargetRect& target : simsite::TargetsOfPicture({image.pData, image.pData + image.uLength}))
        faces.push_back({picture_search::RectOf(target)});
    // The observers learn of the analysis as of a search.
    const auto count = static_cast<std::uint32_t>(faces.size());
    return m_pCore->StartJob(source, [count](const CameraSource&) { return CSearchCore::Answered{0, count, {}}; });
}

std::vector<FacePictureInfo> CSearchFaceImageFile::GetAllSubFaces(unsigned int first, unsigned int last) const
{
    return m_pState->Range<FacePictureInfo>(first, last);
}

bool CSearchBehaviorImageFile::SearchBehaviorImages(const corvane::ICamera* pCamera,
                                                    const SearchBehaviorImageParam& param)
{
    using namespace picture_search;
    Question question;
    if (!SdkQuestion(pCamera, param.tmBegin, param.tmEnd, param.iMaxResults, question))
        return false;
    question.query.kind = PictureKind::Behavior;
    question.query.eventType = param.iEventType;
    question.query.falseAlarmsOnly = param.iFalseAlarm != 0;
    return StartCount(*m_pCore, *m_pState, "SearchBehaviorImages",
                      {pCamera->GetChannelGUID(), std::to_string(param.tmBegin), std::to_string(param.tmEnd),
                       std::to_string(param.iEventType), std::to_string(param.iFalseAlarm)},
                      std::move(question));
}

bool CSearchBehaviorImageFile::SearchBehaviorImagesByIndex(const corvane::ICamera* pCamera, unsigned int first,
                                                           unsigned int last)
{
    using namespace picture_search;
    return StartByIndex<BehaviorPictureInfo>(
        *m_pCore, *m_pState, "SearchBehaviorImagesByIndex", pCamera, first, last,
        [](const SitePicture& picture, const SearchedChannel& channel, const DeviceView&) {
            return SdkRecord<BehaviorPictureInfo>(picture, channel);
        });
}

std::vector<BehaviorPictureInfo> CSearchBehaviorImageFile::GetAllSubBehaviors(unsigned int first,
                                                                              unsigned int last) const
{
    return m_pState->Range<BehaviorPictureInfo>(first, last);
}

bool CSearchVehicleImageFile::SearchVehicleImages(const corvane::ICamera* pCamera, const SearchVehicleImageParam& param)
{
    using namespace picture_search;
    Question question;
    if (!SdkQuestion(pCamera, param.tmBegin, param.tmEnd, param.iMaxResults, question))
        return false;
    question.query.kind = PictureKind::Vehicle;
    // All 16 bytes may be plate, without a terminator.
    question.query.plate.assign(param.szPlate.begin(), std::find(param.szPlate.begin(), param.szPlate.end(), '\0'));
    return StartCount(
        *m_pCore, *m_pState, "SearchVehicleImages",
        {pCamera->GetChannelGUID(), std::to_string(param.tmBegin), std::to_string(param.tmEnd), question.query.plate},
        std::move(question));
}

bool CSearchVehicleImageFile::SearchVehicleImagesByIndex(const corvane::ICamera* pCamera, unsigned int first,
                                                         unsigned int last)
{
    using namespace picture_search;
    return StartByIndex<VehiclePictureInfo>(
        *m_pCore, *m_pState, "SearchVehicleImagesByIndex", pCamera, first, last,
        [](const SitePicture& picture, const SearchedChannel& channel, const DeviceView&) {
            auto record = SdkRecord<VehiclePictureInfo>(picture, channel);
            std::copy_n(picture.plate.begin(), std::min(picture.plate.size(), record.szPlate.size() - 1),
                        record.szPlate.begin());
            return record;
        });
}

std::vector<VehiclePictureInfo> CSearchVehicleImageFile::GetAllSubVehicles(unsigned int first, unsigned int last) const
{
    return m_pState->Range<VehiclePictureInfo>(first, last);
}

// ---- Searches over the device HTTP API: a window of the matches at once.

namespace picture_search {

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
