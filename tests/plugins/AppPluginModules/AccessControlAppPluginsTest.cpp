// The access-control, door-status and real-time alarm plug-in modules as the
// client loads them: their main pages list the site's access-control hosts
// and the alarms its alarm hosts report, and the access-control page lets a
// wizard embed it, choose its views and ask it for the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <thread>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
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
#include "logical/Alarm/BaseAlarm.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/IAlarmCenter.h"
#include "logical/PublicInterface/IAlarmListener.h"
#include "logical/PublicInterface/IAlarmPulse.h"
#include "logical/PublicInterface/IClientAppPluginAPI.h"
#include "logical/PublicInterface/IDeviceInfoAlarmDetails.h"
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
    std::int64_t nowMs = 1'800'000'000'000;
    Site()->Media().SetClock([&nowMs] { return nowMs; });
    ASSERT_TRUE(NVX_AlarmHostAssistantControl(callPoint.loginID, NVX_ASSISTANT_ELECTRIC_LOCK, 0, 1))
        << "the call window's Open Elec";
    ASSERT_EQ(Site()->AccessHosts().SetDoorState("guid-Lobby", 1, simsite::DoorState::Open), simsite::HostAnswer::Done);
    view->show();
    EXPECT_EQ(Column(*table, 3), (QStringList{"Closed", "Offline", "Open", "Open"}));
    // The point's lock opens for its open duration, then closes by itself.
    nowMs += 5'000;
    view->hide();
    view->show();
    EXPECT_EQ(Column(*table, 3), (QStringList{"Closed", "Offline", "Open", "Closed"}));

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

// An alarm as the alarm center hands it on: of a device of a category, on
// an object with a name and number, with or without a pulse.
class CReportedAlarm : public corvane::CBaseAlarm
{
public:
    CReportedAlarm(int type, const std::string& device, corvane::Device::DeviceCategory category, std::time_t time,
                   std::string objectName, std::uint32_t objectNo)
        : CBaseAlarm(corvane::Alarm::AlarmType(type), "guid-" + device, device, category, "MarbDevicePlugin", time),
          m_strObjectName(std::move(objectName)), m_nObjectNo(objectNo)
    {
    }

    ObjectType GetObjectType() const override { return ObjectAlarmInput; }
    std::uint32_t GetObjectID() const override { return m_nObjectNo; }
    std::string GetObjectGUID() const override { return std::string(); }
    std::string GetObjectName() const override { return m_strObjectName; }
    const corvane::IAlarmPulse* GetLastAlarmPulse() const override { return m_pulse ? &*m_pulse : nullptr; }
    const corvane::IAlarmDetails* GetAlarmDetails() const override { return m_report ? &*m_report : nullptr; }

    struct CPulse : corvane::IAlarmPulse
    {
        explicit CPulse(std::time_t time) : time(time) {}
        int GetPulseKind() const override { return 0; }
        std::time_t GetTriggerTime() const override { return time; }
        std::uint32_t GetPulseNo() const override { return 1; }
        std::time_t time;
    };
    std::optional<CPulse> m_pulse;

    // A host's own report of an event: the zone it names.
    struct CReport : corvane::IDeviceInfoAlarmDetails
    {
        explicit CReport(std::uint32_t zone) : zone(zone) {}
        int GetDetailsKind() const override { return DeviceInfoDetails; }
        std::string GetDetails() const override { return {}; }
        std::uint32_t GetRegionNo() const override { return zone; }
        std::string GetAbsRegionGUID() const override { return {}; }
        std::string GetChannelGUID() const override { return {}; }
        std::string GetCIDCode() const override { return "1103"; }
        std::uint32_t GetSubSysNo() const override { return 1; }
        std::uint32_t GetUserType() const override { return 0; }
        std::string GetUserName() const override { return {}; }
        std::uint32_t GetKeyUserNo() const override { return 0; }
        std::uint32_t zone;
    };
    std::optional<CReport> m_report;

private:
    std::string m_strObjectName;
    std::uint32_t m_nObjectNo;
};

// The center the client hands the plug-ins: it keeps who listens.
class CListenedCenter : public corvane::IAlarmCenter
{
public:
    bool RegisterListener(corvane::IAlarmListener* listener) override
    {
        listeners.push_back(listener);
        return listener != nullptr;
    }
    bool UnregisterListener(corvane::IAlarmListener* listener) override
    {
        const auto found = std::find(listeners.begin(), listeners.end(), listener);
        if (found == listeners.end())
            return false;
        listeners.erase(found);
        return true;
    }
    std::vector<corvane::IAlarmListener*> listeners;
};

std::time_t At(int hour, int minute, int second)
{
    return QDateTime(QDate(2026, 12, 29), QTime(hour, minute, second)).toSecsSinceEpoch();
}

// The real-time alarm page: what the alarm center tells the plug-in of the
// alarm hosts' reports, told on the center's own thread.
class TriageAppPluginTest : public AccessControlAppPluginsTest
{
protected:
    QTableWidget* AlarmTable()
    {
        m_loader.setFileName(corvane::test::DevicePluginDir() + QStringLiteral("/TriageAppPlugin.so"));
        m_pPlugin = dynamic_cast<corvane::IClientAppPluginAPI*>(m_loader.instance());
        if (!m_pPlugin)
            return nullptr;
        m_pPlugin->SetAlarmCenter(&m_center);
        corvane::IAbstractAppUI* ui = Load("TriageAppPlugin.so", "TriagePlugin");
        if (!ui)
            return nullptr;
        EXPECT_EQ(dynamic_cast<corvane::IEmbedWidget*>(ui), nullptr) << "nothing to embed";
        QWidget* view = ui->GetMainWidget()->GetOperatorView();
        EXPECT_EQ(view->objectName(), "CTriageView");
        return view->findChild<QTableWidget*>("m_pAlarmTable");
    }

