// The access-control, door-status and real-time alarm plug-in modules as the
// client loads them: their main pages list the site's access-control hosts
// and the alarms of its alarm hosts, and the access-control page lets a
// wizard embed it, choose its views and ask it for the scene.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPluginLoader>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>

#include "ClientPluginListFixture.h"
#include "NuvexSDK/AlarmHostControl.h"
#include "NuvexSDK/HelpCallStation.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/IClientAppPluginAPI.h"
#include "support/BuildPaths.h"
#include "support/Screenshot.h"
#include "ui/MainWindow/IAbstractAppUI.h"
#include "ui/MainWindow/IAbstractWidget.h"
#include "ui/MainWindow/IEmbedWidget.h"
#include "ui/MainWindow/MainDragFrame.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/Title/Guide/DoorAccessGuide.h"

namespace access_control_app_plugins_test {

using simsite::DeviceInfo;
using simsite::ElementInfo;

DeviceInfo Host(const std::string& name, std::vector<ElementInfo> doors, bool added = true)
{
    DeviceInfo host;
    host.guid = "guid-" + name;
    host.name = name;
    host.address = "192.0.2.7";
    host.category = corvane::Device::AccessControlDevice;
    host.doors = std::move(doors);
    host.added = added;
    return host;
}

QStringList Column(const QTableWidget& table, int column)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts.append(table.item(row, column) ? table.item(row, column)->text() : QString());
    return texts;
}

// One loaded module over a site of two hosts the client holds and one it does not.
class AccessControlAppPluginsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        ASSERT_TRUE(Site()->AddDevice(Host("Gate", {{"", 1, "Front"}, {"", 2, "Back", false}})));
        ASSERT_TRUE(Site()->AddDevice(Host("Lobby", {{"", 1, "Hall"}})));
        ASSERT_TRUE(Site()->AddDevice(Host("Unadded", {{"", 1, "Shed"}}, false)));
    }
    void TearDown() override
    {
        if (m_pPlugin)
            m_pPlugin->Finalize();
        Site()->Reset();
    }

    static simsite::CSite* Site() { return simsite::CSite::Instance(); }

    corvane::IAbstractAppUI* Load(const char* module, const char* id)
    {
        m_loader.setFileName(corvane::test::DevicePluginDir() + QLatin1Char('/') + QLatin1String(module));
        m_pPlugin = dynamic_cast<corvane::IClientAppPluginAPI*>(m_loader.instance());
        EXPECT_NE(m_pPlugin, nullptr) << m_loader.errorString().toStdString();
        if (!m_pPlugin)
            return nullptr;
        EXPECT_EQ(m_pPlugin->GetPluginID(), id);
        EXPECT_TRUE(m_pPlugin->Initialize());
        corvane::IAbstractAppUI* ui = m_pPlugin->GetAppUI();
        EXPECT_NE(ui, nullptr);
        if (ui && ui->GetMainWidget()) {
            EXPECT_EQ(ui->GetMainWidget()->GetFrameID(), QLatin1String(id)) << "the page is known by the plug-in's ID";
            EXPECT_EQ(ui->GetWidgetByFrameID(id), ui->GetMainWidget());
        }
        return ui;
    }

    QPluginLoader m_loader;
    corvane::IClientAppPluginAPI* m_pPlugin = nullptr;
};

