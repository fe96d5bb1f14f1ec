#include "CorvaPlayWindow/controller/Device/ZeroChannelImpl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/Site.h"

namespace zero_channel_impl_test {

using CorvaPlayWindow::CZeroChannelImpl;
using simsite::CSite;

constexpr int kLoginID = 4;
constexpr unsigned int kZeroChannel = 33;

class ZeroChannelImplTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        simsite::DeviceInfo recorder;
        recorder.guid = "NVR-Z";
        recorder.name = "Recorder";
        recorder.loginID = kLoginID;
        ASSERT_TRUE(Site()->AddDevice(recorder));
    }
    void TearDown() override { Site()->Reset(); }

    static CSite* Site() { return CSite::Instance(); }
    static std::vector<std::uint8_t> Record()
    {
        return *Site()->Config().Read("NVR-Z", simsite::kZeroChannelZoomBlock, int(kZeroChannel));
    }
    static void SetStateBytes(std::uint8_t zoomed, std::uint8_t layout)
    {
        std::vector<std::uint8_t> record = Record();
        record[12] = zoomed;
        record[13] = layout;
        ASSERT_TRUE(Site()->Config().Write("NVR-Z", simsite::kZeroChannelZoomBlock, int(kZeroChannel), record));
    }
};

TEST_F(ZeroChannelImplTest, TheTwoFlagsFollowTheStateBytes)
{
    struct Case
    {
        const char* what;
        std::uint8_t zoomed;
        std::uint8_t layout;
        bool first;
        bool second;
    };
    const Case cases[] = {
        {"several panes, not zoomed", 0, 1, false, false},
        {"several panes, zoomed into one", 1, 1, true, false},
        {"a one-pane layout reads as both, whatever byte 12 holds", 0, 0, true, true},
        {"a one-pane layout, zoomed", 1, 0, true, true},
        {"another zoom value is no zoom", 2, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetStateBytes(c.zoomed, c.layout);
        float x = -1;
        float y = -1;
        bool first = !c.first;
        bool second = !c.second;
        ASSERT_TRUE(CZeroChannelImpl(kLoginID, kZeroChannel).GetZeroState(x, y, first, second));
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

TEST_F(ZeroChannelImplTest, AZoomKeepsTheRestOfTheRecord)
{
    std::vector<std::uint8_t> record = Record();
    record[40] = 0x5a;
    ASSERT_TRUE(Site()->Config().Write("NVR-Z", simsite::kZeroChannelZoomBlock, int(kZeroChannel), record));
    unsigned int error = 99;
    ASSERT_TRUE(CZeroChannelImpl(kLoginID, kZeroChannel).SetZeroState(0.25f, 0.75f, true, error));

    const std::vector<std::uint8_t> written = Record();
    float x = 0;
    float y = 0;
    std::memcpy(&x, written.data() + 4, sizeof(x));
    std::memcpy(&y, written.data() + 8, sizeof(y));
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_FLOAT_EQ(y, 0.75f);
    EXPECT_EQ(written[12], 1);
    EXPECT_EQ(written[13], record[13]) << "the layout byte is only read";
    EXPECT_EQ(written[40], 0x5a);
    const std::vector<simsite::SdkCall> writes = Site()->GetCalls("NVX_SetDVRConfig");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].arguments, (std::vector<std::string>{"4", "1106", "33", "set", "76"}));

    ASSERT_TRUE(CZeroChannelImpl(kLoginID, kZeroChannel).SetZeroState(0.5f, 0.5f, false, error));
    EXPECT_EQ(Record()[12], 0);
}

TEST_F(ZeroChannelImplTest, AFailingReadWritesNothingAndGivesTheCode)
{
    struct Case
    {
        const char* what;
        const char* function;
        std::uint32_t code;
        std::size_t writes;
    };
    const Case cases[] = {
        {"the read fails", "NVX_GetDVRConfig", NVX_ERR_TIMEOUT, 0},
        {"the write fails", "NVX_SetDVRConfig", NVX_ERR_NOT_SUPPORT, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Site()->ClearJournal();
        Site()->ScriptOutcome(c.function, simsite::Outcome::Failure(c.code));
        unsigned int error = 0;
        EXPECT_FALSE(CZeroChannelImpl(kLoginID, kZeroChannel).SetZeroState(0.1f, 0.1f, true, error));
        EXPECT_EQ(error, c.code);
        EXPECT_EQ(Site()->GetCalls("NVX_SetDVRConfig").size(), c.writes);
        EXPECT_EQ(Record()[12], 0);
    }

    Site()->ScriptOutcome("NVX_GetDVRConfig", simsite::Outcome::Failure(NVX_ERR_TIMEOUT));
    float x = 0;
    float y = 0;
    bool first = false;
    bool second = false;
    EXPECT_FALSE(CZeroChannelImpl(kLoginID, kZeroChannel).GetZeroState(x, y, first, second));
}

}  // namespace zero_channel_impl_test