    // The center tells every listener of the alarm on a thread of its own;
    // the page shows it once the GUI thread runs.
    void Tell(const CReportedAlarm& alarm, bool begin)
    {
        std::thread center([this, &alarm, begin] {
            for (corvane::IAlarmListener* listener : m_center.listeners) {
                if (begin)
                    listener->BeginAlarm(&alarm);
                if (alarm.m_pulse)
                    listener->AlarmPulseCallBack(&alarm);
            }
        });
        center.join();
        QCoreApplication::sendPostedEvents();
    }

    CListenedCenter m_center;
};

TEST_F(TriageAppPluginTest, ThePageListsEachAlarmHostsAlarmsAsTheyArriveNewestFirst)
{
    QTableWidget* table = AlarmTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(m_center.listeners.size(), 1u) << "the page listens from Initialize";
    table->window()->resize(900, 360);
    table->window()->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(table->rowCount(), 0);

    CReportedAlarm zone(1600, "Office Alarm Host", corvane::Device::AlarmHost, At(9, 15, 2), "Front Office", 3);
    Tell(zone, true);
    CReportedAlarm unnamed(1900, "Warehouse Alarm Host", corvane::Device::AlarmHost, At(9, 15, 40), "", 7);
    Tell(unnamed, true);
    constexpr std::uint32_t kNone = 0xFFFFFFFF;
    CReportedAlarm contactId(1600, "Warehouse Alarm Host", corvane::Device::AlarmHost, At(9, 15, 50), "", kNone);
    contactId.m_report.emplace(3);
    Tell(contactId, true);
    CReportedAlarm wholeHost(1500, "Office Alarm Host", corvane::Device::AlarmHost, At(9, 16, 0), "", kNone);
    Tell(wholeHost, true);
    // A repeat of the first: its pulse is a report of its own.
    zone.m_pulse.emplace(At(9, 16, 10));
    Tell(zone, false);

    EXPECT_EQ(Column(*table, 0), (QStringList{"2026-12-29 09:16:10", "2026-12-29 09:16:00", "2026-12-29 09:15:50",
                                              "2026-12-29 09:15:40", "2026-12-29 09:15:02"}));
    EXPECT_EQ(Column(*table, 1), (QStringList{"Office Alarm Host", "Office Alarm Host", "Warehouse Alarm Host",
                                              "Warehouse Alarm Host", "Office Alarm Host"}));
    EXPECT_EQ(Column(*table, 2),
              (QStringList{"CID Alarm", "AlarmHost Exception Alarm", "CID Alarm", "Alarm Data Upload", "CID Alarm"}));
    EXPECT_EQ(Column(*table, 3), (QStringList{"Front Office", "-", "3", "7", "Front Office"}))
        << "a zone's name, else the zone the report names, else the input's number; nothing for the whole host";
    QCoreApplication::processEvents();
    const QHeaderView* header = table->horizontalHeader();
    EXPECT_EQ(header->sectionViewportPosition(3) + header->sectionSize(3), table->viewport()->width())
        << "rows that came while shown leave the last column stretched to the edge";
    corvane::test::Screenshot("realtime-alarm-page", table->window());

    m_pPlugin->Finalize();
    EXPECT_TRUE(m_center.listeners.empty()) << "nothing listens past Finalize";
    m_pPlugin = nullptr;
}

TEST_F(TriageAppPluginTest, ThePageIsEmptyWhileNoAlarmHostRaisesAnAlarm)
{
    QTableWidget* table = AlarmTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 0) << "nothing arrived";
    EXPECT_EQ(table->columnCount(), 4) << "the headers stay";
    CReportedAlarm recorder(0, "Car Park Recorder", corvane::Device::EncodeDevice, At(10, 0, 0), "Gate", 1);
    Tell(recorder, true);
    CReportedAlarm controller(1600, "Main Entrance Controller", corvane::Device::AccessControlDevice, At(10, 0, 1),
                              "Front Door", 1);
    Tell(controller, true);
    EXPECT_EQ(table->rowCount(), 0) << "other devices' alarms are not the page's";
    // A pulse-carrying alarm is reported by its pulse, not once more by its begin.
    CReportedAlarm pulsed(1600, "Office Alarm Host", corvane::Device::AlarmHost, At(10, 0, 2), "Lobby", 2);
    pulsed.m_pulse.emplace(At(10, 0, 3));
    Tell(pulsed, true);
    EXPECT_EQ(Column(*table, 0), QStringList{"2026-12-29 10:00:03"});
}

// A host that reports all day keeps the page to its newest rows.
TEST_F(TriageAppPluginTest, ThePageKeepsTheNewestAlarmsOnly)
{
    QTableWidget* table = AlarmTable();
    ASSERT_NE(table, nullptr);
    CReportedAlarm zone(1600, "Office Alarm Host", corvane::Device::AlarmHost, At(8, 0, 0), "Lobby", 2);
    zone.m_pulse.emplace(At(8, 0, 0));
    for (int report = 0; report < 501; ++report) {
        zone.m_pulse->time = At(8, 0, 0) + report;
        Tell(zone, false);
    }
    EXPECT_EQ(table->rowCount(), 500);
    EXPECT_EQ(table->item(0, 0)->text(), "2026-12-29 08:08:20") << "the newest first";
    EXPECT_EQ(table->item(499, 0)->text(), "2026-12-29 08:00:01") << "the oldest went";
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
