// The voice broadcast dialog over the site's devices, the device SDK's
// broadcast stand-in and the logical broadcast controller: what "Ok" joins
// and drops, what the retry tick tries again, the rights per device and the
// state records arriving from the notify loop.
#include "ui/MainWindow/ToolDialogs/BroadcastDlg.h"

#include <gtest/gtest.h>

#include <thread>

#include <QCoreApplication>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTimer>

#include "CorvaApplication/LoggedInUsersTest.h"
#include "CorvaGUIToolkit/TableView.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/OperationLogStruct.h"
#include "logical/Remote/BroadcastCtrl.h"
#include "support/Screenshot.h"
#include "ui/MainWindow/ToolDialogs/BroadcastMgr.h"
#include "ui/ResourceManage/DeviceManager.h"

namespace corvane::test {
namespace broadcast_dlg_test {

constexpr std::uint32_t kDeviceRefusal = 23;

simsite::DeviceInfo BroadcastSiteDevice(const char* guid, const char* name, int category, int loginID)
{
    simsite::DeviceInfo device;
    device.guid = guid;
    device.name = name;
    device.address = std::string("10.0.0.") + std::to_string(loginID < 0 ? 99 : loginID);
    device.category = category;
    device.loginID = loginID;
    return device;
}

// The site's maker devices, in row order where listed:
//   Roof Recorder    NVR-2  encoding device, not logged in
//   Lobby Recorder   NVR-1  encoding device, login 11
//   Wall Decoder     DEC-1  decoding device, login 12
//   Gate Controller  ACS-1  access controller, login 14: not listed
//   Alarm Panel      AH-1   alarm host, login 13
// "super" is logged in; the notify and device-SDK loops run.
class BroadcastDlgTest : public LoggedInUsersTest
{
protected:
    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        Site().Reset();
        ASSERT_TRUE(Site().AddDevice(BroadcastSiteDevice("NVR-2", "Roof Recorder", Device::EncodeDevice, -1)));
        ASSERT_TRUE(Site().AddDevice(BroadcastSiteDevice("NVR-1", "Lobby Recorder", Device::EncodeDevice, 11)));
        ASSERT_TRUE(Site().AddDevice(BroadcastSiteDevice("DEC-1", "Wall Decoder", Device::DecodeDevice, 12)));
        ASSERT_TRUE(Site().AddDevice(BroadcastSiteDevice("ACS-1", "Gate Controller", Device::AccessControlDevice, 14)));
        ASSERT_TRUE(Site().AddDevice(BroadcastSiteDevice("AH-1", "Alarm Panel", Device::AlarmHost, 13)));
        Controller()->InitAlarmListener(&m_marb, nullptr, nullptr, nullptr, nullptr, nullptr);
        CorvaGUIToolkit::CUiSingleton<CDeviceManager>::ReleaseInstance();
        CBroadcastMgr::ReleaseInstance();
        ASSERT_TRUE(Login("super"));
        Dataloom::CInformationMgr().ClearEventList();
        m_pDialog = std::make_unique<CBroadcastDlg>(&m_window);
    }

    void TearDown() override
    {
        m_pDialog.reset();
        Broadcast()->StopBroadcast();
        CRunningLoops::Flush();
        CBroadcastMgr::ReleaseInstance();
        Controller()->UninitAlarmListener();
        CorvaGUIToolkit::CUiSingleton<CDeviceManager>::ReleaseInstance();
        Site().Reset();
        LoggedInUsersTest::TearDown();
    }

    static simsite::CSite& Site() { return *simsite::CSite::Instance(); }
    static CBroadcastCtrl* Broadcast() { return Foundry::CSingleton<CBroadcastCtrl>::Instance(); }
    static CBroadcastMgr& Queue() { return *CBroadcastMgr::Instance(); }
    IAbstractDevice* Device(const char* guid) const { return Controller()->GetIDeviceByGUID(guid); }

