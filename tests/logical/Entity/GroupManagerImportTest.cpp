#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Entity/SiteTreeTest.h"
#include "logical/Entity/DatabaseSession/AlarmInputNodeSession.h"
#include "logical/PublicInterface/IAbstractUpgradeServerManager.h"

namespace corvane::test {
namespace group_manager_import_test {

using Kind = IGroupManagerObserver::Kind;
constexpr std::uint32_t kNoID = IGroupManagerObserver::kNoID;

class GroupManagerImportTest : public SiteTreeTest
{
protected:
    // A recorder with every kind of element: three channels, two alarm
    // inputs, a zone, two doors, a controller and an output.
    simsite::DeviceInfo FullRecorder()
    {
        simsite::DeviceInfo device = Recorder("REC-1", "Lobby Recorder", 3, 2);
        device.zones = {{"", 1, "Perimeter"}};
        device.doors = {{"", 1, "Front"}, {"", 2, "Back"}};
        device.controllers = {{"", 1, "Barrier"}};
        device.alarmOutputs = {{"", 1, "Siren"}};
        return device;
    }

    static std::vector<std::string> CameraNames(const CGroup& group)
    {
        CCameraGroup::CameraList cameras;
        group.GetAllCameras(cameras);
        std::vector<std::string> names;
        for (const auto& camera : cameras)
            names.push_back(camera->GetCameraName());
        return names;
    }

    static std::size_t NodeCount(const CGroup& group)
    {
        return group.GetCurrentCameraCount() + group.GetCurrentAlarmInputCount() + group.GetCurrentRegionCount() +
               group.GetCurrentDoorCount() + group.GetCurrentChannelControllerCount() +
               group.GetCurrentAlarmOutputCount();
    }
};

TEST_F(GroupManagerImportTest, ARecorderBecomesAGroupNamedAfterItWithOneNodePerElement)
{
    ASSERT_TRUE(m_site.AddDevice(FullRecorder()));

    ASSERT_TRUE(ImportMarb("REC-1"));

    auto group = Manager().FindGroupByName("Lobby Recorder");
    ASSERT_TRUE(group);
    EXPECT_EQ(CameraNames(*group),
              (std::vector<std::string>{"Cam 1_Lobby Recorder", "Cam 2_Lobby Recorder", "Cam 3_Lobby Recorder"}));
    EXPECT_EQ(group->GetCurrentAlarmInputCount(), 2u);
    EXPECT_EQ(group->GetCurrentRegionCount(), 1u);
    EXPECT_EQ(group->GetCurrentDoorCount(), 2u);
    EXPECT_EQ(group->GetCurrentChannelControllerCount(), 1u);
    EXPECT_EQ(group->GetCurrentAlarmOutputCount(), 1u);
    EXPECT_EQ(m_marb.GetOutstandingCopyCount(), NodeCount(*group)) << "every node keeps one copy, no more";

    Flush();
    const auto notices = m_managerRecorder.Take();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].kind, Kind::kGroupCreated);
    const auto& record = notices[1];
    EXPECT_EQ(record.kind, Kind::kImportFinished);
    EXPECT_EQ(record.deviceID, kNoID);
    EXPECT_EQ(record.deviceGUID, "REC-1");
    EXPECT_EQ(record.pluginID, kMarb);
    EXPECT_EQ(record.createdGroupName, "Lobby Recorder");
    EXPECT_EQ(record.cameraIDs, CameraIDs(*group));
    EXPECT_EQ(record.alarmInputIDs.size(), 2u);
    EXPECT_EQ(record.regionIDs.size(), 1u);
    EXPECT_EQ(record.doorIDs.size(), 2u);
    EXPECT_EQ(record.channelControllerIDs.size(), 1u);
    EXPECT_EQ(record.alarmOutputIDs.size(), 1u);
    EXPECT_TRUE(record.failedChannels.empty());
    EXPECT_EQ(record.error, (Foundry::Error::_ErrorCode{0, 0}));
}

TEST_F(GroupManagerImportTest, ImportingTheSameDeviceAgainCreatesNothingAndGivesEveryCopyBack)
{
    ASSERT_TRUE(m_site.AddDevice(FullRecorder()));
    ASSERT_TRUE(ImportMarb("REC-1"));
    ImportRecord();
    const std::size_t kept = m_marb.GetOutstandingCopyCount();

    ASSERT_TRUE(ImportMarb("REC-1"));

    const auto record = ImportRecord();
    EXPECT_EQ(record.kind, Kind::kImportFinished);
    EXPECT_TRUE(record.cameraIDs.empty());
    EXPECT_TRUE(record.doorIDs.empty());
    EXPECT_TRUE(record.failedChannels.empty()) << "elements already in the group are skipped silently";
    EXPECT_TRUE(record.createdGroupName.empty());
    EXPECT_EQ(record.error.code, 0);
    EXPECT_EQ(Manager().GetCurrentGroupCount(), 1u);
    EXPECT_EQ(m_marb.GetOutstandingCopyCount(), kept);
}

