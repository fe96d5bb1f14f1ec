// The multi-camera search thread over the simulated recorder channel. Its
// searches run synchronously on the thread; the library's clock runs free
// here and the channel answers at once.
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchThread.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <functional>
#include <string>
#include <vector>

#include "CorvaPlayWindow/controller/Playback/PictureSearchSite.h"
#include "Rewindcore/LibraryClock.h"
#include "logical/Alarm/JpegPicture.h"
#include "logical/PublicInterface/LoginParam.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"
#include "support/SignalLog.h"

namespace search_thread_test {

using namespace picture_search_site;
using Corvane::CSearchThread;

class SearchThreadTest : public CPictureSearchSiteTest
{
protected:
    void SetUp() override
    {
        CPictureSearchSiteTest::SetUp();
        Rewindcore::LibraryClock::SetDriven(false);
        simsite::ChannelMedia media = simsite::CSite::Instance()->Media().GetChannelMedia(kChannelGUID);
        media.connectDelayMs = 0;
        ASSERT_TRUE(simsite::CSite::Instance()->Media().SetChannelMedia(kChannelGUID, media));
        m_log.Watch(m_thread, &CSearchThread::SignalErrorStop,
                    [](int type) { return "errorStop " + std::to_string(type); });
        m_log.Watch(m_thread, &QThread::finished, [](auto&&...) { return std::string("finished"); });
    }

    // Runs the thread once and delivers its signals.
    void RunOnce()
    {
        m_thread.start();
        ASSERT_TRUE(m_thread.wait(60000));
        QApplication::sendPostedEvents();
    }

    // The results of the last run, by kind.
    struct Results
    {
        std::size_t faces = 0;
        std::size_t humans = 0;
        std::size_t vehicles = 0;
    };
    Results Held() const
    {
        std::vector<Rewindcore::FCImageInfo> faces{Rewindcore::FCImageInfo()};
        std::vector<Rewindcore::HumanImageInfo> humans{Rewindcore::HumanImageInfo()};
        std::vector<Rewindcore::VehicleQVIXImageInfo> vehicles{Rewindcore::VehicleQVIXImageInfo()};
        m_thread.GetSearchFaceData(faces);
        m_thread.GetSearchHumanData(humans);
        m_thread.GetSearchVehicleData(vehicles);
        return {faces.size(), humans.size(), vehicles.size()};
    }

