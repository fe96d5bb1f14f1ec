#include "ui/MainWindow/ToolDialogs/AlarmIOControlDialog.h"

#include <gtest/gtest.h>

#include <functional>

#include <QComboBox>
#include <QPushButton>
#include <QSortFilterProxyModel>

#include "CorvaApplication/LoggedInUsersTest.h"
#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TableView.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "support/HeldSiteCall.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "ui/MainWindow/ToolDialogs/AlarmControlModel.h"
#include "ui/MainWindow/ToolDialogs/AlarmIOConfig.h"
#include "ui/ResourceManage/DeviceManager.h"

namespace corvane::test {
namespace alarm_io_control_test {

using simsite::ConfigPatch;
using simsite::DeviceInfo;
using simsite::ElementInfo;
using simsite::Outcome;
using simsite::SdkCall;

constexpr int kYardLogin = 11;
constexpr int kGateLogin = 12;
constexpr int kQuayLogin = 15;
constexpr std::uint32_t kIPOutputList = 1052;
constexpr std::uint32_t kDeviceRecord = 1100;
constexpr std::uint32_t kOutputSettings = 1026;

// Entries of the older IP alarm-output list: (IP device, output on it) each.
ConfigPatch IPList(const std::vector<std::pair<int, int>>& entries)
{
    ConfigPatch patch;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        patch[4 + 20 * k] = static_cast<std::uint8_t>(entries[k].first);
        patch[5 + 20 * k] = static_cast<std::uint8_t>(entries[k].second);
    }
    return patch;
}

// The yard recorder (4 own outputs, the second switched on, 4 IP channels
// whose alarm-output list names the IP devices 3, 5, 0, 7) and the gate
// recorder (2 own outputs, no IP channel) are listed; an access controller
// and a recorder that is not logged in are not. "super" is logged in.
class AlarmIOControlDialogTest : public LoggedInUsersTest
{
protected:
    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        m_site.Reset();
        DeviceInfo yard{"NVR-Y", "Yard Recorder", "10.0.0.11", 8000, 4};
        yard.alarmOutputs = {{"", 1, "Siren"}, {"", 2, "Strobe"},          {"", 3, "Gate"},
                             {"", 4, "Lamp"},  {"", 33, "Camera 3 relay"}, {"", 34, "Camera 5 relay"}};
        yard.alarmOutputs[1].opened = true;
        yard.loginID = kYardLogin;
        ASSERT_TRUE(m_site.AddDevice(yard));
        ASSERT_TRUE(m_site.Config().SetInitial("NVR-Y", kIPOutputList, 0, 0, IPList({{3, 2}, {5, 1}, {0, 0}, {7, 4}})));
        DeviceInfo gate{"NVR-G", "Gate Recorder", "10.0.0.12", 8000, 2};
        gate.analogChannelCount = 2;
        gate.alarmOutputs = {{"", 1, "Barrier"}, {"", 2, "Beacon"}};
        gate.loginID = kGateLogin;
        ASSERT_TRUE(m_site.AddDevice(gate));
        DeviceInfo door{"ACS-1", "Door Controller", "10.0.0.13", 8000, 0};
        door.category = Device::AccessControlDevice;
        door.alarmOutputs = {{"", 1, "Door Siren"}};
        door.loginID = 13;
        ASSERT_TRUE(m_site.AddDevice(door));
        DeviceInfo away{"NVR-X", "Roof Recorder", "10.0.0.14", 8000, 1};
        away.alarmOutputs = {{"", 1, "Roof Siren"}};
        ASSERT_TRUE(m_site.AddDevice(away));
        Controller()->InitAlarmListener(&m_marb, nullptr, nullptr, nullptr, nullptr, nullptr);
        // The device manager keeps the models it was made with.
        CorvaGUIToolkit::CUiSingleton<CDeviceManager>::ReleaseInstance();
        ASSERT_TRUE(Login("super"));
        Dataloom::CInformationMgr().ClearEventList();
        m_site.ClearJournal();
    }

    void TearDown() override
    {
        Controller()->UninitAlarmListener();
        CorvaGUIToolkit::CUiSingleton<CDeviceManager>::ReleaseInstance();
        m_site.SetCallDelay({});
        m_site.Reset();
        LoggedInUsersTest::TearDown();
    }

    static QAbstractItemModel& Table(const CAlarmIOControlDialog& dialog)
    {
        return *dialog.findChild<CorvaGUIToolkit::CTableView*>("m_pTreeView")->model();
    }
    static QComboBox& Devices(const CAlarmIOControlDialog& dialog)
    {
        return *dialog.findChild<QComboBox*>("pComboDevice");
    }