TEST_F(GroupManagerImportTest, TheGroupsNodesAreAnnouncedBeforeTheImportRecord)
{
    ASSERT_TRUE(m_site.AddDevice(Recorder("REC-1", "Lobby Recorder", 2)));
    auto group = NewGroup("Lobby Recorder");
    Flush();

    // One log for both observers, so the order between them shows.
    struct CSharedLog : IGroupObserver, IGroupManagerObserver
    {
        void UpdateGroupState(const IGroupObserver::Param& param) override
        {
            Add("group " + std::to_string(param.kind));
        }
        void UpdateGroupManagerState(const IGroupManagerObserver::Param& param) override
        {
            Add("manager " + std::to_string(param.kind));
        }
        void Add(const std::string& entry)
        {
            std::lock_guard<std::mutex> lock(mutex);
            entries.push_back(entry);
        }
        std::mutex mutex;
        std::vector<std::string> entries;
    } log;
    group->RegisterObserver(&log);
    Manager().RegisterObserver(&log);

    ASSERT_TRUE(ImportMarb("REC-1"));
    Flush();

    EXPECT_EQ(log.entries, (std::vector<std::string>{"group 1", "group 1", "manager 3"}));
    EXPECT_TRUE(ImportRecord().createdGroupName.empty()) << "the group existed already";
    Manager().SyncUnregisterObserver(&log);
    group->SyncUnregisterObserver(&log);
}

TEST_F(GroupManagerImportTest, ADeviceWithoutElementsGetsNoGroup)
{
    ASSERT_TRUE(m_site.AddDevice(Recorder("REC-0", "Empty Recorder", 0)));

    EXPECT_TRUE(ImportMarb("REC-0"));

    const auto record = ImportRecord();
    EXPECT_EQ(record.kind, Kind::kImportFinished);
    EXPECT_EQ(Manager().GetCurrentGroupCount(), 0u);
}

struct RefusalCase
{
    const char* what;
    std::function<void(GroupManagerImportTest&)> prepare;
    std::string pluginID;
    Foundry::Error::_ErrorCode error;
};

TEST_F(GroupManagerImportTest, AnImportThatCannotStartPostsOneFailureAndCreatesNothing)
{
    class CUpgradeServerManager : public IAbstractUpgradeServerManager
    {
    public:
        int GetManagerType() const override { return DeviceManager::UpgradeServer; }
        std::string GetPluginID() const override { return "UpgradePlugin"; }
    } upgradeServer;
    const RefusalCase cases[] = {
        {"no manager has the plug-in ID", [](auto&) {}, "NoSuchPlugin", {0, 103}},
        {"the plug-in's manager imports no devices",
         [&upgradeServer](auto&) { Registry().SetIAbstractUpgradeServerManager(&upgradeServer); },
         "UpgradePlugin",
         {0, 103}},
        {"the device's name is a third-party group's",
         [](auto&) { NewGroup("Lobby Recorder", true); },
         kMarb,
         {0, 210}},
        {"the listing fails",
         [this](GroupManagerImportTest&) {
             m_site.ScriptOutcome(std::string(kMarb) + ".CreateAbstractChannelCopysEx", simsite::Outcome::Failure(23));
         },
         kMarb,
         {1, 23}},
    };
    ASSERT_TRUE(m_site.AddDevice(Recorder("REC-1", "Lobby Recorder", 2)));
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare(*this);
        const std::size_t groups = Manager().GetCurrentGroupCount();

        EXPECT_FALSE(Manager().ImportDevice2Group(kNoID, "REC-1", c.pluginID, Device::EncodeDevice, false));

        const auto record = ImportRecord();
        EXPECT_EQ(record.kind, Kind::kImportFailed);
        EXPECT_EQ(record.error, c.error);
        EXPECT_EQ(record.pluginID, c.pluginID);
        EXPECT_TRUE(record.cameraIDs.empty());
        EXPECT_EQ(Manager().GetCurrentGroupCount(), groups);
        EXPECT_EQ(Manager().GetCurrentCameraCount(), 0u);
        EXPECT_EQ(m_marb.GetOutstandingCopyCount(), 0u);
    }
    Registry().SetIAbstractUpgradeServerManager(nullptr);
}