    QStandardItemModel& Rows() const
    {
        return *qobject_cast<QStandardItemModel*>(m_pDialog->findChild<CorvaGUIToolkit::CTableView*>("pEncodeView")->model());
    }
    QStringList Names() const
    {
        QStringList names;
        for (int row = 0; row < Rows().rowCount(); ++row)
            names << Rows().item(row)->text();
        return names;
    }
    QStringList Boxes() const
    {
        QStringList boxes;
        for (int row = 0; row < Rows().rowCount(); ++row)
            boxes << (Rows().item(row)->checkState() == Qt::Checked ? "x" : "-");
        return boxes;
    }
    int RowOf(const QString& name) const { return Names().indexOf(name); }
    // What a click on the row's check box does to the model.
    void Click(const QString& name, bool checked)
    {
        Rows().setData(Rows().index(RowOf(name), 0), checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    // Opens the dialog, ticks the boxes named and presses "Ok".
    void Apply(const QStringList& checked)
    {
        m_pDialog->show();
        for (const QString& name : Names())
            Click(name, checked.contains(name));
        QTest::mouseClick(m_pDialog->GetConfirmBtn(), Qt::LeftButton);
        Settle();
    }
    QTimer& RetryTimer() const { return *m_pDialog->findChild<QTimer*>("m_pRetryTimer"); }
    void Tick()
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(&RetryTimer(), "timeout"));
        Settle();
    }
    // The device SDK's tasks, their state records and the queued slots have run.
    static void Settle()
    {
        CRunningLoops::Flush();
        QCoreApplication::sendPostedEvents();
    }

    // The queue as "name:broadcasting/handle", in order.
    static QStringList Queued()
    {
        QVector<CBroadcastDevice> entries;
        Queue().GetBroadcastedDevices(entries);
        QStringList texts;
        for (const CBroadcastDevice& entry : entries)
            texts << QString::fromStdString(entry.pDevice->GetDeviceName()) + ":" + (entry.bBroadcasting ? "on" : "off") +
                         "/" + QString::number(entry.iHandle);
        return texts;
    }
    static std::vector<std::string> Calls(const char* function)
    {
        std::vector<std::string> calls;
        for (const simsite::SdkCall& call : Site().GetCalls(function)) {
            std::string text;
            for (const std::string& argument : call.arguments)
                text += (text.empty() ? "" : ",") + argument;
            calls.push_back(text);
        }
        return calls;
    }
    static QStringList Events()
    {
        QStringList events = Dataloom::CInformationMgr().GetEventList();
        Dataloom::CInformationMgr().ClearEventList();
        return events;
    }
    static QString SdkError(std::int32_t kind, std::int32_t code)
    {
        return Controller()->GetErrorInfoByCode(kind, code);
    }

    DevicePlugins::CMarbDeviceManager m_marb;
    QWidget m_window;
    std::unique_ptr<CBroadcastDlg> m_pDialog;
};

TEST_F(BroadcastDlgTest, ListsTheMakersEncodersDecodersAndAlarmHostsInOneTab)
{
    CBroadcastDlg& dialog = *m_pDialog;
    EXPECT_EQ(dialog.GetTitle(), "Broadcast");
    EXPECT_EQ(dialog.size(), QSize(500, 400));
    EXPECT_EQ(dialog.GetConfirmBtn()->text(), "Ok");
    EXPECT_EQ(dialog.GetCancelBtn()->text(), "Cancel");
    EXPECT_TRUE(RetryTimer().isActive()) << "ticking before the dialog is first shown";
    EXPECT_EQ(RetryTimer().interval(), CBroadcastDlg::kRetryIntervalMs);
    EXPECT_EQ(CBroadcastDlg::kRetryIntervalMs, 10000);

    dialog.show();
    EXPECT_EQ(Names(), (QStringList{"Roof Recorder", "Lobby Recorder", "Wall Decoder", "Alarm Panel"}));
    EXPECT_EQ(Boxes(), (QStringList{"-", "-", "-", "-"}));
    const QStandardItem* panel = Rows().item(3);
    EXPECT_TRUE(panel->isCheckable());
    EXPECT_FALSE(panel->isEditable());
    EXPECT_EQ(panel->data(257).toInt(), 1) << "the voice channel";
    EXPECT_EQ(panel->data(709).toUInt(), unsigned(Device::AlarmHost));
    EXPECT_EQ(panel->data(715).toString(), "AH-1");
    EXPECT_EQ(Rows().horizontalHeaderItem(0)->text(), "All");
    EXPECT_TRUE(Rows().horizontalHeaderItem(0)->data(386).toBool());

    const auto* tabs = dialog.findChild<QTabWidget*>("tabWidget");
    ASSERT_EQ(tabs->count(), 1) << "the decoder and alarm-host tabs go before the dialog shows";
    EXPECT_EQ(tabs->tabText(0), "Marb Device");
    dialog.SetDecodeShow();
    dialog.SetAlarmHostShow();
    dialog.SetAlarmHostShow();
    EXPECT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(2), "Alarm Host");
    dialog.OnSetUiStatus();
    EXPECT_EQ(tabs->count(), 1);
    EXPECT_TRUE(Calls("NVX_ClientAudioStart_V30").empty()) << "opening starts nothing";
    EXPECT_TRUE(Calls("NVX_AddDVR_V30").empty());
}

