#include "Linkbay/AlarmGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <thread>
#include <tuple>
#include <vector>

#include "Linkbay/Linkbay.h"
#include "Linkbay/LinkbaySim.h"
#include "ReportRecorder.h"
#include "SimulatedSite/Site.h"
#include "support/LogCapture.h"

namespace alarm_generator_test {

using corvane::test::CReportRecorder;
using corvane::test::ReceivedReport;
using lbx::sim::AlarmGeneratorSettings;
using lbx::sim::CAlarmGenerator;

constexpr int kFirstLogin = 2;
constexpr int kSecondLogin = 5;

// Which report a received one is: login, command and the object it names.
using Identity = std::tuple<int, int, int>;

Identity Identify(const ReceivedReport& report)
{
    const int object =
        report.command == 0x4000 && !report.channelFlags.empty() ? static_cast<int>(report.channelFlags[0].first) + 1
                                                                 : report.alarmInput;
    return {report.loginID, report.command, object};
}

std::vector<Identity> Sorted(std::vector<Identity> identities)
{
    std::sort(identities.begin(), identities.end());
    return identities;
}

// Waits for a condition another thread makes true, without a clock.
template <class Condition>
void WaitUntil(Condition condition)
{
    while (!condition())
        std::this_thread::yield();
}

class AlarmGeneratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simsite::CSite* site = simsite::CSite::Instance();
        site->Reset();
        ASSERT_TRUE(site->AddDevice(kFirstLogin, {"REC-A", "Recorder A", "192.0.2.1", 8000}));
        ASSERT_TRUE(site->AddDevice(kSecondLogin, {"REC-B", "Recorder B", "192.0.2.2", 8000}));
        ASSERT_TRUE(lbx::RegisterAlarmCallBack(&CReportRecorder::CallBack, &m_recorder));
    }

    void TearDown() override
    {
        lbx::LinkbayUnInit();
        simsite::CSite::Instance()->Reset();
    }

    // Six reports: motion and alarm input for objects 1 and 2 of the first
    // device and object 3 of the second, in that order.
    static AlarmGeneratorSettings SixReports(double reportsPerSecond = 1.0)
    {
        return {reportsPerSecond, {{kFirstLogin, {1, 2}}, {kSecondLogin, {3}}}, {"motion", "alarmInput"}, 3};
    }

    std::vector<Identity> DeliveredIdentities()
    {
        lbx::sim::WaitDelivered();
        std::vector<Identity> identities;
        for (const ReceivedReport& report : m_recorder.Take())
            identities.push_back(Identify(report));
        return identities;
    }

    CReportRecorder m_recorder;
};

TEST_F(AlarmGeneratorTest, StepRaisesExactlyTheNextReportsOfTheCycle)
{
    CAlarmGenerator generator(SixReports());
    ASSERT_EQ(generator.CycleLength(), 6u);
    const std::vector<Identity> cycle = {
        {kFirstLogin, 0x4000, 1},  {kFirstLogin, 0x1100, 1},  {kFirstLogin, 0x4000, 2},
        {kFirstLogin, 0x1100, 2},  {kSecondLogin, 0x4000, 3}, {kSecondLogin, 0x1100, 3},
    };

    EXPECT_EQ(generator.Step(20), 20u);
    EXPECT_EQ(generator.Step(5), 5u);

    std::vector<Identity> expected;
    for (std::size_t i = 0; i < 25; ++i)
        expected.push_back(cycle[i % cycle.size()]);
    EXPECT_EQ(Sorted(DeliveredIdentities()), Sorted(expected));
    EXPECT_EQ(generator.RaisedCount(), 25u);
}

TEST_F(AlarmGeneratorTest, ReportsThatCannotBeMadeAreLoggedAndLeftOut)
{
    corvane::test::LogCapture log;
    CAlarmGenerator generator({1.0, {{kFirstLogin, {1, 99}}, {77, {1}}}, {"motion", "smokeDetected"}, 0});
    EXPECT_TRUE(log.Contains("0 threads asked for")) << log.Text();
    EXPECT_TRUE(log.Contains("no device is logged in under login 77")) << log.Text();
    EXPECT_TRUE(log.Contains("Alarm kind \"smokeDetected\" is unknown")) << log.Text();
    EXPECT_TRUE(log.Contains("cannot report object 99")) << log.Text();
    ASSERT_EQ(generator.CycleLength(), 1u);

    EXPECT_EQ(generator.Step(3), 3u);
    EXPECT_EQ(DeliveredIdentities(), std::vector<Identity>(3, Identity{kFirstLogin, 0x4000, 1}));
}

TEST_F(AlarmGeneratorTest, AnEmptyCycleRaisesNothing)
{
    CAlarmGenerator generator({1.0, {}, {"motion"}, 2});
    corvane::test::LogCapture log;
    EXPECT_EQ(generator.Step(4), 0u);
    EXPECT_TRUE(log.Contains("no step without a report to raise")) << log.Text();
    EXPECT_FALSE(generator.Start());
    EXPECT_TRUE(log.Contains("not started: it has no report to raise")) << log.Text();
    EXPECT_TRUE(DeliveredIdentities().empty());
}

TEST_F(AlarmGeneratorTest, StartRaisesUntilStopJoinsItsThreads)
{
    // A pace no thread keeps up with: every report is due at once.
    CAlarmGenerator generator(SixReports(1e9));
    ASSERT_TRUE(generator.Start());
    {
        corvane::test::LogCapture log;
        EXPECT_FALSE(generator.Start());
        EXPECT_EQ(generator.Step(1), 0u);
        EXPECT_TRUE(log.Contains("not started: it is started already")) << log.Text();
        EXPECT_TRUE(log.Contains("no step while it is started")) << log.Text();
    }
    WaitUntil([&] { return m_recorder.Count() >= 12; });
    generator.Stop();

    const std::uint64_t raised = generator.RaisedCount();
    EXPECT_EQ(DeliveredIdentities().size(), raised);
    EXPECT_TRUE(DeliveredIdentities().empty()) << "a report after Stop returned";
    EXPECT_EQ(generator.RaisedCount(), raised);

    ASSERT_TRUE(generator.Start()) << "a stopped generator starts again";
    WaitUntil([&] { return generator.RaisedCount() > raised; });
    generator.Stop();
}

TEST_F(AlarmGeneratorTest, StartRefusesAPaceBelowOneReportAnHour)
{
    for (const double pace : {0.0, -5.0, 1.0 / 7200, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(pace);
        CAlarmGenerator generator(SixReports(pace));
        corvane::test::LogCapture log;
        EXPECT_FALSE(generator.Start());
        EXPECT_TRUE(log.Contains("its pace is below one report an hour")) << log.Text();
    }
}

}  // namespace alarm_generator_test
