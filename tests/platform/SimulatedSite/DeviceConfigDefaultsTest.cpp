#include "SimulatedSite/DeviceConfigDefaults.h"
#include "SimulatedSite/Site.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace device_config_defaults_test {

using simsite::CSite;
using simsite::DeviceInfo;
using simsite::ElementInfo;

constexpr std::uint32_t kEmpty = 0xFFFFFFFF;
constexpr std::size_t kMotion = simsite::kPictureMotionOffset;

std::uint32_t WordAt(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof(value));
    return value;
}

// A recorder of 2 analog and 68 IP channels (two IP groups), with local
// inputs 1-3, local outputs 1, 2 and 4, IP outputs 33 and 35 and zone 0; and one
// of 300 IP channels.
class DeviceConfigDefaultsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DeviceInfo recorder{"NVR", "Recorder", "192.0.2.1", 8000, 70};
        recorder.deviceType = 2301;
        recorder.analogChannelCount = 2;
        recorder.channels = {{"", 1}, {"", 2}, {"", 3}, {"", 4}, {"", 67}};
        recorder.channels[3].online = false;
        recorder.alarmInputs = {{"", 1}, {"", 2}, {"", 3}};
        recorder.alarmOutputs = {{"", 1}, {"", 2}, {"", 4}, {"", 33}, {"", 35}};
        recorder.zones = {{"", 0, "Gate"}};
        ASSERT_TRUE(m_site.AddDevice(recorder));

        DeviceInfo large{"BIG", "Large recorder", "192.0.2.2", 8000, 300};
        large.channels = {{"", 262}};
        ASSERT_TRUE(m_site.AddDevice(large));
    }

    std::vector<std::uint8_t> Block(const std::string& device, std::uint32_t command, int channel, int group = 0)
    {
        const auto block = m_site.Config().Read(device, command, channel, group);
        return block ? *block : std::vector<std::uint8_t>();
    }

    CSite m_site;
};