TEST_F(AccessControlAppPluginsTest, TheAccessPageShowsTheViewsAWizardAsksFor)
{
    corvane::IAbstractAppUI* ui = Load("PortalisAppPlugin.so", "PortalisPlugin");
    ASSERT_NE(ui, nullptr);
    auto* embed = dynamic_cast<corvane::IEmbedWidget*>(ui);
    ASSERT_NE(embed, nullptr) << "the wizard finds the embedding by a cross-cast";
    // The module's classes are its own: the test reads the page as a user would.
    QWidget* view = ui->GetMainWidget()->GetOperatorView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->objectName(), "CPortalisView");
    auto* views = view->findChild<QStackedWidget*>();
    ASSERT_NE(views, nullptr);
    auto* persons = view->findChild<QTableWidget*>("m_pView0");
    auto* access = view->findChild<QTableWidget*>("m_pView2");
    ASSERT_NE(persons, nullptr);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(Column(*persons, 0), (QStringList{"Gate", "Lobby"})) << "only the hosts the client holds";
    EXPECT_EQ(Column(*persons, 2), (QStringList{"2", "1"}));
    EXPECT_EQ(Column(*access, 2), (QStringList{"Front", "Back", "Hall"}));

    auto* bar = view->findChild<QWidget*>("m_pViewBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(embed->BeginEmbed());
    EXPECT_TRUE(bar->isHidden()) << "the wizard chooses the views";
    const struct
    {
        int asked;
        bool shown;
        int view;
    } cases[] = {{2, true, 2}, {4, true, 4}, {3, false, 4}, {0, true, 0}, {-1, false, 0}, {5, false, 0}};
    for (const auto& c : cases) {
        int asked = c.asked;
        EXPECT_EQ(embed->ShowEmbedPage(asked), c.shown) << c.asked;
        EXPECT_EQ(views->currentWidget()->objectName(), QStringLiteral("m_pView%1").arg(c.view)) << c.asked;
    }
    EXPECT_TRUE(embed->EndEmbed());
    EXPECT_FALSE(bar->isHidden());
}

TEST_F(AccessControlAppPluginsTest, TheSceneIsVideoIntercomOnlyWhileTheSiteHasStations)
{
    for (bool stations : {false, true}) {
        if (stations) {
            DeviceInfo station;
            station.name = "Door Phone";
            station.category = corvane::Device::OutdoorStation;
            ASSERT_TRUE(Site()->AddDevice(station));
        }
        corvane::IAbstractAppUI* ui = Load("PortalisAppPlugin.so", "PortalisPlugin");
        ASSERT_NE(ui, nullptr);
        auto* embed = dynamic_cast<corvane::IEmbedWidget*>(ui);
        std::string answer = "kept";
        EXPECT_FALSE(embed->GetEmbedValue("GetSomething", answer));
        EXPECT_EQ(answer, "kept");
        ASSERT_TRUE(embed->GetEmbedValue("GetScene", answer));
        EXPECT_EQ(answer, stations ? "1" : "2") << stations;
        m_pPlugin->Finalize();
        m_pPlugin = nullptr;
    }
}

// The demo's help-call point is a camera-class device that answers the
// help-call status ask: the intercom view lists it with the stations.
TEST_F(AccessControlAppPluginsTest, TheIntercomViewListsTheStationsAndTheHelpCallPoints)
{
    DeviceInfo station;
    station.name = "Door Phone";
    station.address = "192.0.2.70";
    station.category = corvane::Device::OutdoorStation;
    DeviceInfo callPoint;
    callPoint.name = "Lobby Call Point";
    callPoint.address = "192.0.2.49";
    callPoint.category = corvane::Device::EncodeDevice;
    callPoint.capabilities["AlarmForHelpIntercomStatus"] =
        "<AlarmForHelpIntercomStatus><StatusList>1</StatusList></AlarmForHelpIntercomStatus>";
    DeviceInfo camera;
    camera.name = "Yard Camera";
    camera.category = corvane::Device::EncodeDevice;
    for (const DeviceInfo& device : {station, callPoint, camera})
        ASSERT_TRUE(Site()->AddDevice(device));
    corvane::IAbstractAppUI* ui = Load("PortalisAppPlugin.so", "PortalisPlugin");
    ASSERT_NE(ui, nullptr);
    auto* intercom = ui->GetMainWidget()->GetOperatorView()->findChild<QTableWidget*>("m_pView4");
    ASSERT_NE(intercom, nullptr);
    EXPECT_EQ(Column(*intercom, 0), (QStringList{"Door Phone", "Lobby Call Point"}));
    EXPECT_EQ(Column(*intercom, 1), (QStringList{"192.0.2.70", "192.0.2.49"}));
}

