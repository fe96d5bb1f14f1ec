#include "SimulatedSite/SiteFile.h"

#include "SimulatedSite/Site.h"
#include "support/BuildPaths.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace site_file_test {

using simsite::CSite;
using simsite::CSiteFile;
using simsite::DeviceFamily;
using simsite::ElementKind;

// The channel type the demo gives its recorder's zero channel.
constexpr int kZeroChannelType = 3;

const char* const kGoodSite = R"({
  "devices": [
    { "guid": "REC-1", "id": 5, "name": "Lobby Recorder", "address": "192.0.2.10", "port": 8000,
      "loginID": 3, "userName": "admin", "serialNo": "SN-1", "softwareVersion": "V4",
      "channels": [ { "number": 1, "name": "Door" }, { "number": 2, "name": "Desk", "online": false } ],
      "alarmInputs": [ { "number": 1, "name": "Contact", "type": 1 } ],
      "alarmOutputs": [ { "number": 1, "name": "Siren", "opened": true } ],
      "doors": [ { "guid": "DOOR-1", "number": 1, "name": "Front" } ],
      "zones": [ { "number": 1, "name": "Perimeter" } ],
      "controllers": [ { "number": 1, "name": "Barrier", "enabled": false } ] }
  ],
  "alarmPanels": [ { "id": 17, "name": "Warehouse Panel", "zones": [ { "number": 4, "name": "Dock" } ] } ],
  "cloudAccounts": [
    { "id": 2, "name": "Head Office", "openUserID": 9000000000,
      "devices": [ { "id": 41, "name": "Cloud Camera", "serialNo": "CLD-41", "streamKey": "K",
                     "channels": [ { "number": 1, "id": 4101 } ] } ] }
  ],
  "thirdPartyDevices": [ { "id": 31, "name": "Bay Camera", "channels": [ { "number": 1 } ] } ]
})";

class SiteFileTest : public ::testing::Test
{
protected:
    std::string Write(const std::string& text)
    {
        const std::string path = m_dir.filePath("site.json").toStdString();
        std::ofstream(path) << text;
        return path;
    }

    // The site holds a device from an earlier load, which every load replaces.
    void SetUp() override { ASSERT_TRUE(CSiteFile::LoadText(m_site, kGoodSite, "earlier")); }

    std::size_t DeviceCount() const
    {
        std::size_t count = 0;
        for (DeviceFamily family :
             {DeviceFamily::Marb, DeviceFamily::Cloud, DeviceFamily::AlarmPanel, DeviceFamily::ThirdParty})
            count += m_site.GetDevices(family).size();
        return count;
    }

    QTemporaryDir m_dir;
    CSite m_site;
};

TEST_F(SiteFileTest, AGoodFileDescribesEveryFamily)
{
    ASSERT_TRUE(CSiteFile::Load(m_site, Write(kGoodSite)));

    const auto recorder = m_site.FindDeviceByGUID("REC-1");
    ASSERT_TRUE(recorder.has_value());
    EXPECT_EQ(recorder->id, 5);
    EXPECT_EQ(recorder->loginID, 3);
    EXPECT_EQ(recorder->address, "192.0.2.10");
    EXPECT_EQ(recorder->port, 8000);
    EXPECT_EQ(recorder->userName, "admin");
    EXPECT_EQ(recorder->softwareVersion, "V4");
    ASSERT_EQ(recorder->channels.size(), 2u);
    EXPECT_FALSE(recorder->channels[1].online);
    EXPECT_EQ(recorder->alarmInputs[0].type, 1);
    EXPECT_TRUE(recorder->alarmOutputs[0].opened);
    EXPECT_EQ(recorder->doors[0].guid, "DOOR-1");
    EXPECT_EQ(recorder->zones[0].name, "Perimeter");
    EXPECT_FALSE(recorder->controllers[0].enabled);

    const auto panel = m_site.FindDeviceByID(DeviceFamily::AlarmPanel, 17);
    ASSERT_TRUE(panel.has_value());
    EXPECT_EQ(panel->zones[0].guid, std::to_string(panel->zones[0].id)) << "a panel's zone is named by its ID";

    const auto account = m_site.FindCloudAccount(2);
    ASSERT_TRUE(account.has_value());
    EXPECT_EQ(account->name, "Head Office");
    EXPECT_EQ(account->openUserID, 9000000000);
    const auto cloudDevice = m_site.FindDeviceByID(DeviceFamily::Cloud, 41);
    ASSERT_TRUE(cloudDevice.has_value());
    EXPECT_EQ(cloudDevice->accountID, 2);
    EXPECT_EQ(cloudDevice->category, 100);
    EXPECT_EQ(cloudDevice->channels[0].id, 4101);

    EXPECT_EQ(m_site.GetDevices(DeviceFamily::ThirdParty).size(), 1u);
}

