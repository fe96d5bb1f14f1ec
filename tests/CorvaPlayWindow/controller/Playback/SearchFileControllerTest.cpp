// The record and tag searches over a simulated recorder channel: the
// library answers on its thread, paced by its driven clock; the notices reach
// the controllers queued and are delivered here with sendPostedEvents.
#include "CorvaPlayWindow/controller/Playback/SearchFileController.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/InformationNotice.h"
#include "Dataloom/PublicClientController.h"
#include "Rewindcore/PlaybackCamera.h"
#include "Rewindcore/PlaybackFile.h"
#include "Rewindcore/PlaybackParam.h"
#include "Rewindcore/Rewindcore.h"
#include "SearchSignalLog.h"
#include "libFoundry/Error.h"
#include "platform/Rewindcore/RewindcoreSite.h"
#include "support/ShownNotices.h"

namespace search_file_controller_test {

using namespace rewindcore_site;
using CorvaPlayWindow::CAbstractSearchFileController;
using CorvaPlayWindow::CSearchCameraFileController;
using CorvaPlayWindow::CSearchLabelFileController;
using Rewindcore::CPlaybackFile;
using Signals = std::vector<std::string>;

const char kSearchCall[] = "Rewindcore.SearchRecordFiles";
const char kLabelSearchCall[] = "Rewindcore.SearchLabelFiles";

// Every search signal of a controller, the playback errors among them.
class CSignalLog : public corvane::test::CSearchSignalLog
{
public:
    explicit CSignalLog(CAbstractSearchFileController& search) : CSearchSignalLog(search)
    {
        Watch(search, &CAbstractSearchFileController::SignalSkyletPlay, [](int type, int module, int code) {
            return "skylet " + std::to_string(type) + " " + std::to_string(module) + " " + std::to_string(code);
        });
    }
};

// A recorder channel under the driven library clock, the client controller
// for the error texts and an empty list of operator notices.
class SearchFileControllerTest : public CRewindcoreSiteTest
{
protected:
    void SetUp() override
    {
        CRewindcoreSiteTest::SetUp();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
        Information()->ClearEventList();
    }

    void TearDown() override
    {
        Information()->CloseAllNotices();
        Information()->ClearEventList();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        CRewindcoreSiteTest::TearDown();
    }

    static Dataloom::CInformationMgr* Information()
    {
        return CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
    }

    // Lets the library's time run on and delivers what it told the controllers.
    static void Settle(std::int64_t milliseconds)
    {
        ASSERT_TRUE(Advance(milliseconds));
        QApplication::sendPostedEvents();
    }

    // The error box the operator sees for a device error of this camera.
    static QString ErrorBox(std::int32_t code, const QString& operation)
    {
        const QString error =
            CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->GetErrorInfoByCode(
                Foundry::Error::kSourceNetSDK, code);
        return QStringLiteral("Gate ") + operation + QLatin1Char(' ') + error;
    }

    // The texts of the notices open at the bottom right of the screen.
    static QStringList OpenNotices() { return corvane::test::ShownNotices(); }

    static void SetMedia(const std::function<void(simsite::ChannelMedia&)>& change)
    {
        simsite::ChannelMedia media = simsite::CSite::Instance()->Media().GetChannelMedia(kChannelGUID);
        change(media);
        ASSERT_TRUE(simsite::CSite::Instance()->Media().SetChannelMedia(kChannelGUID, media));
    }

    static std::vector<std::string> Names(const std::vector<CPlaybackFile*>& files)
    {
        std::vector<std::string> names;
        for (const CPlaybackFile* file : files)
            names.push_back(file->GetFileName());
        return names;
    }

