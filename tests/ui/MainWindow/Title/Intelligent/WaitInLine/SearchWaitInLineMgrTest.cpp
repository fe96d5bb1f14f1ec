#include "ui/MainWindow/Title/Intelligent/WaitInLine/SearchWaitInLineMgr.h"

#include <gtest/gtest.h>

#include "SimulatedSite/Site.h"

namespace corvane::test {
namespace queue_search_test {

using Corvane::SearchWaitInLineMgr;
using Corvane::WaitInLineCameraRegion;
using Corvane::WaitInLineSearchParam;
using simsite::CSite;

constexpr int kLogin = 41;

// Channel 1 keeps regions 1 to 3, channel 2 regions 1 and 2 (2 refusing
// with code 29), channel 3 none of them.
class SearchWaitInLineMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSite::Instance()->Reset();
        simsite::DeviceInfo camera{"GUID-QUEUES", "Queue Recorder", "10.0.0.41", 8000, 3};
        camera.capabilities["QueueStatistics:1"] = "<QueueStatistics><Region><id>1</id><peak>10</peak></Region>"
                                                   "<Region><id>2</id><peak>12</peak></Region>"
                                                   "<Region><id>3</id><peak>14</peak></Region></QueueStatistics>";
        camera.capabilities["QueueStatistics:2"] =
            "<QueueStatistics><Region><id>1</id><peak>8</peak></Region>"
            "<Region><id>2</id><peak>8</peak><error>29</error></Region></QueueStatistics>";
        camera.capabilities["QueueStatistics:3"] = "<QueueStatistics/>";
        ASSERT_TRUE(CSite::Instance()->AddDevice(kLogin, camera));
    }
    void TearDown() override { CSite::Instance()->Reset(); }

    static WaitInLineSearchParam Params(int statistics, int compare, std::vector<WaitInLineCameraRegion> cameras,
                                        std::size_t levels = 1)
    {
        WaitInLineSearchParam params;
        params.iStatisticsType = statistics;
        params.iCompareType = compare;
        params.strStartTime = "2026-12-18T00:00:00.000Z";
        params.vecCameraRegions = std::move(cameras);
        params.vecWaitTimeLevels.resize(levels);
        params.vecQueueLengthLevels.resize(levels);
        return params;
    }
    static WaitInLineCameraRegion Camera(int channel, std::vector<unsigned int> regions)
    {
        return {kLogin, channel, "Queue " + std::to_string(channel), std::move(regions)};
    }

};

TEST_F(SearchWaitInLineMgrTest, EachModeAsksAndKeepsAsTheReportNeeds)
{
    const struct
    {
        WaitInLineSearchParam params;
        std::size_t regionSeries;
        std::vector<std::size_t> rankEntries;  // series per entry
        unsigned int error;
        const char* what;
    } cases[] = {
        {Params(0, 0, {Camera(1, {1, 3}), Camera(2, {1})}), 3, {}, 0, "regional: a series per region"},
        {Params(1, 0, {Camera(1, {2})}, 0), 1, {}, 0, "regional with no level"},
        {Params(0, 1, {Camera(1, {1, 2}), Camera(3, {1, 2, 3})}, 2), 0, {2, 2, 0, 0, 0}, 0,
         "multi-level: an entry per region in camera then region order"},
        {Params(1, 2, {Camera(2, {2, 1})}, 3), 0, {3}, 29, "a refusal in the middle: the walk goes on"},
        {Params(0, 0, {}), 0, {}, SearchWaitInLineMgr::kNoData, "no camera: no data"},
        {Params(0, 1, {}), 0, {}, SearchWaitInLineMgr::kNoData, "no camera in multi-level mode: no data"},
        {Params(0, 0, {Camera(3, {1})}), 0, {}, SearchWaitInLineMgr::kNoData, "regional without series: no data"},
        {Params(0, 1, {Camera(3, {1, 2})}, 3), 0, {0, 0}, SearchWaitInLineMgr::kNoData,
         "multi-level without series: no data, entries kept"},
        {Params(0, 2, {Camera(1, {1})}), 0, {}, 0, "queuing-up time with queue-status levels asks nothing"},
        {Params(1, 1, {Camera(1, {1})}), 0, {}, 0, "queue status with queuing-up levels asks nothing"},
        {Params(2, 0, {Camera(1, {1})}), 0, {}, 0, "an unknown statistics asks nothing"},
    };
    for (const auto& c : cases) {
        SearchWaitInLineMgr manager(nullptr);
        manager.SetParams(c.params);
        manager.Search();
        EXPECT_EQ(manager.LastError(), c.error) << c.what;
        EXPECT_EQ(manager.Success(), c.error == 0) << c.what;
        EXPECT_EQ(manager.GetMultiRegionResult().size(), c.regionSeries) << c.what;
        const auto ranks = manager.GetMultiRegionMultiRankResult();
        ASSERT_EQ(ranks.size(), c.rankEntries.size()) << c.what;
        for (std::size_t entry = 0; entry < ranks.size(); ++entry)
            EXPECT_EQ(ranks[entry].size(), c.rankEntries[entry]) << c.what << ", entry " << entry;
    }
}