TEST_F(SiteFileTest, AThermalChannelKeepsItsRegionsAndAMistakeThereCostsOnlyItsThermometry)
{
    const char* const text = R"({
  "thermalTickMs": 0,
  "devices": [
    { "guid": "TC-1", "name": "Plant", "channels": [
      { "number": 1, "name": "Boiler", "thermal": { "unit": 2, "ruleLimit": 3, "baseTemperature": 300.5,
        "regions": [ { "kind": 1, "outline": [[100, 100], [900, 100], [900, 900]], "maximum": 310.25 } ] } },
      { "number": 2, "name": "Pipe", "thermal": { "regions": [ { "outline": [[1, "two"]] } ] } },
      { "number": 3, "name": "Door" } ] }
  ]
})";
    corvane::test::LogCapture log;
    ASSERT_TRUE(CSiteFile::LoadText(m_site, text, "thermal.json"));
    const std::optional<simsite::ThermalChannelInfo> boiler = m_site.Thermal().Find({"TC-1", 1});
    ASSERT_TRUE(boiler.has_value());
    EXPECT_EQ(boiler->unit, 2);
    EXPECT_EQ(boiler->ruleLimit, 3);
    EXPECT_FLOAT_EQ(boiler->baseTemperature, 300.5f);
    ASSERT_EQ(boiler->regions.size(), 1u);
    EXPECT_EQ(boiler->regions[0].outline.size(), 3u);
    EXPECT_FLOAT_EQ(boiler->regions[0].maximum, 310.25f);
    EXPECT_FALSE(m_site.Thermal().Find({"TC-1", 2})) << "its outline is no list of whole numbers";
    EXPECT_TRUE(log.Contains("the channel measures no temperature")) << log.Text();
    EXPECT_FALSE(m_site.Thermal().Find({"TC-1", 3}));

    ASSERT_TRUE(CSiteFile::LoadText(m_site, kGoodSite, "again"));
    EXPECT_FALSE(m_site.Thermal().Find({"TC-1", 1})) << "a new file forgets the thermal channels";
}

