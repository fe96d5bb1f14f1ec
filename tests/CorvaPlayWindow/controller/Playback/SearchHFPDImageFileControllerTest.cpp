// The frequently-appearing-person controller over the recorder of the
// simulated site: tasks progress on the library's driven clock, result runs
// come through the observer like every picture search.
#include "CorvaPlayWindow/controller/Playback/SearchHFPDImageFileController.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PictureSearchSite.h"
#include "SearchSignalLog.h"
#include "SimulatedSite/FrequentPersonSite.h"
#include "logical/PublicInterface/IAbstractDevice.h"

namespace search_hfpd_image_file_controller_test {

using namespace picture_search_site;
using CorvaPlayWindow::CSearchHFPDImageFileController;
using corvane::test::CSearchSignalLog;
using Signals = std::vector<std::string>;

class SearchHFPDImageFileControllerTest : public CPictureSearchControllerTest
{
protected:
    static Rewindcore::SearchHFPDSearchTaskParam HourTask()
    {
        return {DeviceTime(kBegin), DeviceTime(kEnd), {"1"}};
    }

    // A search task of the hour, run to its end.
    std::string FinishedTask()
    {
        std::string id;
        EXPECT_TRUE(m_search.CreatHFPDSearchTask(&Camera(), HourTask(), id));
        Settle(simsite::kFrequentTaskMs);
        return id;
    }

    int Progress(const std::string& id)
    {
        int progress = -1;
        EXPECT_TRUE(m_search.GetHFPDTaskProgress(id, progress, &Camera(), nullptr));
        return progress;
    }

