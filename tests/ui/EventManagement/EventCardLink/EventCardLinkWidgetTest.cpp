// The card-link page over the simulated site and its device plug-in: the
// host tree and each host's linkages read under the wait, the checks a save
// makes with their texts, saves that read back unchanged, deletes, the right
// 408, and device notices from the plug-in's threads.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFrame>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "EventManagement/EventPageInWindow.h"
#include "MainWindow/FirstStartPageArea.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Singleton.h"
#include "logical/ACCEventManage/EventCardLink/EventCardLinkManager.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/Permission.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "support/ClientLook.h"
#include "support/Screenshot.h"
#include "support/ShownNotices.h"
#include "support/SiteElement.h"
#include "ui/EventManagement/ACCTreeViewWidget.h"
#include "ui/EventManagement/AlarmLinkSwitchButton.h"
#include "ui/EventManagement/CardReaderLinkCfgWidget.h"
#include "ui/EventManagement/DoorLinkCfgWidget.h"
#include "ui/EventManagement/EventCardLink/EventCardLinkWidget.h"
#include "ui/EventManagement/EventManagement.h"
#include "ui/EventManagement/EventSourceWidget.h"
#include "ui/Public/PublicWidget/ModelRows.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"
#include "ui_EventManagement.h"

namespace corvane::test {
namespace event_card_link_widget_test {

using CorvaGUIToolkit::CDialogScript;

constexpr const char* kHost = "ACS-LINK-1";
constexpr const char* kHostName = "Link Controller";
constexpr int kDoorOpenTimeout = 0x30700;

// An access-control host without elements yet.
simsite::DeviceInfo AccessHost(const std::string& guid, const std::string& name, int loginID)
{
    simsite::DeviceInfo host;
    host.guid = guid;
    host.name = name;
    host.category = Device::AccessControlDevice;
    host.loginID = loginID;
    return host;
}

// Elements of one kind numbered from 1, their GUIDs made from prefix.
std::vector<simsite::ElementInfo> Elements(const std::string& prefix, std::initializer_list<const char*> names)
{
    std::vector<simsite::ElementInfo> elements;
    for (const char* name : names)
        elements.push_back(SiteElement(prefix + std::to_string(elements.size() + 1), int(elements.size()) + 1, name));
    return elements;
}

class EventCardLinkWidgetTest : public ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        simsite::DeviceInfo host = AccessHost(kHost, kHostName, 61);
        host.doors = Elements("LINK-DOOR-", {"Gate", "Wicket"});
        host.cardReaders = Elements("LINK-CR-", {"Gate In", "Gate Out"});
        host.alarmInputs = Elements("LINK-IN-", {"Tamper"});
        host.alarmOutputs = Elements("LINK-OUT-", {"Siren", "Strobe"});
        host.accessLinkage.capacity = 4;
        host.accessLinkage.sourceKeywords = {";", "DoorOpenTimeout", "DoorBellRing", "LegalCardPass"};
        host.accessLinkage.modeKeywords = {"Event", "CardNo", "MAC"};
        host.accessLinkage.targetKeywords = {
            "deviceBuzzer", "mainDevStopBuzzer", "readerBuzzer", "alarmOut", "alarmOutClose",
            "door",         "audioPlay",         "capture"};
        host.accessLinkage.audioIdMin = 1;
        host.accessLinkage.audioIdMax = 10;
        host.accessLinkage.audioPlayModes = "Close,,SinglePlay";
        host.accessLinkage.linkages = {
            {{"id", "1"},
             {"model", "0"},
             {"subEventType", std::to_string(kDoorOpenTimeout)},
             {"eventSourceID", "1"},
             {"alarmOuts", "1,9"}},
            {{"id", "2"}, {"model", "1"}, {"cardNo", "5501"}, {"eventSourceID", "1"}, {"openDoors", "2"}},
        };
        ASSERT_TRUE(Site().AddDevice(host));
        m_operator.everyRight = true;
    }