TEST_F(SiteFileTest, ABadFileIsLoggedAndLeavesAnEmptySite)
{
    struct Case
    {
        const char* name;
        std::string text;
        const char* logged;
    };
    const Case cases[] = {
        {"not JSON", "{ \"devices\": [", "not well formed"},
        {"empty", "", "not well formed"},
        {"not an object", "[1, 2]", "not an object"},
        {"device list of the wrong type", R"({"devices": {}})", "\"devices\" is not a list"},
        {"device that is not an object", R"({"devices": [7]})", "is not an object"},
        {"device without a name", R"({"devices": [{"guid": "A"}]})", "devices[0]: \"name\" is missing"},
        {"port out of range", R"({"devices": [{"name": "A", "port": 70000}]})", "\"port\" has the wrong type"},
        {"flag of the wrong type", R"({"devices": [{"name": "A", "channels": [{"number": 1, "online": "yes"}]}]})",
         "devices[0] channels[0]: \"online\" has the wrong type"},
        {"access linkage that is not an object", R"({"devices": [{"name": "A", "accessLinkage": 64}]})",
         "devices[0]: \"accessLinkage\" is no object"},
        {"linkage keywords that are not texts", R"({"devices": [{"name": "A", "accessLinkage": {"sources": [1]}}]})",
         "devices[0] accessLinkage: \"sources\" has the wrong type"},
        {"element without a number", R"({"alarmPanels": [{"name": "P", "zones": [{"name": "Z"}]}]})",
         "\"number\" is missing"},
        {"account without an ID", R"({"cloudAccounts": [{"name": "A"}]})", "cloudAccounts[0]: \"id\" is missing"},
        {"capabilities that are not an object", R"({"devices": [{"name": "A", "capabilities": []}]})",
         "devices[0]: \"capabilities\" is not an object"},
        {"capability document that is not text",
         R"({"devices": [{"name": "A", "capabilities": {"RecordAbility": 1}}]})",
         "devices[0] capabilities: \"RecordAbility\" has the wrong type"},
        {"help-call controls that are not an object", R"({"devices": [{"name": "A", "helpCallControls": [1]}]})",
         "devices[0]: \"helpCallControls\" is no object"},
        {"help-call control that is no flag", R"({"devices": [{"name": "A", "helpCallControls": {"siren": 1}}]})",
         "devices[0] helpCallControls: \"siren\" has the wrong type"},
        {"devices that clash", R"({"devices": [{"name": "A", "guid": "X"}, {"name": "B", "guid": "X"}]})", "clashes"},
        {"nesting too deep", std::string(5000, '[') + std::string(5000, ']'), "not loaded"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(CSiteFile::LoadText(m_site, kGoodSite, "earlier")) << c.name;
        corvane::test::LogCapture log;
        EXPECT_FALSE(CSiteFile::Load(m_site, Write(c.text))) << c.name;
        EXPECT_EQ(DeviceCount(), 0u) << c.name;
        EXPECT_TRUE(m_site.GetCloudAccounts().empty()) << c.name;
        EXPECT_TRUE(log.Contains(c.logged)) << c.name << ": " << log.Text();
    }
}

// The good site with an alarm schedule: its entries, and what each logs.
struct ScheduleCase
{
    const char* entry;
    const char* logged;  // null for an entry that is kept
};

const ScheduleCase kScheduleCases[] = {
    {R"({"kind": "motion", "device": "REC-1", "objectNo": 2, "periodSeconds": 20})", nullptr},
    {R"({"kind": "alarmInput", "device": "Warehouse Panel", "objectNo": 1, "periodSeconds": 60, "note": "x"})",
     nullptr},
    {"7", "alarmSchedule[2]: not an object"},
    {R"({"device": "REC-1", "objectNo": 1, "periodSeconds": 20})", "alarmSchedule[3]: \"kind\" is missing"},
    {R"({"kind": "", "device": "REC-1", "objectNo": 1, "periodSeconds": 20})", "alarmSchedule[4]: \"kind\" is empty"},
    {R"({"kind": "motion", "objectNo": 1, "periodSeconds": 20})", "alarmSchedule[5]: \"device\" is missing"},
    {R"({"kind": "motion", "device": "REC-1", "objectNo": "1", "periodSeconds": 20})",
     "alarmSchedule[6]: \"objectNo\" has the wrong type"},
    {R"({"kind": "motion", "device": "REC-1", "objectNo": 1, "periodSeconds": 0})",
     "alarmSchedule[7]: \"periodSeconds\" is not a positive number of seconds"},
    {R"({"kind": "motion", "device": "REC-1", "objectNo": 1, "periodSeconds": 1.5})",
     "alarmSchedule[8]: \"periodSeconds\" has the wrong type"},
    {R"({"kind": "motion", "device": "Nowhere", "objectNo": 1})", "alarmSchedule[9]: \"periodSeconds\" is missing"},
    {R"({"kind": "motion", "device": "Nowhere", "objectNo": 1, "periodSeconds": 20})",
     "alarmSchedule[10]: no device has the GUID or name \"Nowhere\""},
    {R"({"kind": "motion", "device": "REC-1", "objectNo": 1, "periodSeconds": 20, "firstSeconds": -1})",
     "alarmSchedule[11]: \"firstSeconds\" is negative"},
    {R"({"kind": "motion", "device": "REC-1", "objectNo": 1, "periodSeconds": 20, "afterGrouping": 1})",
     "alarmSchedule[12]: \"afterGrouping\" has the wrong type"},
    {R"({"kind": "motion", "device": "REC-1", "objectNo": 3, "periodSeconds": 600, "offsetSeconds": 5,
         "firstSeconds": 90, "afterGrouping": true})",
     nullptr},
};

