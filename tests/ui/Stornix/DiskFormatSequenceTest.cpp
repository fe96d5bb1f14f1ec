#include "ui/Stornix/DiskFormatSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "NuvexSDK/RecorderRecords.h"
#include "SimulatedSite/Site.h"

namespace disk_format_sequence_test {

using simsite::CSite;
using simsite::FormatStep;
using simsite::Outcome;
using State = CDiskFormatSequence::State;

constexpr int kLogin = 3;
constexpr char kGuid[] = "GUID-STORNIX";

CDiskFormatSequence::Calls RecorderCalls()
{
    return {[](int disk) { return NVX_FormatDisk(kLogin, disk); },
            [](int handle) -> std::optional<CDiskFormatSequence::Progress> {
                int disk = 0, position = 0, status = 0;
                if (!NVX_GetFormatProgress(handle, &disk, &position, &status))
                    return std::nullopt;
                return CDiskFormatSequence::Progress{position, status};
            },
            [](int handle) { NVX_CloseFormatHandle(handle); }, [] { return NVX_GetLastError(); }};
}

struct Case
{
    const char* what;
    std::vector<int> disks;
    std::vector<std::pair<int, std::vector<FormatStep>>> steps;
    std::vector<Outcome> formatOutcomes;  // scripted answers of the format starts, in order
    int ticks;
    State state;
    std::vector<int> started;
    QStringList failed;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.what;
}

class DiskFormatSequenceTest : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        CSite::Instance()->Reset();
        ASSERT_TRUE(CSite::Instance()->AddDevice(kLogin, simsite::DeviceInfo{kGuid, "Recorder", "10.0.0.2", 8000, 0}));
    }
    void TearDown() override { CSite::Instance()->Reset(); }
};

TEST_P(DiskFormatSequenceTest, RunsTheDisksInTurn)
{
    const Case& c = GetParam();
    for (const auto& [disk, steps] : c.steps)
        CSite::Instance()->DiskFormats().SetSteps(kGuid, disk, steps);
    for (const Outcome& outcome : c.formatOutcomes)
        CSite::Instance()->ScriptOutcome("NVX_FormatDisk", outcome);
    CDiskFormatSequence sequence(RecorderCalls());
    sequence.Begin(c.disks);
    for (int i = 0; i < c.ticks; ++i)
        sequence.Tick();
    EXPECT_EQ(sequence.GetState(), c.state);
    std::vector<int> started;
    for (const auto& [device, disk] : CSite::Instance()->DiskFormats().Started())
        started.push_back(disk);
    EXPECT_EQ(started, c.started);
    EXPECT_EQ(sequence.Failed(), c.failed);
}

const Case kCases[] = {
    {"no disk chosen ends at once", {}, {}, {}, 0, State::Finished, {}, {}},
    {"disks go in table order, one after the other", {0, 2}, {{0, {{50, 0}, {100, 1}}}, {2, {{100, 1}}}}, {}, 3,
     State::Finished, {0, 2}, {}},
    {"a disk still formatting holds the next one back", {0, 2}, {{0, {{10, 0}, {20, 0}, {100, 1}}}}, {}, 2,
     State::Formatting, {0}, {}},
    {"a finish at the first query starts the next disk in the same tick", {1, 3}, {}, {}, 1, State::Formatting,
     {1, 3}, {}},
    {"a refusal of the user drops the rest without a summary", {0, 1}, {}, {Outcome::Failure(13)}, 3,
     State::Refused, {}, {}},
    {"a failing disk is named and the others go on", {0, 1}, {{0, {{30, 3}}}}, {}, 2, State::Finished, {0, 1},
     {"Hard disk 1 "}},
    {"an abnormal end counts as failed", {4}, {{4, {{60, 2}}}}, {}, 1, State::Finished, {4}, {"Hard disk 5 "}},
    {"a format that did not start costs one tick", {0, 1}, {}, {Outcome::Failure(NVX_ERR_NOT_CONNECTED)}, 2,
     State::Finished, {1}, {"Hard disk 1 "}},
};

INSTANTIATE_TEST_SUITE_P(Formats, DiskFormatSequenceTest, ::testing::ValuesIn(kCases));

TEST(DiskFormatSequenceProgressTest, AnUnansweredPollIsAskedAgain)
{
    CSite::Instance()->Reset();
    ASSERT_TRUE(CSite::Instance()->AddDevice(kLogin, simsite::DeviceInfo{kGuid, "Recorder", "10.0.0.2", 8000, 0}));
    CSite::Instance()->DiskFormats().SetSteps(kGuid, 0, {{40, 0}, {100, 1}});
    CDiskFormatSequence sequence(RecorderCalls());
    sequence.Begin({0});
    sequence.Tick();
    EXPECT_EQ(sequence.Position(), 40);
    EXPECT_EQ(sequence.CurrentDisk(), 0);
    CSite::Instance()->ScriptOutcome("NVX_GetFormatProgress", Outcome::Failure(NVX_ERR_NOT_CONNECTED));
    sequence.Tick();
    EXPECT_EQ(sequence.GetState(), State::Formatting) << "no answer is no end";
    sequence.Tick();
    EXPECT_EQ(sequence.GetState(), State::Finished);
    EXPECT_EQ(sequence.Position(), 100);
    CSite::Instance()->Reset();
}

}  // namespace disk_format_sequence_test
