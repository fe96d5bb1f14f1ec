#include "Rewindcore/SearchFileCamera.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "Rewindcore/PlaybackFile.h"
#include "Rewindcore/Rewindcore.h"
#include "Rewindcore/SearchParams.h"
#include "RewindcoreSite.h"

namespace search_file_camera_test {

using namespace rewindcore_site;
using Rewindcore::CPlaybackFile;
using Rewindcore::CSearchObserver;

const char kSearchCall[] = "Rewindcore.SearchRecordFiles";

class SearchFileCameraTest : public CRewindcoreSiteTest
{
protected:
    void SetUp() override
    {
        CRewindcoreSiteTest::SetUp();
        ASSERT_TRUE(m_search.RegisterObserver(&m_log));
    }

    Rewindcore::SearchCameraRecordFilesParam Request(std::time_t begin, std::time_t end) const
    {
        Rewindcore::SearchCameraRecordFilesParam param;
        param.pCamera = &m_camera;
        param.tmBegin = begin;
        param.tmEnd = end;
        return param;
    }

    // Starts a search and lets the device answer.
    std::vector<CPlaybackFile*> Found(const Rewindcore::SearchCameraRecordFilesParam& param)
    {
        std::vector<CPlaybackFile*> files;
        EXPECT_TRUE(m_search.SearchRecordFiles(param));
        EXPECT_TRUE(Advance(kConnectDelayMs));
        EXPECT_TRUE(m_search.GetFiles(files));
        return files;
    }