std::string WithSchedule(const std::string& schedule)
{
    std::string text = kGoodSite;
    text.insert(text.rfind('}'), R"(, "alarmSchedule": )" + schedule);
    return text;
}

TEST_F(SiteFileTest, TheAlarmScheduleKeepsItsGoodEntriesAndLogsTheOthers)
{
    std::string entries;
    for (const ScheduleCase& c : kScheduleCases)
        entries += (entries.empty() ? "" : ", ") + std::string(c.entry);
    corvane::test::LogCapture log;
    ASSERT_TRUE(CSiteFile::LoadText(m_site, WithSchedule("[" + entries + "]"), "scheduled"));

    simsite::AlarmScheduleEntry grouped{"motion", "REC-1", 3, 600, 5};
    grouped.firstSeconds = 90;
    grouped.afterGrouping = true;
    const std::vector<simsite::AlarmScheduleEntry> expected = {
        {"motion", "REC-1", 2, 20}, {"alarmInput", "Warehouse Panel", 1, 60}, grouped};
    EXPECT_EQ(m_site.GetAlarmSchedule(), expected);
    EXPECT_TRUE(m_site.FindDeviceByGUID("REC-1").has_value()) << "the devices load all the same";
    for (const ScheduleCase& c : kScheduleCases) {
        if (c.logged) {
            EXPECT_TRUE(log.Contains(std::string("Site file scheduled: ") + c.logged)) << c.entry << log.Text();
        }
    }
}

TEST_F(SiteFileTest, EachLoadReplacesTheAlarmSchedule)
{
    const std::string scheduled = WithSchedule(R"([{"kind": "motion", "device": "REC-1", "objectNo": 2,
                                                    "periodSeconds": 20}])");
    const std::vector<simsite::AlarmScheduleEntry> expected = {{"motion", "REC-1", 2, 20}};
    struct Case
    {
        const char* name;
        std::string text;
        bool loads;
        const char* logged;
    };
    const Case cases[] = {
        {"no schedule", kGoodSite, true, nullptr},
        {"a schedule that is not a list", WithSchedule("{}"), true, "\"alarmSchedule\" is not a list"},
        {"a file that does not load", "[", false, "not loaded"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(CSiteFile::LoadText(m_site, scheduled, "earlier")) << c.name;
        ASSERT_EQ(m_site.GetAlarmSchedule(), expected) << c.name;
        corvane::test::LogCapture log;
        EXPECT_EQ(CSiteFile::LoadText(m_site, c.text, "later"), c.loads) << c.name;
        EXPECT_TRUE(m_site.GetAlarmSchedule().empty()) << c.name;
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.name << ": " << log.Text();
        }
    }
}

std::string WithStream(const std::string& stream)
{
    std::string text = kGoodSite;
    text.insert(text.rfind('}'), R"(, "intelligentAlarmStream": )" + stream);
    return text;
}