TEST_F(BroadcastDlgTest, OkJoinsTheCheckedDevicesAndDropsTheRest)
{
    Apply({"Lobby Recorder", "Wall Decoder"});
    EXPECT_FALSE(m_pDialog->isVisible());
    EXPECT_EQ(Calls("NVX_ClientAudioStart_V30").size(), 1u);
    EXPECT_EQ(Calls("NVX_AddDVR_V30"), (std::vector<std::string>{"11,1", "12,1"}));
    EXPECT_EQ(Queued(), (QStringList{"Lobby Recorder:on/0", "Wall Decoder:on/1"}));
    EXPECT_EQ(Events(), (QStringList{"Lobby Recorder Broadcast succeed.", "Wall Decoder Broadcast succeed."}));
    std::vector<std::string> logged;
    for (const OperationLogStruct& log : OperationLogs()) {
        if (log.LogType == 2000)
            logged.push_back(log.DeviceName + "/" + std::to_string(log.DeviceCategory));
    }
    EXPECT_EQ(logged, (std::vector<std::string>{"Lobby Recorder/0", "Wall Decoder/1"}));

    m_pDialog->show();
    EXPECT_EQ(Boxes(), (QStringList{"-", "x", "x", "-"})) << "the queue is shown again";
    Screenshot("voice-broadcast", m_pDialog.get());
    Apply({"Lobby Recorder", "Wall Decoder"});
    EXPECT_EQ(Calls("NVX_AddDVR_V30").size(), 2u) << "a queued device is not added again";

    Apply({"Wall Decoder"});
    EXPECT_EQ(Calls("NVX_DelDVR_V30"), std::vector<std::string>{"0"});
    EXPECT_EQ(Queued(), QStringList{"Wall Decoder:on/1"});
    EXPECT_TRUE(Broadcast()->IsRunning());

    Apply({});
    EXPECT_EQ(Calls("NVX_DelDVR_V30"), (std::vector<std::string>{"0", "1"}));
    EXPECT_TRUE(Queued().isEmpty());
    EXPECT_FALSE(Broadcast()->IsRunning());
    EXPECT_EQ(Calls("NVX_ClientAudioStop").size(), 1u);
    EXPECT_TRUE(Site().GetBroadcastMembers().empty());
}

TEST_F(BroadcastDlgTest, AFailedJoinStaysQueuedAndIsTriedAgainOnEveryTick)
{
    const struct
    {
        const char* name;
        const char* device;
        const char* failing;
        int failures;
        QString firstNotice;
        int ticksToJoin;  // 0: never joins
    } cases[] = {
        {"the device refuses", "Lobby Recorder", "NVX_AddDVR_V30", 2,
         "Lobby Recorder Broadcast failed." + SdkError(1, kDeviceRefusal), 2},
        {"the capture cannot start", "Lobby Recorder", "NVX_ClientAudioStart_V30", 2,
         "Lobby Recorder Broadcast failed." + SdkError(1, kDeviceRefusal), 1},
        {"the device is not logged in", "Roof Recorder", "", 0, "Roof Recorder Broadcast failed." + SdkError(0, 113),
         0},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < c.failures; ++i)
            Site().ScriptOutcome(c.failing, simsite::Outcome::Failure(kDeviceRefusal));
        Apply({c.device});
        EXPECT_EQ(Events(), QStringList{c.firstNotice}) << c.name;
        EXPECT_EQ(Queued(), QStringList{QString(c.device) + ":off/-1"}) << c.name;

        for (int tick = 1; tick <= 3; ++tick) {
            Tick();
            const bool joined = c.ticksToJoin != 0 && tick >= c.ticksToJoin;
            EXPECT_EQ(Queued().value(0).contains(":on/"), joined) << c.name << ", tick " << tick;
            EXPECT_EQ(Events(), tick == c.ticksToJoin ? QStringList{QString(c.device) + " Broadcast succeed."}
                                                      : QStringList())
                << c.name << ", tick " << tick << ": a retry that fails again says nothing";
        }
        Apply({});
        EXPECT_TRUE(Queued().isEmpty()) << c.name;
        Site().ClearJournal();
    }
}

