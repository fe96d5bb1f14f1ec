// The picture searches' results as the pages fetch and read them: face
// comparison, human body, vehicle and face capture through the page's search
// thread, and the frequent-person tasks with their results and details. The
// input's first byte picks the search, the next three the window asked for
// (its first result, how many and the hours it spans); the rest is the
// camera device's picture-search document, from which it answers.
//
// A block holds no more results than a block or the window has, every
// target lies in its picture and its cut-out within the picture, and a
// frequent-person run holds no more persons than asked for.

#include <string>
#include <vector>

#include <QDateTime>
#include <QImage>

#include "FuzzFixtures.h"
#include "FuzzSupport.h"
#include "Rewindcore/LibraryClock.h"
#include "Rewindcore/SearchHFPDImageFile.h"
#include "SimulatedSite/FrequentPersonSite.h"
#include "SimulatedSite/Site.h"
#include "SiteFrames/SceneFiles.h"
#include "tests/platform/Rewindcore/SiteCamera.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchThread.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleQVIXRequests.h"

namespace {

using Corvane::CSearchThread;
using rewindcore_site::CSiteCamera;

constexpr int kFuzzLogin = 11;
constexpr unsigned int kBlock = 25;
const QDateTime kSearchStart(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC);

struct Window
{
    int first = 0;
    int count = 0;
    int hours = 1;
};

corvane::CameraStruct CameraRecord(std::uint32_t id, int channel, const char* guid, const char* name)
{
    corvane::CameraStruct record;
    record.CameraID = id;
    record.CameraName = name;
    record.ChannelGUID = guid;
    record.ChannelNo = channel;
    record.UserID = kFuzzLogin;
    record.DeviceCategory = corvane::Device::EncodeDevice;
    return record;
}

CSiteCamera& Gate()
{
    static CSiteCamera camera(CameraRecord(1, 1, "FUZZ-PICTURES-1", "Gate"));
    return camera;
}

CSiteCamera& Yard()
{
    static CSiteCamera camera(CameraRecord(2, 2, "FUZZ-PICTURES-2", "Yard"));
    return camera;
}

std::string IsoText(const QDateTime& time)
{
    return time.toString(Qt::ISODate).toStdString();
}

template <class Description>
void SetWindow(Description& description, const Window& window)
{
    description.strSearchID = "FUZZ";
    description.iSearchResultPosition = window.first;
    description.iMaxResults = window.count;
    description.strStartTime = IsoText(kSearchStart);
    description.strEndTime = IsoText(kSearchStart.addSecs(3600LL * window.hours));
}

void ExpectInPicture(const Rewindcore::PictureRect& rect)
{
    if (!(rect.fX >= 0.0F && rect.fY >= 0.0F && rect.fWidth >= 0.0F && rect.fHeight >= 0.0F &&
          rect.fX + rect.fWidth <= 1.0F && rect.fY + rect.fHeight <= 1.0F))
        corvane_fuzz::Fail(QStringLiteral("a target lies outside its picture"));
    const QImage picture(64, 48, QImage::Format_RGB32);
    const QImage cut = CSearchThread::NewGetSubFaceImage(picture, rect.fX, rect.fY, rect.fWidth, rect.fHeight);
    if (cut.width() > picture.width() || cut.height() > picture.height() || cut.isNull())
        corvane_fuzz::Fail(QStringLiteral("a cut-out is larger than its picture"));
}

template <class Record>
void ExpectBlock(const std::vector<Record>& records, const Window& window)
{
    if (records.size() > kBlock || records.size() > static_cast<std::size_t>(window.count))
        corvane_fuzz::Fail(QStringLiteral("a block of %1 results").arg(records.size()));
    for (const Record& record : records)
        ExpectInPicture(record.rect);
}

// One run of the page's search thread over both cameras.
template <class Description>
void Run(CSearchThread& thread, int type, const Description& description)
{
    thread.SetParams(type, 1, {&Gate(), &Yard()}, description);
    thread.start();
    thread.wait();
}

void SearchFaces(const Window& window, bool capture)
{
    CSearchThread thread;
    if (capture) {
        Featrix::CaptureSearchDescription description{std::string()};
        SetWindow(description, window);
        description.vecChannels = {"1", "2"};
        Run(thread, CSearchThread::kFaceCapture, description);
    } else {
        Featrix::FCRecognitionSearchDescriptionXML description{std::string()};
        SetWindow(description, window);
        description.strEventType = window.hours % 2 ? "faceContrast" : "whiteFaceContrast";
        Run(thread, CSearchThread::kFaceComparison, description);
    }
    std::vector<Rewindcore::FCImageInfo> faces;
    thread.GetSearchFaceData(faces);
    ExpectBlock(faces, window);
    for (const Rewindcore::FCImageInfo& face : faces)
        ExpectInPicture(face.faceRect);
}

void SearchHumans(const Window& window)
{
    Featrix::HumanRecognitionSearchDescriptionXML description{std::string()};
    SetWindow(description, window);
    CSearchThread thread;
    Run(thread, CSearchThread::kHuman, description);
    std::vector<Rewindcore::HumanImageInfo> humans;
    thread.GetSearchHumanData(humans);
    ExpectBlock(humans, window);
}

void SearchVehicles(const Window& window)
{
    Corvane::VehicleQVIXRequests::Conditions conditions;
    conditions.strSearchId = "FUZZ";
    conditions.start = kSearchStart;
    conditions.end = kSearchStart.addSecs(3600LL * window.hours);
    conditions.vecChannels = {1, 2};
    Featrix::VehicleRecognitionSearchDescriptionXML description =
        Corvane::VehicleQVIXRequests::MakeDescription(conditions);
    description.iSearchResultPosition = window.first;
    description.iMaxResults = window.count;
    CSearchThread thread;
    Run(thread, CSearchThread::kVehicle, description);
    std::vector<Rewindcore::VehicleQVIXImageInfo> vehicles;
    thread.GetSearchVehicleData(vehicles);
    ExpectBlock(vehicles, window);
    for (const Rewindcore::VehicleQVIXImageInfo& vehicle : vehicles) {
        Corvane::VehicleQVIXRequests::DetailTexts texts;
        texts.strPlate = QString::fromStdString(vehicle.strPlate);
        texts.strColor = QString::fromStdString(vehicle.strColor);
        texts.strType = QString::fromStdString(vehicle.strVehicleType);
        texts.strDirection = QString::fromStdString(vehicle.strDirection);
        Corvane::VehicleQVIXRequests::DetailLine(texts);
        Corvane::VehicleQVIXRequests::BrandNameOf({}, vehicle.iBrand);
    }
}

// A task over the window's hours, run to its end on the library's clock,
// then its run of persons and the first person's appearances.
void FrequentPersons(const Window& window)
{
    // The task's time is the library's, driven here and let run again after.
    struct DrivenClock
    {
        DrivenClock() { Rewindcore::LibraryClock::SetDriven(true); }
        ~DrivenClock() { Rewindcore::LibraryClock::SetDriven(false); }
    } driven;
    Rewindcore::CSearchHFPDImageFile search;
    Rewindcore::SearchHFPDSearchTaskParam param;
    param.strStartTime = IsoText(kSearchStart);
    param.strEndTime = IsoText(kSearchStart.addSecs(3600LL * window.hours));
    param.vecChannels = {"1", "2"};
    std::string task;
    if (!search.CreatHFPDSearchTask(&Gate(), param, task))
        return;
    Rewindcore::LibraryClock::Advance(simsite::kFrequentTaskMs);
    int progress = -1;
    if (!search.GetHFPDTaskProgress(task, progress, &Gate(), nullptr))
        return;
    if (progress < 0 || progress > 100)
        corvane_fuzz::Fail(QStringLiteral("a task progress of %1").arg(progress));
    if (!search.SearchTaskHFPDResult({task, window.first, window.count}, &Gate(), nullptr))
        return;
    Rewindcore::LibraryClock::Advance(0);
    const std::vector<Rewindcore::SearchTaskHFPDData> persons = search.GetSearchTaskHFPDData(1, kBlock);
    if (persons.size() > static_cast<std::size_t>(window.count) || persons.size() > kBlock)
        corvane_fuzz::Fail(QStringLiteral("a run of %1 persons").arg(persons.size()));
    if (!persons.empty()) {
        unsigned int error = 0;
        search.SearchHFPDTaskResult({&Gate(), &Yard()}, persons.front().strID, error, nullptr);
        for (const Rewindcore::SearchTaskHFPDDeatilData& detail : search.GetSearchTaskHFPDDetailData())
            ExpectInPicture(detail.faceRect);
    }
    search.DeleteHFPDTask(task, &Gate(), nullptr);
}

bool SetUp()
{
    corvane_fuzz::AddSiteDevice(kFuzzLogin, "FUZZ-PICTURES", "Picture Recorder",
                                {{"FUZZ-PICTURES-1", 1, "Gate"}, {"FUZZ-PICTURES-2", 2, "Yard"}});
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = SetUp();
    static_cast<void>(ready);
    if (size < 4)
        return 0;
    const Window window{data[1], data[2], 1 + data[3]};
    const std::string document(reinterpret_cast<const char*>(data) + 4, size - 4);
    simsite::CSite::Instance()->SetCapability(kFuzzLogin, simsite::kPictureSearchKind, document);
    switch (data[0] % 6) {
        case 0:
            SearchFaces(window, false);
            break;
        case 1:
            SearchHumans(window);
            break;
        case 2:
            SearchVehicles(window);
            break;
        case 3:
            SearchFaces(window, true);
            break;
        default:
            FrequentPersons(window);
            break;
    }
    // The searches paint the scenes of their results ahead, on threads of the site.
    simsite::WaitScenesPainted();
    return 0;
}