TEST_F(AccessControlAppPluginsTest, TheMonitorShowsEachDoorsState)
{
    const std::string gate = "guid-Gate";
    ASSERT_EQ(Site()->AccessHosts().SetDoorState(gate, 1, simsite::DoorState::NormallyOpen),
              simsite::HostAnswer::Done);
    corvane::IAbstractAppUI* ui = Load("DoorwatchAppPlugin.so", "DoorwatchPlugin");
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(dynamic_cast<corvane::IEmbedWidget*>(ui), nullptr) << "nothing to embed";
    auto* table = ui->GetMainWidget()->GetOperatorView()->findChild<QTableWidget*>("m_pDoorTable");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Column(*table, 2), (QStringList{"Front", "Back", "Hall"}));
    EXPECT_EQ(Column(*table, 3), (QStringList{"Remain Open", "Offline", "Closed"}));

    // A new page reads the states again.
    ASSERT_EQ(Site()->AccessHosts().SetDoorState(gate, 1, simsite::DoorState::Open), simsite::HostAnswer::Done);
    m_pPlugin->Finalize();
    ASSERT_TRUE(m_pPlugin->Initialize());
    table = ui->GetMainWidget()->GetOperatorView()->findChild<QTableWidget*>("m_pDoorTable");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Column(*table, 3).value(0), "Open");
}

// The door a call window opens is the help-call point's electric lock; the
// monitor lists it with the doors and shows what the devices report each
// time it is shown, and keeps reading while it stays on screen.
TEST_F(AccessControlAppPluginsTest, TheMonitorFollowsTheDoorsAndTheHelpCallPointsLock)
{
    DeviceInfo callPoint;
    callPoint.guid = "guid-Call";
    callPoint.name = "Lobby Call Point";
    callPoint.category = corvane::Device::EncodeDevice;
    callPoint.deviceType = NVX_HELP_CALL_STATION_TYPE;
    callPoint.loginID = 149;
    callPoint.capabilities["AlarmForHelpIntercomStatus"] =
        "<AlarmForHelpIntercomStatus><StatusList>1</StatusList></AlarmForHelpIntercomStatus>";
    DeviceInfo lockless = callPoint;
    lockless.guid = "guid-Lockless";
    lockless.name = "Garage Call Point";
    lockless.loginID = 150;
    lockless.address = "192.0.2.50";
    lockless.helpCallControls.electricLock = false;
    ASSERT_TRUE(Site()->AddDevice(callPoint));
    ASSERT_TRUE(Site()->AddDevice(lockless));
    corvane::IAbstractAppUI* ui = Load("DoorwatchAppPlugin.so", "DoorwatchPlugin");
    ASSERT_NE(ui, nullptr);
    QWidget* view = ui->GetMainWidget()->GetOperatorView();
    auto* table = view->findChild<QTableWidget*>("m_pDoorTable");
    auto* refresh = view->findChild<QTimer*>("m_pRefreshTimer");
    ASSERT_NE(table, nullptr);
    ASSERT_NE(refresh, nullptr);
    view->show();
    EXPECT_TRUE(refresh->isActive()) << "read again while shown";
    EXPECT_EQ(Column(*table, 0), (QStringList{"Gate", "Gate", "Lobby", "Lobby Call Point"}))
        << "a point without a lock has no door";
    EXPECT_EQ(Column(*table, 2), (QStringList{"Front", "Back", "Hall", "Electric Lock"}));
    EXPECT_EQ(Column(*table, 3), (QStringList{"Closed", "Offline", "Closed", "Closed"}));

    view->hide();
    EXPECT_FALSE(refresh->isActive()) << "nothing read while hidden";
    ASSERT_TRUE(NVX_AlarmHostAssistantControl(callPoint.loginID, NVX_ASSISTANT_ELECTRIC_LOCK, 0, 1))
        << "the call window's Open Elec";
    ASSERT_EQ(Site()->AccessHosts().SetDoorState("guid-Lobby", 1, simsite::DoorState::Open), simsite::HostAnswer::Done);
    view->show();
    EXPECT_EQ(Column(*table, 3), (QStringList{"Closed", "Offline", "Open", "Open"}));

    // Rows that did not change keep the operator's selection.
    table->selectRow(1);
    view->hide();
    view->show();
    ASSERT_EQ(table->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(table->selectionModel()->selectedRows().front().row(), 1);
}

// The start readies every page; a page the operator opens later reads the
// site when it is opened, not when the start readied it.
TEST_F(AccessControlAppPluginsTest, APageReadiedAtStartReadsTheSiteWhenFirstOpened)
{
    corvane::IAbstractAppUI* ui = Load("DoorwatchAppPlugin.so", "DoorwatchPlugin");
    ASSERT_NE(ui, nullptr);
    ui->GetMainWidget()->InitUi();
    ASSERT_EQ(Site()->AccessHosts().SetDoorState("guid-Gate", 1, simsite::DoorState::Open),
              simsite::HostAnswer::Done);
    auto* table = ui->GetMainWidget()->GetOperatorView()->findChild<QTableWidget*>("m_pDoorTable");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Column(*table, 3).value(0), "Open");
    EXPECT_EQ(ui->GetMainWidget()->GetOperatorView()->findChild<QTableWidget*>("m_pDoorTable"), table)
        << "the view is built once";
}