    // manager: the maker-device manager the client controller asks; the plug-in's by default.
    void StartController(IAbstractMarbDeviceManager* manager = nullptr)
    {
        Controller()->InitController(&m_system, &m_localData, nullptr, Host().GetIGroupManager());
        Controller()->InitAlarmListener(manager ? manager : Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
        Deliver();
    }

    void StartPage(IAbstractMarbDeviceManager* manager = nullptr)
    {
        StartController(manager);
        m_pWindow = std::make_unique<QWidget>();
        m_pFrame = new QFrame(m_pWindow.get());
        m_form.setupUi(m_pFrame);
        m_form.m_pTabWidget->setCurrentWidget(m_form.m_pTabWidgetCardLink);
        m_pWindow->resize(1600, 1000);
        m_pFrame->resize(1600, 1000);
        m_pWindow->show();
        m_pPage = std::make_unique<ACC::CEventCardLinkWidget>(m_form, m_pFrame);
    }

    void TearDown() override
    {
        EXPECT_EQ(CDialogScript::PendingCount(), 0);
        CDialogScript::Clear();
        m_pPage.reset();
        m_pWindow.reset();
        CloseToolkitNotices();
        Dataloom::CInformationMgr().CloseAllNotices();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        ResourceSiteTest::TearDown();
    }

    static CPublicClientController* Controller()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }
    QAbstractItemModel& Tree() const { return *m_form.m_pDeviceTreeCardLink->GetCurrentTreeView()->model(); }
    static void Click(const ACC::CACCTreeViewWidget& tree, const QModelIndex& index)
    {
        ASSERT_TRUE(index.isValid());
        emit tree.GetCurrentTreeView()->clicked(index);
    }
    void Click(const QModelIndex& index) { Click(*m_form.m_pDeviceTreeCardLink, index); }
    void ClickHost() { Click(RowNamed(Tree(), kHostName)); }
    QModelIndex LinkItem(int row) const { return Tree().index(row, 0, RowNamed(Tree(), kHostName)); }
    QStringList LinkNames() const
    {
        QStringList names;
        const QModelIndex host = RowNamed(Tree(), kHostName);
        for (int row = 0; row < Tree().rowCount(host); ++row)
            names << Tree().index(row, 0, host).data().toString();
        return names;
    }
    std::map<int, simsite::ParamSet> Stored() const
    {
        return Site().AccessHosts().Linkages().Stored(*Site().FindDeviceByGUID(kHost));
    }
    // A question answered with answer; its text is noted.
    void Answer(int answer)
    {
        CDialogScript::Push({QStringLiteral("CorvaGUIToolkit::CWarningDlg"), answer,
                             [this, answer](CorvaGUIToolkit::CBaseDialog& shown) {
                                 m_asked << static_cast<CorvaGUIToolkit::CWarningDlg&>(shown).GetText();
                                 shown.done(answer);
                             }});
    }
    static bool Noticed(const QString& text)
    {
        for (const QString& shown : ShownToolkitNotices())
            if (shown.startsWith(text))
                return true;
        return false;
    }

    client_controller_site::COperator m_operator;
    client_controller_site::COperatorSystem m_system{m_operator};
    client_controller_site::COperationLog m_log;
    client_controller_site::CLocalRecords m_localData{&m_log};
    std::unique_ptr<QWidget> m_pWindow;
    QFrame* m_pFrame = nullptr;
    Ui::CEventManagement m_form;
    std::unique_ptr<ACC::CEventCardLinkWidget> m_pPage;
    QStringList m_asked;
    // A manager of the test's own, whose notices it sends; it outlives the
    // client controller's copies of its devices.
    std::unique_ptr<DevicePlugins::CMarbDeviceManager> m_pOwnManager;
};