    CSearchCameraFileController m_search;
    CSignalLog m_log{m_search};
};

TEST_F(SearchFileControllerTest, ADaySearchFindsTheRecordingsOfTheRuleOnceTheDeviceAnswers)
{
    const std::time_t now = kT0 + 3600;
    SetMedia([](simsite::ChannelMedia& media) { media.recordings.reset(); });
    const simsite::ChannelMedia media = simsite::CSite::Instance()->Media().GetChannelMedia(kChannelGUID);
    const std::vector<simsite::RecordSpan> expected =
        simsite::SpansOfRule(media.rule, media.mainStream, 1, now - 86400, now + 1, now);
    ASSERT_GT(expected.size(), 90u) << "a day of files of at most a quarter of an hour";

    ASSERT_TRUE(m_search.SearchRecordFiles(&m_camera, now - 86400, now));
    EXPECT_EQ(Signals({"aboutToClear", "clear"}), m_log.Take()) << "a search starts over";
    EXPECT_TRUE(m_search.IsSearching());
    EXPECT_EQ(&m_camera, m_search.GetCamera());
    EXPECT_EQ(now - 86400, m_search.GetBeginTime());
    EXPECT_EQ(now, m_search.GetEndTime());
    std::vector<CPlaybackFile*> files{nullptr};
    EXPECT_FALSE(m_search.GetFiles(files)) << "no results while searching";
    EXPECT_TRUE(files.empty());
    EXPECT_FALSE(m_search.IsExistFile(now - 3600, now)) << "nothing exists while searching";

    Settle(kConnectDelayMs - 1);
    EXPECT_EQ(Signals({"start"}), m_log.Take());
    EXPECT_TRUE(m_search.IsSearching());
    Settle(1);
    EXPECT_EQ(Signals({"succ", "complete"}), m_log.Take());
    EXPECT_FALSE(m_search.IsSearching());

    ASSERT_TRUE(m_search.GetFiles(files));
    ASSERT_EQ(expected.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(expected[i].fileName, files[i]->GetFileName());
        EXPECT_EQ(expected[i].begin, files[i]->GetFileBegTime());
        EXPECT_EQ(expected[i].end, files[i]->GetFileEndTime());
    }
    EXPECT_EQ(now, files.back()->GetFileEndTime()) << "the file being written ends now";
    EXPECT_TRUE(m_search.IsExistFile(files[3]->GetFileBegTime() + 1, files[3]->GetFileBegTime() + 2));
    EXPECT_GT(m_search.CalculateTotalSizeByTime(now - 86400, now), 0u);
    EXPECT_TRUE(Information()->GetEventList().isEmpty());

    const std::vector<simsite::SdkCall> calls = simsite::CSite::Instance()->GetCalls(kSearchCall);
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(std::to_string(now - 86400), calls[0].arguments[1]);
    EXPECT_EQ("0", calls[0].arguments[3]) << "the main stream's recordings";
    EXPECT_EQ("255", calls[0].arguments[4]) << "every record type";
}

TEST_F(SearchFileControllerTest, ADayWithoutRecordingsSucceedsEmpty)
{
    SetMedia([](simsite::ChannelMedia& media) { media.recordings = std::vector<simsite::RecordSpan>(); });
    ASSERT_TRUE(m_search.SearchRecordFiles(&m_camera, kT0, kT0 + 86400));
    Settle(kConnectDelayMs);
    EXPECT_EQ(Signals({"aboutToClear", "clear", "start", "succ", "complete"}), m_log.Take());
    std::vector<CPlaybackFile*> files;
    EXPECT_TRUE(m_search.GetFiles(files));
    EXPECT_TRUE(files.empty());
    EXPECT_FALSE(m_search.IsExistFile(kT0, kT0 + 86400));
    EXPECT_EQ(0u, m_search.CalculateTotalSizeByTime(kT0, kT0 + 86400));
}

TEST_F(SearchFileControllerTest, TheSubStreamsRecordingsAreSearchedForACameraThatPlaysItBack)
{
    m_camera.Record().PlaybackStreamType = corvane::Stream::StreamType(1);
    ASSERT_TRUE(m_search.SearchRecordFiles(&m_camera, kT0, kT0 + 60));
    const std::vector<simsite::SdkCall> calls = simsite::CSite::Instance()->GetCalls(kSearchCall);
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ("1", calls[0].arguments[3]);
}

TEST_F(SearchFileControllerTest, AFailedSearchIsShownOnceAndLeavesTheControllerIdle)
{
    struct Case
    {
        const char* name;
        std::function<void()> breakIt;     // before the search starts
        std::function<void()> breakLater;  // while the device answers
        bool accepted;
        std::int32_t code;
        Signals signalsAtOnce;
    };
    const Case cases[] = {
        {"refused by the device",
         [] { simsite::CSite::Instance()->ScriptOutcome(kSearchCall, simsite::Outcome::Failure(23)); },
         [] {},
         false,
         23,
         {"aboutToClear", "clear", "start", "failed", "complete"}},
        {"channel goes offline",
         [] {},
         [] { simsite::CSite::Instance()->SetElementOnline(kChannelGUID, false); },
         true,
         Rewindcore::kErrorChannelOffline,
         {"aboutToClear", "clear"}},
        {"device logged out",
         [] {},
         [] { simsite::CSite::Instance()->LogOut(kLoginID); },
         true,
         Rewindcore::kErrorChannelOffline,
         {"aboutToClear", "clear"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRewindcoreSiteTest::SetUp();  // a whole site again for every case
        Information()->ClearEventList();
        CSearchCameraFileController search;
        CSignalLog log(search);
        c.breakIt();
        EXPECT_EQ(c.accepted, search.SearchRecordFiles(&m_camera, kT0, kT0 + 3600));
        EXPECT_EQ(c.signalsAtOnce, log.Take());
        EXPECT_EQ(c.accepted, search.IsSearching());
        c.breakLater();
        Settle(kConnectDelayMs);
        if (c.accepted) {
            EXPECT_EQ(Signals({"start", "failed", "complete"}), log.Take());
        }
        EXPECT_TRUE(log.Take().empty()) << "told once";
        EXPECT_FALSE(search.IsSearching());
        EXPECT_EQ(QStringList{ErrorBox(c.code, QStringLiteral("Failed to search file."))},
                  Information()->GetEventList());
        std::vector<CPlaybackFile*> files;
        EXPECT_TRUE(search.GetFiles(files));
        EXPECT_TRUE(files.empty());
        EXPECT_EQ(&m_camera, search.GetCamera()) << "the failed search's camera is remembered";
        EXPECT_EQ(kT0 + 3600, search.GetEndTime());
    }
}

TEST_F(SearchFileControllerTest, ANullCameraStartsNothingAndSaysNothing)
{
    ASSERT_TRUE(m_search.SearchRecordFiles(&m_camera, kT0, kT0 + 60));
    Settle(kConnectDelayMs);
    m_log.Take();
    EXPECT_FALSE(m_search.SearchRecordFiles(nullptr, kT0, kT0 + 60));
    EXPECT_TRUE(m_log.Take().empty());
    EXPECT_EQ(&m_camera, m_search.GetCamera()) << "nothing cleared";
    EXPECT_TRUE(simsite::CSite::Instance()->GetCalls(kSearchCall).size() == 1u);
}

TEST_F(SearchFileControllerTest, AClearedSearchStaysSearchingUntilTheInterruptionIsTold)
{
    ASSERT_TRUE(m_search.SearchRecordFiles(&m_camera, kT0, kT0 + 3600));
    Settle(kConnectDelayMs / 2);
    m_log.Take();

    m_search.Clear();
    EXPECT_EQ(Signals({"aboutToClear", "clear"}), m_log.Take());
    EXPECT_EQ(nullptr, m_search.GetCamera());
    EXPECT_EQ(-1, m_search.GetBeginTime());
    EXPECT_EQ(corvane::CameraStruct().CameraID, m_search.GetCameraStruct().CameraID);
    EXPECT_TRUE(m_search.IsSearching()) << "until the library tells the interruption";

    QApplication::sendPostedEvents();  // nothing told yet: the library thread has not run
    Settle(0);
    EXPECT_EQ(Signals({"interrupt", "complete"}), m_log.Take());
    EXPECT_FALSE(m_search.IsSearching());
    Settle(kConnectDelayMs * 5);
    EXPECT_TRUE(m_log.Take().empty()) << "an interrupted search never answers";
    EXPECT_TRUE(Information()->GetEventList().isEmpty()) << "an interruption is no error";
}

// A new search interrupts or follows one whose notices are still on their
// way: those must not end the new search.
TEST_F(SearchFileControllerTest, NoticesOfASearchLeftBehindDoNotEndTheNextOne)
{
    struct Case
    {
        const char* name;
        std::int64_t firstRunsMs;  // how far the first search gets before the second starts
        bool deliverFirstNotices;
    };
    const Case cases[] = {
        {"first still searching", kConnectDelayMs / 2, false},
        {"first answered, its answer not delivered", kConnectDelayMs, false},
        {"first started and told so", kConnectDelayMs / 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSearchCameraFileController search;
        CSignalLog log(search);
        ASSERT_TRUE(search.SearchRecordFiles(&m_camera, kT0, kT0 + 600));
        ASSERT_TRUE(Advance(c.firstRunsMs));
        if (c.deliverFirstNotices)
            QApplication::sendPostedEvents();
        ASSERT_TRUE(search.SearchRecordFiles(&m_camera, kT0 + 900, kT0 + 1800));
        log.Take();

        Settle(0);
        EXPECT_TRUE(search.IsSearching()) << "the second search still runs";
        EXPECT_EQ(Signals({"start"}), log.Take()) << "only the second search's start";
        Settle(kConnectDelayMs);
        EXPECT_EQ(Signals({"succ", "complete"}), log.Take());
        std::vector<CPlaybackFile*> files;
        ASSERT_TRUE(search.GetFiles(files));
        EXPECT_EQ(std::vector<std::string>({"b", "c"}), Names(files));
    }
}

TEST_F(SearchFileControllerTest, ASearchAfterARefusedOneIsToldNothingOfTheAbandonedSearch)
{
    ASSERT_TRUE(m_search.SearchRecordFiles(&m_camera, kT0, kT0 + 600));
    simsite::CSite::Instance()->ScriptOutcome(kSearchCall, simsite::Outcome::Failure(23));
    EXPECT_FALSE(m_search.SearchRecordFiles(&m_camera, kT0, kT0 + 600));
    EXPECT_FALSE(m_search.IsSearching());
    m_log.Take();
    Settle(kConnectDelayMs * 2);
    EXPECT_TRUE(m_log.Take().empty()) << "the first search's start and interruption are dropped";
    EXPECT_FALSE(m_search.IsSearching());
}

TEST_F(SearchFileControllerTest, ARecordingTouchesASpanWhenTheyShareAMoment)
{
    // b lies over [kT0 + 900, kT0 + 1500).
    SetMedia(
        [](simsite::ChannelMedia& media) { media.recordings = std::vector<simsite::RecordSpan>{Recordings()[1]}; });
    ASSERT_TRUE(m_search.SearchRecordFiles(&m_camera, kT0, kT0 + 3600));
    Settle(kConnectDelayMs);
    struct Case
    {
        const char* name;
        std::time_t begin;
        std::time_t end;
        bool exists;
    };
    const Case cases[] = {
        {"span begins where the file ends", kT0 + 1500, kT0 + 1600, true},
        {"span ends where the file begins", kT0 + 800, kT0 + 900, true},
        {"span inside the file", kT0 + 1000, kT0 + 1100, true},
        {"file inside the span", kT0 + 800, kT0 + 1600, true},
        {"span one second after the file", kT0 + 1501, kT0 + 1600, false},
        {"span ends one second before the file", kT0 + 800, kT0 + 899, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.exists, m_search.IsExistFile(c.begin, c.end)) << c.name;
}

TEST_F(SearchFileControllerTest, TheSearchingFlagReadsTrueOnAPoolThreadUntilTheEndIsTold)
{
    ASSERT_TRUE(m_search.SearchRecordFiles(&m_camera, kT0, kT0 + 3600));
    ASSERT_TRUE(m_search.IsSearching());
    std::atomic<bool> stop{false};
    std::atomic<bool> sawSearching{false};
    std::atomic<bool> sawIdle{false};
    // As the picture pages poll it while their wait dialog shows.
    std::thread poller([&] {
        while (!stop.load()) {
            if (m_search.IsSearching())
                sawSearching = true;
            else
                sawIdle = true;
            std::this_thread::yield();
        }
    });
    while (!sawSearching.load())
        std::this_thread::yield();
    Settle(kConnectDelayMs);
    while (!sawIdle.load())
        std::this_thread::yield();
    stop = true;
    poller.join();
    EXPECT_FALSE(m_search.IsSearching());
}

TEST_F(SearchFileControllerTest, DeletingASearchingControllerTellsItNothingMore)
{
    auto search = std::make_unique<CSearchCameraFileController>();
    CSignalLog log(*search);
    ASSERT_TRUE(search->SearchRecordFiles(&m_camera, kT0, kT0 + 3600));
    ASSERT_TRUE(Advance(0));  // the start notice is on its way to the controller
    search.reset();
    Settle(kConnectDelayMs * 2);
    EXPECT_EQ(Signals({"aboutToClear", "clear", "aboutToClear", "clear"}), log.Take())
        << "only the clears of the search and of the destruction";
}

TEST_F(SearchFileControllerTest, ACloudCamerasSessionIsKeptUntilFreed)
{
    ASSERT_TRUE(m_search.SearchRecordFiles(&m_camera, kT0, kT0 + 60));
    EXPECT_TRUE(m_search.GetSkyletSession().empty()) << "a recorder's camera has none";

    m_camera.Record().DeviceCategory = corvane::Device::CloudDevice;
    Settle(kConnectDelayMs);
    ASSERT_TRUE(m_search.SearchRecordFiles(&m_camera, kT0, kT0 + 60));
    const std::string session = m_search.GetSkyletSession();
    EXPECT_FALSE(session.empty());
    m_search.FreeSession();
    EXPECT_TRUE(m_search.GetSkyletSession().empty());

    Settle(kConnectDelayMs);
    m_log.Take();
    ASSERT_TRUE(m_search.SearchSkyletDownloadFiles());
    EXPECT_FALSE(m_search.GetSkyletDownloadSession().empty());
    EXPECT_FALSE(m_search.IsSearching()) << "a download search leaves the flag alone";
    Settle(kConnectDelayMs);
    EXPECT_EQ(Signals({"start", "succ", "complete"}), m_log.Take()) << "its progress comes the same way";
    m_search.FreeDownloadSession();
    EXPECT_TRUE(m_search.GetSkyletDownloadSession().empty());
}

TEST_F(SearchFileControllerTest, AnATMSearchHandsTheCardConditionsToTheDevice)
{
    ASSERT_TRUE(m_search.SearchATMRecordFiles(&m_camera, kT0, kT0 + 60, 3, Rewindcore::ATMInfoType::CardNumber,
                                              QStringLiteral("6222 Ä"), CorvaPlayWindow::CTransactionTypeDef::Type(12),
                                              42));
    const std::vector<simsite::SdkCall> calls = simsite::CSite::Instance()->GetCalls(kSearchCall);
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ("3", calls[0].arguments[4]) << "record type";
    EXPECT_EQ("1", calls[0].arguments[6]) << "information type";
    EXPECT_EQ(std::string("6222 \xC3\x84"), calls[0].arguments[7]) << "text as UTF-8";
    EXPECT_EQ("0", calls[0].arguments[8]) << "an unknown transaction type is none";
    EXPECT_EQ("42", calls[0].arguments[9]);
}

// Tags of the channel: "door open" in a, "car" and "door closed" in b.
class SearchLabelFileControllerTest : public SearchFileControllerTest
{
protected:
    void SetUp() override
    {
        SearchFileControllerTest::SetUp();
        simsite::CChannelMedia& media = simsite::CSite::Instance()->Media();
        media.AddTag(kChannelGUID, kT0 + 100, "door open");
        media.AddTag(kChannelGUID, kT0 + 950, "car");
        media.AddTag(kChannelGUID, kT0 + 1000, "door closed");
        ASSERT_TRUE(m_search.SearchRecordFiles(&m_camera, kT0, kT0 + 3600));
        Settle(kConnectDelayMs);
        ASSERT_TRUE(m_search.GetFiles(m_files));
    }

    std::vector<std::string> Tags()
    {
        std::vector<CPlaybackFile*> tags;
        EXPECT_TRUE(m_labels.GetFiles(tags));
        return Names(tags);
    }

    std::vector<CPlaybackFile*> m_files;
    CSearchLabelFileController m_labels;
    CSignalLog m_labelLog{m_labels};
};

TEST_F(SearchLabelFileControllerTest, FindsTheTagsOfTheFilesWhoseNameHoldsTheText)
{
    ASSERT_TRUE(m_labels.SearchLabelFiles(&m_camera, m_files, "door"));
    EXPECT_TRUE(m_labels.IsSearching());
    EXPECT_EQ(&m_camera, m_labels.GetCamera());
    Settle(kConnectDelayMs);
    EXPECT_EQ(Signals({"aboutToClear", "clear", "start", "succ", "complete"}), m_labelLog.Take());
    EXPECT_FALSE(m_labels.IsSearching());
    EXPECT_EQ(std::vector<std::string>({"door open", "door closed"}), Tags());
    EXPECT_EQ(0u, m_labels.CalculateTotalSizeByTime(kT0, kT0 + 3600)) << "tags take no room";

    EXPECT_FALSE(m_labels.SearchLabelFiles(&m_camera, {}, std::string()));
    EXPECT_TRUE(m_labelLog.Take().empty());
    EXPECT_EQ(std::vector<std::string>({"door open", "door closed"}), Tags()) << "an empty file list clears nothing";
}

TEST_F(SearchLabelFileControllerTest, ARefusedTagSearchIsShownWithItsOwnText)
{
    simsite::CSite::Instance()->ScriptOutcome(kLabelSearchCall, simsite::Outcome::Failure(23));
    EXPECT_FALSE(m_labels.SearchLabelFiles(&m_camera, m_files, std::string()));
    EXPECT_EQ(Signals({"aboutToClear", "clear", "start", "failed", "complete"}), m_labelLog.Take());
    EXPECT_FALSE(m_labels.IsSearching());
    EXPECT_EQ(QStringList{ErrorBox(23, QStringLiteral("Failed to search label file."))}, Information()->GetEventList());
}

TEST_F(SearchLabelFileControllerTest, TagsAreInsertedRenamedAndDeletedOnlyAfterASearch)
{
    std::vector<unsigned int> inserted;
    std::vector<unsigned int> deleted;
    std::vector<std::string> renamed;
    QObject context;
    QObject::connect(&m_labels, &CSearchLabelFileController::SignalInsertLabelFile, &context,
                     [&](uint index) { inserted.push_back(index); });
    QObject::connect(&m_labels, &CSearchLabelFileController::SignalDeleteLabelFile, &context,
                     [&](uint index) { deleted.push_back(index); });
    QObject::connect(&m_labels, &CSearchLabelFileController::SignalModifyLabelName, &context,
                     [&](uint index, std::string name) { renamed.push_back(std::to_string(index) + " " + name); });

    EXPECT_EQ(CSearchLabelFileController::kNoLabel, m_labels.InsertLabelFile(kT0 + 960, 1, "early"));
    EXPECT_FALSE(m_labels.ModifyLabelFile(0, "x"));
    EXPECT_FALSE(m_labels.DeleteLabelFiles(0));
    EXPECT_TRUE(Information()->GetEventList().isEmpty()) << "nothing to say without a search";

    ASSERT_TRUE(m_labels.SearchLabelFiles(&m_camera, m_files, std::string()));
    Settle(kConnectDelayMs);
    ASSERT_EQ(std::vector<std::string>({"door open", "car", "door closed"}), Tags());

    // A playback of the channel gives the stream the tag is set on.
    Rewindcore::CPlaybackCamera playback;
    ASSERT_TRUE(playback.SetParams(nullptr, &m_camera, m_files));
    Rewindcore::PlaybackParam from;
    from.tmStart = kT0 + 900;
    ASSERT_TRUE(playback.StartSequencePlayback(from));
    const unsigned int index = m_labels.InsertLabelFile(kT0 + 960, playback.GetStreamHandle(), "bike");
    ASSERT_NE(CSearchLabelFileController::kNoLabel, index);
    EXPECT_EQ(std::vector<unsigned int>{index}, inserted);
    EXPECT_EQ(QStringList{QStringLiteral("Gate insert label successful.")}, OpenNotices());
    EXPECT_TRUE(Information()->GetEventList().isEmpty()) << "a toast, not an event";
    EXPECT_EQ(std::vector<std::string>({"door open", "car", "bike", "door closed"}), Tags());

    EXPECT_TRUE(m_labels.ModifyLabelFile(index, "scooter"));
    EXPECT_EQ(std::vector<std::string>{std::to_string(index) + " scooter"}, renamed);
    EXPECT_TRUE(m_labels.DeleteLabelFiles(0));
    EXPECT_EQ(std::vector<unsigned int>{0}, deleted);
    EXPECT_FALSE(m_labels.DeleteLabelFiles(99)) << "no such tag: refused silently";
    EXPECT_EQ(std::vector<unsigned int>{0}, deleted);

    Information()->ClearEventList();
    EXPECT_EQ(CSearchLabelFileController::kNoLabel, m_labels.InsertLabelFile(kT0 + 960, 0, "lost"))
        << "no playback under the handle";
    EXPECT_EQ(QStringList{ErrorBox(Rewindcore::kErrorUnknownStream, QStringLiteral("insert label failed!"))},
              Information()->GetEventList());
    EXPECT_EQ(1u, inserted.size());
    playback.StopPlayback(false, 0, 0);
}

}  // namespace search_file_controller_test
