// The face record upload worker against the site's scripted uploads: it
// pauses between state questions and gives up after its time limit (on a
// clock the test drives), turns final states into texts, and closes the
// upload exactly once whether a cancel or the end of the run comes first; a
// cancel before the opening sends nothing.
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/InportFaceDataRecordThread.h"

#include <gtest/gtest.h>

#include "SteppedPollClock.h"

#include <atomic>
#include <thread>

#include <QSignalSpy>

#include "SimulatedSite/Site.h"

namespace inport_face_data_record_thread_test {

using Corvane::CInportFaceDataRecordThread;
using simsite::CSite;

constexpr int kLogin = 51;
constexpr char kGUID[] = "upload-worker-recorder";

using CSteppedClock = face_upload_test::CSteppedPollClock;

class InportFaceDataRecordThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSite::Instance()->Reset();
        ASSERT_TRUE(CSite::Instance()->AddDevice(kLogin, {kGUID, "Library Recorder", "10.0.0.51", 8000, 1}));
    }
    void TearDown() override { CSite::Instance()->Reset(); }

    // A worker with a picture and a named person, on the stepped clock.
    std::unique_ptr<CInportFaceDataRecordThread> Worker(const std::string& library = "1")
    {
        auto worker = std::make_unique<CInportFaceDataRecordThread>(nullptr);
        worker->SetParams(kLogin, library, false);
        worker->SetPicBuffer(m_picture.data(), unsigned(m_picture.size()));
        Featrix::FaceDataRecordCfg record;
        record.strName = "A&B";
        worker->SetFaceDataRecordCfg(record);
        worker->SetPollClock(&m_clock);
        return worker;
    }

    static std::size_t Calls(const char* function) { return CSite::Instance()->GetCalls(function).size(); }

    std::string m_picture = std::string("\xFF\xD8\xFF", 3) + "face";
    CSteppedClock m_clock;
};