TEST_F(SiteFileTest, TheIntelligentAlarmStreamsAreReadOrLoggedAndLeftOut)
{
    using Entry = simsite::IntelligentAlarmStreamEntry;
    struct Case
    {
        const char* stream;
        std::vector<Entry> read;
        const char* logged;
    };
    const Case cases[] = {
        {R"({"device": "REC-1", "channels": [2, 1], "seed": 77, "periodSeconds": 2.5})",
         {Entry{"REC-1", {2, 1}, 77, 2.5, {}}}, nullptr},
        {R"({"device": "Lobby Recorder", "periodSeconds": 3})", {Entry{"Lobby Recorder", {}, 0, 3.0, {}}}, nullptr},
        {R"({"device": "REC-1", "kinds": ["humanSnap"], "periodSeconds": 4})",
         {Entry{"REC-1", {}, 0, 4.0, {"humanSnap"}}}, nullptr},
        {R"([{"device": "REC-1", "periodSeconds": 3}, {"device": "REC-1", "channels": [2], "periodSeconds": 1}])",
         {Entry{"REC-1", {}, 0, 3.0, {}}, Entry{"REC-1", {2}, 0, 1.0, {}}}, nullptr},
        {"[]", {}, nullptr},
        {R"([7, {"device": "REC-1", "periodSeconds": 3}])", {Entry{"REC-1", {}, 0, 3.0, {}}},
         "intelligentAlarmStream[0]: not an object; it streams no intelligent alarm."},
        {"3", {}, "intelligentAlarmStream: not an object"},
        {R"({"periodSeconds": 3})", {}, "intelligentAlarmStream: \"device\" is missing"},
        {R"({"device": "REC-1"})", {}, "intelligentAlarmStream: \"periodSeconds\" is missing"},
        {R"({"device": "REC-1", "periodSeconds": 0})", {},
         "intelligentAlarmStream: \"periodSeconds\" is below a tenth of a second"},
        {R"({"device": "REC-1", "periodSeconds": 3, "seed": -4})", {}, "intelligentAlarmStream: \"seed\" is negative"},
        {R"({"device": "REC-1", "periodSeconds": 3, "channels": [1, "2"]})", {},
         "intelligentAlarmStream: \"channels\" has the wrong type"},
        {R"({"device": "REC-1", "periodSeconds": 3, "kinds": "humanSnap"})", {},
         "intelligentAlarmStream: \"kinds\" has the wrong type"},
        {R"({"device": "Nowhere", "periodSeconds": 3})", {},
         "intelligentAlarmStream: no device has the GUID or name \"Nowhere\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stream);
        corvane::test::LogCapture log;
        ASSERT_TRUE(CSiteFile::LoadText(m_site, WithStream(c.stream), "streamed")) << "the devices load all the same";
        EXPECT_EQ(m_site.GetIntelligentAlarmStreams(), c.read);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(std::string("Site file streamed: ") + c.logged)) << log.Text();
        }
    }
    ASSERT_TRUE(CSiteFile::LoadText(m_site, kGoodSite, "later"));
    EXPECT_TRUE(m_site.GetIntelligentAlarmStreams().empty()) << "each load replaces the streams";
}

TEST_F(SiteFileTest, AMissingFileIsLoggedAndLeavesAnEmptySite)
{
    corvane::test::LogCapture log;
    const std::string path = m_dir.filePath("none.json").toStdString();
    EXPECT_FALSE(CSiteFile::Load(m_site, path));
    EXPECT_EQ(DeviceCount(), 0u);
    EXPECT_TRUE(log.Contains(path + " cannot be read")) << log.Text();
}

// The demo site beside the executable is the one in resources/.
// The demo's CVR answers its four disks and its quota; the 256-channel NVR
// has four groups of IP channels, all free.
TEST_F(SiteFileTest, TheDemoStorageServersShowTheirDisksQuotaAndChannels)
{
    const std::filesystem::path demo = corvane::test::SourcePath("resources/DemoSite.json").toStdString();
    ASSERT_TRUE(CSiteFile::Load(m_site, demo.string()));
    const auto find = [&](const std::string& name) {
        for (const simsite::DeviceInfo& device : m_site.GetDevices(DeviceFamily::Marb)) {
            if (device.name == name)
                return device;
        }
        return simsite::DeviceInfo{};
    };
    const simsite::DeviceInfo cvr = find("Central CVR");
    ASSERT_EQ(cvr.deviceType, 203);
    const std::vector<std::uint8_t> disks = *m_site.Config().Read(cvr, 1054, -1);
    EXPECT_EQ(disks[4], 4) << "four disks";
    const std::vector<std::uint8_t> quota = *m_site.Config().Read(cvr.guid, 1278, 255);
    EXPECT_EQ(quota[76], 70) << "the record ratio";

    const simsite::DeviceInfo nvr = find("Depot 256-channel NVR");
    ASSERT_EQ(nvr.deviceType, 2213);
    const std::vector<std::uint8_t> group = *m_site.Config().Read(nvr, 1062, 3);
    EXPECT_EQ(group[4], 4) << "four groups";
    EXPECT_EQ(group[13], 1) << "256 IP channels";
    EXPECT_FALSE(m_site.Config().Read(nvr, 1062, 4)) << "no fifth group";
}

