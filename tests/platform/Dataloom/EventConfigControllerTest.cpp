#include "Dataloom/PublicClientController.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include <QApplication>
#include <QSignalSpy>

#include "ClientControllerSite.h"
#include "Dataloom/InformationMgr.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "DevicePlugins/SkyletManager.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "logical/PublicInterface/LocalLogElementType.h"
#include "logical/PublicInterface/OperationLogStruct.h"
#include "support/LogCapture.h"

// What the event pages need of the controller: their log entry, their two
// rights, and the notices of alarm sounds, supported device kinds and
// access-control devices.
namespace event_config_controller_test {

using client_controller_site::CFileRecords;
using client_controller_site::CLocalRecords;
using client_controller_site::COperationLog;
using client_controller_site::COperator;
using client_controller_site::COperatorSystem;
using corvane::Permission;

corvane::CameraStruct Gate()
{
    corvane::CameraStruct camera;
    camera.CameraID = 9;
    camera.CameraName = "Gate";
    camera.DeviceName = "NVR";
    camera.DeviceCategory = corvane::Device::EncodeDevice;
    camera.GroupName = "Yard";
    return camera;
}

int VisibleNotices()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += widget->objectName() == "InformationNotice" && widget->isVisible();
    return count;
}

class EventConfigControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_controller.InitController(&m_system, &m_localData, nullptr, nullptr);
        Dataloom::CInformationMgr().CloseAllNotices();
    }
    void TearDown() override
    {
        Dataloom::CInformationMgr().CloseAllNotices();
        simsite::CSite::Instance()->Reset();
    }

    // An access-control device of the maker in the site.
    static void AddAccessController(const std::string& guid)
    {
        simsite::DeviceInfo device;
        device.guid = guid;
        device.name = guid;
        device.category = corvane::Device::AccessControlDevice;
        ASSERT_TRUE(simsite::CSite::Instance()->AddDevice(device));
    }

    COperator m_operator;
    COperatorSystem m_system{m_operator};
    COperationLog m_log;
    CFileRecords m_files;
    CLocalRecords m_localData{&m_log, &m_files};
    CPublicClientController m_controller;
};

TEST_F(EventConfigControllerTest, ASavedEventConfigurationIsLoggedOnItsCamera)
{
    const std::time_t before = std::time(nullptr);
    ASSERT_TRUE(m_controller.WriteCameraEventConfigLog(Gate()));
    ASSERT_EQ(m_log.operations.size(), 1u);
    const corvane::OperationLogStruct& entry = m_log.operations[0];
    EXPECT_EQ(entry.LogType, CPublicClientController::kEventConfigLogType);
    EXPECT_EQ(entry.LogType, 610) << "\"Event Param config\" of the log texts";
    EXPECT_GE(entry.OccurTime, before);
    EXPECT_EQ(entry.ElementName, "Gate");
    EXPECT_EQ(entry.ElementID, 9);
    EXPECT_EQ(entry.ElementType, corvane::LocalLog::Camera);
    EXPECT_EQ(entry.DeviceName, "NVR");
    EXPECT_EQ(entry.GroupName, "Yard");
    EXPECT_EQ(entry.UserName, "operator");
    EXPECT_EQ(entry.UserID, 5);

    m_operator.loggedIn = false;
    corvane::test::LogCapture capture;
    EXPECT_FALSE(m_controller.WriteCameraEventConfigLog(Gate())) << "nobody to write it for";
    EXPECT_EQ(m_log.operations.size(), 1u);
    EXPECT_TRUE(capture.Contains("No operation-log entry 610 written: nobody is logged in."));
}

TEST_F(EventConfigControllerTest, TheEventRightsFollowTheLoggedInUser)
{
    const struct
    {
        const char* user;
        bool loggedIn;
        std::set<Permission::Type> granted;
        bool eventConfig;
        bool liveView;
    } users[] = {
        {"both rights", true, {Permission::EventConfig, Permission::LiveView}, true, true},
        {"event configuration only", true, {Permission::EventConfig}, true, false},
        {"live view only", true, {Permission::LiveView}, false, true},
        {"neither", true, {Permission::RecordSchedule}, false, false},
        {"logged out", false, {Permission::EventConfig, Permission::LiveView}, false, false},
    };
    // One controller across the users: a switch of user takes effect at the next check.
    for (const auto& user : users) {
        SCOPED_TRACE(user.user);
        m_operator.loggedIn = user.loggedIn;
        m_operator.granted = user.granted;
        m_operator.asked.clear();
        EXPECT_EQ(m_controller.CheckOtherOperRight(UserPermission::EventConfig, nullptr, Dataloom::NoPrivilegeSilent),
                  user.eventConfig);
        EXPECT_EQ(m_controller.CheckCameraOperRight(UserPermission::LiveView, 9, "Gate", nullptr,
                                                    Dataloom::NoPrivilegeSilent),
                  user.liveView);
        ASSERT_EQ(m_operator.asked.size(), 2u);
        EXPECT_EQ(m_operator.asked[0].right, Permission::EventConfig);
        EXPECT_EQ(m_operator.asked[1].right, Permission::LiveView);
        EXPECT_EQ(m_operator.asked[1].iParam, 9) << "live view is asked for that camera";
    }
    EXPECT_EQ(int(UserPermission::EventConfig), 408);
    EXPECT_EQ(int(UserPermission::LiveView), 1);
    EXPECT_EQ(VisibleNotices(), 0) << "silent checks tell nobody";
}

