#include "DevicePlugins/SitePTZ.h"

#include "SimulatedSite/Site.h"
#include "SimulatedSite/StateStore.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <fstream>
#include <string>

namespace site_ptz_test {

// The panel's preset names live in the process's site, as the plug-ins find it.
TEST(SitePTZTest, APanelPresetNameComesBackAndOneNotKeptIsRefused)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("state.json").toStdString();
    simsite::CSite& site = *simsite::CSite::Instance();
    ASSERT_TRUE(site.KeepStateIn(path));
    EXPECT_TRUE(DevicePlugins::CSitePTZ("CAM-9").SetPresetName("Gate", 3));
    ASSERT_TRUE(site.KeepStateIn(path));
    DevicePlugins::CSitePTZ restarted("CAM-9");
    EXPECT_EQ(restarted.GetPresetName(3), "Gate");

    QDir(dir.path()).mkdir("state.json.new");  // the temporary cannot be made
    std::ofstream(dir.filePath("state.json.new/x").toStdString()) << "x";
    EXPECT_FALSE(restarted.SetPresetName("Yard", 3));
    EXPECT_EQ(restarted.GetPresetName(3), "Gate");
    site.KeepStateIn(std::string());
}

// A kept name the panel's field could not hold, or of a preset past the
// panel's 300, is left out, told once; the channel's other names come back.
TEST(SitePTZTest, AKeptNameThePanelCannotHoldIsLeftOutAndTheRestComeBack)
{
    const struct
    {
        const char* what;
        const char* number;
        Json::Value name;
    } cases[] = {
        {"preset 0", "0", "Zero"},
        {"preset 301", "301", "Past"},
        {"preset 2 as 02", "02", "Two"},
        {"a 1 MB name", "2", std::string(1 << 20, 'a')},
        {"a name past 256 bytes", "2", std::string(257, 'a')},
        {"a name that is no text", "2", 5},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const std::string path = dir.filePath("state.json").toStdString();
        {
            simsite::CStateStore store(path);
            ASSERT_TRUE(store.Load());
            Json::Value kept(Json::objectValue);
            kept["3"] = "Gate";
            kept[c.number] = c.name;
            ASSERT_TRUE(store.Put("ptzPanelNames", "CAM-9", kept));
        }
        simsite::CSite& site = *simsite::CSite::Instance();
        corvane::test::LogCapture log;
        ASSERT_TRUE(site.KeepStateIn(path));
        const DevicePlugins::CSitePTZ restarted("CAM-9");
        EXPECT_EQ(restarted.GetPresetName(3), "Gate") << c.what;
        EXPECT_EQ(restarted.GetPresetName(2), "") << c.what;
        EXPECT_TRUE(log.Contains("The kept preset names of CAM-9: left out")) << c.what;
        site.KeepStateIn(std::string());
    }
    EXPECT_FALSE(DevicePlugins::CSitePTZ("CAM-9").SetPresetName(std::string(257, 'a'), 2)) << "it would not come back";
}

}  // namespace site_ptz_test
