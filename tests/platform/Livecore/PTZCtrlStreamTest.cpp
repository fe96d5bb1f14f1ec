#include "Livecore/PTZCtrlStream.h"
#include "Livecore/Livecore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include <QImage>

#include "Livecore/Livecore.h"
#include "Rewindcore/RewindcoreSite.h"
#include "SimulatedSite/Site.h"
#include "SiteFrames/FramePainter.h"
#include "libFoundry/Error.h"

namespace livecore_ptz_test {

// A dome on channel 1 of a recorder, whose clock a test moves; channel 2 has no PTZ.
class PTZCtrlStreamTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simsite::CSite& site = *simsite::CSite::Instance();
        site.Reset();
        simsite::DeviceInfo device;
        device.guid = "REC-1";
        device.name = "Recorder";
        device.channels = {{"CAM-1", 1, "Dome"}, {"CAM-2", 2, "Fixed"}};
        ASSERT_TRUE(site.AddDevice(device));
        simsite::PTZChannelInfo dome;
        dome.channel = {"REC-1", 1};
        site.PTZ().SetChannel(dome);
        site.Media().SetClock([this] { return m_nowMs; });
        m_stream.SetStream(&m_dome);
        m_fishEye.SetStream(&m_dome);
    }
    void TearDown() override { simsite::CSite::Instance()->Reset(); }

    static corvane::CameraStruct Camera(const char* guid)
    {
        corvane::CameraStruct record;
        record.CameraID = 1;
        record.ChannelGUID = guid;
        return record;
    }
    static simsite::PTZChannelInfo Dome() { return *simsite::CSite::Instance()->PTZ().Find({"REC-1", 1}); }
    static std::int32_t LastError() { return Foundry::Error::GetLastError().code; }

    std::int64_t m_nowMs = 1000;
    rewindcore_site::CSiteCamera m_dome{Camera("CAM-1")};
    rewindcore_site::CSiteCamera m_fixed{Camera("CAM-2")};
    Livecore::CPTZCtrlStream m_stream;
    Livecore::CFishEyePTZCtrlStream m_fishEye;
};

TEST_F(PTZCtrlStreamTest, TheDomeTurnsWhileADirectionRunsAtItsSpeed)
{
    ASSERT_TRUE(m_stream.Control(24, false, 5));
    m_nowMs += 2000;
    EXPECT_DOUBLE_EQ(simsite::PositionAt(Dome(), m_nowMs).pan, 60.0) << "6 degrees a second per speed step";
    ASSERT_TRUE(m_stream.Control(24, true, 5));
    m_nowMs += 5000;
    EXPECT_DOUBLE_EQ(Dome().position.pan, 60.0) << "it stays where the stop found it";
    ASSERT_TRUE(m_stream.Preset(8, 7));
    ASSERT_TRUE(m_stream.Control(22, false, 7));
    m_nowMs += 30000;
    EXPECT_DOUBLE_EQ(simsite::PositionAt(Dome(), m_nowMs).tilt, -90.0) << "the tilt has its end stop";
    ASSERT_TRUE(m_stream.Preset(39, 7));
    EXPECT_DOUBLE_EQ(Dome().position.pan, 60.0);
    EXPECT_DOUBLE_EQ(Dome().position.tilt, 0.0);
    EXPECT_EQ(Dome().runningCommand, 0) << "going to a preset ends the movement";
}

TEST_F(PTZCtrlStreamTest, EveryCallIsJournalledAndTakesItsScriptedOutcome)
{
    simsite::CSite& site = *simsite::CSite::Instance();
    site.ScriptOutcome("Livecore.PTZ.Control", simsite::Outcome::Failure(41));
    EXPECT_FALSE(m_stream.Control(2, false, 4));
    EXPECT_EQ(LastError(), 41);
    EXPECT_FALSE(Dome().light);
    EXPECT_TRUE(m_stream.Control(2, false, 4));
    EXPECT_TRUE(Dome().light);
    EXPECT_EQ(site.GetCalls("Livecore.PTZ.Control").size(), 2u);
    EXPECT_EQ(site.GetCalls("Livecore.PTZ.Control").front().arguments,
              (std::vector<std::string>{"CAM-1", "2", "0", "4"}));

    Livecore::CPTZCtrlStream fixed;
    fixed.SetStream(&m_fixed);
    EXPECT_FALSE(fixed.Control(21, false, 4));
    EXPECT_EQ(LastError(), Livecore::kErrorPTZNotSupported);
    Livecore::CPTZCtrlStream unbound;
    EXPECT_FALSE(unbound.Control(21, false, 4));
    EXPECT_EQ(LastError(), Livecore::kErrorNoSource);
}

