#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Entity/SiteTreeTest.h"
#include "logical/PublicInterface/ImportGroupDelegate.h"

namespace corvane::test {
namespace import_group_delegate_test {

using Kind = IGroupManagerObserver::Kind;
constexpr std::uint32_t kNoDeviceID = IGroupManagerObserver::kNoID;

class ImportGroupDelegateTest : public SiteTreeTest
{
protected:
    CImportGroupDelegate m_importer;
};

TEST_F(ImportGroupDelegateTest, APlugInWithoutDeviceManagerIsReportedWithCode103)
{
    EXPECT_FALSE(m_importer.ImportDevice2Group(17u, "plugin.none", Device::EncodeDevice, false));
    const auto byID = ImportRecord();
    EXPECT_FALSE(m_importer.ImportDevice2Group(std::string("REC-1"), "plugin.none", Device::EncodeDevice, false));
    const auto byGUID = ImportRecord();

    EXPECT_EQ(byID.error, (Foundry::Error::_ErrorCode{Foundry::Error::kSourceClient, 103}));
    EXPECT_EQ(byID.deviceID, 17u);
    EXPECT_EQ(byID.deviceGUID, "");
    EXPECT_EQ(byID.pluginID, "plugin.none");
    EXPECT_EQ(byGUID.error, (Foundry::Error::_ErrorCode{Foundry::Error::kSourceClient, 103}));
    EXPECT_EQ(byGUID.deviceID, kNoDeviceID) << "a device named by its GUID has no ID";
    EXPECT_EQ(byGUID.deviceGUID, "REC-1");
    EXPECT_EQ(byGUID.pluginID, "plugin.none");
}

TEST_F(ImportGroupDelegateTest, TheDeviceCategoryPassedHasNoEffect)
{
    ASSERT_TRUE(m_site.AddDevice(Recorder("REC-1", "Lobby Recorder", 2)));
    simsite::DeviceInfo bay;
    bay.family = simsite::DeviceFamily::ThirdParty;
    bay.id = 31;
    bay.name = "Bay Camera";
    bay.channels = {{"", 1, "Bay"}};
    ASSERT_TRUE(m_site.AddDevice(bay));

    for (Device::DeviceCategory category : {Device::EncodeDevice, Device::CloudDevice, Device::UnknownCategory}) {
        SCOPED_TRACE(category);
        ASSERT_TRUE(m_importer.ImportDevice2Group(std::string("REC-1"), kMarb, category, false));
        const auto recorder = ImportRecord();
        ASSERT_TRUE(m_importer.ImportDevice2Group(31u, kThirdParty, category, false));
        const auto camera = ImportRecord();

        EXPECT_EQ(recorder.kind, Kind::kImportFinished);
        EXPECT_EQ(recorder.deviceID, kNoDeviceID);
        EXPECT_EQ(recorder.createdGroupName, "Lobby Recorder");
        EXPECT_EQ(recorder.cameraIDs.size(), 2u);
        EXPECT_EQ(camera.kind, Kind::kImportFinished);
        EXPECT_EQ(camera.deviceID, 31u);
        EXPECT_EQ(camera.deviceGUID, "");
        EXPECT_EQ(camera.cameraIDs.size(), 1u);
        // The next round imports both again from scratch.
        ASSERT_TRUE(Manager().DeleteGroup(Manager().FindGroupByName("Lobby Recorder")->GetID()));
        ASSERT_TRUE(Manager().DeleteGroup(Manager().FindGroupByName("Bay Camera")->GetID()));
        Flush();
        m_managerRecorder.Take();
    }
}

TEST_F(ImportGroupDelegateTest, ACloudAccountIsImportedOnlyThroughTheCloudPlugIn)
{
    ASSERT_TRUE(m_site.AddCloudAccount({2, "Office", "office.user", 9000000001}));
    simsite::DeviceInfo cloud;
    cloud.family = simsite::DeviceFamily::Cloud;
    cloud.id = 41;
    cloud.accountID = 2;
    cloud.name = "Cloud 41";
    cloud.channels = {{"", 1, "Front"}};
    ASSERT_TRUE(m_site.AddDevice(cloud));

    EXPECT_FALSE(m_importer.ImportSkyletAccount2Group(2, kMarb));
    EXPECT_EQ(ImportRecord().error.code, 121);
    EXPECT_TRUE(m_importer.ImportSkyletAccount2Group(2, kSkylet));

    const auto record = ImportRecord();
    EXPECT_EQ(record.kind, Kind::kAccountImportFinished);
    EXPECT_EQ(record.accountID, 2);
    EXPECT_EQ(record.cameraIDs.size(), 1u);
    EXPECT_TRUE(Manager().FindGroupByName("Office"));
}

}  // namespace import_group_delegate_test
}  // namespace corvane::test
