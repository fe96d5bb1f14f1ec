#include "SimulatedSite/DeviceConfigFile.h"

#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "support/LogCapture.h"
#include "StoreTexts.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace device_config_file_test {

using simsite::CSite;
using simsite::CSiteFile;
using corvane::test::Contents;

std::uint32_t WordAt(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof(value));
    return value;
}

// One recorder with a configuration of its own, wrapped in a document that
// may ask for the store.
std::string SiteText(const std::string& deviceExtra, const std::string& documentExtra = "")
{
    return R"({ "devices": [ { "guid": "REC-1", "name": "Recorder", "address": "192.0.2.10", "port": 8000,
                 "channels": [ { "number": 1 }, { "number": 2 } ] )" +
           deviceExtra + " } ]" + documentExtra + " }";
}

class DeviceConfigFileTest : public ::testing::Test
{
protected:
    std::vector<std::uint8_t> Block(CSite& site, std::uint32_t command, int channel, int group = 0)
    {
        return *site.Config().Read("REC-1", command, channel, group);
    }
    std::string StorePath() const
    {
        return m_dir.filePath(QString::fromLatin1(simsite::CDeviceConfigFile::kStoreName)).toStdString();
    }
    std::string DataDirectory() const { return m_dir.path().toStdString(); }

    QTemporaryDir m_dir;
    CSite m_site;
};

TEST_F(DeviceConfigFileTest, InitialRecordsLieOverTheDefaults)
{
    const std::string text = SiteText(R"(, "configRecords": [
        { "command": 3352, "channel": 1, "group": 1, "bytes": { "4": 1, "5": 60 } },
        { "command": 3353, "channel": 2, "words": { "8": 4, "20": 1, "16": 1 } },
        { "command": 1101, "channel": -1, "bytes": { "117": 2 }, "words": { "0": -1 } } ])");
    ASSERT_TRUE(CSiteFile::LoadText(m_site, text, "records"));

    const std::vector<std::uint8_t> group1 = Block(m_site, 3352, 1, 1);
    EXPECT_EQ(group1[4], 1);
    EXPECT_EQ(group1[5], 60);
    EXPECT_EQ(WordAt(group1, 0), 892u) << "the default stays under the bytes";
    EXPECT_EQ(WordAt(group1, 20), 0xFFFFFFFFu);
    EXPECT_EQ(Block(m_site, 3352, 1, 0)[4], 0) << "group 0 of channel 1 has none";

    const std::vector<std::uint8_t> channel2 = Block(m_site, 3352, 2);
    EXPECT_EQ(WordAt(channel2, 8), 4u) << "a write command names the block as well; group 0 when left out";
    EXPECT_EQ(WordAt(channel2, 16), 1u);
    EXPECT_EQ(WordAt(channel2, 20), 1u);
    EXPECT_EQ(WordAt(channel2, 24), 0xFFFFFFFFu);

    const std::vector<std::uint8_t> device = Block(m_site, 1100, -1);
    EXPECT_EQ(device[117], 2);
    EXPECT_EQ(WordAt(device, 0), 0xFFFFFFFFu) << "a negative word is its 32 bits";
    EXPECT_EQ(device[131], 2) << "the rest follows the description";

    std::vector<std::uint8_t> written = group1;
    written[5] = 80;
    ASSERT_TRUE(m_site.Config().Write("REC-1", 3352, 1, 1, written));
    EXPECT_EQ(Block(m_site, 3352, 1, 1), written) << "a written block replaces the initial one";
}

TEST_F(DeviceConfigFileTest, AWrongRecordOrFaultIsLoggedAndLeftOut)
{
    struct Case
    {
        const char* entry;
        const char* logged;
    };
    const Case cases[] = {
        {R"("configRecords": [ { "channel": 1, "bytes": { "4": 1 } } ])", "configRecords[0]"},
        {R"("configRecords": [ { "command": 3352, "bytes": { "4": 1 } } ])", "configRecords[0]"},
        {R"("configRecords": [ { "command": 7, "channel": 1 } ])", "names no configuration block"},
        {R"("configRecords": [ { "command": 3352, "channel": 1, "bytes": { "892": 1 } } ])", "outside the block"},
        {R"("configRecords": [ { "command": 3352, "channel": 1, "words": { "889": 1 } } ])", "outside the block"},
        {R"("configRecords": [ { "command": 3352, "channel": 1, "bytes": { "-4": 1 } } ])", "outside the block"},
        {R"("configRecords": [ { "command": 3352, "channel": 1, "bytes": { "4": 256 } } ])", "out of range"},
        {R"("configRecords": [ { "command": 3352, "channel": 1, "bytes": [ 1 ] } ])", "is not an object"},
        {R"("configRecords": { "command": 3352 })", "is not a list"},
        {R"("configFaults": [ { "command": 7, "error": 23 } ])", "names no configuration block"},
        {R"("configFaults": [ { "command": 1243, "delayMs": -1 } ])", "configFaults[0]"},
        {R"("configFaults": [ 3 ])", "configFaults[0]"},
    };
    for (const Case& c : cases) {
        corvane::test::LogCapture log;
        const std::string text = SiteText(std::string(", ") + c.entry + R"(, "alarmOutputs": [ { "number": 1 } ])");
        ASSERT_TRUE(CSiteFile::LoadText(m_site, text, "wrong")) << c.entry << ": the rest of the site loads";
        EXPECT_TRUE(log.Contains(c.logged)) << c.entry << "\n" << log.Text();
        EXPECT_TRUE(log.Contains("left out")) << c.entry;
        EXPECT_EQ(Block(m_site, 3352, 1)[4], 0) << c.entry;
        EXPECT_FALSE(m_site.Config().Fault("REC-1", 1243).has_value()) << c.entry;
        EXPECT_EQ(Block(m_site, 1100, -1)[117], 1) << c.entry << ": the description still counts";
    }

    corvane::test::LogCapture log;
    const std::string noGuid = R"({ "devices": [ { "name": "Nameless",
        "configRecords": [ { "command": 3352, "channel": 1, "bytes": { "4": 1 } } ] } ] })";
    ASSERT_TRUE(CSiteFile::LoadText(m_site, noGuid, "noguid"));
    EXPECT_TRUE(log.Contains("needs the device's \"guid\""));
    EXPECT_EQ((*m_site.Config().Read("", 3352, 1))[4], 0);
}