    CSearchHFPDImageFileController m_search;
    CRecorderDevice m_device;
};

TEST_F(SearchHFPDImageFileControllerTest, ATaskProgressesOnTheLibraryClockAndStandsWhilePaused)
{
    std::string id;
    ASSERT_TRUE(m_search.CreatHFPDSearchTask(&Camera(), HourTask(), id));
    struct Step
    {
        const char* name;
        std::function<bool()> act;
        std::int64_t advanceMs;
        int progress;
    };
    const Step steps[] = {
        {"made", [] { return true; }, 0, 0},
        {"running a quarter", [] { return true; }, simsite::kFrequentTaskMs / 4, 25},
        {"paused", [&] { return m_search.PauseHFPDTask(id, nullptr, &m_device); }, simsite::kFrequentTaskMs, 25},
        {"a second pause is refused", [&] { return !m_search.PauseHFPDTask(id, &Camera(), nullptr); }, 0, 25},
        {"resumed", [&] { return m_search.ResumeHFPDTask(id, &Camera(), nullptr); }, simsite::kFrequentTaskMs / 2, 75},
        {"done, never past 100", [] { return true; }, simsite::kFrequentTaskMs, 100},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_TRUE(step.act());
        Settle(step.advanceMs);
        EXPECT_EQ(Progress(id), step.progress);
    }
    EXPECT_TRUE(m_search.CancelHFPDTask(id, &Camera(), nullptr));
    int progress = -1;
    EXPECT_FALSE(m_search.GetHFPDTaskProgress(id, progress, &Camera(), nullptr));
    EXPECT_TRUE(m_search.DeleteHFPDTask(id, &Camera(), nullptr));
    EXPECT_FALSE(m_search.DeleteHFPDTask(id, &Camera(), nullptr));
}

TEST_F(SearchHFPDImageFileControllerTest, ResultRunsOfAFinishedTaskComeMostFrequentFirst)
{
    const std::string id = FinishedTask();
    CSearchSignalLog log(m_search);
    ASSERT_TRUE(m_search.SearchTaskHFPDResult({id, 0, 15}, &Camera(), nullptr));
    EXPECT_TRUE(m_search.IsSearching());
    EXPECT_EQ(log.Take(), (Signals{"aboutToClear", "clear"}));
    Settle(1000);
    EXPECT_FALSE(m_search.IsSearching());
    EXPECT_EQ(log.Take(), (Signals{"start", "succ", "complete"}));

    const auto page = m_search.GetSearchTaskHFPDData(1, 15);
    ASSERT_FALSE(page.empty());
    EXPECT_LE(page.size(), 15u);
    EXPECT_GE(m_search.GetSearchTaskHFPDTotal(), page.size());
    for (std::size_t i = 1; i < page.size(); ++i)
        EXPECT_GE(page[i - 1].uCount, page[i].uCount) << i;
    EXPECT_FALSE(page.front().strPicUrl.empty());
    EXPECT_EQ(m_search.GetCamera(), &Camera());
}

TEST_F(SearchHFPDImageFileControllerTest, AResultRunOfAnUnfinishedTaskFailsWhenTheDeviceAnswers)
{
    std::string id;
    ASSERT_TRUE(m_search.CreatHFPDSearchTask(&Camera(), HourTask(), id));
    CSearchSignalLog log(m_search);
    Information()->ClearEventList();
    ASSERT_TRUE(m_search.SearchTaskHFPDResult({id, 0, 15}, nullptr, &m_device));
    EXPECT_TRUE(m_search.IsSearching());
    Settle(1000);
    EXPECT_FALSE(m_search.IsSearching());
    EXPECT_EQ(log.Take(), (Signals{"aboutToClear", "clear", "start", "failed", "complete"}));
    EXPECT_TRUE(m_search.GetSearchTaskHFPDData(1, 15).empty());
    EXPECT_EQ(m_search.GetDevice(), &m_device);
    ASSERT_EQ(Information()->GetEventList().size(), 1);
    EXPECT_TRUE(Information()->GetEventList().front().contains("Failed to search VCA picture."));
}

TEST_F(SearchHFPDImageFileControllerTest, WithoutCameraAndDeviceAResultSearchSaysNothing)
{
    CSearchSignalLog log(m_search);
    EXPECT_FALSE(m_search.SearchTaskHFPDResult({"hfpd-1", 0, 15}, nullptr, nullptr));
    EXPECT_FALSE(m_search.IsSearching());
    EXPECT_TRUE(log.Take().empty());
}

// The detail search runs beside a result search: it neither raises nor
// lowers the searching flag and emits nothing.
TEST_F(SearchHFPDImageFileControllerTest, TheDetailSearchNeverChangesTheSearchingFlag)
{
    const std::string id = FinishedTask();
    ASSERT_TRUE(m_search.SearchTaskHFPDResult({id, 0, 15}, &Camera(), nullptr));
    Settle(1000);
    const auto page = m_search.GetSearchTaskHFPDData(1, 1);
    ASSERT_EQ(page.size(), 1u);

    for (const bool searching : {false, true}) {
        SCOPED_TRACE(searching ? "while a result search runs" : "idle");
        if (searching) {
            ASSERT_TRUE(m_search.SearchTaskHFPDResult({id, 15, 15}, &Camera(), nullptr));
        }
        CSearchSignalLog log(m_search);
        unsigned int error = 99;
        EXPECT_TRUE(m_search.SearchHFPDTaskResult(Cameras(), page.front().strID, error, nullptr));
        EXPECT_EQ(error, 0u);
        EXPECT_EQ(m_search.IsSearching(), searching);
        EXPECT_TRUE(log.Take().empty());
        EXPECT_EQ(m_search.GetSearchTaskHFPDDetailData().size(), page.front().uCount);
        Settle(1000);
    }
    unsigned int error = 0;
    EXPECT_FALSE(m_search.SearchHFPDTaskResult(Cameras(), id + ":x", error, nullptr));
    EXPECT_NE(error, 0u);
}

TEST_F(SearchHFPDImageFileControllerTest, ADataPackageIsExportedOnceItsTaskHasFinished)
{
    const std::string id = FinishedTask();
    std::string package;
    ASSERT_TRUE(m_search.CreatHFPDDataPackageTaskID({id, 0, 1000}, package, nullptr, &m_device));
    char* data = nullptr;
    unsigned int length = 0;
    EXPECT_FALSE(m_search.ExportSearchDataPackage(package, data, length, nullptr, &m_device));
    EXPECT_EQ(data, nullptr);
    Settle(simsite::kFrequentTaskMs);
    EXPECT_EQ(Progress(package), 100);
    ASSERT_TRUE(m_search.ExportSearchDataPackage(package, data, length, nullptr, &m_device));
    const std::string text(data, length);
    delete[] data;
    EXPECT_EQ(text.rfind("person,appearances,name\n", 0), 0u);
    EXPECT_GT(std::count(text.begin(), text.end(), '\n'), 1);
    std::string unfinished;
    ASSERT_TRUE(m_search.CreatHFPDSearchTask(&Camera(), HourTask(), unfinished));
    EXPECT_FALSE(m_search.CreatHFPDDataPackageTaskID({unfinished, 0, 10}, package, &Camera(), nullptr));
}

// A recorder often keeps its faces per channel, with only its library on
// the device-wide entry: the search is offered where any channel has faces.
TEST_F(SearchHFPDImageFileControllerTest, TheSearchIsOfferedWhereAChannelMatchesFaces)
{
    const auto rates = [](int face, int libraryPersons) {
        simsite::PictureSearchRates made = PictureRates();
        made.face = face;
        made.libraryPersons = libraryPersons;
        return simsite::PictureSearchDocument(made);
    };
    const struct
    {
        const char* name;
        std::string device;
        std::string channel;
        int offered;
    } cases[] = {
        {"faces on the channel, library device-wide", rates(0, 30), rates(60, 30), 1},
        {"faces device-wide only", rates(60, 30), rates(0, 30), 0},
        {"faces without a library", rates(60, 0), rates(60, 0), 0},
        {"no faces anywhere", rates(0, 30), rates(0, 30), 0},
    };
    const std::string channelKind = std::string(simsite::kPictureSearchKind) + ":1";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(simsite::CSite::Instance()->SetCapability(kLoginID, simsite::kPictureSearchKind, c.device));
        ASSERT_TRUE(simsite::CSite::Instance()->SetCapability(kLoginID, channelKind, c.channel));
        Rewindcore::HFPDCap cap;
        unsigned int reserved = 1;
        ASSERT_TRUE(m_search.GetTaskHFPDCap(cap, reserved, &m_device));
        EXPECT_EQ(cap.bySearch, c.offered);
        EXPECT_EQ(cap.byCollision, c.offered);
    }
}