TEST_F(SiteFileTest, TheShippedDemoSiteLoads)
{
    const std::filesystem::path demo = corvane::test::SourcePath("resources/DemoSite.json").toStdString();
    corvane::test::LogCapture log;
    ASSERT_TRUE(CSiteFile::Load(m_site, demo.string())) << log.Text();
    EXPECT_FALSE(log.Contains("left out")) << log.Text();
    const auto streams = m_site.GetIntelligentAlarmStreams();
    ASSERT_FALSE(streams.empty()) << log.Text();
    for (const simsite::IntelligentAlarmStreamEntry& stream : streams) {
        EXPECT_EQ(stream.device, "Campus Intelligent Recorder");
        EXPECT_GE(stream.periodSeconds, 1.0) << "a gentle pace";
    }

    EXPECT_EQ(m_site.FindStreamMediaServer("192.0.2.40", 554), std::optional<bool>(true));
    EXPECT_EQ(m_site.FindStreamMediaServer("192.0.2.41", 554), std::optional<bool>(false))
        << "one stream media server refuses the client's certificate";

    const auto recorders = m_site.GetAddedDevices(DeviceFamily::Marb);
    ASSERT_EQ(recorders.size(), 22u) << "three recorders, two access controllers, two alarm hosts (one with zones), three smart "
                                        "cameras, a sensor camera, three storage servers (a CVR and a 256-channel NVR among "
                                        "them), an intelligent recorder, the analysis cameras' recorder, a "
                                        "PC-based recorder edition, a matrix, a video platform, a help-call "
                                        "station and the two event cameras";
    const auto all = m_site.GetDevices(DeviceFamily::Marb);
    ASSERT_EQ(all.size(), 23u) << "one recorder waits to be added";
    EXPECT_FALSE(all.back().added);
    EXPECT_LT(all.back().loginID, 0) << "nobody logged in to it yet";
    for (const simsite::DeviceInfo& device : recorders) {
        EXPECT_FALSE(device.guid.empty()) << device.name;
        EXPECT_GE(device.loginID, 0) << device.name << " is logged in";
        EXPECT_TRUE(device.password.empty()) << "the shipped file holds no password";
    }
    ASSERT_EQ(recorders[0].channels.size(), 9u);
    EXPECT_EQ(recorders[0].channels.back().type, 3) << "the Lobby Recorder's zero channel";
    EXPECT_FALSE(recorders[0].alarmOutputs.empty());
    EXPECT_FALSE(recorders[2].doors.empty()) << "the access controller";
    const auto staffGate = std::find_if(recorders.begin(), recorders.end(),
                                        [](const simsite::DeviceInfo& device) { return !device.cardReaders.empty(); });
    ASSERT_NE(staffGate, recorders.end()) << "an access controller with card readers";
    for (const ElementKind kind : {ElementKind::AlarmInput, ElementKind::Door, ElementKind::Zone})
        EXPECT_FALSE(staffGate->Elements(kind).empty()) << staffGate->name;
    const std::vector<simsite::DeviceInfo> panels = m_site.GetDevices(DeviceFamily::AlarmPanel);
    ASSERT_EQ(panels.size(), 2u) << "a panel's event linkage copies to the other";
    EXPECT_EQ(panels.at(0).zones.size(), 6u);
    EXPECT_EQ(panels.at(1).zones.size(), 2u);
    EXPECT_EQ(m_site.GetCloudAccounts().size(), 1u);
    EXPECT_EQ(m_site.GetDevices(DeviceFamily::Cloud).size(), 1u);
    EXPECT_EQ(m_site.GetDevices(DeviceFamily::ThirdParty).size(), 1u);
    EXPECT_FALSE(m_site.GetAlarmSchedule().empty()) << "a running client gets alarms";

    // Every report has a camera, and the storage server records each of them.
    for (const char* kind : {"VcaAbility:1", "JpegCaptureAbility:1"}) {
        EXPECT_TRUE(std::any_of(recorders.begin(), recorders.end(), [kind](const simsite::DeviceInfo& device) {
            return device.capabilities.count(kind);
        })) << kind;
    }
    for (const simsite::DeviceInfo& device : recorders) {
        if (device.model.rfind("IPC", 0) == 0 || device.model.rfind("ITC", 0) == 0) {
            EXPECT_TRUE(m_site.FindRecorder({device.guid, 1}).has_value()) << device.name;
        }
    }
    // The recorders' alarm pictures go to the storage server too.
    for (const simsite::DeviceInfo& device : recorders) {
        if (device.name != "Lobby Recorder" && device.name != "Car Park Recorder")
            continue;
        for (const simsite::ElementInfo& channel : device.channels) {
            // A zero channel shows the other channels; nothing records it.
            if (channel.type == kZeroChannelType)
                continue;
            EXPECT_TRUE(m_site.FindRecorder({device.guid, channel.number}).has_value())
                << device.name << " " << channel.number;
        }
    }
    const auto archive = m_site.FindDeviceByGUIDOrName("Archive Storage Server");
    const auto lobby = m_site.FindDeviceByGUIDOrName("Lobby Recorder");
    ASSERT_TRUE(archive && lobby);
    EXPECT_EQ(m_site.FindRecorder({lobby->guid, 1})->device, archive->guid) << "the Lobby Recorder's pictures";

    // A help-call station with its camera that calls a few minutes after the
    // camera joins a group, then every half hour; it rings out by itself.
    const auto station = m_site.FindDeviceByGUIDOrName("Lobby Call Point");
    ASSERT_TRUE(station.has_value());
    EXPECT_EQ(station->deviceType, 149);
    EXPECT_EQ(station->channels.size(), 1u);
    std::vector<std::string> calls;
    for (const simsite::AlarmScheduleEntry& entry : m_site.GetAlarmSchedule()) {
        if (entry.device == station->name && entry.afterGrouping)
            calls.push_back(entry.kind + " at " + std::to_string(entry.firstSeconds + entry.offsetSeconds) +
                            " every " + std::to_string(entry.periodSeconds));
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"helpCall at 180 every 1800"}));
}

