#include "SimulatedSite/Site.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/SiteFile.h"

namespace site_recording_test {

using simsite::ChannelRef;
using simsite::CSite;
using simsite::CSiteFile;
using simsite::DeviceInfo;
using simsite::RecordingInfo;

constexpr std::size_t kDeviceTable = 84;
constexpr std::size_t kDeviceEntry = 296;
constexpr std::size_t kStreamTable = 19028;
constexpr std::size_t kStreamEntry = 496;

DeviceInfo Camera(const std::string& guid, const std::string& address)
{
    DeviceInfo camera{guid, "Camera " + guid, address, 8000};
    camera.serialNo = "SN-" + guid;
    camera.channels = {{"", 1, "Shop Floor"}, {"", 2, "Till"}};
    return camera;
}

// IP channels from 33 on: 38 is group 0 place 5, 166 group 2 place 5.
DeviceInfo StorageServer()
{
    DeviceInfo server{"GUID-SS", "Archive", "10.0.0.50", 8000};
    server.category = 2;
    server.startChannelNo = 33;
    server.recordings = {{38, "GUID-A", 1}, {166, "GUID-B", 2}, {40, "GUID-A", 2, "cam.example", 8080}};
    return server;
}

std::uint32_t Word(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

std::uint16_t Half(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    std::uint16_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

std::string Text(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t size)
{
    const char* begin = reinterpret_cast<const char*>(bytes.data() + offset);
    return std::string(begin, strnlen(begin, size));
}

class SiteRecordingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Camera B comes after the server that records it.
        ASSERT_TRUE(m_site.AddDevice(Camera("GUID-A", "10.0.0.21")));
        ASSERT_TRUE(m_site.AddDevice(StorageServer()));
        ASSERT_TRUE(m_site.AddDevice(Camera("GUID-B", "10.0.0.22")));
    }

    // As the device SDK reads it: from the logged-in device's description.
    std::vector<std::uint8_t> Group(int group)
    {
        const auto block = m_site.Config().Read(*m_site.FindDeviceByGUID("GUID-SS"), simsite::kIPChannelBlock, group);
        EXPECT_TRUE(block.has_value());
        return block.value_or(std::vector<std::uint8_t>(50792, 0));
    }

    CSite m_site;
};

TEST_F(SiteRecordingTest, TheServersChannelsReachTheCamerasTheyRecord)
{
    EXPECT_EQ(m_site.FindDeviceByGUID("GUID-SS")->channelCount, 166 - 33 + 1);

    const std::vector<std::uint8_t> first = Group(0);
    EXPECT_EQ(Word(first, 4), 3u) << "groups";
    EXPECT_EQ(Word(first, 16), 33u) << "first digital channel";
    const std::size_t stream = kStreamTable + kStreamEntry * 5;
    EXPECT_EQ(first[stream], 0) << "stream type: through an IP device";
    EXPECT_EQ(first[stream + 5], 6) << "IP device number, from 1";
    EXPECT_EQ(first[stream + 6], 1) << "the camera's channel";
    const std::size_t device = kDeviceTable + kDeviceEntry * 5;
    EXPECT_EQ(first[device], 1) << "enabled";
    EXPECT_EQ(Text(first, device + 116, 16), "10.0.0.21");
    EXPECT_EQ(Half(first, device + 260), 8000);

    // A camera reached by name carries it in the domain field, not as an address.
    const std::size_t named = kDeviceTable + kDeviceEntry * 7;
    EXPECT_EQ(Text(first, named + 52, 64), "cam.example");
    EXPECT_EQ(Text(first, named + 116, 16), "");
    EXPECT_EQ(Half(first, named + 260), 8080);
    EXPECT_EQ(first[kStreamTable + kStreamEntry * 7 + 6], 2);

    // Channels that record nothing stay empty.
    EXPECT_EQ(first[kDeviceTable + kDeviceEntry * 4], 0);
    EXPECT_EQ(first[kStreamTable + kStreamEntry * 4 + 5], 0);

    const std::vector<std::uint8_t> third = Group(2);
    const std::size_t late = kStreamTable + kStreamEntry * 5;
    // IP device numbers count over all groups: 2 * 64 + 5 + 1.
    EXPECT_EQ(third[late + 5] + 256 * third[late + 7], 134);
    EXPECT_EQ(third[late + 6], 2);
    EXPECT_EQ(Text(third, kDeviceTable + kDeviceEntry * 5 + 116, 16), "10.0.0.22");

    EXPECT_FALSE(m_site.Config().Read("GUID-SS", simsite::kIPChannelBlock, 3).has_value()) << "past the last group";
}

TEST_F(SiteRecordingTest, OnlyRecordingChannelsKeepTheAdditionalInformation)
{
    const auto recording = m_site.Config().Read("GUID-SS", simsite::kStorageSwitchBlock, 38);
    const auto idle = m_site.Config().Read("GUID-SS", simsite::kStorageSwitchBlock, 39);
    ASSERT_TRUE(recording && idle);
    EXPECT_EQ((*recording)[68], 1);
    EXPECT_EQ((*idle)[68], 0);
    // A test may still switch it off, as a server set to keep nothing.
    ASSERT_TRUE(m_site.Config().SetInitial("GUID-SS", simsite::kStorageSwitchBlock, 38, 0, {{68, 0}}));
    EXPECT_EQ((*m_site.Config().Read("GUID-SS", simsite::kStorageSwitchBlock, 38))[68], 0);
}

TEST_F(SiteRecordingTest, ARecordedChannelHoldsTheCamerasPicturesAndStatistics)
{
    const struct
    {
        ChannelRef asked;
        ChannelRef source;
    } cases[] = {
        {{"GUID-SS", 38}, {"GUID-A", 1}},   {{"GUID-SS", 166}, {"GUID-B", 2}},
        {{"GUID-SS", 39}, {"GUID-SS", 39}},  // records nothing: its own
        {{"GUID-A", 1}, {"GUID-A", 1}},     {{"GUID-NONE", 1}, {"GUID-NONE", 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_site.SourceOf(c.asked), c.source) << c.asked.device << " " << c.asked.channel;

    EXPECT_EQ(m_site.FindRecorder({"GUID-A", 1}), (ChannelRef{"GUID-SS", 38}));
    EXPECT_EQ(m_site.FindRecorder({"GUID-B", 2}), (ChannelRef{"GUID-SS", 166}));
    EXPECT_FALSE(m_site.FindRecorder({"GUID-B", 1}).has_value());
}

// A channel's storage server is the one it was last given, else the server
// recording it; only a storage server of the site can be given.
TEST_F(SiteRecordingTest, AChannelKeepsTheStorageServerItWasGiven)
{
    const struct
    {
        const char* what;
        std::string server;
        bool taken;
        std::string named;
    } cases[] = {
        {"no server", "", true, ""},
        {"a device that is no storage server", "GUID-A", false, ""},
        {"a device the site does not have", "GUID-GONE", false, ""},
        {"the storage server", "GUID-SS", true, "GUID-SS"},
    };
    EXPECT_EQ(m_site.StorageServerOf({"GUID-A", 1}), "GUID-SS") << "the recording server until one is given";
    EXPECT_EQ(m_site.StorageServerOf({"GUID-B", 1}), "");
    for (const auto& c : cases) {
        EXPECT_EQ(m_site.SetStorageServer({"GUID-B", 1}, c.server), c.taken) << c.what;
        EXPECT_EQ(m_site.StorageServerOf({"GUID-B", 1}), c.named) << c.what;
    }
    ASSERT_TRUE(m_site.SetStorageServer({"GUID-A", 1}, ""));
    EXPECT_EQ(m_site.StorageServerOf({"GUID-A", 1}), "") << "taken off its recording server";
    EXPECT_EQ(m_site.StorageServerOf({"GUID-A", 2}), "GUID-SS") << "the device's other channel keeps its server";
    m_site.Reset();
    EXPECT_EQ(m_site.StorageServerOf({"GUID-B", 1}), "");
}

const char kRecordingSite[] = R"({
  "devices": [
    { "guid": "GUID-A", "name": "Shop Camera", "address": "10.0.0.21", "port": 8000,
      "channels": [ { "number": 1, "name": "Shop Floor" } ] },
    { "guid": "GUID-SS", "name": "Archive", "category": 2, "address": "10.0.0.50", "port": 8000,
      "startChannelNo": 33, "recordings": [ %RECORDING% ] }
  ]
})";

std::string WithRecording(const std::string& recording)
{
    std::string text = kRecordingSite;
    text.replace(text.find("%RECORDING%"), 11, recording);
    return text;
}

TEST(SiteRecordingFile, ReadsRecordingsAndRefusesWrongOnes)
{
    CSite site;
    ASSERT_TRUE(CSiteFile::LoadText(site, WithRecording(R"({ "channel": 34, "device": "GUID-A", "cameraChannel": 1 })"),
                                    "good"));
    EXPECT_EQ(site.FindRecorder({"GUID-A", 1}), (ChannelRef{"GUID-SS", 34}));

    const char* wrong[] = {
        R"({ "channel": 34, "device": "GUID-GONE", "cameraChannel": 1 })",
        R"({ "channel": 34, "cameraChannel": 1 })",
        R"({ "channel": 32, "device": "GUID-A", "cameraChannel": 1 })",
        R"({ "channel": 34, "device": "GUID-A", "cameraChannel": 300 })",
        R"({ "channel": "34", "device": "GUID-A", "cameraChannel": 1 })",
    };
    for (const char* recording : wrong) {
        EXPECT_FALSE(CSiteFile::LoadText(site, WithRecording(recording), "wrong")) << recording;
        EXPECT_TRUE(site.GetDevices(simsite::DeviceFamily::Marb).empty()) << recording;
    }
}

}  // namespace site_recording_test