TEST_F(BroadcastDlgTest, TheBroadcastRightIsAskedPerDevice)
{
    Permission lobby;
    lobby.type = Permission::VoiceBroadcast;
    lobby.SParam = DevicePlugins::CMarbDeviceManager::kPluginID;
    lobby.DeviceGUID = "NVR-1";
    ASSERT_TRUE(Users()->FindUserByName("guard")->SetAllPermissions({lobby}));
    Queue().AddtoBroadcastQueue(Device("NVR-1"), 1, false, -1);
    Queue().AddtoBroadcastQueue(Device("DEC-1"), 1, false, -1);
    Users()->UserLogout();
    ASSERT_TRUE(Login("guard"));

    m_pDialog->show();
    EXPECT_EQ(Boxes(), (QStringList{"-", "x", "-", "-"})) << "a queued device without the right shows unchecked";
    EXPECT_TRUE(OpenNotices().isEmpty()) << "loading asks silently";
    Click("Alarm Panel", true);
    EXPECT_EQ(Boxes(), (QStringList{"-", "x", "-", "-"})) << "the box goes back at once";
    EXPECT_EQ(OpenNotices(), QStringList{"You have no permission for this operation on Alarm Panel."});

    Tick();
    EXPECT_EQ(Calls("NVX_AddDVR_V30"), std::vector<std::string>{"11,1"}) << "only the device with the right is retried";
    EXPECT_EQ(Queued(), (QStringList{"Wall Decoder:off/-1", "Lobby Recorder:on/0"}));
}

TEST_F(BroadcastDlgTest, AFailedLeaveNamesTheDeviceOfItsHandle)
{
    Apply({"Wall Decoder"});
    Events();
    Site().ScriptOutcome("NVX_DelDVR_V30", simsite::Outcome::Failure(kDeviceRefusal));
    Apply({});
    EXPECT_EQ(Events(), QStringList{"Wall Decoder Stop Broadcast failed."})
        << "not the first device that is not logged in";
    EXPECT_TRUE(Queued().isEmpty());

    Apply({"Lobby Recorder"});
    Events();
    Apply({});
    EXPECT_TRUE(Events().isEmpty()) << "a leave that succeeds says nothing";
}

TEST_F(BroadcastDlgTest, StateRecordsCrossToTheGuiThreadAndNameALoggedInDevice)
{
    const struct
    {
        const char* name;
        BroadcastStateParam record;
        QStringList queued;
    } cases[] = {
        {"a device joined", {3, 11, 1, 5, 0, 0}, {"Lobby Recorder:on/5"}},
        {"no device has the login", {3, 77, 1, 6, 0, 0}, {}},
        {"the broadcast started", {1, -1, -1, -1, 0, 0}, {}},
    };
    for (const auto& c : cases) {
        std::thread notify([this, &c] { m_pDialog->UpdateBroadcastState(c.record); });
        notify.join();
        EXPECT_TRUE(Queued().isEmpty()) << c.name << ": nothing changes off the GUI thread";
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(Queued(), c.queued) << c.name;
        CBroadcastMgr::ReleaseInstance();
    }
}

TEST_F(BroadcastDlgTest, ARemovedDeviceLeavesAndTheNextTickStopsTheBroadcast)
{
    Apply({"Lobby Recorder"});
    ASSERT_EQ(Queued(), QStringList{"Lobby Recorder:on/0"});
    emit CorvaGUIToolkit::CUiSingleton<CDeviceManager>::Instance()->SignalRemoveMarbDevice(Device("NVR-1"));
    Settle();
    EXPECT_EQ(Calls("NVX_DelDVR_V30"), std::vector<std::string>{"0"});
    EXPECT_TRUE(Queued().isEmpty());
    EXPECT_TRUE(Broadcast()->IsRunning()) << "until the next tick";
    Tick();
    EXPECT_FALSE(Broadcast()->IsRunning());
}

TEST_F(BroadcastDlgTest, ClosingTheClientStopsTheRetriesAndTheOpenDialog)
{
    m_pDialog->show();
    m_pDialog->OnCloseApp();
    EXPECT_FALSE(m_pDialog->isVisible());
    EXPECT_EQ(m_pDialog->result(), QDialog::Rejected);
    EXPECT_FALSE(RetryTimer().isActive());
}

}  // namespace broadcast_dlg_test
}  // namespace corvane::test