// The real-time alarm page over the demo site: its two alarm hosts, one of
// which raises alarms; the recorders' alarms are not the page's.
class TriageAppPluginTest : public AccessControlAppPluginsTest
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        ASSERT_TRUE(simsite::CSiteFile::Load(*Site(), corvane::test::SourcePath("resources/DemoSite.json").toStdString()));
    }

    QTableWidget* AlarmTable()
    {
        corvane::IAbstractAppUI* ui = Load("TriageAppPlugin.so", "TriagePlugin");
        if (!ui)
            return nullptr;
        EXPECT_EQ(dynamic_cast<corvane::IEmbedWidget*>(ui), nullptr) << "nothing to embed";
        QWidget* view = ui->GetMainWidget()->GetOperatorView();
        EXPECT_EQ(view->objectName(), "CTriageView");
        return view->findChild<QTableWidget*>("m_pAlarmTable");
    }
};

TEST_F(TriageAppPluginTest, ThePageListsEachAlarmHostsCurrentAlarms)
{
    QTableWidget* table = AlarmTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Column(*table, 0), QStringList(QVector<QString>(6, "Office Alarm Host").toList())) << "the warehouse host raises none";
    EXPECT_EQ(Column(*table, 1), (QStringList{"Contact ID Alarm", "Sensor Alarm", "Switch Alarm", "External Device Alarm",
                                              "AlarmHost Exception Alarm", "Alarm Data Upload"}));
    EXPECT_EQ(Column(*table, 2), (QStringList{"3", "1", "2", "40", "3", "7"}));
    EXPECT_EQ(Column(*table, 3),
              (QStringList{"Every 35 s", "Every 65 s", "Every 70 s", "Every 85 s", "Every 75 s", "Every 60 s"}));
    table->window()->resize(900, 360);
    corvane::test::Screenshot("realtime-alarm-page", table->window());
}

TEST_F(TriageAppPluginTest, ThePageIsEmptyWhileNoAlarmHostRaisesAnAlarm)
{
    const struct
    {
        const char* what;
        std::vector<simsite::AlarmScheduleEntry> schedule;
    } cases[] = {
        {"no alarm at all", {}},
        {"only a recorder's alarm", {{"motion", "Car Park Recorder", 1, 30}}},
        {"an alarm of a host the client does not hold", {{"sensor", "Spare Alarm Host", 1, 30}}},
    };
    DeviceInfo spare;
    spare.name = "Spare Alarm Host";
    spare.category = corvane::Device::AlarmHost;
    spare.added = false;
    ASSERT_TRUE(Site()->AddDevice(spare));
    for (const auto& c : cases) {
        Site()->SetAlarmSchedule(c.schedule);
        QTableWidget* table = AlarmTable();
        ASSERT_NE(table, nullptr) << c.what;
        EXPECT_EQ(table->rowCount(), 0) << c.what;
        EXPECT_EQ(table->columnCount(), 4) << c.what << ": the headers stay";
        m_pPlugin->Finalize();
        m_pPlugin = nullptr;
    }
}

