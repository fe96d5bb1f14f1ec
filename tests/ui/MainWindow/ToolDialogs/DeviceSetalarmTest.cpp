#include "ui/MainWindow/ToolDialogs/DeviceSetalarm.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTabWidget>

#include "CorvaApplication/LoggedInUsersTest.h"
#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/TableView.h"
#include "Dataloom/MarbDeviceEvent.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "DevicePlugins/SkyletManager.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/OperationLogStruct.h"
#include "support/HeldSiteCall.h"
#include "ui/ResourceManage/DeviceManager.h"

namespace corvane::test {
namespace device_setalarm_test {

using simsite::ArmingState;
using simsite::CDeviceArming;
using simsite::Outcome;

const char kArmed[] = "On Guard";
const char kOff[] = "Off Guard";
const char kTimeout[] = "Off Guard( The device did not answer in time. (error 13) )";
const char kNotConnected[] = "Off Guard( Connecting to the device failed. (error 7) )";
const char kCloudOffline[] = "Off Guard( The device is offline. (error 113) )";
const char kFailed[] = "Arming failed";
const std::string kCloud41 = CDeviceArming::CloudKey(41);

simsite::DeviceInfo SetalarmDevice(const char* guid, const char* name, int category = -1)
{
    simsite::DeviceInfo device;
    device.guid = guid;
    device.name = name;
    device.category = category;
    return device;
}

// The site's maker devices (rows in this order) and cloud devices, each in
// another guard state, behind the device managers of the data controller;
// "super" is logged in.
//   Lobby Recorder   NVR-1  armed
//   Yard Recorder    NVR-2  disarmed
//   Gate Controller  ACS-1  switched on, not armed: the device timed out
//   Roof Recorder    NVR-3  switched on, offline
//   Cloud 41                disarmed
//   Cloud 42                switched on, offline
class DeviceSetalarmTest : public LoggedInUsersTest
{
protected:
    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        ASSERT_TRUE(m_site.AddDevice(SetalarmDevice("NVR-1", "Lobby Recorder")));
        ASSERT_TRUE(m_site.AddDevice(SetalarmDevice("NVR-2", "Yard Recorder")));
        ASSERT_TRUE(m_site.AddDevice(SetalarmDevice("ACS-1", "Gate Controller", Device::AccessControlDevice)));
        ASSERT_TRUE(m_site.AddDevice(SetalarmDevice("NVR-3", "Roof Recorder")));
        ASSERT_TRUE(m_site.AddCloudAccount({2, "Office", "office.user", 9000000001}));
        for (int id : {41, 42}) {
            simsite::DeviceInfo cloud;
            cloud.family = simsite::DeviceFamily::Cloud;
            cloud.id = id;
            cloud.accountID = 2;
            cloud.name = "Cloud " + std::to_string(id);
            ASSERT_TRUE(m_site.AddDevice(cloud));
        }
        m_site.Arming().Set("NVR-1", {true, true, true, 0, 0});
        m_site.Arming().Set("ACS-1", {true, false, true, 1, 13});
        m_site.Arming().Set("NVR-3", {true, false, false, 0, 0});
        m_site.Arming().Set(CDeviceArming::CloudKey(42), {true, false, false, 0, 0});
        Controller()->InitAlarmListener(&m_marb, nullptr, nullptr, &m_skylet, nullptr, nullptr);
        Controller()->SetEnableDeviceMgr(Device::CloudDevice, true);
        // The device manager keeps the models it was made with: one an earlier
        // test left behind would point at that test's models.
        CorvaGUIToolkit::CUiSingleton<CDeviceManager>::ReleaseInstance();
        ASSERT_TRUE(Login("super"));
        Dataloom::CInformationMgr().ClearEventList();
    }

    void TearDown() override
    {
        Controller()->UninitAlarmListener();
        CorvaGUIToolkit::CUiSingleton<CDeviceManager>::ReleaseInstance();
        m_site.SetCallDelay({});
        LoggedInUsersTest::TearDown();
    }

    static QStandardItemModel& Table(const CDeviceSetalarm& dialog, const char* view)
    {
        return *qobject_cast<QStandardItemModel*>(dialog.findChild<CorvaGUIToolkit::CTableView*>(view)->model());
    }
    static QStandardItemModel& Marb(const CDeviceSetalarm& dialog) { return Table(dialog, "m_pViewEncoderSetalarm"); }
    static QStandardItemModel& Cloud(const CDeviceSetalarm& dialog) { return Table(dialog, "m_pViewSkyletSetalarm"); }