TEST_F(EventConfigControllerTest, ARefusalWithTheNoticeWayTellsTheOperator)
{
    m_operator.granted = {Permission::EventConfig};
    EXPECT_TRUE(m_controller.CheckOtherOperRight(UserPermission::EventConfig, nullptr, Dataloom::NoPrivilegeNotice));
    EXPECT_EQ(VisibleNotices(), 0);
    EXPECT_FALSE(
        m_controller.CheckCameraOperRight(UserPermission::LiveView, 9, "Gate", nullptr, Dataloom::NoPrivilegeNotice));
    EXPECT_EQ(VisibleNotices(), 1);
}

TEST_F(EventConfigControllerTest, SavedAlarmSoundsAreAnnounced)
{
    QSignalSpy sounds(&m_controller, &CPublicClientController::SignalSelfAlarmSoundChanged);
    m_controller.AlarmSoundChanged();
    m_controller.AlarmSoundChanged();
    EXPECT_EQ(sounds.count(), 2);
}

TEST_F(EventConfigControllerTest, AChangeOfTheSupportedKindsIsAnnouncedOnce)
{
    DevicePlugins::CMarbDeviceManager marb;
    DevicePlugins::CSkyletManager skylet;
    QSignalSpy updated(&m_controller, &CPublicClientController::SignalSupportDeviceTypeUpdated);
    const struct
    {
        const char* step;
        std::function<void()> run;
        int emitted;
    } steps[] = {
        {"the intercom plug-in without the maker's manager changes no kind",
         [&] { m_controller.SetHasVideoIntercomPlugin(true); }, 0},
        {"the managers come",
         [&] { m_controller.InitAlarmListener(&marb, nullptr, nullptr, nullptr, nullptr, nullptr); }, 1},
        {"the same managers again",
         [&] { m_controller.InitAlarmListener(&marb, nullptr, nullptr, nullptr, nullptr, nullptr); }, 0},
        {"the intercom kinds go", [&] { m_controller.SetHasVideoIntercomPlugin(false); }, 1},
        {"the cloud manager joins",
         [&] { m_controller.InitAlarmListener(&marb, nullptr, nullptr, &skylet, nullptr, nullptr); }, 1},
        {"the cloud devices are offered", [&] { m_controller.SetEnableDeviceMgr(corvane::Device::CloudDevice, true); },
         1},
        {"offered again", [&] { m_controller.SetEnableDeviceMgr(corvane::Device::CloudDevice, true); }, 0},
        {"the managers go", [&] { m_controller.UninitAlarmListener(); }, 1},
        {"gone already", [&] { m_controller.UninitAlarmListener(); }, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        updated.clear();
        step.run();
        EXPECT_EQ(updated.count(), step.emitted);
    }
    EXPECT_TRUE(m_controller.IsSupportSkylet()) << "the choice stays for the session";

    int told = 0;
    {
        CPublicClientController leaving;
        leaving.InitAlarmListener(&marb, nullptr, nullptr, nullptr, nullptr, nullptr);
        QObject::connect(&leaving, &CPublicClientController::SignalSupportDeviceTypeUpdated, [&told] { ++told; });
    }
    EXPECT_EQ(told, 0) << "a controller going away tells nobody";
}

TEST_F(EventConfigControllerTest, TheAccessControlDeviceCountIsAnnouncedWhenItChanges)
{
    DevicePlugins::CMarbDeviceManager marb;
    QSignalSpy changed(&m_controller, &CPublicClientController::SignalACSDataChanged);
    corvane::test::LogCapture capture;
    m_controller.UpdateACSDeviceCount();
    EXPECT_EQ(changed.count(), 0) << "no manager to count in";
    EXPECT_TRUE(capture.Contains("No device list to count the access-control devices in; 0 kept."));

    m_controller.InitAlarmListener(&marb, nullptr, nullptr, nullptr, nullptr, nullptr);
    simsite::DeviceInfo recorder;
    recorder.guid = "NVR";
    recorder.name = "NVR";
    ASSERT_TRUE(simsite::CSite::Instance()->AddDevice(recorder));
    AddAccessController("Door-1");
    AddAccessController("Door-2");
    m_controller.UpdateACSDeviceCount();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst().at(0).toInt(), 2) << "the recorder is not counted";
    EXPECT_EQ(m_controller.GetACSDeviceCount(), 2);

    m_controller.UpdateACSDeviceCount();
    EXPECT_EQ(changed.count(), 0) << "the same count again";

    const std::optional<simsite::DeviceInfo> door = simsite::CSite::Instance()->FindDeviceByGUID("Door-1");
    ASSERT_TRUE(door);
    ASSERT_TRUE(simsite::CSite::Instance()->SetDeviceAdded(door->family, door->id, false));
    simsite::CSite::Instance()->ScriptOutcome(
        std::string(DevicePlugins::CMarbDeviceManager::kPluginID) + ".GetAllAbstractDeviceStructs",
        simsite::Outcome::Failure(17));
    m_controller.UpdateACSDeviceCount();
    EXPECT_EQ(changed.count(), 0) << "a failed listing keeps the count";
    EXPECT_EQ(m_controller.GetACSDeviceCount(), 2);
    m_controller.UpdateACSDeviceCount();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst().at(0).toInt(), 1);

    m_controller.UninitAlarmListener();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst().at(0).toInt(), 0) << "no manager, no access-control device";
}

}  // namespace event_config_controller_test
