#include "NuvexSDK/RecorderRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "SimulatedSite/Site.h"

namespace disk_format_test {

using simsite::CSite;
using simsite::DeviceInfo;
using simsite::FormatStep;
using simsite::Outcome;

constexpr int kLogin = 7;
constexpr char kGuid[] = "GUID-RECORDER";

class DiskFormatTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        ASSERT_TRUE(Site()->AddDevice(kLogin, DeviceInfo{kGuid, "Recorder", "10.0.0.2", 8000, 0}));
    }
    void TearDown() override { Site()->Reset(); }

    static CSite* Site() { return CSite::Instance(); }

    struct Answer
    {
        int disk = -1;
        int position = -1;
        int status = -1;
    };

    static Answer Poll(int handle)
    {
        Answer answer;
        EXPECT_TRUE(NVX_GetFormatProgress(handle, &answer.disk, &answer.position, &answer.status));
        return answer;
    }
};

TEST_F(DiskFormatTest, EachPollTakesTheNextScriptedStepAndTheLastRepeats)
{
    struct Case
    {
        const char* what;
        std::vector<FormatStep> steps;
        int endStatus;
    };
    const Case cases[] = {
        {"a format that finishes", {{0, 0}, {40, 0}, {100, 1}}, NVX_FORMAT_FINISHED},
        {"a disk that turns abnormal", {{10, 0}, {10, 2}}, NVX_FORMAT_ABNORMAL},
        {"a disk that fails", {{5, 0}, {5, 3}}, NVX_FORMAT_ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Site()->DiskFormats().SetSteps(kGuid, 2, c.steps);
        const int handle = NVX_FormatDisk(kLogin, 2);
        ASSERT_GE(handle, 0);
        for (const FormatStep& step : c.steps) {
            const Answer answer = Poll(handle);
            EXPECT_EQ(answer.disk, 2);
            EXPECT_EQ(answer.position, step.position);
            EXPECT_EQ(answer.status, step.status);
        }
        EXPECT_EQ(Poll(handle).status, c.endStatus) << "the last step repeats";
        EXPECT_TRUE(NVX_CloseFormatHandle(handle));
    }
}

TEST_F(DiskFormatTest, AnUnscriptedDiskFinishesAtOnce)
{
    const int handle = NVX_FormatDisk(kLogin, 0);
    ASSERT_GE(handle, 0);
    const Answer answer = Poll(handle);
    EXPECT_EQ(answer.position, 100);
    EXPECT_EQ(answer.status, NVX_FORMAT_FINISHED);
}

TEST_F(DiskFormatTest, RefusedOrBadCallsStartNothingAndSetTheLastError)
{
    struct Case
    {
        const char* what;
        int login;
        int disk;
        bool scriptRefusal;
        std::uint32_t error;
    };
    const Case cases[] = {
        {"the recorder refuses the user", kLogin, 1, true, 13},
        {"nobody is logged in under the ID", kLogin + 1, 1, false, NVX_ERR_UNKNOWN_LOGIN},
        {"a disk number past the disks", kLogin, NVX_MAX_DISKS_V30, false, NVX_ERR_PARAMETER},
        {"a negative disk number", kLogin, -1, false, NVX_ERR_PARAMETER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.scriptRefusal)
            Site()->ScriptOutcome("NVX_FormatDisk", Outcome::Failure(c.error));
        EXPECT_LT(NVX_FormatDisk(c.login, c.disk), 0);
        EXPECT_EQ(NVX_GetLastError(), c.error);
    }
    EXPECT_TRUE(Site()->DiskFormats().Started().empty());
    EXPECT_EQ(Site()->GetCalls("NVX_FormatDisk").size(), std::size(cases)) << "every attempt is journalled";
}

TEST_F(DiskFormatTest, AClosedHandleAnswersNoMore)
{
    const int handle = NVX_FormatDisk(kLogin, 3);
    ASSERT_TRUE(NVX_CloseFormatHandle(handle));
    int disk = 0, position = 0, status = 0;
    EXPECT_FALSE(NVX_GetFormatProgress(handle, &disk, &position, &status));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_UNKNOWN_HANDLE);
    EXPECT_FALSE(NVX_CloseFormatHandle(handle));
    EXPECT_FALSE(NVX_GetFormatProgress(NVX_FormatDisk(kLogin, 3), nullptr, &position, &status));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_PARAMETER);
}

TEST_F(DiskFormatTest, AChannelNameIsReadWhereTheRecorderKeepsIt)
{
    simsite::ConfigPatch name;
    const char text[] = "Lobby";
    for (std::size_t i = 0; i < sizeof text - 1; ++i)
        name[4 + i] = static_cast<std::uint8_t>(text[i]);
    ASSERT_TRUE(Site()->Config().SetInitial(kGuid, NVX_GET_PICCFG_V30, 33, 0, name));
    NVX_PICCFG_V30 record{};
    std::uint32_t returned = 0;
    ASSERT_TRUE(NVX_GetDVRConfig(kLogin, NVX_GET_PICCFG_V30, 33, &record, sizeof record, &returned));
    EXPECT_EQ(std::string(record.channelName, strnlen(record.channelName, sizeof record.channelName)), "Lobby");
    ASSERT_TRUE(NVX_GetDVRConfig(kLogin, NVX_GET_PICCFG_V30, 34, &record, sizeof record, &returned));
    EXPECT_EQ(record.channelName[0], '\0') << "another channel keeps its own";
}

}  // namespace disk_format_test