TEST_F(InportFaceDataRecordThreadTest, FinalStatesEndThePollingWithTheirTexts)
{
    const int pollsInLimit = CInportFaceDataRecordThread::kPollLimitMs / CInportFaceDataRecordThread::kPollPauseMs;
    const struct
    {
        const char* shows;
        simsite::UploadScript script;
        bool success;
        int polls;
        const char* text;
    } cases[] = {
        {"2, 2, then 1: stored", {2, 1}, true, 3, ""},
        {"22 has the text of 10", {0, 22}, false, 1, "No more pictures can be added."},
        {"5 fails without a text", {0, 5}, false, 1, ""},
        {"-1 fails", {0, -1}, false, 1, ""},
        {"0 is still in progress", {3, 0}, false, pollsInLimit + 1, ""},
        {"never final: given up at the limit", {1000000, 1}, false, pollsInLimit + 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        CSite::Instance()->ClearJournal();
        CSite::Instance()->SetUploadScript(c.script);
        m_clock.pauses = 0;
        auto worker = Worker();
        worker->start();
        ASSERT_TRUE(worker->wait(60000));
        EXPECT_EQ(worker->IsSuccess(), c.success);
        EXPECT_EQ(worker->GetErrorInfo().toStdString(), c.text);
        EXPECT_EQ(worker->GetErrorCode(), 0);
        EXPECT_EQ(Calls("NVX_GetUploadState"), std::size_t(c.polls));
        EXPECT_EQ(m_clock.pauses, c.polls - 1) << "a pause between two questions";
        EXPECT_EQ(Calls("NVX_UploadClose"), 1u);
        EXPECT_EQ(CSite::Instance()->OpenUploadCount(), 0u);
    }
    ASSERT_EQ(CSite::Instance()->GetFaceRecords(kGUID).size(), 1u) << "only the stored one";
    EXPECT_EQ(Featrix::FaceDataRecordCfg(CSite::Instance()->GetFaceRecords(kGUID)[0].record).strName, "A&B");
}

TEST_F(InportFaceDataRecordThreadTest, ARefusedOpeningKeepsTheSdkCodeAndClosesNothing)
{
    for (std::uint32_t code : {13u, 843u, 870u, 872u, 873u, 2123u, 2124u}) {
        SCOPED_TRACE(code);
        CSite::Instance()->ClearJournal();
        CSite::Instance()->ScriptOutcome("NVX_UploadFile_V40", simsite::Outcome::Failure(code));
        auto worker = Worker();
        worker->start();
        ASSERT_TRUE(worker->wait(60000));
        EXPECT_FALSE(worker->IsSuccess());
        EXPECT_EQ(worker->GetErrorCode(), int(code));
        EXPECT_EQ(Calls("NVX_UploadSend"), 0u);
        EXPECT_EQ(Calls("NVX_UploadClose"), 0u);
    }
}

TEST_F(InportFaceDataRecordThreadTest, TheLibraryIdentifierIsCutAtTheConditionsField)
{
    auto worker = Worker(std::string(300, 'q'));
    worker->start();
    ASSERT_TRUE(worker->wait(60000));
    ASSERT_TRUE(worker->IsSuccess());
    ASSERT_EQ(CSite::Instance()->GetFaceRecords(kGUID).size(), 1u);
    EXPECT_EQ(CSite::Instance()->GetFaceRecords(kGUID)[0].faceLibraryID, std::string(256, 'q'));
}

TEST_F(InportFaceDataRecordThreadTest, ACancelBeforeTheOpeningSendsNothing)
{
    auto worker = Worker();
    QSignalSpy stops(worker.get(), &CInportFaceDataRecordThread::SignalStop);
    worker->OnCancelThread();
    worker->start();
    ASSERT_TRUE(worker->wait(60000));
    QCoreApplication::sendPostedEvents(worker.get());
    EXPECT_TRUE(worker->IsCancelled());
    EXPECT_FALSE(worker->IsSuccess());
    EXPECT_EQ(Calls("NVX_UploadFile_V40"), 0u);
    EXPECT_TRUE(CSite::Instance()->GetFaceRecords(kGUID).empty());
    ASSERT_EQ(stops.size(), 2) << "once from the cancel, once from the end of the run";
    EXPECT_TRUE(stops[0][0].toBool());
    EXPECT_FALSE(stops[1][0].toBool());
}

TEST_F(InportFaceDataRecordThreadTest, ACancelWhileTheDeviceIsBusyEndsThePollingAndClosesOnce)
{
    CSite::Instance()->SetUploadScript({1000000, 1});
    // The worker's clock cancels from this thread at its third pause.
    class CCancellingClock : public CInportFaceDataRecordThread::CPollClock
    {
    public:
        explicit CCancellingClock(std::atomic<int>& pauses) : m_pauses(pauses) {}
        std::int64_t NowMs() override { return 0; }
        void Pause(int) override { ++m_pauses; }

    private:
        std::atomic<int>& m_pauses;
    };
    std::atomic<int> pauses{0};
    CCancellingClock clock(pauses);
    auto worker = Worker();
    worker->SetPollClock(&clock);
    worker->start();
    while (pauses < 3 && !worker->isFinished())
        std::this_thread::yield();
    worker->OnCancelThread();
    ASSERT_TRUE(worker->wait(60000));
    EXPECT_TRUE(worker->IsCancelled());
    EXPECT_EQ(Calls("NVX_UploadClose"), 1u);
    EXPECT_EQ(CSite::Instance()->OpenUploadCount(), 0u);
    const std::size_t polls = Calls("NVX_GetUploadState");
    EXPECT_GE(polls, 3u);
}

// Cancel and end race: whichever comes first, the upload is closed once.
TEST_F(InportFaceDataRecordThreadTest, CancelAndEndRaceAndTheUploadIsClosedOnce)
{
    for (int round = 0; round < 200; ++round) {
        CSite::Instance()->ClearJournal();
        CSite::Instance()->SetUploadScript({round % 4, 1});
        auto worker = Worker();
        worker->start();
        for (int spin = 0; spin < round % 50; ++spin)
            std::this_thread::yield();
        worker->OnCancelThread();
        ASSERT_TRUE(worker->wait(60000));
        const std::size_t opened = Calls("NVX_UploadFile_V40");
        ASSERT_EQ(Calls("NVX_UploadClose"), opened) << "round " << round;
        ASSERT_EQ(CSite::Instance()->OpenUploadCount(), 0u) << "round " << round;
    }
}

}  // namespace inport_face_data_record_thread_test