TEST_F(GroupManagerImportTest, AFailedLaterListingKeepsWhatEarlierPhasesCreated)
{
    ASSERT_TRUE(m_site.AddDevice(Recorder("REC-1", "Lobby Recorder", 2, 1)));
    m_site.ScriptOutcome(std::string(kMarb) + ".CreateAbstractAlarmInputCopys", simsite::Outcome::Failure(23));

    EXPECT_FALSE(ImportMarb("REC-1"));

    const auto record = ImportRecord();
    EXPECT_EQ(record.kind, Kind::kImportFailed);
    EXPECT_EQ(record.error, (Foundry::Error::_ErrorCode{1, 23}));
    EXPECT_TRUE(record.cameraIDs.empty()) << "a stopped import reports none of its lists";
    EXPECT_EQ(Manager().GetCurrentCameraCount(), 2u);
}

TEST_F(GroupManagerImportTest, TotalsStopSingleElementsButNotTheImport)
{
    CScopedLimits limits(CCustomConfig::kUnchanged, 2, CCustomConfig::kUnchanged);
    ASSERT_TRUE(m_site.AddDevice(Recorder("REC-1", "Lobby Recorder", 3, 3)));

    EXPECT_TRUE(ImportMarb("REC-1"));

    // Cameras and alarm inputs share the limit of 2.
    const auto record = ImportRecord();
    EXPECT_EQ(record.kind, Kind::kImportFailed) << "the camera total marks the import failed";
    EXPECT_EQ(record.error, (Foundry::Error::_ErrorCode{0, 202})) << "the last limit recorded wins";
    EXPECT_EQ(record.cameraIDs.size(), 2u);
    ASSERT_EQ(record.failedChannels.size(), 1u);
    EXPECT_EQ(record.failedChannels[0].ChannelName, "Cam 3");
    EXPECT_EQ(record.alarmInputIDs.size(), 2u);
    EXPECT_EQ(record.failedAlarmInputs.size(), 1u);
    EXPECT_EQ(m_marb.GetOutstandingCopyCount(), 4u);
}

TEST_F(GroupManagerImportTest, OnlyTheAlarmInputTotalLeavesTheImportFinished)
{
    ASSERT_TRUE(m_site.AddDevice(Recorder("REC-1", "Lobby Recorder", 1, 3)));
    // The camera limit sets the alarm-input limit too; the one camera is under it.
    CScopedLimits limits(CCustomConfig::kUnchanged, 2, CCustomConfig::kUnchanged);

    EXPECT_TRUE(ImportMarb("REC-1"));

    const auto record = ImportRecord();
    EXPECT_EQ(record.kind, Kind::kImportFinished);
    EXPECT_EQ(record.error, (Foundry::Error::_ErrorCode{0, 202}));
    EXPECT_EQ(record.failedAlarmInputs.size(), 1u);
}

TEST_F(GroupManagerImportTest, AnAccessControllerGetsItsGroupInTheDoorPhase)
{
    simsite::DeviceInfo controller = Recorder("ACS-1", "Gate Controller", 0);
    controller.doors = {{"", 1, "Gate"}};
    ASSERT_TRUE(m_site.AddDevice(controller));

    EXPECT_TRUE(ImportMarb("ACS-1"));

    const auto record = ImportRecord();
    EXPECT_EQ(record.createdGroupName, "Gate Controller");
    EXPECT_EQ(record.doorIDs.size(), 1u);
}

TEST_F(GroupManagerImportTest, ANodeMovedToAnotherGroupIsImportedAgainIntoTheDevicesGroup)
{
    ASSERT_TRUE(m_site.AddDevice(Recorder("REC-1", "Lobby Recorder", 1)));
    ASSERT_TRUE(ImportMarb("REC-1"));
    auto deviceGroup = Manager().FindGroupByName("Lobby Recorder");
    auto other = NewGroup("Elsewhere");
    const std::uint32_t moved = CameraIDs(*deviceGroup).at(0);
    ASSERT_TRUE(Manager().CameraMoveTo(moved, deviceGroup->GetID(), other->GetID(), CGroupManager::kEnd));
    ImportRecord();

    ASSERT_TRUE(ImportMarb("REC-1"));

    EXPECT_EQ(ImportRecord().cameraIDs.size(), 1u);
    EXPECT_EQ(deviceGroup->GetCurrentCameraCount(), 1u);
    EXPECT_EQ(other->GetCurrentCameraCount(), 1u);
}

