#include "DevicePlugins/SitePTZ.h"

#include "SimulatedSite/Site.h"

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

}  // namespace site_ptz_test