TEST_F(SearchHFPDImageFileControllerTest, ComparisonTasksAreListedByDeviceWithItsAbilities)
{
    Rewindcore::HFPDCap cap;
    unsigned int reserved = 1;
    ASSERT_TRUE(m_search.GetTaskHFPDCap(cap, reserved, &m_device));
    EXPECT_EQ(cap.bySearch, 1);
    EXPECT_EQ(cap.byCollision, 1);
    std::string id;
    const std::size_t before = m_search.GetHFPDCollisionTask(&m_device).size();
    const Rewindcore::HFPDCollisionInputData input{DeviceTime(kBegin), DeviceTime(kEnd), 5, 90, 7};
    ASSERT_TRUE(m_search.CreatHFPDCollisionTask(input, id, nullptr, &m_device));
    const auto tasks = m_search.GetHFPDCollisionTask(&m_device);
    ASSERT_EQ(tasks.size(), before + 1);
    const auto made = std::find_if(tasks.begin(), tasks.end(), [&](const auto& task) { return task.strTaskID == id; });
    ASSERT_NE(made, tasks.end());
    EXPECT_EQ(made->iFrequency, 7);
    EXPECT_EQ(made->strStartTime, DeviceTime(kBegin));
    const Rewindcore::HFPDCollisionInputData backwards{DeviceTime(kEnd), DeviceTime(kBegin), 5, 90, 5};
    EXPECT_FALSE(m_search.CreatHFPDCollisionTask(backwards, id, nullptr, &m_device));
    int qvix = 0;
    EXPECT_TRUE(m_search.SDKChannelToQVIX(&Camera(), qvix, true));
    EXPECT_EQ(qvix, 1);
    EXPECT_NE(m_search.GetPlaybackFile(kBegin + 60, &Camera()), nullptr);
    EXPECT_EQ(m_search.GetPlaybackFile(kBegin + 60, nullptr), nullptr);
}

TEST_F(SearchHFPDImageFileControllerTest, APersonsPictureIsDownloadedFromTheDevice)
{
    const std::string id = FinishedTask();
    ASSERT_TRUE(m_search.SearchTaskHFPDResult({id, 0, 1}, &Camera(), nullptr));
    Settle(1000);
    const auto page = m_search.GetSearchTaskHFPDData(1, 1);
    ASSERT_EQ(page.size(), 1u);
    unsigned char* data = nullptr;
    unsigned int length = 0;
    ASSERT_TRUE(m_search.DownLoadDataByurl(data, length, m_device.GetLoginParam(), page.front().strPicUrl));
    const QImage picture = QImage::fromData(data, static_cast<int>(length), "JPG");
    delete[] data;
    EXPECT_FALSE(picture.isNull());
    corvane::LoginParam elsewhere = m_device.GetLoginParam();
    elsewhere.Address = "10.0.0.99";
    data = nullptr;
    EXPECT_FALSE(m_search.DownLoadDataByurl(data, length, elsewhere, page.front().strPicUrl));
    EXPECT_EQ(data, nullptr);
}

}  // namespace search_hfpd_image_file_controller_test