    CSearchLog m_log;
    Rewindcore::CSearchFileCamera m_search;
};

TEST_F(SearchFileCameraTest, FindsTheFilesOverlappingTheRangeInTimeOrderOnceTheDeviceAnswers)
{
    ASSERT_TRUE(m_search.SearchRecordFiles(Request(kT0 + 300, kT0 + 1000)));
    std::vector<CPlaybackFile*> files{nullptr};
    EXPECT_TRUE(m_search.IsSearching());
    EXPECT_FALSE(m_search.GetFiles(files)) << "no results while the search runs";
    EXPECT_TRUE(files.empty());

    ASSERT_TRUE(Advance(kConnectDelayMs - 1));
    EXPECT_EQ(std::vector<int>({CSearchObserver::kSearchStarted}), m_log.States());
    EXPECT_TRUE(m_search.IsSearching());
    ASSERT_TRUE(Advance(1));
    EXPECT_EQ(std::vector<int>({CSearchObserver::kSearchStarted, CSearchObserver::kSearchSucceeded}), m_log.States());
    EXPECT_FALSE(m_search.IsSearching());
    EXPECT_TRUE(m_log.AllOnLibraryThread());

    const CSearchObserver::Param succeeded = m_log.Params().back();
    EXPECT_EQ("Gate", succeeded.struCamera.CameraName);
    EXPECT_EQ(2u, succeeded.uFileCount);
    EXPECT_EQ(0, succeeded.iErrorCode);

    ASSERT_TRUE(m_search.GetFiles(files));
    ASSERT_EQ(2u, files.size());
    EXPECT_EQ("a", files[0]->GetFileName());
    EXPECT_EQ(kT0, files[0]->GetFileBegTime());
    EXPECT_EQ(kT0 + 600, files[0]->GetFileEndTime());
    EXPECT_EQ("b", files[1]->GetFileName());
    EXPECT_EQ(Rewindcore::RecordFileType::Motion, Rewindcore::RecordTypeOf(*files[1]));
    // The main stream's 4096 kbit/s over ten minutes.
    EXPECT_EQ(600u * 512000u, files[0]->GetFileSize());

    const std::vector<simsite::SdkCall> calls = simsite::CSite::Instance()->GetCalls(kSearchCall);
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(kChannelGUID, calls[0].arguments[0]);
    EXPECT_EQ(std::to_string(kT0 + 300), calls[0].arguments[1]);
}

TEST_F(SearchFileCameraTest, EachFileKindIsFoundAsItsOwnClassWithItsRecordType)
{
    simsite::ChannelMedia media = simsite::CSite::Instance()->Media().GetChannelMedia(kChannelGUID);
    media.recordings = std::vector<simsite::RecordSpan>{
        {kT0, kT0 + 10, simsite::kScheduleRecord, simsite::kDVRFile, false, "dvr"},
        {kT0 + 10, kT0 + 20, simsite::kAlarmRecord, simsite::kNASFile, true, "nas card"},
        {kT0 + 20, kT0 + 30, simsite::kMotionRecord, simsite::kNVRFile, false, "nvr"},
        {kT0 + 30, kT0 + 40, simsite::kManualRecord, simsite::kCloudFile, false, "cloud"},
        {kT0 + 40, kT0 + 50, simsite::kScheduleRecord, 2, false, "event"}};
    ASSERT_TRUE(simsite::CSite::Instance()->Media().SetChannelMedia(kChannelGUID, media));

    struct Expected
    {
        Rewindcore::PlaybackFileKind::Type kind;
        std::function<bool(const CPlaybackFile*)> isClass;
        int recordType;
        bool card;
    };
    const Expected expected[] = {
        {Rewindcore::PlaybackFileKind::DVRContinuous,
         [](const CPlaybackFile* f) { return dynamic_cast<const Rewindcore::CDVRContinuousFile*>(f) != nullptr; },
         simsite::kScheduleRecord, false},
        {Rewindcore::PlaybackFileKind::NASContinuous,
         [](const CPlaybackFile* f) { return dynamic_cast<const Rewindcore::CNASContinuousFile*>(f) != nullptr; },
         simsite::kAlarmRecord, true},
        {Rewindcore::PlaybackFileKind::NVRContinuous,
         [](const CPlaybackFile* f) { return dynamic_cast<const Rewindcore::CNVRContinuousFile*>(f) != nullptr; },
         simsite::kMotionRecord, false},
        {Rewindcore::PlaybackFileKind::Skylet,
         [](const CPlaybackFile* f) { return dynamic_cast<const Rewindcore::CSkyletFile*>(f) != nullptr; },
         simsite::kManualRecord, false},
        {Rewindcore::PlaybackFileKind::Event,
         [](const CPlaybackFile* f) { return dynamic_cast<const Rewindcore::CContinuousFile*>(f) == nullptr; }, -1,
         false},
    };
    const std::vector<CPlaybackFile*> files = Found(Request(kT0, kT0 + 100));
    ASSERT_EQ(std::size(expected), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(expected[i].kind, files[i]->GetFileKind()) << files[i]->GetFileName();
        EXPECT_TRUE(expected[i].isClass(files[i])) << files[i]->GetFileName();
        EXPECT_EQ(expected[i].recordType, Rewindcore::RecordTypeOf(*files[i])) << files[i]->GetFileName();
        const auto* continuous = dynamic_cast<const Rewindcore::CContinuousFile*>(files[i]);
        EXPECT_EQ(expected[i].card, continuous != nullptr && continuous->IsCardFile()) << files[i]->GetFileName();
    }
}

TEST_F(SearchFileCameraTest, ARecordTypeOrFileKindNarrowsTheResults)
{
    Rewindcore::SearchCameraRecordFilesParam motion = Request(kT0, kT0 + 3600);
    motion.iRecordType = Rewindcore::RecordFileType::Motion;
    std::vector<CPlaybackFile*> files = Found(motion);
    ASSERT_EQ(1u, files.size());
    EXPECT_EQ("b", files[0]->GetFileName());

    Rewindcore::SearchCameraRecordFilesParam cloud = Request(kT0, kT0 + 3600);
    cloud.iFileKind = Rewindcore::PlaybackFileKind::Skylet;
    EXPECT_TRUE(Found(cloud).empty());
}

TEST_F(SearchFileCameraTest, AChannelTheDeviceCannotReachFailsTheSearchWithItsError)
{
    struct Case
    {
        const char* name;
        std::function<void()> breakChannel;
        std::int32_t code;
    };
    const Case cases[] = {
        {"channel offline", [] { simsite::CSite::Instance()->SetElementOnline(kChannelGUID, false); },
         Rewindcore::kErrorChannelOffline},
        {"device logged out", [] { simsite::CSite::Instance()->LogOut(kLoginID); }, Rewindcore::kErrorChannelOffline},
        {"channel gone", [] { simsite::CSite::Instance()->RemoveElement(kChannelGUID); },
         Rewindcore::kErrorUnknownChannel},
    };
    for (const Case& c : cases) {
        CRewindcoreSiteTest::SetUp();  // a whole site again for every case
        CSearchLog log;
        Rewindcore::CSearchFileCamera search;
        ASSERT_TRUE(search.RegisterObserver(&log));
        ASSERT_TRUE(search.SearchRecordFiles(Request(kT0, kT0 + 3600))) << c.name;
        c.breakChannel();
        ASSERT_TRUE(Advance(kConnectDelayMs));
        ASSERT_EQ(std::vector<int>({CSearchObserver::kSearchStarted, CSearchObserver::kSearchFailed}), log.States())
            << c.name;
        EXPECT_EQ(Rewindcore::kErrorModuleSDK, log.Params().back().iErrorModule) << c.name;
        EXPECT_EQ(static_cast<std::int32_t>(c.code), log.Params().back().iErrorCode) << c.name;
        std::vector<CPlaybackFile*> files;
        EXPECT_TRUE(search.GetFiles(files)) << c.name;
        EXPECT_TRUE(files.empty()) << c.name;
    }
}

TEST_F(SearchFileCameraTest, AnInterruptedSearchIsToldSoAndNeverAnswers)
{
    ASSERT_TRUE(m_search.SearchRecordFiles(Request(kT0, kT0 + 3600)));
    ASSERT_TRUE(Advance(kConnectDelayMs / 2));
    EXPECT_TRUE(m_search.InterruptSearch());
    EXPECT_FALSE(m_search.IsSearching());
    ASSERT_TRUE(Advance(kConnectDelayMs * 5));
    EXPECT_EQ(std::vector<int>({CSearchObserver::kSearchStarted, CSearchObserver::kSearchInterrupted}), m_log.States());
    EXPECT_EQ("Gate", m_log.Params().back().struCamera.CameraName);
    EXPECT_FALSE(m_search.InterruptSearch()) << "nothing left to interrupt";

    std::vector<CPlaybackFile*> files = Found(Request(kT0, kT0 + 3600));
    EXPECT_EQ(3u, files.size()) << "a new search runs after an interrupted one";
}

TEST_F(SearchFileCameraTest, ARefusedSearchLeavesItsReasonInTheLastErrorAndTellsNothing)
{
    Rewindcore::SearchCameraRecordFilesParam noCamera = Request(kT0, kT0 + 60);
    noCamera.pCamera = nullptr;
    EXPECT_FALSE(m_search.SearchRecordFiles(noCamera));
    EXPECT_EQ(Rewindcore::kErrorBadArgument, LastError());
    EXPECT_FALSE(m_search.SearchRecordFiles(Request(kT0 + 60, kT0)));
    EXPECT_EQ(Rewindcore::kErrorBadArgument, LastError());

    simsite::CSite::Instance()->ScriptOutcome(kSearchCall, simsite::Outcome::Failure(23));
    EXPECT_FALSE(m_search.SearchRecordFiles(Request(kT0, kT0 + 60)));
    EXPECT_EQ(23, LastError());
    EXPECT_FALSE(m_search.IsSearching());

    ASSERT_TRUE(m_search.SearchRecordFiles(Request(kT0, kT0 + 60)));
    EXPECT_FALSE(m_search.SearchRecordFiles(Request(kT0, kT0 + 60)));
    EXPECT_EQ(Rewindcore::kErrorBusy, LastError());
    ASSERT_TRUE(Advance(kConnectDelayMs));
    EXPECT_EQ(std::vector<int>({CSearchObserver::kSearchStarted, CSearchObserver::kSearchSucceeded}), m_log.States());
}

TEST_F(SearchFileCameraTest, TotalSizeCountsTheBytesOfTheResultsInsideTheSpan)
{
    ASSERT_EQ(3u, Found(Request(kT0, kT0 + 3600)).size());
    const std::uint64_t bytesPerSecond = 512000;
    EXPECT_EQ((600 + 600 + 300) * bytesPerSecond, m_search.CalculateTotalSizeByTime(kT0 - 100, kT0 + 5000));
    EXPECT_EQ(300 * bytesPerSecond, m_search.CalculateTotalSizeByTime(kT0, kT0 + 299));
    EXPECT_EQ(1 * bytesPerSecond, m_search.CalculateTotalSizeByTime(kT0 + 10, kT0 + 10)) << "one moment, one second";
    EXPECT_EQ(0u, m_search.CalculateTotalSizeByTime(kT0 + 600, kT0 + 899)) << "the gap";
    m_search.ClearFiles();
    EXPECT_EQ(0u, m_search.CalculateTotalSizeByTime(kT0, kT0 + 3600));
}

TEST_F(SearchFileCameraTest, ACloudCameraHandsOutASessionUntilItIsFreed)
{
    Found(Request(kT0, kT0 + 60));
    EXPECT_TRUE(m_search.GetSkyletSession().empty()) << "a recorder's camera has none";

    m_camera.Record().DeviceCategory = corvane::Device::CloudDevice;
    Found(Request(kT0, kT0 + 60));
    const std::string session = m_search.GetSkyletSession();
    EXPECT_FALSE(session.empty());
    Found(Request(kT0, kT0 + 60));
    EXPECT_NE(session, m_search.GetSkyletSession()) << "every search its own session";
    m_search.FreeSession();
    EXPECT_TRUE(m_search.GetSkyletSession().empty());
}

TEST_F(SearchFileCameraTest, NoNoticeReachesAnObserverAfterItsUnregistrationOrTheSearchsEnd)
{
    CSearchLog unregistered;
    CSearchLog ofDeleted;
    auto deleted = std::make_unique<Rewindcore::CSearchFileCamera>();
    ASSERT_TRUE(deleted->RegisterObserver(&ofDeleted));
    ASSERT_TRUE(m_search.RegisterObserver(&unregistered));
    EXPECT_FALSE(m_search.RegisterObserver(&unregistered)) << "registered once";

    ASSERT_TRUE(m_search.SearchRecordFiles(Request(kT0, kT0 + 60)));
    ASSERT_TRUE(deleted->SearchRecordFiles(Request(kT0, kT0 + 60)));
    ASSERT_TRUE(Advance(0));
    EXPECT_TRUE(m_search.SyncUnregisterObserver(&unregistered));
    EXPECT_FALSE(m_search.SyncUnregisterObserver(&unregistered));
    deleted.reset();
    ASSERT_TRUE(Advance(kConnectDelayMs));

    EXPECT_EQ(std::vector<int>({CSearchObserver::kSearchStarted}), unregistered.States());
    EXPECT_EQ(std::vector<int>({CSearchObserver::kSearchStarted}), ofDeleted.States());
    EXPECT_EQ(std::vector<int>({CSearchObserver::kSearchStarted, CSearchObserver::kSearchSucceeded}), m_log.States());
}

}  // namespace search_file_camera_test