TEST_F(GroupManagerImportTest, ThirdPartyDevicesGoToThirdPartyGroups)
{
    simsite::DeviceInfo camera;
    camera.family = simsite::DeviceFamily::ThirdParty;
    camera.id = 31;
    camera.name = "Bay Camera";
    camera.channels = {{"", 1, "Bay"}};
    ASSERT_TRUE(m_site.AddDevice(camera));
    NewGroup("Bay Camera", false);

    EXPECT_FALSE(Manager().ImportDevice2Group(31, "", kThirdParty, Device::TransportThirdPartyDevice, false));
    const auto refused = ImportRecord();
    EXPECT_EQ(refused.error.code, 210) << "an ordinary group of that name blocks the third-party one";
    EXPECT_EQ(m_thirdParty.GetOutstandingCopyCount(), 0u);

    Manager().DeleteGroup(Manager().FindGroupByName("Bay Camera")->GetID());
    EXPECT_TRUE(Manager().ImportDevice2Group(31, "", kThirdParty, Device::TransportThirdPartyDevice, false));
    const auto record = ImportRecord();
    EXPECT_EQ(record.kind, Kind::kImportFinished);
    EXPECT_EQ(record.deviceID, 31u);
    EXPECT_TRUE(Manager().FindGroupByNameAndIsThirdParty("Bay Camera", true));
    EXPECT_EQ(record.cameraIDs.size(), 1u);
}

TEST_F(GroupManagerImportTest, APanelsZonesBecomeRegionsUpToTheRegionTotal)
{
    simsite::DeviceInfo panel;
    panel.family = simsite::DeviceFamily::AlarmPanel;
    panel.id = 17;
    panel.name = "Warehouse Panel";
    panel.zones = {{"", 1, "Dock"}, {"", 2, "Door"}, {"", 3, "Office"}};
    ASSERT_TRUE(m_site.AddDevice(panel));

    ASSERT_TRUE(Manager().ImportDevice2Group(17, "", kPanels, Device::IntrusionAlarmPanel, false));
    auto record = ImportRecord();
    EXPECT_EQ(record.deviceID, kNoID);
    EXPECT_EQ(record.deviceGUID, "17");
    EXPECT_EQ(record.regionIDs.size(), 3u);
    auto group = Manager().FindGroupByName("Warehouse Panel");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->GetCurrentRegionCount(), 3u);

    // A zone already in the panel's group is skipped silently.
    ASSERT_TRUE(Manager().ImportDevice2Group(17, "", kPanels, Device::IntrusionAlarmPanel, false));
    record = ImportRecord();
    EXPECT_EQ(record.kind, Kind::kImportFinished);
    EXPECT_TRUE(record.regionIDs.empty());
    EXPECT_TRUE(record.failedRegions.empty());
}

TEST_F(GroupManagerImportTest, ACloudAccountBecomesOneGroupOfItsDevicesCameras)
{
    ASSERT_TRUE(m_site.AddCloudAccount({2, "Office", "office.user", 9000000001}));
    for (int id : {41, 42}) {
        simsite::DeviceInfo cloud;
        cloud.family = simsite::DeviceFamily::Cloud;
        cloud.id = id;
        cloud.accountID = 2;
        cloud.name = "Cloud " + std::to_string(id);
        cloud.channels = {{"", 1, "Front"}, {"", 2, "Back"}};
        ASSERT_TRUE(m_site.AddDevice(cloud));
    }
    CScopedLimits limits(CCustomConfig::kUnchanged, 3, CCustomConfig::kUnchanged);

    EXPECT_FALSE(Manager().ImportSkyletAccount2Group(2, "NotTheCloudPlugin"));
    auto refused = ImportRecord();
    EXPECT_EQ(refused.kind, Kind::kAccountImportFailed);
    EXPECT_EQ(refused.error, (Foundry::Error::_ErrorCode{0, 121}));

    EXPECT_TRUE(Manager().ImportSkyletAccount2Group(2, kSkylet));

    const auto record = ImportRecord();
    EXPECT_EQ(record.kind, Kind::kAccountImportFinished);
    EXPECT_EQ(record.accountID, 2);
    EXPECT_EQ(record.createdGroupName, "Office");
    EXPECT_EQ(record.cameraIDs.size(), 3u);
    EXPECT_EQ(record.failedChannels.size(), 1u);
    EXPECT_EQ(record.error.code, 0) << "the camera total is recorded only as the element not imported";
    auto group = Manager().FindGroupByName("Office");
    ASSERT_TRUE(group);
    auto camera = group->FindCameraByID(record.cameraIDs.at(0));
    EXPECT_NE(dynamic_cast<CSkyletCamera*>(camera.get()), nullptr);
    std::vector<CameraInfo> rows;
    CameraSession::Query(rows, group->GetID());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].IsSubsystem, 2);
    EXPECT_TRUE(rows[0].ChannelGUID.empty());
}

TEST_F(GroupManagerImportTest, AnAccountWithoutDevicesStillGetsItsGroup)
{
    ASSERT_TRUE(m_site.AddCloudAccount({5, "Empty account", "", -1}));

    EXPECT_TRUE(Manager().ImportSkyletAccount2Group(5, kSkylet));

    EXPECT_EQ(ImportRecord().createdGroupName, "Empty account");
    EXPECT_TRUE(Manager().FindGroupByName("Empty account"));
}

}  // namespace group_manager_import_test
}  // namespace corvane::test