TEST_F(EventCardLinkWidgetTest, AHostListsItsLinkagesByNameOnceReadUnderTheWait)
{
    StartPage();
    ASSERT_TRUE(RowNamed(Tree(), kHostName).isValid()) << "a host with linkage sources";
    EXPECT_FALSE(m_form.m_pAddBtnCardLink->isEnabled()) << "nothing chosen yet";
    ClickHost();
    EXPECT_EQ(LinkNames(), (QStringList{"Event Linkage_Open Door Timed Out_Gate", "Card Linkage_5501_Gate In"}));
    EXPECT_TRUE(m_form.m_pAddBtnCardLink->isEnabled());
    EXPECT_FALSE(m_form.m_pSaveBtnCardLink->isEnabled());
    const std::vector<CorvaGUIToolkit::CDialogScript::Shown> shown = CDialogScript::Journal();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().ClassName, QStringLiteral("CorvaGUIToolkit::CChaseDialog"))
        << "the read ran under the wait";
    EXPECT_EQ(m_form.m_pAudioPlayModeCmb->count(), 2) << "the empty play mode is skipped";
}

TEST_F(EventCardLinkWidgetTest, ALinkageShowsItsTargetsWithoutNumbersTheHostLacks)
{
    StartPage();
    ClickHost();
    Click(LinkItem(0));
    EXPECT_EQ(m_form.m_pAlarmOutLinkWidget->GetFirstCfg(), "1") << "output 9 is no output of the host";
    EXPECT_TRUE(m_form.m_pSaveBtnCardLink->isEnabled());
    EXPECT_TRUE(m_form.m_pDelBtnCardLink->isEnabled());
    EXPECT_FALSE(m_pPage->IsChanged());
}

TEST_F(EventCardLinkWidgetTest, TheDoorTabShowsTheDoorsACardLinkageOpens)
{
    StartPage();
    ClickHost();
    Click(LinkItem(1));
    m_form.m_pTabWidgetTarget->setCurrentWidget(m_form.m_pTabWidgetDoor);
    std::string open, close, alwaysOpen, alwaysClose;
    ASSERT_TRUE(m_form.m_pDoorLinkWidget->GetCfg(open, close, alwaysOpen, alwaysClose));
    EXPECT_EQ(open, "2");
    EXPECT_TRUE(close.empty());
    EXPECT_TRUE(m_form.m_pTabWidgetTarget->isTabEnabled(m_form.m_pTabWidgetTarget->indexOf(m_form.m_pTabWidgetDoor)));
    EXPECT_FALSE(
        m_form.m_pTabWidgetTarget->isTabEnabled(m_form.m_pTabWidgetTarget->indexOf(m_form.m_pTabWidgetAlarmIn)))
        << "the host offers no alarm-input targets";
    // The titles the event-management page gives its tabs, as it shows them.
    const QStringList titles = {"Camera Event",
                                "Alarm Input Event",
                                "Exception",
                                "Arming Region Event",
                                "ACS Event",
                                "Card Link",
                                "Cross Device Link",
                                "Channel Controller Event Link",
                                "Ferrant Control Panel Event"};
    for (int tab = 0; tab < m_form.m_pTabWidget->count() && tab < titles.size(); ++tab)
        m_form.m_pTabWidget->setTabText(tab, titles[tab]);
    m_form.m_pDeviceTreeCardLink->SetCurrentIndex(LinkItem(1));
    Screenshot(QStringLiteral("event-card-link"), m_pWindow.get());
}