    static QStringList Column(const QAbstractItemModel& model, int column, int role = Qt::DisplayRole)
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.index(row, column).data(role).toString();
        return texts;
    }
    static QStringList Names(const CAlarmIOControlDialog& dialog) { return Column(Table(dialog), 1); }
    static QStringList Numbers(const CAlarmIOControlDialog& dialog)
    {
        return Column(Table(dialog), 3, CAlarmControlModel::OutputNoRole);
    }
    static QStringList Tips(const CAlarmIOControlDialog& dialog) { return Column(Table(dialog), 3, Qt::ToolTipRole); }

    // A click on the cell of the row in the column, as the table reports it.
    static void Click(CAlarmIOControlDialog& dialog, int row, int column)
    {
        auto* view = dialog.findChild<CorvaGUIToolkit::CTableView*>("m_pTreeView");
        emit view->SignalClicked(view->model()->index(row, column), CorvaGUIToolkit::ActionIconRole);
    }

    std::vector<SdkCall> Switches() const { return m_site.GetCalls("NVX_SetAlarmOut"); }

    // Takes the yard recorder off the site, the client giving its copy back,
    // and brings the quay recorder in, whose copy the client then makes.
    void ReplaceTheYardByTheQuay()
    {
        EXPECT_TRUE(m_site.RemoveDevice(kYardLogin));
        EXPECT_EQ(Controller()->GetIDeviceByGUID("NVR-Y"), nullptr) << "the client gave its copy back";
        DeviceInfo quay{"NVR-Q", "Quay Recorder", "10.0.0.15", 8000, 3};
        quay.alarmOutputs = {{"", 1, "Quay Siren"}, {"", 2, "Quay Lamp"}, {"", 3, "Quay Gate"}};
        quay.loginID = kQuayLogin;
        EXPECT_TRUE(m_site.AddDevice(quay));
        EXPECT_NE(Controller()->GetIDeviceByGUID("NVR-Q"), nullptr);
    }

    // The device-SDK calls made for the quay recorder's login.
    std::size_t QuayCalls() const
    {
        std::size_t calls = 0;
        for (const char* function : {"NVX_GetAlarmOut_V30", "NVX_GetDVRConfig", "NVX_SetAlarmOut"}) {
            for (const SdkCall& call : m_site.GetCalls(function))
                calls += !call.arguments.empty() && call.arguments[0] == std::to_string(kQuayLogin);
        }
        return calls;
    }

    simsite::CSite& m_site = *simsite::CSite::Instance();
    DevicePlugins::CMarbDeviceManager m_marb{m_site};
    QWidget m_window;
};

TEST_F(AlarmIOControlDialogTest, ListsTheOwnAndIPOutputsOfTheEncodingDevicesWithTheirStates)
{
    CAlarmIOControlDialog dialog(&m_window);
    dialog.Show();

    EXPECT_EQ(dialog.GetTitle(), "I/O Control");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.isModal());
    const auto* view = dialog.findChild<CorvaGUIToolkit::CTableView*>("m_pTreeView");
    EXPECT_EQ(std::vector<int>({view->columnWidth(0), view->columnWidth(1), view->columnWidth(2)}),
              std::vector<int>({50, 120, 120}))
        << "the columns keep their widths over a reload";
    EXPECT_EQ(Names(dialog), (QStringList{"A->1", "A->2", "A->3", "A->4", "D3->2", "D5->1", "A->1", "A->2"}))
        << "the IP entry after the empty one is not listed";
    EXPECT_EQ(Numbers(dialog), (QStringList{"0", "1", "2", "3", "32", "33", "0", "1"}));
    EXPECT_EQ(Column(Table(dialog), 0), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(Column(Table(dialog), 2), (QStringList{"10.0.0.11", "10.0.0.11", "10.0.0.11", "10.0.0.11", "10.0.0.11",
                                                     "10.0.0.11", "10.0.0.12", "10.0.0.12"}));
    EXPECT_EQ(Tips(dialog), (QStringList{"Off", "On", "Off", "Off", "Off", "Off", "Off", "Off"}));
    EXPECT_EQ(Table(dialog).index(1, 3).data(CAlarmControlModel::NextActionRole).toInt(), 0)
        << "a click switches it off";
    EXPECT_EQ(Table(dialog).index(0, 3).data(CAlarmControlModel::NextActionRole).toInt(), 1);
    EXPECT_EQ(m_site.GetCalls("NVX_GetAlarmOut_V30").size(), 2u) << "one state read per logged-in encoding device";
    Screenshot(QStringLiteral("alarm-output-control"), &dialog);
}