// What a refused region leaves: nothing of its own, nothing of the region
// asked before it, and no place among the regions the results belong to.
TEST_F(SearchWaitInLineMgrTest, ARefusedRegionIsLeftOutOfTheResultAndItsRegions)
{
    using Answered = std::vector<std::pair<int, std::vector<unsigned int>>>;  // channel, regions
    const struct
    {
        WaitInLineSearchParam params;
        std::size_t regionSeries;
        std::vector<std::size_t> rankEntries;  // series per entry
        Answered answered;
        const char* what;
    } cases[] = {
        {Params(1, 2, {Camera(2, {1, 2})}, 3), 0, {3}, {{2, {1}}}, "multi-level: refused after an answer"},
        {Params(1, 2, {Camera(2, {2}), Camera(1, {3})}, 2), 0, {2}, {{1, {3}}}, "multi-level: a camera with none left"},
        {Params(0, 0, {Camera(2, {1, 2}), Camera(1, {1, 3})}), 2, {}, {{1, {1, 3}}}, "regional: the refused camera"},
        {Params(0, 0, {Camera(1, {2}), Camera(3, {1})}), 1, {}, {{1, {2}}, {3, {1}}},
         "regional: a camera without series still answered"},
    };
    for (const auto& c : cases) {
        SearchWaitInLineMgr manager(nullptr);
        manager.SetParams(c.params);
        manager.Search();
        EXPECT_EQ(manager.GetMultiRegionResult().size(), c.regionSeries) << c.what;
        const auto ranks = manager.GetMultiRegionMultiRankResult();
        ASSERT_EQ(ranks.size(), c.rankEntries.size()) << c.what;
        for (std::size_t entry = 0; entry < ranks.size(); ++entry)
            EXPECT_EQ(ranks[entry].size(), c.rankEntries[entry]) << c.what << ", entry " << entry;
        Answered answered;
        for (const WaitInLineCameraRegion& camera : manager.AnsweredRegions())
            answered.emplace_back(camera.iChannelNo, camera.vecRegionIDs);
        EXPECT_EQ(answered, c.answered) << c.what;
    }
}

TEST_F(SearchWaitInLineMgrTest, ASearchStartsAfreshAndIgnoresCancel)
{
    SearchWaitInLineMgr manager(nullptr);
    manager.SetParams(Params(0, 0, {Camera(3, {1})}));
    manager.Search();
    ASSERT_EQ(manager.LastError(), SearchWaitInLineMgr::kNoData);
    manager.OnCancelSearch();
    ASSERT_TRUE(manager.Canceled());
    manager.SetParams(Params(0, 0, {Camera(1, {1})}));
    manager.Search();
    EXPECT_EQ(manager.LastError(), 0u) << "the previous no-data is forgotten";
    EXPECT_FALSE(manager.Canceled()) << "a new search lowers the flag";
    ASSERT_EQ(manager.GetMultiRegionResult().size(), 1u);
    EXPECT_EQ(manager.GetMultiRegionResult()[0].size(), 24u) << "one value an hour";
}

TEST(SearchWaitInLineMgrReportType, NamesThePeriods)
{
    EXPECT_EQ(SearchWaitInLineMgr::GetReportType(Corvane::IntelligentType::Daily), "daily");
    EXPECT_EQ(SearchWaitInLineMgr::GetReportType(Corvane::IntelligentType::Weekly), "weekly");
    EXPECT_EQ(SearchWaitInLineMgr::GetReportType(Corvane::IntelligentType::Monthly), "monthly");
    EXPECT_EQ(SearchWaitInLineMgr::GetReportType(Corvane::IntelligentType::Yearly), "daily");
}

}  // namespace queue_search_test
}  // namespace corvane::test
