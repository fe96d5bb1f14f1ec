// Writing a device's "added" state back into a site file.
#include "support/DataDirTest.h"

#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"

#include <json/json.h>
#include <QFile>

#include <fstream>
#include <sstream>

namespace SiteFileSaveTest {

constexpr const char* kDocument = R"({
  "devices": [ { "guid": "REC-1", "name": "Lobby Recorder", "address": "192.0.2.10", "port": 8000 } ],
  "cloudAccounts": [ { "id": 2, "name": "Office", "devices": [ { "name": "Cloud Camera", "id": 41 } ] } ]
})";

class SiteFileSaveTest : public corvane::test::DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        m_path = DataPath(QStringLiteral("Site.json"));
        std::ofstream(m_path) << kDocument;
    }

    std::string Text() const
    {
        std::ifstream file(m_path);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    static Json::Value Parsed(const std::string& text)
    {
        Json::Value root;
        std::istringstream stream(text);
        EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), stream, &root, nullptr));
        return root;
    }

    std::string m_path;
};

TEST_F(SiteFileSaveTest, OnlyTheDevicesAddedStateChanges)
{
    simsite::DeviceInfo byGUID;
    byGUID.guid = "REC-1";
    byGUID.name = "Another Name";
    simsite::DeviceInfo byName;
    byName.guid = "made-by-the-site";
    byName.name = "Cloud Camera";
    for (simsite::DeviceInfo* device : {&byGUID, &byName}) {
        const Json::Value before = Parsed(Text());
        device->added = false;
        ASSERT_TRUE(simsite::CSiteFile::SaveDeviceAdded(m_path, *device)) << device->name;
        Json::Value after = Parsed(Text());
        Json::Value& item = device == &byGUID ? after["devices"][0] : after["cloudAccounts"][0]["devices"][0];
        EXPECT_EQ(item["added"], Json::Value(false)) << device->name;
        item.removeMember("added");
        EXPECT_EQ(after, before) << device->name << ": nothing else changes, no list is made up";
    }
    simsite::CSite site;
    ASSERT_TRUE(simsite::CSiteFile::Load(site, m_path));
    EXPECT_FALSE(site.FindDeviceByGUID("REC-1")->added);
}

TEST_F(SiteFileSaveTest, AnUnknownDeviceOrFileLeavesEverythingAsItWas)
{
    simsite::DeviceInfo unknown;
    unknown.guid = "NONE";
    unknown.name = "Nobody";
    const std::string before = Text();
    EXPECT_FALSE(simsite::CSiteFile::SaveDeviceAdded(m_path, unknown));
    EXPECT_EQ(Text(), before);
    EXPECT_FALSE(simsite::CSiteFile::SaveDeviceAdded(DataPath(QStringLiteral("missing.json")), unknown));
    EXPECT_FALSE(QFile::exists(DataDir() + QStringLiteral("missing.json")));
}

}  // namespace SiteFileSaveTest