TEST_F(DeviceConfigFileTest, FaultsOfTheFileAreTheDevicesAnswersUntilTheNextLoad)
{
    const std::string text = SiteText(R"(, "configFaults": [
        { "command": 1243, "error": 23 },
        { "command": 6180, "error": 29, "delayMs": 10 },
        { "delayMs": 10 } ])");
    ASSERT_TRUE(CSiteFile::LoadText(m_site, text, "faults"));
    struct Case
    {
        std::uint32_t command;
        std::uint32_t error;
        int delayMs;
    };
    const Case cases[] = {{1243, 23, 0}, {6180, 29, 10}, {3352, 0, 10}};
    for (const Case& c : cases) {
        const auto fault = m_site.Config().Fault("REC-1", c.command);
        ASSERT_TRUE(fault.has_value()) << c.command;
        EXPECT_EQ(fault->errorCode, c.error) << c.command;
        EXPECT_EQ(fault->delayMs, c.delayMs) << c.command;
    }

    ASSERT_TRUE(CSiteFile::LoadText(m_site, SiteText(""), "again"));
    EXPECT_FALSE(m_site.Config().Fault("REC-1", 1243).has_value()) << "a new description forgets the old faults";
}

TEST_F(DeviceConfigFileTest, ProfilesLendTheirCapabilitiesAndTheDevicesOwnWin)
{
    const std::string profiles = R"(, "profiles": {
        "camera": { "capabilities": { "EventAbility": "<profile event/>", "VideoPicAbility": "<profile pic/>" } },
        "empty": { } })";
    ASSERT_TRUE(CSiteFile::LoadText(
        m_site, SiteText(R"(, "profile": "camera", "capabilities": { "EventAbility": "<own/>" })", profiles), "p"));
    const auto device = m_site.FindDeviceByGUID("REC-1");
    ASSERT_TRUE(device.has_value());
    EXPECT_EQ(device->capabilities.at("EventAbility"), "<own/>");
    EXPECT_EQ(device->capabilities.at("VideoPicAbility"), "<profile pic/>");
    EXPECT_EQ(device->capabilities.size(), 2u);

    struct Case
    {
        const char* what;
        std::string text;
        const char* logged;
    };
    const Case cases[] = {
        {"unknown profile", SiteText(R"(, "profile": "dome")", profiles), "names no profile"},
        {"profile not a name", SiteText(R"(, "profile": 3)", profiles), "\"profile\" has the wrong type"},
        {"profiles not an object", SiteText("", R"(, "profiles": [])"), "\"profiles\" is not an object"},
        {"a document not text", SiteText("", R"(, "profiles": { "p": { "capabilities": { "A": 1 } } })"), "wrong type"},
    };
    for (const Case& c : cases) {
        corvane::test::LogCapture log;
        EXPECT_FALSE(CSiteFile::LoadText(m_site, c.text, "bad")) << c.what;
        EXPECT_TRUE(log.Contains(c.logged)) << c.what << "\n" << log.Text();
        EXPECT_FALSE(m_site.FindDeviceByGUID("REC-1").has_value()) << c.what;
    }
}