    static QStringList Column(const QStandardItemModel& model, int column, int role)
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.index(row, column).data(role).toString();
        return texts;
    }
    static QStringList Tips(const QStandardItemModel& model) { return Column(model, 1, Qt::ToolTipRole); }
    static QStringList Boxes(const QStandardItemModel& model)
    {
        QStringList boxes;
        for (int row = 0; row < model.rowCount(); ++row)
            boxes << (model.item(row, 0)->checkState() == Qt::Checked ? "x" : "-");
        return boxes;
    }

    // What a click on the row's check box does to the model.
    static void Click(QStandardItemModel& model, int row, bool checked)
    {
        model.setData(model.index(row, 0), checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }

    std::vector<simsite::SdkCall> Armings(const char* plugin = "MarbDevicePlugin") const
    {
        return m_site.GetCalls(std::string(plugin) + ".SetArming");
    }

    // The guard entries of the operation log: type and device name.
    static std::vector<std::pair<std::int32_t, std::string>> GuardLog()
    {
        std::vector<std::pair<std::int32_t, std::string>> entries;
        for (const OperationLogStruct& log : OperationLogs()) {
            if (log.LogType == 2100 || log.LogType == 2101)
                entries.emplace_back(log.LogType, log.DeviceName + "/" + std::to_string(log.DeviceCategory));
        }
        return entries;
    }

    // A device report made on a thread of the site, as devices make them.
    static void OnSiteThread(const std::function<void()>& report)
    {
        std::thread device(report);
        device.join();
        QCoreApplication::sendPostedEvents();
    }

    simsite::CSite m_site;
    DevicePlugins::CMarbDeviceManager m_marb{m_site};
    DevicePlugins::CSkyletManager m_skylet{m_site};
};

TEST_F(DeviceSetalarmTest, ListsBothKindsWithTheirGuardAndTheSwitchAsTheDevicesHoldIt)
{
    QWidget window;
    CDeviceSetalarm dialog(&window);
    EXPECT_EQ(dialog.GetTitle(), "Device Setalarm");
    EXPECT_EQ(dialog.width(), 500);
    EXPECT_GT(dialog.height(), 400) << "the status line of the two failures adds its height to the tables' 400";
    EXPECT_FALSE(dialog.GetConfirmBtn()->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.GetCancelBtn()->isVisibleTo(&dialog));

    const QStandardItemModel& marb = Marb(dialog);
    EXPECT_EQ(marb.horizontalHeaderItem(0)->text(), "All");
    EXPECT_EQ(marb.horizontalHeaderItem(1)->text(), "Status of Guard");
    EXPECT_EQ(Column(marb, 0, Qt::DisplayRole),
              (QStringList{"Lobby Recorder", "Yard Recorder", "Gate Controller", "Roof Recorder"}));
    EXPECT_EQ(Boxes(marb), (QStringList{"x", "-", "x", "x"}));
    EXPECT_EQ(Tips(marb), (QStringList{kArmed, kOff, kTimeout, kNotConnected}));
    EXPECT_EQ(Column(marb, 1, Qt::UserRole + 1), (QStringList{"true", "false", "false", "false"}));
    EXPECT_EQ(Column(marb, 1, 715), (QStringList{"NVR-1", "NVR-2", "ACS-1", "NVR-3"}));
    EXPECT_EQ(marb.index(2, 1).data(709).toInt(), Device::AccessControlDevice);
    for (int row : {0, 1})
        EXPECT_FALSE(marb.item(row, 1)->icon().pixmap(16, 16).isNull()) << "row " << row;

    const QStandardItemModel& cloud = Cloud(dialog);
    EXPECT_EQ(Column(cloud, 0, Qt::DisplayRole), (QStringList{"Cloud 41", "Cloud 42"}));
    EXPECT_EQ(Column(cloud, 1, 706), (QStringList{"41", "42"}));
    EXPECT_EQ(Tips(cloud), (QStringList{kOff, kCloudOffline}));

    const auto* tabs = dialog.findChild<QTabWidget*>("m_pTabWidget");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Marb Device");
    EXPECT_EQ(tabs->tabText(1), "Skylet Device");
    EXPECT_EQ(tabs->tabToolTip(1), "Skylet Device");
    EXPECT_TRUE(Armings().empty()) << "opening sends nothing";

    Controller()->SetEnableDeviceMgr(Device::CloudDevice, false);
    CDeviceSetalarm withoutCloud(&window);
    EXPECT_EQ(withoutCloud.findChild<QTabWidget*>("m_pTabWidget")->count(), 1) << "a build without the cloud service";
}

TEST_F(DeviceSetalarmTest, ACheckBoxArmsOrDisarmsItsDeviceAndLogsIt)
{
    QWidget window;
    CDeviceSetalarm dialog(&window);
    QStandardItemModel& marb = Marb(dialog);

    Click(marb, 1, true);
    Click(marb, 0, false);
    Click(Cloud(dialog), 0, true);

    const std::vector<simsite::SdkCall> expected = {{"MarbDevicePlugin.SetArming", {"NVR-2", "1"}},
                                                    {"MarbDevicePlugin.SetArming", {"NVR-1", "0"}}};
    EXPECT_EQ(Armings(), expected) << "rows that agree with their device send nothing";
    EXPECT_EQ(Armings("SkyletDevicePlugin"),
              (std::vector<simsite::SdkCall>{{"SkyletDevicePlugin.SetArming", {kCloud41, "1"}}}));
    EXPECT_EQ(Tips(marb), (QStringList{kOff, kArmed, kTimeout, kNotConnected}));
    EXPECT_EQ(Boxes(marb), (QStringList{"-", "x", "x", "x"}));
    EXPECT_EQ(Tips(Cloud(dialog)).front(), kArmed);
    const std::vector<std::pair<std::int32_t, std::string>> log = {
        {2100, "Yard Recorder/0"}, {2101, "Lobby Recorder/0"}, {2100, "Cloud 41/100"}};
    EXPECT_EQ(GuardLog(), log);
    EXPECT_TRUE(Dataloom::CInformationMgr().GetEventList().isEmpty());
}

TEST_F(DeviceSetalarmTest, AFailedChangeShowsOneNoticeAndTheBoxGoesBack)
{
    const struct
    {
        int row;
        bool arm;
        const char* notice;
    } cases[] = {
        {1, true, "Yard Recorder set armed failed."},
        {0, false, "Lobby Recorder set unarmed failed."},
    };
    QWidget window;
    CDeviceSetalarm dialog(&window);
    QStandardItemModel& marb = Marb(dialog);
    for (const auto& c : cases) {
        Dataloom::CInformationMgr().ClearEventList();
        m_site.ScriptOutcome("MarbDevicePlugin.SetArming", Outcome::Failure(13));
        Click(marb, c.row, c.arm);
        EXPECT_EQ(Dataloom::CInformationMgr().GetEventList(), QStringList{c.notice});
        EXPECT_EQ(marb.item(c.row, 0)->checkState(), c.arm ? Qt::Unchecked : Qt::Checked) << c.notice;
    }
    EXPECT_EQ(Armings().size(), 2u);
    EXPECT_TRUE(GuardLog().empty());
    EXPECT_TRUE(OpenNotices().isEmpty()) << "the failure is told once, as an event";
}

// A failed arming shows as such in the guard cell, with the device's error
// code and text in the tool tip and the status line, until an arming succeeds.
TEST_F(DeviceSetalarmTest, AFailedArmingShowsItsStateAndReasonUntilOneSucceeds)
{
    QWidget window;
    CDeviceSetalarm dialog(&window);
    QStandardItemModel& marb = Marb(dialog);
    const auto* status = dialog.findChild<QLabel*>("m_pStatusLine");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(Column(marb, 1, Qt::DisplayRole), (QStringList{"", "", kFailed, kFailed}))
        << "the switches that are on without the device armed";
    const QString atOpen =
        "Gate Controller: arming failed (The device did not answer in time. (error 13))\n"
        "Roof Recorder: arming failed (Connecting to the device failed. (error 7))\n"
        "Cloud 42: arming failed (The device is offline. (error 113))";
    EXPECT_EQ(status->text(), atOpen);
    EXPECT_TRUE(status->isVisibleTo(&dialog));
    for (int row : {2, 3})
        EXPECT_FALSE(marb.item(row, 1)->icon().pixmap(16, 16).isNull()) << "row " << row;

    m_site.ScriptOutcome("MarbDevicePlugin.SetArming", Outcome::Failure(7));
    Click(marb, 1, true);
    EXPECT_EQ(marb.item(1, 1)->text(), kFailed);
    EXPECT_EQ(Tips(marb)[1], kNotConnected);
    EXPECT_TRUE(status->text().contains("Yard Recorder: arming failed (Connecting to the device failed. (error 7))"))
        << status->text().toStdString();
    EXPECT_EQ(marb.item(1, 0)->checkState(), Qt::Unchecked) << "the device's switch stayed off";

    Click(marb, 1, true);
    EXPECT_EQ(Tips(marb)[1], kArmed);
    EXPECT_EQ(marb.item(1, 1)->text(), "");
    EXPECT_EQ(status->text(), atOpen) << "a success clears the failure";

    OnSiteThread([this] { m_site.Arming().ReportArmed("ACS-1"); });
    EXPECT_FALSE(status->text().contains("Gate Controller")) << "a device that reports itself armed failed nothing";
}

// The right is asked for every device a change is sent to, not only for the
// row the operator changed.
TEST_F(DeviceSetalarmTest, EachDeviceIsChangedOnlyWithTheRightOnIt)
{
    Permission yard;
    yard.type = Permission::DeviceParamConfig;
    yard.SParam = DevicePlugins::CMarbDeviceManager::kPluginID;
    yard.DeviceGUID = "NVR-2";
    ASSERT_TRUE(Users()->FindUserByName("guard")->SetAllPermissions({yard}));
    Users()->UserLogout();
    ASSERT_TRUE(Login("guard"));
    QWidget window;
    CDeviceSetalarm dialog(&window);
    QStandardItemModel& marb = Marb(dialog);

    Click(marb, 0, false);
    EXPECT_EQ(marb.item(0, 0)->checkState(), Qt::Checked) << "the box goes back at once";
    EXPECT_EQ(OpenNotices(), QStringList{"You have no permission for this operation on Lobby Recorder."});
    Dataloom::CInformationMgr().CloseAllNotices();

    {
        // A box changed while its row was not watched waits for the next apply.
        const QSignalBlocker quiet(marb);
        marb.item(0, 0)->setCheckState(Qt::Unchecked);
    }
    Click(marb, 1, true);
    EXPECT_EQ(Armings(), (std::vector<simsite::SdkCall>{{"MarbDevicePlugin.SetArming", {"NVR-2", "1"}}}));
    EXPECT_TRUE(m_site.Arming().Get("NVR-1").armed);
    EXPECT_EQ(Boxes(marb), (QStringList{"x", "x", "x", "x"}));
    EXPECT_EQ(OpenNotices(), QStringList{"You have no permission for this operation on Lobby Recorder."});
    EXPECT_EQ(GuardLog(), (std::vector<std::pair<std::int32_t, std::string>>{{2100, "Yard Recorder/0"}}));
}

TEST_F(DeviceSetalarmTest, GuardReportsFollowTheDevicesAndTellTheOperator)
{
    QWidget window;
    CDeviceSetalarm dialog(&window);
    QStandardItemModel& marb = Marb(dialog);

    OnSiteThread([this] { m_site.Arming().ReportFailure("NVR-1", 1, 13); });
    EXPECT_EQ(Tips(marb).front(), kTimeout) << "the switch is on: the reason is given";
    EXPECT_EQ(OpenNotices(), QStringList{QString("Lobby Recorder ") + kTimeout});
    Dataloom::CInformationMgr().CloseAllNotices();

    OnSiteThread([this] { m_site.Arming().ReportFailure("NVR-2", 1, 13); });
    EXPECT_EQ(Tips(marb)[1], kOff);
    EXPECT_EQ(OpenNotices(), QStringList{"Yard Recorder Off Guard"});
    Dataloom::CInformationMgr().CloseAllNotices();

    OnSiteThread([this] {
        m_site.Arming().ReportArmed("NVR-2");
        m_site.Arming().SetOnline(kCloud41, false);
    });
    EXPECT_EQ(Tips(marb)[1], kArmed);
    EXPECT_EQ(marb.index(1, 1).data(Qt::UserRole + 1).toBool(), true);
    EXPECT_EQ(Tips(Cloud(dialog)).front(), kOff);
    EXPECT_EQ(OpenNotices(), QStringList{"Cloud 41 Off Guard"}) << "an armed report tells nobody";
    EXPECT_EQ(Boxes(marb), (QStringList{"x", "-", "x", "x"})) << "reports leave the boxes alone";

    const QStringList before = Tips(marb);
    Dataloom::CMarbDeviceEvent stranger;
    stranger.m_nKind = 16;
    stranger.m_strDeviceGUID = "NVR-9";
    ASSERT_TRUE(
        QMetaObject::invokeMethod(&dialog, "OnMarbDeviceEventInSetAlarm", Q_ARG(Dataloom::CMarbDeviceEvent, stranger)));
    EXPECT_EQ(Tips(marb), before);
    EXPECT_EQ(OpenNotices(), QStringList{"Cloud 41 Off Guard"});
    EXPECT_TRUE(Armings().empty());
}

// The device call runs off the GUI thread: while the device keeps it waiting,
// the wait dialog is up and the arming dialog still takes the other devices'
// reports.
TEST_F(DeviceSetalarmTest, ASlowDeviceLeavesTheDialogAnswering)
{
    QWidget window;
    CDeviceSetalarm dialog(&window);
    QStandardItemModel& marb = Marb(dialog);

    bool answered = false;
    CHeldSiteCall held(m_site, "MarbDevicePlugin.SetArming", [&] {
        const auto* wait = dialog.findChild<CorvaGUIToolkit::CChaseDialog*>();
        EXPECT_TRUE(wait && wait->isVisible() && wait->GetText() == "Processing...");
        EXPECT_TRUE(Armings().empty()) << "the device has not answered yet";
        m_site.Arming().ReportFailure("ACS-1", 1, 7);
        QCoreApplication::sendPostedEvents();
        answered = Tips(marb)[2] == kNotConnected;
    });
    held.Watch();
    Click(marb, 1, true);

    EXPECT_TRUE(held.Looked());
    EXPECT_TRUE(answered);
    EXPECT_EQ(Armings(), (std::vector<simsite::SdkCall>{{"MarbDevicePlugin.SetArming", {"NVR-2", "1"}}}));
    EXPECT_EQ(Tips(marb)[1], kArmed);
}

// The device being armed leaves the site while its arming waits, and
// another arrives and is looked up: the arming reaches the device it was
// sent to and no other, and the rows keep their devices.
TEST_F(DeviceSetalarmTest, ADeviceThatLeavesWhileItsArmingWaitsTakesNoOtherWithIt)
{
    constexpr int kDockLogin = 95;
    ASSERT_TRUE(m_site.AddDevice(kDockLogin, SetalarmDevice("NVR-5", "Dock Recorder")));
    QWidget window;
    CDeviceSetalarm dialog(&window);
    QStandardItemModel& marb = Marb(dialog);
    ASSERT_EQ(marb.item(4, 0)->text(), "Dock Recorder");
    CHeldSiteCall held(m_site, "MarbDevicePlugin.SetArming", [&] {
        EXPECT_TRUE(m_site.RemoveDevice(kDockLogin));
        EXPECT_EQ(Controller()->GetIDeviceByGUID("NVR-5"), nullptr) << "the client gave its copy back";
        EXPECT_TRUE(m_site.AddDevice(SetalarmDevice("NVR-6", "Quay Recorder")));
        EXPECT_NE(Controller()->GetIDeviceByGUID("NVR-6"), nullptr);
    });
    held.Watch();
    Click(marb, 4, true);

    EXPECT_TRUE(held.Looked());
    EXPECT_TRUE(m_site.Arming().Get("NVR-5").armed) << "the device asked was armed";
    EXPECT_FALSE(m_site.Arming().Get("NVR-6").armed);
    EXPECT_FALSE(m_site.Arming().Get("NVR-6").enabled);
    EXPECT_EQ(Column(marb, 0, Qt::DisplayRole),
              (QStringList{"Lobby Recorder", "Yard Recorder", "Gate Controller", "Roof Recorder", "Dock Recorder"}));
    EXPECT_EQ(Tips(marb), (QStringList{kArmed, kOff, kTimeout, kNotConnected, kArmed}))
        << "the dock's own report reached its row; the rest as they were";
    EXPECT_EQ(GuardLog(), (std::vector<std::pair<std::int32_t, std::string>>{{2100, "Dock Recorder/0"}}));
    EXPECT_TRUE(Dataloom::CInformationMgr().GetEventList().isEmpty());
}

}  // namespace device_setalarm_test
}  // namespace corvane::test