    CSearchThread m_thread;
    corvane::test::SignalLog m_log;
};

struct RunCase
{
    const char* name;
    std::function<void(CSearchThread&, SearchThreadTest&)> setParams;
    const char* searchCall;
    int type;
    std::size_t faces;
    std::size_t humans;
    std::size_t vehicles;
};

using T = SearchThreadTest;

std::vector<RunCase> RunCases()
{
    return {
        {"face comparison",
         [](CSearchThread& thread, T& test) {
             thread.SetParams(CSearchThread::kFaceComparison, 2, test.Cameras(), T::FaceDescription());
         },
         "Rewindcore.SearchFaceImagesByQVIX", CSearchThread::kFaceComparison, 25, 0, 0},
        {"human bodies",
         [](CSearchThread& thread, T& test) {
             thread.SetParams(CSearchThread::kHuman, 2, test.Cameras(), T::HumanDescription());
         },
         "Rewindcore.SearchHumanImages", CSearchThread::kHuman, 0, 25, 0},
        {"vehicles",
         [](CSearchThread& thread, T& test) {
             thread.SetParams(CSearchThread::kVehicle, 2, test.Cameras(), T::VehicleDescription());
         },
         "Rewindcore.SearchVehicleQVIXImages", CSearchThread::kVehicle, 0, 0, 25},
        {"face captures",
         [](CSearchThread& thread, T& test) {
             thread.SetParams(CSearchThread::kFaceCapture, 2, test.Cameras(), T::CaptureDescription());
         },
         "Rewindcore.SearchFaceImagesByJson", CSearchThread::kFaceCapture, 25, 0, 0},
    };
}

// Each kind fills its own results with the first 25 of its window; the
// getters of the other kinds stay empty.
TEST_F(SearchThreadTest, ARunFetchesTheFirstBlockOfItsKindOnly)
{
    for (const RunCase& c : RunCases()) {
        SCOPED_TRACE(c.name);
        c.setParams(m_thread, *this);

        RunOnce();

        EXPECT_EQ(std::vector<std::string>{"finished"}, m_log.Take());
        EXPECT_TRUE(m_thread.IsSuccess());
        EXPECT_EQ(2, m_thread.GetPage());
        const Results held = Held();
        EXPECT_EQ(c.faces, held.faces);
        EXPECT_EQ(c.humans, held.humans);
        EXPECT_EQ(c.vehicles, held.vehicles);
    }
}

// A failed search is told before the run's end, and leaves nothing of the
// run before it.
TEST_F(SearchThreadTest, AFailedRunAfterASuccessLeavesNoResults)
{
    for (const RunCase& c : RunCases()) {
        SCOPED_TRACE(c.name);
        c.setParams(m_thread, *this);
        RunOnce();
        ASSERT_TRUE(m_thread.IsSuccess());
        m_log.Take();
        simsite::CSite::Instance()->ScriptOutcome(c.searchCall, simsite::Outcome::Failure(23));

        RunOnce();

        EXPECT_FALSE(m_thread.IsSuccess());
        const Results held = Held();
        EXPECT_EQ(0u, held.faces + held.humans + held.vehicles);
        EXPECT_EQ(std::vector<std::string>({"errorStop " + std::to_string(c.type), "finished"}), m_log.Take());
    }
}

TEST_F(SearchThreadTest, AnUnknownKindEndsTheRunSilently)
{
    RunCases()[1].setParams(m_thread, *this);
    RunOnce();
    m_log.Take();
    m_thread.SetParams(7, 3, Cameras(), HumanDescription());
    simsite::CSite::Instance()->ClearJournal();

    RunOnce();

    EXPECT_EQ(std::vector<std::string>{"finished"}, m_log.Take());
    EXPECT_FALSE(m_thread.IsSuccess());
    EXPECT_EQ(0u, Held().humans);
    EXPECT_TRUE(simsite::CSite::Instance()->GetJournal().empty()) << "no search made";
}

// The library decides about an empty camera list (it refuses it): the
// thread does not decide for it.
TEST_F(SearchThreadTest, AnEmptyCameraListIsLeftToTheLibrary)
{
    m_thread.SetParams(CSearchThread::kHuman, 1, {}, HumanDescription());

    RunOnce();

    EXPECT_FALSE(m_thread.IsSuccess());
    EXPECT_EQ(std::vector<std::string>({"errorStop 2", "finished"}), m_log.Take());
}

// Neither flag shortens a run: its results are stored all the same.
TEST_F(SearchThreadTest, CancelAndStopLeaveTheRunWhole)
{
    RunCases()[2].setParams(m_thread, *this);
    m_thread.setCancel();
    m_thread.StopRun();

    RunOnce();

    EXPECT_TRUE(m_thread.IsCancelled());
    EXPECT_FALSE(m_thread.IsRunEnabled());
    EXPECT_TRUE(m_thread.IsSuccess());
    EXPECT_EQ(25u, Held().vehicles);
}

// The thread's cut is the picture cuts' own.
TEST_F(SearchThreadTest, TheFaceCutIsThePictureCutsOne)
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::green);

    EXPECT_EQ(QSize(120, 60), CSearchThread::NewGetSubFaceImage(image, 0.4F, 0.4F, 0.2F, 0.2F).size());
    EXPECT_EQ(image.size(), CSearchThread::NewGetSubFaceImage(image, 0.9F, 0.4F, 0.2F, 0.2F).size());
}

// The facade's download, timed in the debug log when it succeeds.
TEST(SearchThreadDownloadTest, ASuccessfulDownloadLogsItsTime)
{
    const std::string picture = corvane::test::JpegPicture();
    corvane::test::LocalHttpServer server(corvane::test::AlwaysRespond(corvane::test::HttpResponse("200 OK", picture)));
    corvane::LoginParam login;
    login.Address = "127.0.0.1";
    login.UserName = "admin";
    login.Password = "Thr3ad-S3cret";
    corvane::test::LogCapture log;
    unsigned char* data = nullptr;
    unsigned int length = 0;

    ASSERT_TRUE(CSearchThread::DownloadPicture(data, length, login, server.Url("/pic")));

    EXPECT_EQ(picture, std::string(reinterpret_cast<const char*>(data), length));
    CSearchThread::FreeCapPicBuffer(data);
    EXPECT_TRUE(log.Contains("DEBUG SmartPicture Picture downloaded in ")) << log.Text();
    EXPECT_FALSE(log.Contains("Thr3ad-S3cret"));

    login.Address = "192.0.2.10";
    corvane::test::LogCapture failedLog;
    data = nullptr;
    EXPECT_FALSE(CSearchThread::DownloadPicture(data, length, login, server.Url("/pic")));
    EXPECT_EQ(nullptr, data);
    EXPECT_FALSE(failedLog.Contains("Picture downloaded in")) << "a failure is not timed";
}

}  // namespace search_thread_test