TEST_F(PTZCtrlStreamTest, PresetNamesFitTheRecordsAndTheDevicesBytesAreKept)
{
    const std::string gbk = "\xB4\xF3\xC3\xC5";
    simsite::CSite::Instance()->PTZ().Update({"REC-1", 1}, [&](simsite::PTZChannelInfo& info) {
        info.presetNames[1] = gbk;
        info.presetNames[2] = std::string(40, 'a');  // longer than the field
        info.presetNames[300] = "last";
    });
    std::vector<tagNVX_PRESET_NAME> records(300);
    ASSERT_TRUE(m_stream.GetPresetName(records.data(), int(records.size())));
    EXPECT_EQ(std::string(records[0].byName), gbk);
    EXPECT_EQ(std::string(records[1].byName, sizeof(records[1].byName)), std::string(32, 'a'));
    EXPECT_EQ(records[299].wPresetNum, 300);
    EXPECT_EQ(std::string(records[299].byName), "last");

    tagNVX_PRESET_NAME record{};
    record.wPresetNum = 4;
    std::memset(record.byName, 'b', sizeof(record.byName));  // no terminator
    ASSERT_TRUE(m_stream.SetPresetName(&record, 1));
    EXPECT_EQ(Dome().presetNames.at(4), std::string(32, 'b'));
    record.wPresetNum = 301;
    EXPECT_FALSE(m_stream.SetPresetName(&record, 1));
}

TEST_F(PTZCtrlStreamTest, APatrolRouteHoldsItsPointsAndPreset256)
{
    ASSERT_TRUE(m_stream.Cruise(30, 2, 1, 256));
    ASSERT_TRUE(m_stream.Cruise(31, 2, 1, 9));
    ASSERT_TRUE(m_stream.Cruise(30, 2, 255, 3));
    EXPECT_FALSE(m_stream.Cruise(30, 17, 1, 3)) << "16 routes";
    NVX_CRUISEPOINT_V50 route{};
    ASSERT_TRUE(m_stream.GetCruise(route, 2, 1));
    EXPECT_EQ(route.struCruisePoint[0].wPresetNo, 0);
    EXPECT_EQ(route.struCruisePoint[0].byPreset256, 1);
    EXPECT_EQ(route.struCruisePoint[0].wDwell, 9);
    EXPECT_EQ(route.struCruisePoint[254].wPresetNo, 3);
    ASSERT_TRUE(m_stream.Cruise(33, 2, 1, 1));
    ASSERT_TRUE(m_stream.GetCruise(route, 2, 1));
    EXPECT_EQ(route.struCruisePoint[0].byPreset256, 0);
}

TEST_F(PTZCtrlStreamTest, TheDeicingHeaterAnswersItsRefusalCodes)
{
    EXPECT_EQ(m_stream.SetManualDeicingStatus(true), 0);
    EXPECT_EQ(m_stream.GetManualDeicingStatus(), 1);
    simsite::CSite::Instance()->PTZ().Update({"REC-1", 1}, [](simsite::PTZChannelInfo& info) {
        info.deicing = 0;
        info.deicingRefusal = Livecore::kDeicingFailed;
    });
    EXPECT_EQ(m_stream.SetManualDeicingStatus(true), Livecore::kDeicingFailed);
    EXPECT_EQ(m_stream.GetManualDeicingStatus(), 0);
    EXPECT_EQ(m_stream.SetManualDeicingStatus(false), 0) << "switching off is never refused";
}