TEST_F(EventCardLinkWidgetTest, SavingChecksWhatTheLinkageAsksOfTheHost)
{
    StartPage();
    ClickHost();
    struct Case
    {
        const char* name;
        int row;  // the linkage edited
        std::function<void(Ui::CEventManagement&)> edit;
        QString notice;
    };
    const std::map<int, std::string> doors = {{1, "Gate"}, {2, "Wicket"}};
    const Case cases[] = {
        {"the source door as target", 0,
         [&](Ui::CEventManagement& f) { f.m_pDoorLinkWidget->SetNamesAndInitCfg(doors, "", "1", "", ""); },
         QStringLiteral("Event Door Source And Link Target cann't not be same")},
        {"a door opened and closed at once", 0,
         [&](Ui::CEventManagement& f) { f.m_pDoorLinkWidget->SetNamesAndInitCfg(doors, "2", "2", "", ""); },
         QStringLiteral("Door switch can not be associated with together")},
        {"an audio ID out of range", 1,
         [](Ui::CEventManagement& f) {
             f.m_pAudioPlayBtn->SetInitOnorOff(true);
             f.m_pAudioPlayIdEdit->setText(QStringLiteral("11"));
         },
         QStringLiteral("range 1 to 10")},
        {"no audio ID", 1,
         [](Ui::CEventManagement& f) {
             f.m_pAudioPlayBtn->SetInitOnorOff(true);
             f.m_pAudioPlayIdEdit->clear();
         },
         QStringLiteral("Audio ID cannot be empty.")},
        {"nothing left to do", 1,
         [&](Ui::CEventManagement& f) { f.m_pDoorLinkWidget->SetNamesAndInitCfg(doors, "", "", "", ""); },
         QStringLiteral("Linkage cannot be empty.")},
    };
    const std::map<int, simsite::ParamSet> before = Stored();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(LinkItem(c.row));
        c.edit(m_form);
        CloseToolkitNotices();
        EXPECT_FALSE(m_pPage->Save());
        EXPECT_TRUE(Noticed(c.notice)) << ShownToolkitNotices().join(QStringLiteral(" | ")).toStdString();
        m_pPage->Restore();
    }
    EXPECT_EQ(Stored(), before) << "nothing written";
}

TEST_F(EventCardLinkWidgetTest, ASavedLinkageReadsBackUnchanged)
{
    StartPage();
    ClickHost();
    Click(LinkItem(1));
    m_form.m_pAudioPlayBtn->SetInitOnorOff(true);
    m_form.m_pAudioPlayIdEdit->setText(QStringLiteral("10"));
    m_form.m_pHostBeetBtn->SetInitOnorOff(true);
    m_form.m_pCardReaderLinkWidget->SetNamesAndInitCfg({{1, "Gate In"}, {2, "Gate Out"}}, "2", "");
    EXPECT_TRUE(m_pPage->IsChanged());
    ASSERT_TRUE(m_pPage->Save());
    EXPECT_TRUE(Noticed(QStringLiteral("Event /card linkage configuration saved.")));
    const simsite::ParamSet stored = Stored().at(2);
    EXPECT_EQ(stored.at("audioPlayId"), "10");
    EXPECT_EQ(stored.at("mainDevBuzzer"), "1");
    EXPECT_EQ(stored.at("readerBuzzers"), "2");
    EXPECT_EQ(stored.at("cardNo"), "5501");

    // A page of its own reads the host anew and shows what was saved.
    ClickHost();
    Foundry::CSingleton<ACC::EventCardLinkManager>::Instance()->SetCurHostLinks({});
    m_pPage.reset();
    m_pPage = std::make_unique<ACC::CEventCardLinkWidget>(m_form, m_pFrame);
    ClickHost();
    Click(LinkItem(1));
    EXPECT_EQ(m_form.m_pAudioPlayIdEdit->text(), QStringLiteral("10"));
    EXPECT_TRUE(m_form.m_pHostBeetBtn->GetOnorOff());
    EXPECT_EQ(m_form.m_pCardReaderLinkWidget->GetFirstCfg(), "2");
    EXPECT_FALSE(m_pPage->IsChanged());
}

