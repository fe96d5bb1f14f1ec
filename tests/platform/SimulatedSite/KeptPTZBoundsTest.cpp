// What a dome kept in the devices' state file, as the client reads it back
// after a start: the demo site loaded over a data directory that holds the
// state file, then the PTZ calls the panel makes. A kept value the device's
// records cannot hold is left out, told in one line; the rest comes back.
#include <gtest/gtest.h>

#include <json/json.h>

#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "Livecore/PTZCtrlStream.h"
#include "Rewindcore/SiteCamera.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "SimulatedSite/StateStore.h"
#include "support/BuildPaths.h"
#include "support/LogCapture.h"
#include "StoreTexts.h"

namespace kept_ptz_bounds_test {

using simsite::CSite;
using corvane::test::Contents;
using corvane::test::Parsed;

// The dome of the demo site: channel 8 of its Lobby Recorder.
constexpr char kRecorder[] = "4f6b1c2a-8d3e-4a51-9c07-1e2f3a4b5c01";
constexpr int kDome = 8;

// What the dome kept soundly: preset 1 "Gate" at pan 10, route 1 starting at
// it, a fish-eye preset 4 and route 0 through it.
Json::Value SoundDome()
{
    return Parsed(R"({
        "presets": { "1": [10, -5, 2] }, "names": { "1": "Gate" }, "patterns": [2],
        "routes": { "1": [ [0, 1, 10, 20] ] },
        "fishEyePresets": [ [4, "0102030405060708090a0b0c"] ],
        "fishEyeRoutes": { "0": [ [ [4, "0102030405060708090a0b0c"], 6, 7 ] ] } })");
}

Json::Value StateFile(const Json::Value& dome)
{
    Json::Value entry(Json::objectValue);
    entry["kind"] = "ptz";
    entry["key"] = std::to_string(kDome) + ":" + kRecorder;
    entry["value"] = dome;
    Json::Value root(Json::objectValue);
    root["format"] = "corvane-site-state";
    root["version"] = 1;
    root["entries"].append(entry);
    return root;
}

// The client's view of the dome through the PTZ stream the panel drives.
class KeptPTZBoundsTest : public ::testing::Test
{
public:
    void TearDown() override { CSite::Instance()->Reset(); }

    // Starts the demo site over a data directory holding the state file.
    void Start(const std::string& stateFile)
    {
        std::ofstream(m_dir.filePath(simsite::CStateStore::kFileName).toStdString(), std::ios::binary) << stateFile;
        CSite& site = *CSite::Instance();
        site.Reset();
        site.Media().SetClock([] { return std::int64_t(1000); });
        ASSERT_TRUE(simsite::CSiteFile::Load(site, corvane::test::SourcePath("resources/DemoSite.json").toStdString(),
                                             m_dir.path().toStdString()));
        // The dome also offers the fish-eye's virtual PTZ, so that the client reads those back as well.
        site.PTZ().Update(Dome(), [](simsite::PTZChannelInfo& info) { info.fishEye = true; });
        const std::optional<simsite::DeviceInfo> recorder = site.FindDeviceByGUID(kRecorder);
        ASSERT_TRUE(recorder.has_value());
        corvane::CameraStruct record;
        record.CameraID = 1;
        record.ChannelGUID = recorder->channels.at(kDome - 1).guid;
        m_camera = std::make_unique<rewindcore_site::CSiteCamera>(record);
        m_stream.SetStream(m_camera.get());
        m_fishEye.SetStream(m_camera.get());
    }

    static simsite::ChannelRef Dome() { return {kRecorder, kDome}; }

    // The names of presets 1 to 300 as the panel reads them.
    std::vector<std::string> Names()
    {
        std::vector<tagNVX_PRESET_NAME> records(300);
        EXPECT_TRUE(m_stream.GetPresetName(records.data(), int(records.size())));
        std::vector<std::string> names;
        for (const tagNVX_PRESET_NAME& record : records)
            names.emplace_back(record.byName, strnlen(record.byName, sizeof(record.byName)));
        return names;
    }

    // Where the dome looks after the panel calls the preset.
    simsite::PTZPosition GoTo(unsigned preset)
    {
        m_stream.Preset(39, preset);
        return *CSite::Instance()->PTZ().Position(Dome(), 1000);
    }

    NVX_CRUISEPOINT_V50 Route(long route)
    {
        NVX_CRUISEPOINT_V50 points{};
        EXPECT_TRUE(m_stream.GetCruise(points, route, 1));
        return points;
    }