TEST_F(DeviceConfigDefaultsTest, BlocksShowWhatTheSiteKnowsOfTheDevice)
{
    struct Case
    {
        const char* what;
        const char* device;
        std::uint32_t command;
        int channel;
        std::size_t offset;
        int width;  // 1, 2 or 4 bytes
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"local alarm inputs", "NVR", 1100, -1, 116, 1, 3},
        {"local alarm outputs: the highest local number", "NVR", 1100, -1, 117, 1, 4},
        {"analog channels", "NVR", 1100, -1, 124, 1, 2},
        {"first analog channel", "NVR", 1100, -1, 125, 1, 1},
        {"IP channels, low byte", "NVR", 1100, -1, 131, 1, 68},
        {"IP channels, high byte", "NVR", 1100, -1, 170, 1, 0},
        {"device type", "NVR", 1100, -1, 138, 2, 2301},
        {"IP channels past 255, low byte", "BIG", 1100, -1, 131, 1, 44},
        {"IP channels past 255, high byte", "BIG", 1100, -1, 170, 1, 1},
        {"IP groups", "NVR", 1062, 0, 4, 4, 2},
        {"IP channels of the group record", "NVR", 1062, 1, 12, 4, 68},
        {"first digital channel", "NVR", 1062, 0, 16, 4, 3},
        {"channel 3: IP device 1, low", "NVR", 1062, 0, 19028 + 5, 1, 1},
        {"channel 3: IP device 1, high", "NVR", 1062, 0, 19028 + 7, 1, 0},
        {"channel 3 online", "NVR", 1062, 0, 19028 + 4, 1, 1},
        {"channel 4 offline", "NVR", 1062, 0, 19028 + 496 + 4, 1, 0},
        {"channel 4: IP device 2", "NVR", 1062, 0, 19028 + 496 + 5, 1, 2},
        {"channel 5 is not there", "NVR", 1062, 0, 19028 + 2 * 496 + 5, 1, 0},
        {"channel 67 opens group 1: IP device 65", "NVR", 1062, 1, 19028 + 5, 1, 65},
        {"channel 262: IP device 262, low byte", "BIG", 1062, 4, 19028 + 5 * 496 + 5, 1, 6},
        {"channel 262: IP device 262, high byte", "BIG", 1062, 4, 19028 + 5 * 496 + 7, 1, 1},
        {"IP alarm outputs listed up to the highest", "NVR", 6185, 0, 4, 4, 3},
        {"output 33 on IP device 1", "NVR", 6185, 0, 8, 4, 1},
        {"output 33 is output 1 there", "NVR", 6185, 0, 12, 4, 1},
        {"no output 34", "NVR", 6185, 0, 48, 4, 0},
        {"output 35 on IP device 3", "NVR", 6185, 0, 88, 4, 3},
        {"older list: output 33 on IP device 1", "NVR", 1052, 0, 4, 1, 1},
        {"older list: output number", "NVR", 1052, 0, 5, 1, 1},
        {"older list: output 35 on IP device 3", "NVR", 1052, 0, 44, 1, 3},
        {"local output 1 read", "NVR", 1026, 0, 0, 4, 280},
        {"local output 4 read", "NVR", 1026, 3, 0, 4, 280},
        {"past the local outputs", "NVR", 1026, 4, 0, 4, 0},
        {"IP output 33 read", "NVR", 1026, 32, 0, 4, 280},
        {"no IP output 34", "NVR", 1026, 33, 0, 4, 0},
        {"IP output 35 read", "NVR", 1026, 34, 0, 4, 280},
        {"face: size", "NVR", 3352, 3, 0, 4, 892},
        {"face: off", "NVR", 3352, 3, 4, 1, 0},
        {"face: outputs to link, local and IP", "NVR", 3352, 3, 12, 4, 7},
        {"face: outputs linked", "NVR", 3352, 3, 16, 4, 0},
        {"face: output list empty", "NVR", 3352, 3, 20, 4, kEmpty},
        {"face: output list empty to its end", "NVR", 3352, 3, 20 + 63 * 4, 4, kEmpty},
        {"face: Monday armed from 00:00", "NVR", 3352, 3, 340, 2, 0},
        {"face: Monday armed until 24:00", "NVR", 3352, 3, 342, 1, 24},
        {"face: Sunday armed until 24:00", "NVR", 3352, 3, 340 + 6 * 32 + 2, 1, 24},
        {"face: Monday's second slot unused", "NVR", 3352, 3, 344, 4, 0},
        {"face: channels to record", "NVR", 3352, 3, 564, 4, 70},
        {"face: channel list empty", "NVR", 3352, 3, 572, 4, kEmpty},
        {"face: channel list empty to its end", "NVR", 3352, 3, 572 + 63 * 4, 4, kEmpty},
        {"motion: sensitivity", "NVR", 6179, 3, kMotion + 6144, 1, 2},
        {"motion: off", "NVR", 6179, 3, kMotion + 7476, 1, 0},
        {"motion: normal mode", "NVR", 6179, 3, kMotion + 7478, 1, 0},
        {"motion: outputs to link", "NVR", 6179, 3, kMotion + 7484, 4, 7},
        {"motion: output list empty", "NVR", 6179, 3, kMotion + 7488, 4, kEmpty},
        {"motion: output list empty to its end", "NVR", 6179, 3, kMotion + 7488 + 4127 * 4, 4, kEmpty},
        {"motion: Saturday armed until 24:00", "NVR", 6179, 3, kMotion + 24000 + 5 * 32 + 2, 1, 24},
        {"motion: channels to record", "NVR", 6179, 3, kMotion + 24224, 4, 70},
        {"motion: channel list empty", "NVR", 6179, 3, kMotion + 24228, 4, kEmpty},
        {"motion: channel list empty to its end", "NVR", 6179, 3, kMotion + 24228 + 511 * 4, 4, kEmpty},
        {"picture configuration: size", "NVR", 6179, 3, 0, 4, 77140},
        {"picture configuration: the grid is clear", "NVR", 6179, 3, kMotion, 4, 0},
        {"video output: PAL", "NVR", 1028, -1, 14, 1, 0},
        {"zone: size", "NVR", 1183, 0, 0, 4, 728},
        {"zone 0: its name", "NVR", 1183, 0, 4, 4, 0x65746147},
        {"zone 0: its name ends", "NVR", 1183, 0, 8, 1, 0},
        {"no zone 1: no name", "NVR", 1183, 1, 4, 4, 0},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> block = Block(c.device, c.command, c.channel);
        ASSERT_GE(block.size(), c.offset + c.width) << c.what;
        std::uint32_t value = 0;
        std::memcpy(&value, block.data() + c.offset, static_cast<std::size_t>(c.width));
        EXPECT_EQ(value, c.expected) << c.what;
    }
}