TEST_F(EventCardLinkWidgetTest, AFullHostTakesNoNewLinkage)
{
    StartPage();
    ClickHost();
    ACC::EventCardLinkManager& manager = *Foundry::CSingleton<ACC::EventCardLinkManager>::Instance();
    for (int id : {3, 4}) {
        ACC::EventCardLinkStruct link;
        link.id = id;
        link.hostId = kHost;
        link.model = 1;
        link.cardNo = "77" + std::to_string(id);
        link.openDoors = "1";
        ASSERT_TRUE(manager.AddLink(link));
    }
    m_form.m_pAddBtnCardLink->click();
    EXPECT_TRUE(Noticed(QStringLiteral("Up to 4 linkages can be added.")));
    EXPECT_FALSE(m_pPage->IsChanged()) << "no linkage begun";
}

TEST_F(EventCardLinkWidgetTest, LeavingANewLinkageAsksToSaveItAndADeclineDropsIt)
{
    StartPage();
    ClickHost();
    m_form.m_pAddBtnCardLink->click();
    EXPECT_TRUE(m_pPage->IsChanged()) << "a new linkage is pending";
    EXPECT_FALSE(m_form.m_pAddBtnCardLink->isEnabled());
    Answer(0);
    Click(LinkItem(0));
    EXPECT_EQ(m_asked, QStringList{QStringLiteral("Save new settings?")});
    EXPECT_FALSE(m_pPage->IsChanged()) << "declined: dropped";
    EXPECT_EQ(Stored().size(), 2u);
}

TEST_F(EventCardLinkWidgetTest, WithoutRight408NothingLoadsAndSaveAnswersFalse)
{
    m_operator.refused.insert(corvane::Permission::EventConfig);
    StartPage();
    ClickHost();
    EXPECT_FALSE(m_form.m_pAddBtnCardLink->isEnabled());
    EXPECT_FALSE(m_form.m_pSaveBtnCardLink->isEnabled());
    EXPECT_FALSE(m_form.m_pLinkTagetWidget->isEnabled());
    Click(LinkItem(0));
    const std::map<int, simsite::ParamSet> before = Stored();
    EXPECT_FALSE(m_pPage->Save()) << "nothing was saved";
    EXPECT_EQ(Stored(), before);
}

TEST_F(EventCardLinkWidgetTest, DeletingALinkageSelectsItsNeighbourAndARefusedDeleteKeepsIt)
{
    StartPage();
    ClickHost();
    Click(LinkItem(1));
    Answer(1);
    m_form.m_pDelBtnCardLink->click();
    EXPECT_EQ(LinkNames().size(), 1);
    EXPECT_EQ(Stored().count(2), 0u);
    EXPECT_EQ(m_pPage->GetCurrengIndex(), LinkItem(0)) << "the last one left";
    EXPECT_TRUE(Noticed(QStringLiteral("Event or card linkage deleted.")));

    // A read that missed a link number: a delete would erase what it missed.
    Site().AccessHosts().Linkages().SetFailure(kHost, simsite::kLinkageReadCommand, 4, 23);
    Foundry::CSingleton<ACC::EventCardLinkManager>::Instance()->FinkLinkByHostId(kHost, 4);
    Answer(1);
    m_form.m_pDelBtnCardLink->click();
    EXPECT_EQ(LinkNames().size(), 1) << "the row stays";
    EXPECT_EQ(Stored().count(1), 1u);
    EXPECT_TRUE(Noticed(QStringLiteral("Deleting event or card linkage failed.")));
}