TEST_F(PTZCtrlStreamTest, AFishEyeCameraKeepsItsPresetsAndRoutes)
{
    Livecore::FishEyePresetInfo preset;
    preset.dwPresetIndex = 3;
    EXPECT_FALSE(m_fishEye.AddPreset(preset)) << "the dome is no fish-eye camera";
    simsite::CSite::Instance()->PTZ().Update({"REC-1", 1}, [](simsite::PTZChannelInfo& info) { info.fishEye = true; });
    preset.byRes[11] = 9;
    ASSERT_TRUE(m_fishEye.AddPreset(preset));
    ASSERT_TRUE(m_fishEye.AddPresetToCruise(0, 1, preset));
    ASSERT_TRUE(m_fishEye.SetCruisePtDwell(0, 1, 5));
    std::vector<Livecore::FishEyeCruisePathInfo> paths;
    ASSERT_TRUE(m_fishEye.GetAllCruisePaths(paths));
    ASSERT_EQ(paths.size(), 1u);
    ASSERT_EQ(paths[0].vecPoints.size(), 2u);
    EXPECT_EQ(paths[0].vecPoints[0].byDwell, 0) << "an empty point before it";
    EXPECT_EQ(paths[0].vecPoints[1].struPreset.byRes[11], 9) << "the library's bytes come back";
    std::vector<Livecore::FishEyePresetInfo> presets;
    ASSERT_TRUE(m_fishEye.GetAllPresets(presets));
    ASSERT_EQ(presets.size(), 1u);
    ASSERT_TRUE(m_fishEye.RemovePreset(presets[0]));
    EXPECT_FALSE(m_fishEye.RemovePreset(presets[0]));
}

// What the dome would keep past its records could not come back at the next
// start: such a write is refused as a bad argument and changes nothing.
TEST_F(PTZCtrlStreamTest, AWriteThatTheDevicesRecordsCannotHoldIsRefused)
{
    simsite::CSite::Instance()->PTZ().Update({"REC-1", 1}, [](simsite::PTZChannelInfo& info) { info.fishEye = true; });
    Livecore::FishEyePresetInfo preset;
    preset.dwPresetIndex = 3;
    Livecore::FishEyePresetInfo past = preset;
    past.dwPresetIndex = 256;
    const struct
    {
        const char* what;
        std::function<bool()> write;
    } cases[] = {
        {"a patrol point naming preset 257", [&] { return m_stream.Cruise(30, 1, 1, 257); }},
        {"a patrol speed of 256", [&] { return m_stream.Cruise(32, 1, 1, 256); }},
        {"recording pattern 0", [&] { return m_stream.TrackEx(34, 0); }},
        {"recording pattern 256", [&] { return m_stream.TrackEx(34, 256); }},
        {"fish-eye preset 256", [&] { return m_fishEye.AddPreset(past); }},
        {"a point of fish-eye route 32", [&] { return m_fishEye.AddPresetToCruise(32, 0, preset); }},
        {"the 257th point of a fish-eye route", [&] { return m_fishEye.SetCruisePtDwell(0, 256, 5); }},
        {"a speed past fish-eye route 31", [&] { return m_fishEye.SetCruisePtSpeed(40, 0, 5); }},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.write()) << c.what;
        EXPECT_EQ(LastError(), Livecore::kErrorBadArgument) << c.what;
        EXPECT_EQ(Dome().routes.at(1)[0].preset, 0) << c.what;
        EXPECT_EQ(Dome().routes.at(1)[0].speed, 0) << c.what;
        EXPECT_EQ(Dome().recordingPattern, 0) << c.what;
        EXPECT_TRUE(Dome().fishEyePresets.empty()) << c.what;
        EXPECT_TRUE(Dome().fishEyeRoutes.empty()) << c.what;
    }
    EXPECT_TRUE(m_stream.Cruise(30, 1, 1, 256)) << "preset 256 is the last a point names";
    EXPECT_TRUE(m_fishEye.SetCruisePtDwell(31, 255, 5)) << "route 31 has a 256th point";
}

TEST_F(PTZCtrlStreamTest, ThePictureTurnsAndZoomsWithTheDome)
{
    simsite::FrameInfo fixed;
    fixed.cameraName = "Dome";
    fixed.width = 320;
    fixed.height = 180;
    const auto paint = [](const simsite::FrameInfo& frame) {
        QImage image;
        simsite::PaintFrame(image, frame);
        return image;
    };
    const QImage still = paint(fixed);
    simsite::FrameInfo turned = fixed;
    turned.pan = 90;
    simsite::FrameInfo zoomed = fixed;
    zoomed.zoom = 4;
    simsite::FrameInfo round = fixed;
    round.pan = 360;
    round.tilt = -0.0;
    EXPECT_NE(paint(turned), still);
    EXPECT_NE(paint(zoomed), still);
    EXPECT_NE(paint(turned), paint(zoomed));
    EXPECT_EQ(paint(round).pixel(5, 170), still.pixel(5, 170)) << "a whole turn shows the ground where it was";
}

}  // namespace livecore_ptz_test