TEST_F(DeviceConfigDefaultsTest, ARecorderHasOnlyTheIPChannelGroupsItsChannelsFill)
{
    EXPECT_FALSE(Block("NVR", 1062, 1).empty());
    EXPECT_TRUE(Block("NVR", 1062, 2).empty()) << "68 IP channels fill two groups";
    EXPECT_TRUE(Block("NVR", 1062, -1).empty());
    EXPECT_FALSE(Block("BIG", 1062, 4).empty());

    DeviceInfo camera{"CAM", "Analog only", "192.0.2.3", 8000, 1};
    camera.analogChannelCount = 1;
    ASSERT_TRUE(m_site.AddDevice(camera));
    EXPECT_TRUE(Block("CAM", 1062, 0).empty()) << "no IP channels, no group";
    EXPECT_EQ(WordAt(Block("CAM", 6185, 0), 4), 0u) << "no IP alarm outputs";
}

TEST_F(DeviceConfigDefaultsTest, AnUndescribedDeviceGetsThePlainDefaults)
{
    const std::vector<std::uint8_t> group = Block("NOBODY", 1062, 7);
    ASSERT_EQ(group.size(), 50792u);
    EXPECT_EQ(WordAt(group, 0), 50792u);
    EXPECT_EQ(std::count(group.begin() + 4, group.end(), 0), 50788);
    EXPECT_EQ(WordAt(Block("NOBODY", 1026, 40), 0), 280u);
    const std::vector<std::uint8_t> face = Block("NOBODY", 3352, 1);
    EXPECT_EQ(WordAt(face, 20), kEmpty) << "linkage lists are empty on every device";
    EXPECT_EQ(WordAt(face, 12), 0u) << "but nothing to link";
    EXPECT_EQ(Block("NOBODY", 6179, 1)[kMotion + 6144], 2);
}

TEST_F(DeviceConfigDefaultsTest, DefaultsFollowTheDescriptionAsItChanges)
{
    ASSERT_TRUE(m_site.RemoveElement("NVR-alarmoutput-4"));
    EXPECT_EQ(Block("NVR", 1100, -1)[117], 2) << "output 4 is gone";
    EXPECT_EQ(WordAt(Block("NVR", 1026, 3), 0), 0u);
}

TEST_F(DeviceConfigDefaultsTest, ARecorderHoldsItsNetworkTimeAndVersion)
{
    const auto text = [](const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t width) {
        const auto* field = reinterpret_cast<const char*>(bytes.data() + offset);
        return std::string(field, strnlen(field, width));
    };
    const std::vector<std::uint8_t> network = Block("NVR", 1000, -1);
    const struct
    {
        const char* what;
        std::size_t offset;
        const char* text;
    } texts[] = {
        {"its address", 4, "192.0.2.1"},
        {"a /24 mask", 148, "255.255.255.0"},
        {"the gateway at .1", 1552, "192.0.2.1"},
        {"the gateway as DNS server", 1052, "192.0.2.1"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(text(network, t.offset, 16), t.text) << t.what;
    EXPECT_EQ(network[296] | network[297] << 8, 8000) << "its port";
    EXPECT_EQ(network[1406] | network[1407] << 8, 80) << "HTTP";
    const std::vector<std::uint8_t> ntp = Block("NVR", 224, -1);
    EXPECT_EQ(text(ntp, 0, 64), "ntp.site.local") << "the record begins with the server, not a size word";
    EXPECT_EQ(ntp[70] | ntp[71] << 8, 123);
    const std::vector<std::uint8_t> ddns = Block("NVR", 1010, -1);
    EXPECT_EQ(ddns[0], 0) << "DDNS off";
    EXPECT_EQ(ddns[1], 0) << "the first server type";
}

TEST_F(DeviceConfigDefaultsTest, TheDeviceRecordIsOneForTheWholeDevice)
{
    std::vector<std::uint8_t> record = Block("NVR", 1100, -1);
    record[40] = 1;
    ASSERT_TRUE(m_site.Config().Write("NVR", 1100, -1, record));
    EXPECT_EQ(Block("NVR", 1100, 0)[40], 1) << "written on -1, read on channel 0";
    record[40] = 0;
    ASSERT_TRUE(m_site.Config().Write("NVR", 1100, 0, record));
    EXPECT_EQ(Block("NVR", 1100, -1)[40], 0);

    DeviceInfo versioned{"VER", "Versioned recorder", "192.0.2.3", 8000, 1};
    versioned.softwareVersion = "V4.2.1";
    ASSERT_TRUE(m_site.AddDevice(versioned));
    EXPECT_EQ(WordAt(Block("VER", 1100, 0), 92), (4u << 24) | (2u << 16) | 1u) << "its software version";
}

}  // namespace device_config_defaults_test