// A door, card reader or alarm input renamed on the host is told on the
// plug-in's thread; the linkages' names and the shown linkage follow without
// the page being opened anew.
TEST_F(EventCardLinkWidgetTest, RenamedElementsOfTheHostShowTheirNewNames)
{
    StartPage();
    ClickHost();
    Click(LinkItem(0));
    const auto alarmInputName = [this] {
        const QAbstractItemView* table = m_form.m_pAlarmInLinkWidget->findChild<QAbstractItemView*>();
        return table ? table->model()->index(0, 0).data().toString() : QString();
    };
    ASSERT_EQ(alarmInputName(), QStringLiteral("Tamper"));
    ASSERT_TRUE(Site().RenameElement("LINK-DOOR-1", "Main Gate"));
    ASSERT_TRUE(Site().RenameElement("LINK-CR-1", "Main In"));
    ASSERT_TRUE(Site().RenameElement("LINK-IN-1", "Case Open"));
    auto* plugin = dynamic_cast<DevicePlugins::CMarbDeviceManager*>(Host().GetIAbstractMarbDeviceManager());
    ASSERT_NE(plugin, nullptr);
    plugin->FlushNotifications();
    EXPECT_EQ(LinkNames(), (QStringList{"Event Linkage_Open Door Timed Out_Gate", "Card Linkage_5501_Gate In"}))
        << "nothing runs before the GUI thread takes the notices";
    QCoreApplication::processEvents();
    EXPECT_EQ(LinkNames(), (QStringList{"Event Linkage_Open Door Timed Out_Main Gate", "Card Linkage_5501_Main In"}));
    EXPECT_EQ(alarmInputName(), QStringLiteral("Case Open")) << "the shown linkage is loaded again";
    EXPECT_EQ(m_pPage->GetCurrengIndex(), LinkItem(0));
}

// The host's read waits with a cancel: called off, it stops before the next
// link number, lists nothing and takes no new linkage over numbers it did not
// see; the next click reads the host anew.
TEST_F(EventCardLinkWidgetTest, AHostReadCalledOffListsNothingAndTheNextClickReadsAgain)
{
    StartPage();
    auto calledOff = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = calledOff->get_future().share();
    Site().SetCallDelay([released](const std::string& function) {
        if (function == "Portico_GetDevConfig")
            released.wait();
    });
    Site().ClearJournal();
    CDialogScript::Push({QStringLiteral("CorvaGUIToolkit::CChaseDialog"), std::nullopt,
                         [calledOff](CorvaGUIToolkit::CBaseDialog& wait) {
                             Screenshot(QStringLiteral("event-card-link-reading"), wait.window());
                             wait.GetCloseBtn()->click();
                             calledOff->set_value();
                         }});
    ClickHost();
    Site().SetCallDelay(nullptr);
    EXPECT_EQ(Site().GetCalls("Portico_GetDevConfig").size(), 1u) << "the read in progress ends, no other starts";
    EXPECT_TRUE(LinkNames().isEmpty());
    EXPECT_FALSE(m_form.m_pAddBtnCardLink->isEnabled());

    ClickHost();
    EXPECT_EQ(LinkNames(), (QStringList{"Event Linkage_Open Door Timed Out_Gate", "Card Linkage_5501_Gate In"}));
    EXPECT_TRUE(m_form.m_pAddBtnCardLink->isEnabled());
}

TEST_F(EventCardLinkWidgetTest, DeviceNoticesFromThePluginsThreadReachTheTreeQueued)
{
    StartPage();
    ClickHost();
    std::thread plugin([this] {
        m_pPage->UpdateAbstractMarbDeviceState({8, kHost, "Renamed Controller"});
        m_pPage->UpdateAbstractMarbDeviceManagerState({2, kHost});
    });
    plugin.join();
    EXPECT_TRUE(RowNamed(Tree(), kHostName).isValid()) << "nothing runs before the GUI thread takes the notices";
    QCoreApplication::processEvents();
    EXPECT_FALSE(RowNamed(Tree(), "Renamed Controller").isValid()) << "renamed, then removed";
    EXPECT_EQ(Tree().rowCount(), 0);
    EXPECT_FALSE(m_pPage->GetCurrengIndex().isValid());
}