// Device Management offers the log search of the demo's PC-based recorder
// edition, and a matrix log search has a matrix to ask: both keep logs.
TEST_F(SiteFileTest, TheDemosRecorderEditionAndMatrixKeepLogs)
{
    const std::filesystem::path demo = corvane::test::SourcePath("resources/DemoSite.json").toStdString();
    ASSERT_TRUE(CSiteFile::Load(m_site, demo.string()));
    for (const char* name : {"Office PC Recorder", "Control Room Matrix"}) {
        SCOPED_TRACE(name);
        const auto device = m_site.FindDeviceByGUIDOrName(name);
        ASSERT_TRUE(device.has_value());
        EXPECT_TRUE(device->added);
        EXPECT_GE(device->loginID, 0);
        EXPECT_GE(m_site.Logs().GetLog(device->guid).size(), 5u);
    }
    EXPECT_EQ(m_site.FindDeviceByGUIDOrName("Office PC Recorder")->deviceType, 2301) << "the recorder edition";
}

// The exception page's video-platform mode has a platform to edit: category
// 4, its temperature exception handled between -10 and 70 degrees.
TEST_F(SiteFileTest, TheDemosVideoPlatformKeepsItsTemperatureLimits)
{
    const std::filesystem::path demo = corvane::test::SourcePath("resources/DemoSite.json").toStdString();
    ASSERT_TRUE(CSiteFile::Load(m_site, demo.string()));
    const auto platform = m_site.FindDeviceByGUIDOrName("Control Room Video Platform");
    ASSERT_TRUE(platform.has_value());
    EXPECT_EQ(platform->category, 4);
    const auto record = m_site.Config().Read(platform->guid, 1130, 0xFFFF);
    ASSERT_TRUE(record.has_value());
    ASSERT_EQ(record->size(), 2364u);
    std::int32_t upper = 0;
    std::int32_t lower = 0;
    std::memcpy(&upper, record->data() + 8, 4);
    std::memcpy(&lower, record->data() + 12, 4);
    EXPECT_EQ((*record)[4], 1);
    EXPECT_EQ(upper, 7000);
    EXPECT_EQ(lower, -1000);
}