// The door-access wizard in the client as it starts over its plug-in list:
// it borrows the access-control module's own page and drives its views.
class DoorAccessGuideOverPluginsTest : public app_plugin_modules_test::CClientPluginListTest
{
protected:
    static void Click(const QWidget& dialog, const char* button)
    {
        auto* found = dialog.findChild<QPushButton*>(QLatin1String(button));
        ASSERT_NE(found, nullptr) << button;
        found->click();
    }
    static QString ShownView(const QWidget& page)
    {
        const auto* views = page.findChild<QStackedWidget*>();
        return views && views->currentWidget() ? views->currentWidget()->objectName() : QString();
    }
};

TEST_F(DoorAccessGuideOverPluginsTest, TheWizardEmbedsTheAccessPageAndChoosesItsViews)
{
    QWidget* bar = nullptr;
    {
        int scene = 0;
        Corvane::CDoorAccessGuide guide(scene, nullptr);
        guide.show();
        QWidget* page = guide.GetAccessPluginWidget();
        ASSERT_NE(page, nullptr) << "the module's page is borrowed";
        EXPECT_EQ(page->objectName(), "CPortalisView");
        ASSERT_NE(guide.GetResourceMgr(), nullptr) << "the client's own device panel";
        bar = page->findChild<QWidget*>("m_pViewBar");
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isHidden()) << "embedded";
        corvane::test::Screenshot("guide-door-home", &guide);

        const struct
        {
            const char* button;
            QString view;
            const char* shot;
        } steps[] = {
            {"m_HomeBtn", "m_pView0", "guide-door-devices"},
            {"m_NextBtn", "m_pView0", "guide-door-persons"},
            {"m_NextBtn", "m_pView2", "guide-door-access"},
            {"m_NextBtn", "m_pView2", "guide-door-backup"},
        };
        for (const auto& step : steps) {
            Click(guide, step.button);
            EXPECT_EQ(ShownView(*page), step.view) << step.shot;
            corvane::test::Screenshot(step.shot, &guide);
        }
        guide.findChild<QCheckBox*>("m_pCheckBox_Enable")->setChecked(false);
        guide.findChild<QComboBox*>("m_pComboBox_Path")->setEditText(DataDir());
        Click(guide, "m_NextBtn");
        ASSERT_EQ(guide.GetCurrentStep(), 5);
        EXPECT_EQ(scene, 2) << "the site has no intercom station: door access";
        EXPECT_EQ(guide.findChild<QLabel*>("m_looktext_link")->text(), "door monitor");
        corvane::test::Screenshot("guide-door-finished", &guide);
    }
    EXPECT_FALSE(bar->isHidden()) << "the embedding ended with the wizard";
}

// The alarm-host wizard's "Real-time Alarm" link has the main window show
// the real-time alarm plug-in's page by its plug-in ID, as the client loads it.
TEST_F(DoorAccessGuideOverPluginsTest, TheRealtimeAlarmLinkShowsTheAlarmPage)
{
    m_pFrame = new Corvane::CMainDragFrame(nullptr, {});
    Corvane::CMainWindowManager::Instance()->SetMainWindow(m_pFrame);
    Corvane::CMainWindowManager::Instance()->ShowFrame(QStringLiteral("TriagePlugin"), QStringLiteral("TriagePlugin"));
    Corvane::CMainWindowManager::Instance()->SetMainWindow(nullptr);
    QWidget* shown = m_pFrame->GetPageStack()->currentWidget();
    ASSERT_NE(shown, nullptr) << "the page opened in a tab";
    EXPECT_EQ(shown->objectName(), "CTriageView");
}

}  // namespace access_control_app_plugins_test