// The plug-in's notifier tells the page while it goes: every notice before
// the destructor reaches the tree queued, none runs after it.
TEST_F(EventCardLinkWidgetTest, NoticesOnThePluginsNotifierStopWhenThePageGoes)
{
    m_pOwnManager = std::make_unique<DevicePlugins::CMarbDeviceManager>(Site());
    DevicePlugins::CMarbDeviceManager& manager = *m_pOwnManager;
    corvane::CInterfaceSet& interfaces = *Foundry::CSingleton<corvane::CInterfaceSet>::Instance();
    IAbstractMarbDeviceManager* plugin = interfaces.GetIAbstractMarbDeviceManager();
    interfaces.SetIAbstractMarbDeviceManager(&manager);
    StartPage(&manager);
    ClickHost();
    manager.ReportDeviceState({8, kHost, "Renamed Controller"});
    manager.FlushNotifications();
    QCoreApplication::processEvents();
    EXPECT_TRUE(RowNamed(Tree(), "Renamed Controller").isValid());

    std::atomic<bool> stop{false};
    std::thread reporter([&] {
        while (!stop) {
            manager.ReportDeviceState({8, kHost, "Busy Controller"});
            manager.ReportManagerState({1, kHost});
        }
    });
    QCoreApplication::processEvents();
    const std::size_t held = manager.GetOutstandingCopyCount();
    m_pPage.reset();
    EXPECT_LT(manager.GetOutstandingCopyCount(), held) << "the page gave back the hosts it observed";
    stop = true;
    reporter.join();
    manager.FlushNotifications();
    QCoreApplication::processEvents();
    interfaces.SetIAbstractMarbDeviceManager(plugin);
}

// A host as the demo's entrance controller is: long element names, the
// demo's linkage sources and targets, and an event, a card and a MAC linkage.
void AddEntranceController(simsite::CSite& site)
{
    simsite::DeviceInfo host = AccessHost("ACS-ENTRANCE", "Main Entrance Controller", 62);
    host.doors = Elements("ENT-DOOR-", {"Front Door", "Turnstile A"});
    host.cardReaders = Elements("ENT-CR-", {"Front Door In", "Front Door Out"});
    host.alarmInputs = Elements("ENT-IN-", {"Door Forced"});
    host.alarmOutputs = Elements("ENT-OUT-", {"Entrance Siren", "Entrance Strobe"});
    host.accessLinkage.capacity = 64;
    host.accessLinkage.sourceKeywords = {"hostAntiDismantle",
                                         "NetBroken",
                                         "ACOff",
                                         "FireButtonTrigger",
                                         "AlarminShortCircuit",
                                         "AlarminBrokenCircuit",
                                         "CaseSensorAlarm",
                                         "CaseSensorResume",
                                         "DoorOpenTimeout",
                                         "DoorOpenAbnormal",
                                         "DoorBellRing",
                                         "RemoteOpenDoor",
                                         "LegalCardPass",
                                         "InvalidCard",
                                         "CardNoRight",
                                         "StressAlarm",
                                         "ReaderDesmantleAlarm",
                                         "CardMaxAuthenticateFail"};
    host.accessLinkage.modeKeywords = {"Event", "CardNo", "MAC"};
    host.accessLinkage.targetKeywords = {"deviceBuzzer", "mainDevStopBuzzer", "readerBuzzer", "readerStopBuzzer",
                                         "capture",      "recordVideo",       "alarmOut",     "alarmOutClose",
                                         "alarmInSetup", "alarmInClose",      "door",         "audioPlay"};
    host.accessLinkage.audioIdMin = 1;
    host.accessLinkage.audioIdMax = 32;
    host.accessLinkage.audioPlayModes = "Close,SinglePlay,CyclePlay";
    host.accessLinkage.linkages = {
        {{"id", "1"}, {"model", "0"}, {"subEventType", std::to_string(kDoorOpenTimeout)}, {"eventSourceID", "1"}},
        {{"id", "2"}, {"model", "1"}, {"cardNo", "10020031"}, {"eventSourceID", "1"}, {"openDoors", "1"}},
        {{"id", "4"}, {"model", "2"}, {"mac", "a4:14:37:0b:9c:21"}, {"alarmOuts", "2"}},
    };
    ASSERT_TRUE(site.AddDevice(host));
}