TEST_F(DeviceConfigFileTest, AnalogChannelsComeFirst)
{
    ASSERT_TRUE(CSiteFile::LoadText(m_site, SiteText(R"(, "analogChannels": 1)"), "analog"));
    EXPECT_EQ(m_site.FindDeviceByGUID("REC-1")->analogChannelCount, 1);
    const std::vector<std::uint8_t> device = Block(m_site, 1100, -1);
    EXPECT_EQ(device[124], 1);
    EXPECT_EQ(device[131], 1);
    EXPECT_EQ(WordAt(Block(m_site, 1062, 0), 16), 2u) << "the IP channels begin after the analog one";

    corvane::test::LogCapture log;
    EXPECT_FALSE(CSiteFile::LoadText(m_site, SiteText(R"(, "analogChannels": -1)"), "negative"));
    EXPECT_TRUE(log.Contains("may not be negative"));
}

TEST_F(DeviceConfigFileTest, WrittenBlocksOutliveTheSiteWhenTheFileAsksForIt)
{
    const std::string text =
        SiteText(R"(, "configRecords": [ { "command": 3352, "channel": 1, "bytes": { "5": 60 } } ])",
                 R"(, "persistConfig": true)");
    std::vector<std::uint8_t> face;
    {
        CSite first;
        ASSERT_TRUE(CSiteFile::LoadText(first, text, "first", DataDirectory()));
        EXPECT_FALSE(std::ifstream(StorePath()).good()) << "nothing is written before a block is";
        face = Block(first, 3352, 1, 1);
        face[4] = 1;
        ASSERT_TRUE(first.Config().Write("REC-1", 3352, 1, 1, face));
        std::vector<std::uint8_t> holiday = Block(first, 1242, 1);
        holiday[6] = 24;
        ASSERT_TRUE(first.Config().Write("REC-1", 1242, 1, holiday));
    }
    CSite second;
    ASSERT_TRUE(CSiteFile::LoadText(second, text, "second", DataDirectory() + "/"));
    EXPECT_EQ(Block(second, 3352, 1, 1), face) << "the group record came back";
    EXPECT_EQ(Block(second, 1242, 1)[6], 24);
    EXPECT_EQ(Block(second, 3352, 1, 0)[5], 60) << "an unwritten block still shows the file's bytes";
    EXPECT_EQ(Block(second, 3352, 1, 0)[4], 0);

    CSite forgetful;
    ASSERT_TRUE(CSiteFile::LoadText(forgetful, SiteText(""), "no store", DataDirectory()));
    EXPECT_EQ(Block(forgetful, 3352, 1, 1)[4], 0) << "without persistConfig nothing is read";
    const std::string kept = Contents(StorePath());
    ASSERT_TRUE(forgetful.Config().Write("REC-1", 3352, 1, 1, std::vector<std::uint8_t>(892, 9)));
    EXPECT_EQ(Contents(StorePath()), kept) << "nor written";
}

TEST_F(DeviceConfigFileTest, ADamagedStoreIsKeptAsideAndTheDevicesStartFresh)
{
    std::ofstream(StorePath(), std::ios::binary) << R"({"format":"corvane-site-config","version":1,"blocks":[{)";
    const std::string text = SiteText("", R"(, "persistConfig": true)");
    corvane::test::LogCapture log;
    ASSERT_TRUE(CSiteFile::LoadText(m_site, text, "damaged", DataDirectory()));
    EXPECT_TRUE(log.Contains("is damaged")) << log.Text();
    EXPECT_EQ(Contents(StorePath() + ".damaged"), R"({"format":"corvane-site-config","version":1,"blocks":[{)");
    EXPECT_EQ(Block(m_site, 3352, 1)[4], 0);

    std::vector<std::uint8_t> face = Block(m_site, 3352, 1);
    face[4] = 1;
    ASSERT_TRUE(m_site.Config().Write("REC-1", 3352, 1, face));
    CSite next;
    ASSERT_TRUE(CSiteFile::LoadText(next, text, "next", DataDirectory()));
    EXPECT_EQ(Block(next, 3352, 1)[4], 1) << "a new store was started";
    EXPECT_TRUE(std::ifstream(StorePath() + ".damaged").good()) << "and the damaged one is still there";
}

TEST_F(DeviceConfigFileTest, PersistenceNeedsTrueAndADataDirectory)
{
    struct Case
    {
        const char* what;
        std::string documentExtra;
        std::string dataDirectory;
        const char* logged;
    };
    const Case cases[] = {
        {"no data directory", R"(, "persistConfig": true)", "", "without a data directory"},
        {"not a flag", R"(, "persistConfig": "yes")", DataDirectory(), "is not true or false"},
        {"off", R"(, "persistConfig": false)", DataDirectory(), ""},
    };
    for (const Case& c : cases) {
        corvane::test::LogCapture log;
        CSite site;
        ASSERT_TRUE(CSiteFile::LoadText(site, SiteText("", c.documentExtra), "p", c.dataDirectory)) << c.what;
        EXPECT_TRUE(log.Contains(c.logged)) << c.what;
        ASSERT_TRUE(site.Config().Write("REC-1", 1100, -1, std::vector<std::uint8_t>(180, 1)));
        EXPECT_FALSE(std::ifstream(StorePath()).good()) << c.what;
    }
}

}  // namespace device_config_file_test
