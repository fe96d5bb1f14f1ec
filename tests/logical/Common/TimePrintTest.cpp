#include "logical/Common/TimePrint.h"

#include <gtest/gtest.h>

#include <climits>
#include <ctime>

#include "support/LogCapture.h"

namespace time_print_test {

// Burns processor time until the clock has moved by more than `ticks`.
void BusyFor(std::clock_t ticks)
{
    const std::clock_t start = std::clock();
    volatile unsigned long sink = 0;
    while (std::clock() - start <= ticks)
        sink = sink + 1;
}

class TimePrintTest : public ::testing::Test
{
protected:
    void TearDown() override { comm_method::details::b_print = true; }

    corvane::test::LogCapture m_log;
};

TEST_F(TimePrintTest, AStepLongerThanTheThresholdIsLoggedUnderItsModuleTag)
{
    for (int threshold : {0, 2}) {
        comm_method::CTimePrint timer("InitDatabase", "RZM", threshold);
        BusyFor(threshold);
    }
    const std::string log = m_log.Text();
    const std::string record = "DEBUG RZM Exit function:InitDatabase, Spend Time: ";
    const std::size_t first = log.find(record);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_NE(log.find(record, first + 1), std::string::npos) << "one record per timed step: " << log;
}

TEST_F(TimePrintTest, StepsWithinTheThresholdOrWithTheSwitchOffAreNotLogged)
{
    {
        comm_method::CTimePrint timer("Quick", "RZM", INT_MAX);
        BusyFor(1);
    }
    {
        comm_method::CTimePrint timer("Never", "RZM", -1);  // taken as the largest unsigned value
        BusyFor(1);
    }
    comm_method::details::b_print = false;
    {
        comm_method::CTimePrint timer("Silenced", "RZM", 0);
        BusyFor(1);
    }
    EXPECT_EQ(m_log.Text().find("Exit function:"), std::string::npos) << m_log.Text();
}

}  // namespace time_print_test