    std::vector<Livecore::FishEyePresetInfo> FishEyePresets()
    {
        std::vector<Livecore::FishEyePresetInfo> presets;
        EXPECT_TRUE(m_fishEye.GetAllPresets(presets));
        return presets;
    }

    std::vector<Livecore::FishEyeCruisePathInfo> FishEyeRoutes()
    {
        std::vector<Livecore::FishEyeCruisePathInfo> routes;
        EXPECT_TRUE(m_fishEye.GetAllCruisePaths(routes));
        return routes;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<rewindcore_site::CSiteCamera> m_camera;
    Livecore::CPTZCtrlStream m_stream;
    Livecore::CFishEyePTZCtrlStream m_fishEye;
};

bool Sound(const simsite::PTZPosition& position)
{
    return std::isfinite(position.pan) && position.pan >= 0 && position.pan <= 360 && position.tilt >= -90 &&
           position.tilt <= 0 && position.zoom >= 1 && position.zoom <= 32;
}

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST_F(KeptPTZBoundsTest, EachValueTheDeviceCannotHoldIsLeftOutAndTheRestComesBack)
{
    using Test = KeptPTZBoundsTest;
    const struct
    {
        const char* what;
        std::function<void(Json::Value&)> hostile;
        // What the client reads of the hostile value.
        std::function<void(Test&)> check;
    } cases[] = {
        {"preset 0", [](Json::Value& d) { d["presets"]["0"] = Parsed("[50, -5, 2]"); },
         [](Test&) { EXPECT_EQ(CSite::Instance()->PTZ().Find(Dome())->presets.count(0), 0u); }},
        {"preset 999999999", [](Json::Value& d) { d["presets"]["999999999"] = Parsed("[50, -5, 2]"); },
         [](Test&) { EXPECT_EQ(CSite::Instance()->PTZ().Find(Dome())->presets.size(), 1u); }},
        {"preset 1 again as 01", [](Json::Value& d) { d["presets"]["01"] = Parsed("[50, -5, 2]"); },
         [](Test& t) { EXPECT_DOUBLE_EQ(t.GoTo(1).pan, 10); }},
        {"a position of 1e308", [](Json::Value& d) { d["presets"]["5"] = Parsed("[1e308, -1e308, 1e308]"); },
         [](Test& t) { EXPECT_TRUE(Sound(t.GoTo(5))); }},
        {"a tilt above the horizon", [](Json::Value& d) { d["presets"]["5"] = Parsed("[10, 20, 2]"); },
         [](Test& t) { EXPECT_TRUE(Sound(t.GoTo(5))); }},
        {"a zoom of 0", [](Json::Value& d) { d["presets"]["5"] = Parsed("[10, -5, 0]"); },
         [](Test& t) { EXPECT_TRUE(Sound(t.GoTo(5))); }},
        {"a name past the record's 32 bytes", [](Json::Value& d) { d["names"]["2"] = std::string(33, 'a'); },
         [](Test& t) { EXPECT_EQ(t.Names()[1], ""); }},
        {"a 1 MB name", [](Json::Value& d) { d["names"]["2"] = std::string(1 << 20, 'a'); },
         [](Test& t) { EXPECT_EQ(t.Names()[1], ""); }},
        {"a name holding a NUL byte", [](Json::Value& d) { d["names"]["2"] = Parsed(R"({"hex": "41004200"})"); },
         [](Test& t) { EXPECT_EQ(t.Names()[1], ""); }},
        {"a name of preset 301", [](Json::Value& d) { d["names"]["301"] = "Past"; },
         [](Test&) { EXPECT_EQ(CSite::Instance()->PTZ().Find(Dome())->presetNames.size(), 1u); }},
        {"patterns 0, -5, 2147483647 and 2 twice", [](Json::Value& d) { d["patterns"] = Parsed("[0, -5, 2147483647, 2, 2]"); },
         [](Test&) { EXPECT_EQ(CSite::Instance()->PTZ().Find(Dome())->patterns, std::vector<int>{2}); }},
        {"a patrol point naming preset 70000",
         [](Json::Value& d) { d["routes"]["1"].append(Parsed("[1, 70000, 5, 5]")); },
         [](Test& t) { EXPECT_EQ(t.Route(1).struCruisePoint[1].wPresetNo, 0); }},
        {"a patrol point of dwell -1", [](Json::Value& d) { d["routes"]["1"].append(Parsed("[1, 2, -1, 5]")); },
         [](Test& t) { EXPECT_EQ(t.Route(1).struCruisePoint[1].wDwell, 0); }},
        {"a patrol point of speed 300", [](Json::Value& d) { d["routes"]["1"].append(Parsed("[1, 2, 5, 300]")); },
         [](Test& t) { EXPECT_EQ(t.Route(1).struCruisePoint[1].bySpeed, 0); }},
        {"patrol route 17 of 16", [](Json::Value& d) { d["routes"]["17"] = Parsed("[[0, 1, 1, 1]]"); },
         [](Test&) { EXPECT_EQ(CSite::Instance()->PTZ().Find(Dome())->routes.count(17), 0u); }},
        {"fish-eye preset 300", [](Json::Value& d) { d["fishEyePresets"].append(Parsed(R"([300, "000000000000000000000000"])")); },
         [](Test& t) { EXPECT_EQ(t.FishEyePresets().size(), 1u); }},
        {"fish-eye preset 4 twice", [](Json::Value& d) { d["fishEyePresets"].append(Parsed(R"([4, "ffffffffffffffffffffffff"])")); },
         [](Test& t) {
             ASSERT_EQ(t.FishEyePresets().size(), 1u);
             EXPECT_EQ(t.FishEyePresets()[0].byRes[0], 1);
         }},
        {"fish-eye route 40", [](Json::Value& d) { d["fishEyeRoutes"]["40"] = d["fishEyeRoutes"]["0"]; },
         [](Test& t) { EXPECT_EQ(t.FishEyeRoutes().size(), 1u); }},
        {"a fish-eye point of dwell 300",
         [](Json::Value& d) { d["fishEyeRoutes"]["0"].append(Parsed(R"([[4, "0102030405060708090a0b0c"], 300, 7])")); },
         [](Test& t) { EXPECT_EQ(t.FishEyeRoutes().at(0).vecPoints.size(), 1u); }},
        {"a fish-eye route of 300 points",
         [](Json::Value& d) {
             for (int k = 0; k < 299; ++k)
                 d["fishEyeRoutes"]["0"].append(d["fishEyeRoutes"]["0"][0]);
         },
         [](Test& t) { EXPECT_EQ(t.FishEyeRoutes().at(0).vecPoints.size(), 256u); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Json::Value dome = SoundDome();
        c.hostile(dome);
        corvane::test::LogCapture log;
        Start(Json::writeString(Json::StreamWriterBuilder(), StateFile(dome)));
        c.check(*this);
        EXPECT_EQ(Names()[0], "Gate") << "the sound name comes back";
        EXPECT_DOUBLE_EQ(GoTo(1).pan, 10) << "the sound preset comes back";
        EXPECT_EQ(Route(1).struCruisePoint[0].wDwell, 10) << "the sound patrol point comes back";
        EXPECT_EQ(Count(log.Text(), "The kept PTZ state of channel 8 of " + std::string(kRecorder) + ": left out"), 1u)
            << log.Text().substr(0, 2000);
    }
}

TEST_F(KeptPTZBoundsTest, TheHostileReproducerLeavesADomeOfTheDevicesOwnRecords)
{
    corvane::test::LogCapture log;
    Start(Contents(corvane::test::SourcePath("fuzz/corpus/SiteDeviceStateFuzz/hostile-ptz.json").toStdString()));
    const simsite::PTZChannelInfo dome = *CSite::Instance()->PTZ().Find(Dome());
    EXPECT_EQ(dome.presets.size(), 300u) << "presets 1 to 300 of its 2,002";
    EXPECT_DOUBLE_EQ(GoTo(300).pan, 300) << "preset 300 points where it was kept";
    for (const auto& [number, position] : dome.presets)
        EXPECT_TRUE(Sound(position)) << number;
    const std::vector<std::string> names = Names();
    EXPECT_EQ(names[0], "") << "its 4,096-byte name is left out";
    EXPECT_EQ(names[1], "") << "a name holding NUL bytes is left out";
    EXPECT_EQ(dome.presetNames.count(999999999), 0u);
    EXPECT_TRUE(dome.patterns.empty()) << "-5 and 2147483647 are no pattern numbers";
    const NVX_CRUISEPOINT_V50 route = Route(1);
    EXPECT_EQ(route.struCruisePoint[0].wPresetNo, 0) << "preset 999999999 is no patrol point";
    EXPECT_EQ(route.struCruisePoint[31].wPresetNo, 1) << "the sound point of the route comes back";
    EXPECT_EQ(Count(log.Text(), "The kept PTZ state of channel 8"), 1u) << log.Text().substr(0, 2000);
    EXPECT_TRUE(log.Contains("The kept arming switch of " + std::string(kRecorder) + " is malformed"));
    EXPECT_LT(log.Text().size(), 4000u) << "one line per record, not one per value";
}

}  // namespace kept_ptz_bounds_test