// What a device answers decides whether it is listed; the outputs it lists
// are read within the records' sizes and counts.
TEST_F(AlarmIOControlDialogTest, ADeviceIsListedOnlyAsFarAsItsRecordsHold)
{
    struct Case
    {
        const char* shows;
        std::function<void(simsite::CSite&)> script;
        QStringList yardNumbers;
        const char* logged;
    };
    const auto fault = [](std::uint32_t command) {
        return [command](simsite::CSite& site) { site.Config().SetFault("NVR-Y", command, {NVX_ERR_TIMEOUT, 0}); };
    };
    std::vector<std::pair<int, int>> full(64, {1, 1});
    const QStringList ownOnly{"0", "1", "2", "3"};
    QStringList thirtyTwoOwn;
    for (int n = 0; n < 32; ++n)
        thirtyTwoOwn << QString::number(n);
    QStringList allIP = ownOnly;
    for (int n = 32; n < 96; ++n)
        allIP << QString::number(n);
    const Case cases[] = {
        {"a failed device record leaves the device out",
         fault(kDeviceRecord),
         {},
         "NuvexSDK: Get Device Configuration Failed."},
        {"a failed output read leaves the device out",
         fault(kOutputSettings),
         {},
         "NuvexSDK: Get Device Alarmout Configuration Failed."},
        {"a failed IP list leaves the device out", fault(kIPOutputList), {}, nullptr},
        {"unreadable states leave the device out",
         [](simsite::CSite& site) { site.ScriptOutcome("NVX_GetAlarmOut_V30", Outcome::Failure(NVX_ERR_TIMEOUT)); },
         {},
         nullptr},
        {"a short device record leaves the device out",
         [](simsite::CSite& site) { site.ScriptOutcome("NVX_GetDVRConfig", Outcome::Length(100)); },
         {},
         "answered 100 bytes of a 180-byte record"},
        {"64 IP entries give outputs 32 to 95",
         [&full](simsite::CSite& site) { site.Config().SetInitial("NVR-Y", kIPOutputList, 0, 0, IPList(full)); }, allIP,
         nullptr},
        {"a device with no IP channel reads no IP list",
         [](simsite::CSite& site) {
             site.Config().SetInitial("NVR-Y", kDeviceRecord, -1, 0, {{131, 0}});
         },
         ownOnly, nullptr},
        {"own outputs past 32 would share the IP outputs' numbers: 32 listed",
         [](simsite::CSite& site) {
             site.Config().SetInitial("NVR-Y", kDeviceRecord, -1, 0, {{117, 40}, {131, 0}});
         },
         thirtyTwoOwn, "reports 40 own alarm outputs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        m_site.Config().Reset();
        ASSERT_TRUE(m_site.Config().SetInitial("NVR-Y", kIPOutputList, 0, 0, IPList({{3, 2}, {5, 1}})));
        ASSERT_TRUE(m_site.SetDeviceAdded(simsite::DeviceFamily::Marb, m_site.FindDeviceByGUID("NVR-G")->id, false));
        CorvaGUIToolkit::CUiSingleton<CDeviceManager>::ReleaseInstance();
        c.script(m_site);
        LogCapture log;
        CAlarmIOControlDialog dialog(&m_window);
        dialog.Show();
        EXPECT_EQ(Numbers(dialog), c.yardNumbers);
        if (c.logged)
            EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
        else
            EXPECT_FALSE(log.Contains("Kelm")) << log.Text();
    }
}

TEST_F(AlarmIOControlDialogTest, AClickOnTheSwitchTurnsTheOutputOnAndOff)
{
    CAlarmIOControlDialog dialog(&m_window);
    dialog.Show();
    const QVariant offBackground = Table(dialog).index(0, 3).data(Qt::BackgroundRole);
    for (int column : {0, 1, 2})
        Click(dialog, 0, column);
    EXPECT_TRUE(Switches().empty()) << "only the operation cell switches";

    Click(dialog, 0, 3);
    Click(dialog, 4, 3);
    Click(dialog, 1, 3);
    EXPECT_EQ(Switches(), (std::vector<SdkCall>{{"NVX_SetAlarmOut", {"11", "0", "1"}},
                                                {"NVX_SetAlarmOut", {"11", "32", "1"}},
                                                {"NVX_SetAlarmOut", {"11", "1", "0"}}}));
    EXPECT_EQ(Tips(dialog).mid(0, 5), (QStringList{"On", "Off", "Off", "Off", "On"}));
    EXPECT_EQ(Table(dialog).index(0, 3).data(CAlarmControlModel::NextActionRole).toInt(), 0);
    EXPECT_EQ(Table(dialog).index(0, 3).data(Qt::BackgroundRole), offBackground)
        << "the background keeps the colour of when the row was added";
    const std::vector<ElementInfo> outputs = m_site.FindDeviceByGUID("NVR-Y")->alarmOutputs;
    EXPECT_TRUE(outputs[0].opened);
    EXPECT_FALSE(outputs[1].opened);
    EXPECT_TRUE(outputs[4].opened);
    EXPECT_EQ(m_site.GetCalls("MarbDevicePlugin.SetOpened").size(), 3u) << "the plug-in's elements follow";

    dialog.Show();
    EXPECT_EQ(Tips(dialog).mid(0, 5), (QStringList{"On", "Off", "Off", "Off", "On"})) << "read back from the device";
}

// The device filter changes while a switch waits for the device, and the
// table is rebuilt under it: the state goes to the switched output's row,
// found again, and to no row that took the clicked place.
TEST_F(AlarmIOControlDialogTest, ATableRebuiltDuringASwitchShowsTheStateOnTheSwitchedOutput)
{
    CAlarmIOControlDialog dialog(&m_window);
    dialog.Show();
    CHeldSiteCall held(m_site, "NVX_SetAlarmOut", [&] { Devices(dialog).setCurrentIndex(2); });
    held.Watch();
    Click(dialog, 0, 3);
    EXPECT_TRUE(held.Looked());
    EXPECT_EQ(Switches(), (std::vector<SdkCall>{{"NVX_SetAlarmOut", {"11", "0", "1"}}}));
    EXPECT_EQ(Names(dialog), (QStringList{"A->1", "A->2"})) << "the gate recorder's outputs";
    EXPECT_EQ(Tips(dialog), (QStringList{"Off", "Off"})) << "the gate's outputs were not switched";
    const QAbstractItemModel& all = *qobject_cast<QSortFilterProxyModel*>(&Table(dialog))->sourceModel();
    ASSERT_EQ(all.index(0, 3).data(CorvaGUIToolkit::DeviceGUIDRole).toString(), "NVR-Y");
    EXPECT_EQ(all.index(0, 3).data(Qt::ToolTipRole).toString(), "On") << "the yard's first output, switched on";
    EXPECT_EQ(all.index(0, 3).data(CAlarmControlModel::NextActionRole).toInt(), 0);
}

// The yard recorder leaves the site while the outputs are read, and another
// recorder arrives and is looked up: the reads reach no other device, and the
// yard's rows go with it.
TEST_F(AlarmIOControlDialogTest, ADeviceThatLeavesWhileItsOutputsAreReadTakesNoOtherWithIt)
{
    CAlarmIOControlDialog dialog(&m_window);
    CHeldSiteCall held(m_site, "NVX_GetAlarmOut_V30", [&] { ReplaceTheYardByTheQuay(); });
    held.Watch();
    dialog.Show();

    EXPECT_TRUE(held.Looked());
    EXPECT_EQ(Names(dialog), (QStringList{"A->1", "A->2"}));
    EXPECT_EQ(Column(Table(dialog), 2), (QStringList{"10.0.0.12", "10.0.0.12"})) << "the gate recorder's outputs";
    EXPECT_EQ(QuayCalls(), 0u);
}

// The switch states are one object for the whole run: a device switched
// through them and gone since leaves nothing there that reaches another.
TEST_F(AlarmIOControlDialogTest, TheSwitchStatesKeepNoDeviceThatLeaves)
{
    CAlarmIOControlDialog dialog(&m_window);
    dialog.Show();
    Click(dialog, 0, 3);
    ASSERT_EQ(Switches(), (std::vector<SdkCall>{{"NVX_SetAlarmOut", {"11", "0", "1"}}}));
    ReplaceTheYardByTheQuay();

    EXPECT_FALSE(Corvane::CAlarmOutControlState::Instance()->Init()) << "the yard recorder is gone";
    EXPECT_EQ(QuayCalls(), 0u);
}

TEST_F(AlarmIOControlDialogTest, ARefusedSwitchIsToldAndTheCellStays)
{
    CAlarmIOControlDialog dialog(&m_window);
    dialog.Show();
    m_site.ScriptOutcome("NVX_SetAlarmOut", Outcome::Failure(NVX_ERR_TIMEOUT));
    Click(dialog, 0, 3);
    EXPECT_EQ(Tips(dialog)[0], "Off");
    const QString reason = Controller()->GetErrorInfoByCode(1, NVX_ERR_TIMEOUT);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(Dataloom::CInformationMgr().GetEventList(), QStringList{reason});
}

TEST_F(AlarmIOControlDialogTest, NothingIsSwitchedWithoutTheRightOnTheDevice)
{
    Permission gate;
    gate.type = Permission::DeviceParamConfig;
    gate.SParam = DevicePlugins::CMarbDeviceManager::kPluginID;
    gate.DeviceGUID = "NVR-G";
    ASSERT_TRUE(Users()->FindUserByName("guard")->SetAllPermissions({gate}));
    Users()->UserLogout();
    ASSERT_TRUE(Login("guard"));
    CAlarmIOControlDialog dialog(&m_window);
    dialog.Show();

    Click(dialog, 0, 3);
    EXPECT_TRUE(Switches().empty());
    EXPECT_EQ(OpenNotices(), QStringList{"You have no permission for this operation on Yard Recorder."});
    Click(dialog, 6, 3);
    EXPECT_EQ(Switches(), (std::vector<SdkCall>{{"NVX_SetAlarmOut", {"12", "0", "1"}}}));
}

TEST_F(AlarmIOControlDialogTest, TheDeviceFilterShowsOneDeviceNumberedAgain)
{
    CAlarmIOControlDialog dialog(&m_window);
    dialog.Show();
    QComboBox& devices = Devices(dialog);
    QStringList entries;
    for (int i = 0; i < devices.count(); ++i)
        entries << devices.itemText(i);
    EXPECT_EQ(entries, (QStringList{"All", "Yard Recorder", "Gate Recorder", "Roof Recorder"}))
        << "all, then the encoding devices, logged in or not";

    devices.setCurrentIndex(3);
    EXPECT_TRUE(Names(dialog).isEmpty()) << "a device that is not logged in lists nothing";

    devices.setCurrentIndex(2);
    EXPECT_EQ(Names(dialog), (QStringList{"A->1", "A->2"}));
    EXPECT_EQ(Column(Table(dialog), 0), (QStringList{"1", "2"}));
    devices.setCurrentIndex(0);
    EXPECT_EQ(Names(dialog).size(), 8);
    EXPECT_EQ(Column(Table(dialog), 0).last(), "8");

    const std::size_t reads = m_site.GetCalls("NVX_GetAlarmOut_V30").size();
    emit dialog.GetConfirmBtn()->clicked();
    EXPECT_FALSE(dialog.isVisible());
    devices.setCurrentIndex(1);
    EXPECT_EQ(m_site.GetCalls("NVX_GetAlarmOut_V30").size(), reads) << "a closed dialog does not reload";
    dialog.Show();
    EXPECT_EQ(Names(dialog).size(), 6) << "shown again with the yard recorder chosen";
}

// With the device managers about to go the dialog lets go of its device
// model; without encoding devices the table keeps what it showed.
TEST_F(AlarmIOControlDialogTest, PlugInsGoingLeaveTheTableAsItWas)
{
    CAlarmIOControlDialog dialog(&m_window);
    dialog.Show();
    Controller()->UninitAlarmListener();
    EXPECT_EQ(Devices(dialog).count(), 1);
    dialog.Show();
    EXPECT_EQ(Names(dialog).size(), 8);
}

// The device reads run off the GUI thread: while a device keeps them
// waiting, the wait dialog is up and the GUI thread goes on.
TEST_F(AlarmIOControlDialogTest, ASlowDeviceLeavesTheGuiAnswering)
{
    CAlarmIOControlDialog dialog(&m_window);
    bool waiting = false;
    CHeldSiteCall held(m_site, "NVX_GetAlarmOut_V30", [&] {
        const auto* wait = dialog.findChild<CorvaGUIToolkit::CChaseDialog*>();
        waiting = wait && wait->isVisible() && wait->GetText() == "Loading...";
    });
    held.Watch();
    dialog.Show();
    EXPECT_TRUE(held.Looked());
    EXPECT_TRUE(waiting);
    EXPECT_EQ(Names(dialog).size(), 8);
}

}  // namespace alarm_io_control_test
}  // namespace corvane::test