// The mixed-target console counts the captures of the cameras it shows live:
// every camera of the demo's intelligent recorder raises one every few
// seconds of its own, so a console watching any of them counts within its
// first quarter of a minute.
TEST_F(SiteFileTest, EveryCameraOfTheDemosIntelligentRecorderRaisesCapturesOfItsOwn)
{
    const std::filesystem::path demo = corvane::test::SourcePath("resources/DemoSite.json").toStdString();
    ASSERT_TRUE(CSiteFile::Load(m_site, demo.string()));
    const auto recorder = m_site.FindDeviceByGUIDOrName("Campus Intelligent Recorder");
    ASSERT_TRUE(recorder.has_value());
    const auto streams = m_site.GetIntelligentAlarmStreams();
    for (const simsite::ElementInfo& channel : recorder->channels) {
        SCOPED_TRACE(channel.name);
        const auto own = std::find_if(streams.begin(), streams.end(), [&](const auto& stream) {
            return stream.channels == std::vector<int>{channel.number} &&
                   stream.kinds == std::vector<std::string>{"humanSnap"};
        });
        ASSERT_NE(own, streams.end());
        EXPECT_LE(own->periodSeconds, 5.0);
    }
}

// What a load put in the site, device by device, for comparing two loads.
std::string Described(const CSite& site)
{
    std::ostringstream text;
    for (DeviceFamily family :
         {DeviceFamily::Marb, DeviceFamily::Cloud, DeviceFamily::AlarmPanel, DeviceFamily::ThirdParty}) {
        for (const simsite::DeviceInfo& device : site.GetDevices(family))
            text << device.guid << '|' << device.name << '|' << device.id << '|' << device.address << '|'
                 << device.channels.size() << '|' << device.alarmInputs.size() << '|' << device.zones.size() << '|'
                 << device.capabilities.size() << '\n';
    }
    text << site.GetAlarmSchedule().size() << ' ' << site.GetIntelligentAlarmStreams().size();
    return text.str();
}

// A file parsed ahead loads as a file parsed by the load, whether the load
// comes after the worker or while it still runs, and a file changed after
// the worker read it loads as it is now.
TEST(SiteFileAheadTest, ALoadAfterTheParseAheadDescribesTheFileAsItIsNow)
{
    const std::string demo = corvane::test::SourcePath("resources/DemoSite.json").toStdString();
    CSite plain;
    ASSERT_TRUE(CSiteFile::Load(plain, demo));
    const std::string expected = Described(plain);
    ASSERT_NE(expected.find("Central CVR"), std::string::npos);

    CSiteFile::ParseAhead(demo);
    CSite during;
    ASSERT_TRUE(CSiteFile::Load(during, demo));
    EXPECT_EQ(Described(during), expected) << "loaded while the worker may still run";
    ASSERT_TRUE(QTest::qWaitFor([] { return CSiteFile::ParsedAhead(); }));

    CSiteFile::ParseAhead(demo);
    ASSERT_TRUE(QTest::qWaitFor([] { return CSiteFile::ParsedAhead(); }));
    CSite after;
    ASSERT_TRUE(CSiteFile::Load(after, demo));
    EXPECT_EQ(Described(after), expected) << "loaded from the worker's parse";

    QTemporaryDir dir;
    const std::string path = dir.filePath("site.json").toStdString();
    std::ofstream(path) << kGoodSite;
    CSiteFile::ParseAhead(path);
    ASSERT_TRUE(QTest::qWaitFor([] { return CSiteFile::ParsedAhead(); }));
    {
        std::ifstream in(demo, std::ios::binary);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << in.rdbuf();
    }
    CSite changed;
    ASSERT_TRUE(CSiteFile::Load(changed, path));
    EXPECT_EQ(Described(changed), expected) << "the file as it is at the load, not as the worker read it";
}

}  // namespace site_file_test