// The Card Link tab as the client shows it: the event-management page in the
// room the main window leaves a page at 1024x768 and at 1440x900, in the
// client's look, with the entrance controller chosen. Its linkage names ask
// for a wide tree, which gives way: the target tabs stand in one row that
// does not scroll, the target box's title stands clear of the panel's
// border, and each event the host offers reads whole once chosen, as far as
// the page still fits the window.
TEST_F(EventCardLinkWidgetTest, InTheClientTheTargetTabsAndTheChosenEventShowWhole)
{
    // The panels' border image is this wide at their sides.
    constexpr int kPanelBorder = 5;
    const ClientLook look;
    AddEntranceController(Site());
    StartController();
    QWidget window;
    auto* page = corvane::test::EventPageInWindow(window);
    Deliver();
    const auto find = [page](const char* name) { return page->findChild<QWidget*>(QLatin1String(name)); };
    auto* tabs = page->findChild<QTabWidget*>(QStringLiteral("m_pTabWidget"));
    auto* tree = page->findChild<ACC::CACCTreeViewWidget*>(QStringLiteral("m_pDeviceTreeCardLink"));
    QTabBar* targets = page->findChild<QTabWidget*>(QStringLiteral("m_pTabWidgetTarget"))->tabBar();
    QWidget* panel = find("widget_13");
    QWidget* source = find("m_pEventSourceCardLink");
    auto* mainTypes = source->findChild<CorvaGUIToolkit::CComboBox*>(QStringLiteral("m_pEventMainTypeComboBox"));
    auto* subTypes = source->findChild<CorvaGUIToolkit::CComboBox*>(QStringLiteral("m_pEventSubTypeComboBox"));
    const struct
    {
        const char* what;
        QSize room;
    } sizes[] = {{"1024x768", FirstStartPageArea()}, {"1440x900", LargePageArea()}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.what);
        window.show();
        tabs->setCurrentWidget(find("m_pTabWidgetCardLink"));
        Click(*tree, RowNamed(*tree->GetCurrentTreeView()->model(), "Main Entrance Controller"));
        window.resize(size.room);
        QCoreApplication::processEvents();
        EXPECT_LE(targets->sizeHint().width(), targets->width()) << "the target tabs scroll";
        for (int tab = 0; tab < targets->count(); ++tab)
            EXPECT_TRUE(targets->rect().contains(targets->tabRect(tab))) << targets->tabText(tab).toStdString();
        EXPECT_GE(find("groupBox")->mapTo(panel, QPoint()).x(), kPanelBorder) << "the title meets the border";
        for (int mainType = 0; mainType < mainTypes->count(); ++mainType) {
            mainTypes->setCurrentIndex(mainType);
            QCoreApplication::processEvents();
            EXPECT_EQ(mainTypes->ShownText(), mainTypes->currentText());
            for (int subType = 0; subType < subTypes->count(); ++subType) {
                subTypes->setCurrentIndex(subType);
                QCoreApplication::processEvents();
                const std::string name = subTypes->currentText().toStdString();
                EXPECT_TRUE(subTypes->ShownText() == subTypes->currentText() ||
                            subTypes->width() >= ACC::CEventSourceWidget::kMostEventTypeWidth)
                    << name << " is cut at " << subTypes->width();
                EXPECT_LE(window.minimumSizeHint().width(), size.room.width()) << name;
            }
        }
        EXPECT_EQ(window.width(), size.room.width()) << "a chosen event widened the window";
        mainTypes->setCurrentIndex(0);
        subTypes->setCurrentIndex(0);
        Screenshot(QStringLiteral("event-card-link-targets-%1").arg(size.room.width()), &window);
    }
}

}  // namespace event_card_link_widget_test
}  // namespace corvane::test
