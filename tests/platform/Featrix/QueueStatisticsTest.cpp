#include "Featrix/QueueStatistics.h"

#include <gtest/gtest.h>

#include "Featrix/JsonConfigApp.h"
#include "Featrix/PictureSearchCapability.h"
#include "SimulatedSite/Site.h"

namespace queue_statistics_test {

using simsite::CSite;

constexpr int kLogin = 31;

class QueueStatisticsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSite::Instance()->Reset();
        simsite::DeviceInfo camera{"GUID-QUEUE", "Queue Camera", "10.0.0.31", 8000, 1};
        camera.capabilities["WaitInLineDataSearchCap:1"] =
            "<WaitInLineDataSearchCap><isSupportCountingSearch>true</isSupportCountingSearch>"
            "</WaitInLineDataSearchCap>";
        camera.capabilities["QueueStatistics:1"] =
            "<QueueStatistics><Region><id>1</id><peak>14</peak></Region>"
            "<Region><id>3</id><peak>21</peak></Region>"
            "<Region><id>2</id><peak>9</peak><error>29</error></Region></QueueStatistics>";
        ASSERT_TRUE(CSite::Instance()->AddDevice(kLogin, camera));
    }
    void TearDown() override { CSite::Instance()->Reset(); }

    static Featrix::PersonQueueCountingDescription Request(const char* type, const char* report, const char* start,
                                                           std::vector<std::uint32_t> regions, std::size_t levels)
    {
        Featrix::PersonQueueCountingDescription description;
        description.searchType = type;
        description.reportType = report;
        description.startTime = start;
        description.regionIDs = std::move(regions);
        description.levels.resize(levels);
        return description;
    }
};

TEST_F(QueueStatisticsTest, TheCapabilityTellsEachSearchApart)
{
    Featrix::WaitInLineDataSearchCap cap{std::string()};
    unsigned int error = 1;
    ASSERT_TRUE(Featrix::JsonCapApp::GetWaitInLineDataSearchCap(cap, error, kLogin, 1));
    EXPECT_EQ(error, 0u);
    EXPECT_TRUE(cap.bCountingSearch);
    EXPECT_FALSE(cap.bTimeSearch);
    Featrix::WaitInLineDataSearchCap none{std::string()};
    ASSERT_TRUE(Featrix::JsonCapApp::GetWaitInLineDataSearchCap(none, error, kLogin, 2));
    EXPECT_FALSE(none.bCountingSearch || none.bTimeSearch) << "a channel without the document offers nothing";
}

TEST_F(QueueStatisticsTest, SeriesFollowTheRequest)
{
    const struct
    {
        Featrix::PersonQueueCountingDescription request;
        std::size_t series;
        std::size_t slotCount;
        const char* what;
    } cases[] = {
        {Request("waitTime", "daily", "2026-12-18T00:00:00.000Z", {1, 3}, 1), 2, 24, "a series per known region"},
        {Request("waitTime", "weekly", "2026-12-14T00:00:00.000Z", {3}, 1), 1, 7, "a week has seven days"},
        {Request("count", "monthly", "2024-02-01T00:00:00.000Z", {1}, 1), 1, 29, "a leap February"},
        {Request("rule", "monthly", "2026-11-01T00:00:00.000Z", {1}, 3), 3, 30, "a series per level"},
        {Request("waitTime", "daily", "2026-12-18T00:00:00.000Z", {7}, 1), 0, 0, "an unknown region gives none"},
    };
    for (const auto& c : cases) {
        Featrix::PersonQueueCountingResult result{std::string()};
        result.vecSeries = {{1, 2, 3}};
        unsigned int error = 0;
        ASSERT_TRUE(Featrix::JsonConfigApp::SearchPersonQueueCounting(c.request, result, error, kLogin, 1)) << c.what;
        ASSERT_EQ(result.vecSeries.size(), c.series) << c.what << ": the old series are replaced";
        for (const auto& series : result.vecSeries) {
            EXPECT_EQ(series.size(), c.slotCount) << c.what;
            for (std::uint32_t value : series)
                EXPECT_LE(value, 21u) << c.what << ": within the region's peak";
        }
    }
}

TEST_F(QueueStatisticsTest, RefusalsGiveTheDevicesCode)
{
    const struct
    {
        Featrix::PersonQueueCountingDescription request;
        int channel;
        unsigned int code;
        const char* what;
    } cases[] = {
        {Request("waitTime", "daily", "2026-12-18T00:00:00.000Z", {1, 2}, 1), 1, 29, "a refusing region"},
        {Request("waitTime", "yearly", "2026-01-01T00:00:00.000Z", {1}, 1), 1, 17, "a period it cannot read"},
        {Request("waitTime", "daily", "18.12.2026", {1}, 1), 1, 17, "a day it cannot read"},
    };
    for (const auto& c : cases) {
        Featrix::PersonQueueTimeDescription request;
        static_cast<Featrix::PersonQueueDescription&>(request) = c.request;
        Featrix::PersonQueueTimeResult result{std::string()};
        unsigned int error = 0;
        EXPECT_FALSE(Featrix::JsonConfigApp::SearchPersonQueueTime(request, result, error, kLogin, c.channel))
            << c.what;
        EXPECT_TRUE(result.vecSeries.empty()) << c.what;
        EXPECT_EQ(error, c.code) << c.what;
    }
}

}  // namespace queue_statistics_test
