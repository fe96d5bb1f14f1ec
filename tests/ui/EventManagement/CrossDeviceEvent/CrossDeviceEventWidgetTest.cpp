// The cross-device linkage page over the simulated site: its hosts and rule
// list, adding, overwriting and deleting rules in the rule store with their
// limits and questions, the device notices that reach it from the plug-in's
// thread, and a rule saved here carried out when the site swipes its card.

#include "ui/EventManagement/CrossDeviceEvent/CrossDeviceEventWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

#include <memory>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/StdStringMetaType.h"
#include "Dataloom/ControllerAlarmListener.h"
#include "Dataloom/PublicClientController.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "Linkbay/AccessControlReports.h"
#include "Linkbay/LinkbaySim.h"
#include "Portico/Portico.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Singleton.h"
#include "logical/ACCEventManage/CrossDeviceAlarmListener.h"
#include "logical/ACCEventManage/CrossDeviceLinkCfgManager.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/RunningLoops.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "support/DataDirTest.h"
#include "support/LogCapture.h"
#include "support/ShownNotices.h"
#include "logical/ACCEventManage/ACSAlarmDataConvert.h"
#include "CorvaGUIToolkit/TreeView.h"
#include "ui/EventManagement/ACCTreeViewWidget.h"
#include "ui/EventManagement/AlarmOutLinkCfgWidget.h"
#include "ui/EventManagement/DoorLinkCfgWidget.h"
#include "ui/EventManagement/EventSourceWidget.h"
#include "ui_EventManagement.h"

namespace corvane::test {
namespace cross_device_event_widget_test {

using ACC::CCrossDeviceEventWidget;
using CORVANE::CCrossDeviceLinkCfgManager;
using CORVANE::CrossDeviceLinkCfgSourceStruct;
using CORVANE::CrossDeviceLinkCfgStruct;
using CorvaGUIToolkit::CDialogScript;

constexpr char kSource[] = "XD-SOURCE";
constexpr char kTarget[] = "XD-TARGET";
constexpr char kLadder[] = "XD-LADDER";
constexpr char kRecorder[] = "XD-RECORDER";
constexpr char kCardNo[] = "7700112233";

simsite::DeviceInfo AccessHost(const std::string& guid, const std::string& name, int loginID)
{
    simsite::DeviceInfo host;
    host.guid = guid;
    host.name = name;
    host.loginID = loginID;
    host.category = Device::AccessControlDevice;
    host.accessLinkage.capacity = 16;
    host.accessLinkage.sourceKeywords = {";", "hostAntiDismantle", "AlarminShortCircuit", "DoorOpenTimeout",
                                         "LegalCardPass"};
    host.accessLinkage.modeKeywords = {"Event", "CardNo"};
    host.doors = {{"", 1, name + " Door 1"}, {"", 2, name + " Door 2"}};
    host.alarmOutputs = {{"", 1, "Siren"}, {"", 2, "Strobe"}, {"", 3, "Bell"}};
    host.cardReaders = {{"", 1, name + " In"}, {"", 2, name + " Out"}};
    host.alarmInputs = {{"", 1, name + " Contact"}};
    return host;
}

CrossDeviceLinkCfgSourceStruct CardSource(const std::string& host, const std::string& cardNo, int reader)
{
    CrossDeviceLinkCfgSourceStruct source;
    source.IdSourceHost = host;
    source.iProMode = 1;
    source.CardNo = cardNo;
    source.iEventSourceID = reader;
    return source;
}

CrossDeviceLinkCfgSourceStruct EventSource(const std::string& host, int mainType, int subType, int sourceNo)
{
    CrossDeviceLinkCfgSourceStruct source;
    source.IdSourceHost = host;
    source.iProMode = 0;
    source.iMainType = mainType;
    source.iSubType = subType;
    source.iEventSourceID = sourceNo;
    return source;
}

class CrossDeviceEventWidgetTest : public DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        Foundry::CSingleton<CEntityDBConn>::Instance()->Reopen();
        ASSERT_TRUE(Rules().InitManager());
        Site().Reset();
        Portico::Portico_SetCallTimeout(0);
        ASSERT_TRUE(Site().AddDevice(AccessHost(kSource, "North Gate", 81)));
        ASSERT_TRUE(Site().AddDevice(AccessHost(kTarget, "South Gate", 82)));
        simsite::DeviceInfo ladder = AccessHost(kLadder, "Lift", 83);
        ladder.accessLinkage.ladder = true;
        ASSERT_TRUE(Site().AddDevice(ladder));
        simsite::DeviceInfo recorder;
        recorder.guid = kRecorder;
        recorder.name = "Recorder";
        recorder.loginID = 84;
        ASSERT_TRUE(Site().AddDevice(recorder));
        Registry().SetIAbstractMarbDeviceManager(&m_manager);
        m_operator.everyRight = true;
        Controller()->InitController(&m_system, &m_localData, nullptr, nullptr);
        Controller()->InitAlarmListener(&m_manager, nullptr, nullptr, nullptr, nullptr, nullptr);
        m_form.setupUi(&m_frame);
        m_frame.resize(1600, 1000);
    }

    void TearDown() override
    {
        EXPECT_EQ(CDialogScript::PendingCount(), 0);
        CDialogScript::Clear();
        m_pPage.reset();
        CloseToolkitNotices();
        Controller()->UninitAlarmListener();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        Registry().SetIAbstractMarbDeviceManager(nullptr);
        EXPECT_EQ(m_manager.GetOutstandingCopyCount(), 0u) << "the page gives back every copy it took";
        Rules().UninitManager();
        Site().Reset();
        DataDirTest::TearDown();
    }

    static simsite::CSite& Site() { return *simsite::CSite::Instance(); }
    static CInterfaceSet& Registry() { return *Foundry::CSingleton<CInterfaceSet>::Instance(); }
    static CCrossDeviceLinkCfgManager& Rules() { return *Foundry::CSingleton<CCrossDeviceLinkCfgManager>::Instance(); }
    static CPublicClientController* Controller()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    void StartPage() { m_pPage = std::make_unique<CCrossDeviceEventWidget>(m_form, &m_frame); }

    QStringList HostRows() const
    {
        QStringList rows;
        const QAbstractItemModel* model = m_form.m_pLinkHostListComboBox->model();
        for (int row = 0; row < model->rowCount(); ++row)
            rows << model->index(row, 0).data().toString();
        return rows;
    }
    QTreeView* RuleView() const { return m_form.m_pDevTreeWidget->GetCurrentTreeView(); }
    QAbstractItemModel& RuleModel() const { return *RuleView()->model(); }
    QStringList RuleRows() const
    {
        QStringList rows;
        for (int row = 0; row < RuleModel().rowCount(); ++row)
            rows << RuleModel().index(row, 0).data().toString();
        return rows;
    }
    // The door table's column captions as shown.
    QStringList DoorHeaders() const
    {
        const auto* view = m_form.m_pLinkDoorWidget->findChild<QTreeView*>();
        QStringList texts;
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            if (!view->isColumnHidden(column))
                texts << view->model()->headerData(column, Qt::Horizontal).toString();
        }
        return texts;
    }
    int CurrentRuleRow() const { return RuleView()->currentIndex().row(); }
    void SelectRule(int row) { m_form.m_pDevTreeWidget->SetCurrentIndex(RuleModel().index(row, 0)); }
    std::vector<CrossDeviceLinkCfgStruct> StoredRules() const
    {
        std::vector<CrossDeviceLinkCfgStruct> rules;
        EXPECT_TRUE(Rules().GetAllLink(rules));
        return rules;
    }

    static CrossDeviceLinkCfgStruct StoreRule(const CrossDeviceLinkCfgSourceStruct& source, const std::string& target,
                                              std::vector<int> outputs, std::vector<int> doorsOpen = {})
    {
        CrossDeviceLinkCfgStruct rule;
        rule.Id = "rule-" + std::to_string(++s_nRules);
        rule.struSource = source;
        rule.struTarget.IdTargetHost = target;
        rule.struTarget.LinkAlarmOut = std::move(outputs);
        rule.struTarget.LinkDoorOpen = std::move(doorsOpen);
        EXPECT_TRUE(Rules().AddLink(rule));
        return rule;
    }

    // Presses Add and builds a new rule of the source towards the target row,
    // switching the outputs and doors given.
    void BuildNewRule(const CrossDeviceLinkCfgSourceStruct& source, int targetRow, const std::string& outputs,
                      const std::string& doorsOpen = std::string(), const std::string& doorsClose = std::string())
    {
        m_form.m_pAddBtn->click();
        ASSERT_TRUE(m_form.m_pLinkHostListComboBox->isEnabled()) << "Add starts a new rule";
        m_form.m_pEventSourceWidget->SetInitLink(source);
        m_form.m_pLinkHostListComboBox->setCurrentIndex(targetRow);
        std::map<int, std::string> doors{{1, "Door 1"}, {2, "Door 2"}};
        std::map<int, std::string> alarmOuts{{1, "Alarm Output 1"}, {2, "Alarm Output 2"}, {3, "Alarm Output 3"}};
        m_form.m_pLinkDoorWidget->SetNamesAndInitCfg(doors, doorsOpen, doorsClose, "", "");
        m_form.m_pLinkAlarmOutWidget->SetNamesAndInitCfg(alarmOuts, outputs);
    }

    static int s_nRules;
    DevicePlugins::CMarbDeviceManager m_manager;
    client_controller_site::COperator m_operator;
    client_controller_site::COperatorSystem m_system{m_operator};
    client_controller_site::COperationLog m_log;
    client_controller_site::CLocalRecords m_localData{&m_log};
    QFrame m_frame;
    Ui::CEventManagement m_form;
    std::unique_ptr<CCrossDeviceEventWidget> m_pPage;
};

int CrossDeviceEventWidgetTest::s_nRules = 0;

TEST_F(CrossDeviceEventWidgetTest, AccessHostsWithLinkageSourcesAreListedAndOnlyAddIsOfferedWithoutRules)
{
    StartPage();
    EXPECT_EQ(HostRows(), (QStringList{"North Gate", "South Gate", "Lift"})) << "the recorder offers no sources";
    const QModelIndex first = m_form.m_pLinkHostListComboBox->model()->index(0, 0);
    EXPECT_EQ(first.data(CCrossDeviceEventWidget::kHostGuidRole).toString(), kSource);
    EXPECT_FALSE(first.data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).isNull()) << "hosts show their picture";
    EXPECT_TRUE(RuleRows().isEmpty());
    EXPECT_TRUE(m_form.m_pAddBtn->isEnabled());
    EXPECT_FALSE(m_form.m_pDelBtn->isEnabled());
    EXPECT_FALSE(m_form.m_pSaveBtn->isEnabled());
    EXPECT_FALSE(m_form.m_pLinkHostListComboBox->isEnabled());
    EXPECT_EQ(m_form.m_pLabelHostList->text(), "Host List:");
}

TEST_F(CrossDeviceEventWidgetTest, WithoutADeviceManagerThePageStaysEmptyAndInert)
{
    Registry().SetIAbstractMarbDeviceManager(nullptr);
    StoreRule(CardSource(kSource, kCardNo, 2), kTarget, {1});
    StartPage();
    m_form.m_pAddBtn->click();
    EXPECT_EQ(RuleView()->model(), nullptr) << "no rule listed";
    EXPECT_EQ(m_form.m_pLinkHostListComboBox->count(), 0);
    EXPECT_TRUE(CDialogScript::Journal().empty());
    EXPECT_TRUE(ShownToolkitNotices().isEmpty());
}

// Each stored rule is a row named after its kind, event or card, hosts and
// source element; the first is shown, locked against source and host changes.
TEST_F(CrossDeviceEventWidgetTest, StoredRulesAreListedByNameAndTheFirstIsShownLocked)
{
    StoreRule(CardSource(kSource, kCardNo, 2), kTarget, {1, 3});
    StoreRule(EventSource(kSource, 1, 4, 1), kTarget, {2}, {1});
    StoreRule(EventSource(kSource, 0, 9999, 0), "GONE", {});
    StoreRule(EventSource(kSource, 2, 0, 2), kLadder, {});
    StartPage();
    const QString inputAlarm = Foundry::CSingleton<ACC::CACSAlarmDataConvert>::Instance()->GetAlarmName(1, 4);
    const QString doorEvent = Foundry::CSingleton<ACC::CACSAlarmDataConvert>::Instance()->GetAlarmName(2, 0);
    ASSERT_FALSE(inputAlarm.isEmpty());
    EXPECT_EQ(RuleRows(), (QStringList{"Card Linkage_7700112233_North Gate_North Gate Out_South Gate",
                                       "Event Linkage_" + inputAlarm + "_North Gate_North Gate Contact_South Gate",
                                       "Event Linkage__North Gate", "Event Linkage_" + doorEvent + "_North Gate_North Gate Door 2_Lift"}))
        << "a sub-type without a name keeps its separator; a target that is gone adds nothing";
    EXPECT_EQ(CurrentRuleRow(), 0);
    EXPECT_FALSE(RuleModel().index(0, 0).data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).isNull());
    EXPECT_EQ(m_form.m_pLinkHostListComboBox->currentText(), "South Gate");
    EXPECT_FALSE(m_form.m_pLinkHostListComboBox->isEnabled());
    EXPECT_EQ(m_form.m_pLinkAlarmOutWidget->GetCfg(), "1,3,");
    EXPECT_FALSE(m_form.m_pLinkDoorWidget->isEnabled()) << "a card linkage switches no doors";
    for (QWidget* button : {m_form.m_pAddBtn, m_form.m_pDelBtn, m_form.m_pSaveBtn})
        EXPECT_TRUE(static_cast<QPushButton*>(button)->isEnabled()) << button->objectName().toStdString();

    SelectRule(1);
    std::string open, close, openAlways, closeAlways;
    EXPECT_TRUE(m_form.m_pLinkDoorWidget->GetCfg(open, close, openAlways, closeAlways));
    EXPECT_EQ(open, "1");
    EXPECT_EQ(m_form.m_pLinkAlarmOutWidget->GetCfg(), "2,");
    EXPECT_TRUE(m_form.m_pLinkDoorWidget->isEnabled()) << "an alarm-input event switches doors";
    EXPECT_EQ(CDialogScript::Journal().size(), 0u) << "nothing changed, nothing asked";
}

TEST_F(CrossDeviceEventWidgetTest, ANewRuleIsStoredWithTheEditorsChoicesAndSelected)
{
    StartPage();
    BuildNewRule(CardSource(kSource, kCardNo, 2), 1, "1,3,", "1", "2");
    m_form.m_pSaveBtn->click();
    const std::vector<CrossDeviceLinkCfgStruct> stored = StoredRules();
    ASSERT_EQ(stored.size(), 1u);
    const CrossDeviceLinkCfgStruct& rule = stored[0];
    EXPECT_FALSE(rule.Id.empty());
    EXPECT_EQ(rule.struSource.IdSourceHost, kSource);
    EXPECT_EQ(rule.struSource.iProMode, 1);
    EXPECT_EQ(rule.struSource.CardNo, kCardNo);
    EXPECT_EQ(rule.struSource.iEventSourceID, 2);
    EXPECT_EQ(rule.struTarget.IdTargetHost, kTarget);
    EXPECT_EQ(rule.struTarget.LinkAlarmOut, (std::vector<int>{1, 3}));
    EXPECT_TRUE(rule.struTarget.LinkDoorOpen.empty()) << "a card linkage stores no doors whatever the table shows";
    EXPECT_TRUE(rule.struTarget.LinkDoorClose.empty());
    EXPECT_EQ(ShownToolkitNotices(), QStringList{"Save successful."});
    EXPECT_EQ(RuleRows(), QStringList{"Card Linkage_7700112233_North Gate_North Gate Out_South Gate"});
    EXPECT_EQ(CurrentRuleRow(), 0);
    EXPECT_EQ(RuleModel().index(0, 0).data(CCrossDeviceEventWidget::kLinkIdRole).value<std::string>(), rule.Id);
    EXPECT_FALSE(m_form.m_pLinkHostListComboBox->isEnabled()) << "the stored rule is shown locked";

    BuildNewRule(EventSource(kSource, 1, 4, 1), 1, "2,", "", "2");
    m_form.m_pSaveBtn->click();
    const std::vector<CrossDeviceLinkCfgStruct> both = StoredRules();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1].struTarget.LinkDoorClose, std::vector<int>{2}) << "an alarm-input event stores its doors";
}

TEST_F(CrossDeviceEventWidgetTest, AddTakesTheFirstHostAndTheDoorColumnsFollowTheChosenHost)
{
    StartPage();
    m_form.m_pAddBtn->click();
    EXPECT_EQ(m_form.m_pLinkHostListComboBox->currentIndex(), 0);
    EXPECT_TRUE(m_form.m_pLinkHostListComboBox->isEnabled());
    EXPECT_TRUE(m_form.m_pSaveBtn->isEnabled());
    EXPECT_FALSE(m_form.m_pDelBtn->isEnabled());
    EXPECT_FALSE(m_form.m_pAddBtn->isEnabled());
    EXPECT_EQ(DoorHeaders(), (QStringList{"Name", "Open", "Close", "Normally Open", "Normally Close"}));
    m_form.m_pLinkHostListComboBox->setCurrentIndex(2);
    EXPECT_EQ(DoorHeaders(), (QStringList{"Name", "Open", "Controlled", "Freedom", "Disable"}))
        << "a ladder controller's doors are floors";
    EXPECT_EQ(m_form.m_pLinkAlarmOutWidget->GetCfg(), "") << "a new choice of host starts with nothing switched";
}

// A new rule whose source and target host are stored already overwrites that
// rule only when the operator agrees; "no" stores nothing and keeps building.
TEST_F(CrossDeviceEventWidgetTest, AClashAsksToOverwriteAndNoStoresNothing)
{
    const CrossDeviceLinkCfgStruct stored = StoreRule(CardSource(kSource, kCardNo, 2), kTarget, {1});
    StartPage();
    BuildNewRule(CardSource(kSource, kCardNo, 2), 1, "2,");
    CDialogScript::Push(0);
    m_form.m_pSaveBtn->click();
    ASSERT_EQ(CDialogScript::Journal().size(), 1u);
    EXPECT_EQ(CDialogScript::Journal()[0].Title, "Information");
    std::vector<CrossDeviceLinkCfgStruct> rules = StoredRules();
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].struTarget.LinkAlarmOut, std::vector<int>{1});
    EXPECT_EQ(RuleRows().size(), 1);
    EXPECT_TRUE(m_form.m_pLinkHostListComboBox->isEnabled()) << "the new rule is still being built";
    EXPECT_TRUE(ShownToolkitNotices().isEmpty());

    CDialogScript::Push(1);
    m_form.m_pSaveBtn->click();
    rules = StoredRules();
    ASSERT_EQ(rules.size(), 1u) << "overwritten under its link id, not added";
    EXPECT_EQ(rules[0].Id, stored.Id);
    EXPECT_EQ(rules[0].struTarget.LinkAlarmOut, std::vector<int>{2});
    EXPECT_EQ(CurrentRuleRow(), 0);
    EXPECT_FALSE(m_form.m_pLinkHostListComboBox->isEnabled());
    EXPECT_EQ(ShownToolkitNotices(), QStringList{"Save successful."});

    // The stored rule shown is its own clash: it is saved without a question.
    m_form.m_pLinkAlarmOutWidget->SetNamesAndInitCfg({{1, "1"}, {2, "2"}, {3, "3"}}, "3,");
    m_form.m_pSaveBtn->click();
    EXPECT_EQ(StoredRules()[0].struTarget.LinkAlarmOut, std::vector<int>{3});
}

TEST_F(CrossDeviceEventWidgetTest, AddRefusesTheTwoHundredthRuleAndSaveTheFiftiethOfAHost)
{
    // 50 rules that name the target host: it can be neither source nor
    // target of one more; another host still can.
    for (int card = 0; card < 50; ++card)
        StoreRule(CardSource(kSource, std::to_string(card), 1), kTarget, {1});
    StartPage();
    BuildNewRule(CardSource(kTarget, kCardNo, 1), 2, "1,");
    m_form.m_pSaveBtn->click();
    EXPECT_EQ(ShownToolkitNotices(), QStringList{"Up to 50 linkages can be added for a device."});
    EXPECT_EQ(StoredRules().size(), 50u);
    CloseToolkitNotices();

    Rules().DeleteLinkByLinkId(StoredRules()[0].Id);
    m_form.m_pSaveBtn->click();
    EXPECT_EQ(ShownToolkitNotices(), QStringList{"Save successful."}) << "49 rules leave room for one";
    EXPECT_EQ(StoredRules().size(), 50u);
    CloseToolkitNotices();

    for (int card = 0; card < 150; ++card)
        StoreRule(CardSource(kLadder, std::to_string(card), 2), kRecorder, {});
    ASSERT_EQ(StoredRules().size(), 200u);
    m_form.m_pAddBtn->click();
    EXPECT_EQ(ShownToolkitNotices(), QStringList{"No More ACS Cross Device Linkage can be added."});
    EXPECT_FALSE(m_form.m_pLinkHostListComboBox->isEnabled()) << "no new rule is started";
}

TEST_F(CrossDeviceEventWidgetTest, ADoorSwitchedForTwoActionsIsRefused)
{
    StartPage();
    BuildNewRule(EventSource(kSource, 0, 5, 0), 1, "", "1", "1");
    m_form.m_pSaveBtn->click();
    EXPECT_EQ(ShownToolkitNotices(), QStringList{"Door switch can not be associated with together"});
    EXPECT_TRUE(StoredRules().empty());
}

// Leaving a stored rule whose switches changed asks "Save new settings?":
// anything but yes drops the change, yes stores it first.
TEST_F(CrossDeviceEventWidgetTest, LeavingAChangedRuleAsksToSaveIt)
{
    const CrossDeviceLinkCfgStruct first = StoreRule(CardSource(kSource, "1", 1), kTarget, {1});
    StoreRule(CardSource(kSource, "2", 1), kTarget, {2});
    StartPage();
    const std::map<int, std::string> outputs{{1, "1"}, {2, "2"}, {3, "3"}};
    m_form.m_pLinkAlarmOutWidget->SetNamesAndInitCfg(outputs, "3,");
    CDialogScript::Push(0);
    SelectRule(1);
    ASSERT_EQ(CDialogScript::Journal().size(), 1u);
    EXPECT_EQ(CurrentRuleRow(), 1);
    EXPECT_EQ(m_form.m_pLinkAlarmOutWidget->GetCfg(), "2,");
    CrossDeviceLinkCfgStruct read;
    ASSERT_TRUE(Rules().FinkLinkByLinkId(first.Id, read));
    EXPECT_EQ(read.struTarget.LinkAlarmOut, std::vector<int>{1}) << "the change was dropped";

    SelectRule(0);
    m_form.m_pLinkAlarmOutWidget->SetNamesAndInitCfg(outputs, "3,");
    CDialogScript::Push(1);
    SelectRule(1);
    EXPECT_EQ(CurrentRuleRow(), 1);
    ASSERT_TRUE(Rules().FinkLinkByLinkId(first.Id, read));
    EXPECT_EQ(read.struTarget.LinkAlarmOut, std::vector<int>{3}) << "saved before leaving";
    EXPECT_EQ(CDialogScript::Journal().size(), 2u);
}

TEST_F(CrossDeviceEventWidgetTest, DeleteAsksAndSelectsTheRowNowAtItsPlaceOrTheLast)
{
    StoreRule(CardSource(kSource, "1", 1), kTarget, {1});
    StoreRule(CardSource(kSource, "2", 1), kTarget, {2});
    StoreRule(CardSource(kSource, "3", 1), kTarget, {3});
    StartPage();
    CDialogScript::Push(0);
    m_form.m_pDelBtn->click();
    EXPECT_EQ(StoredRules().size(), 3u) << "not confirmed";

    CDialogScript::Push(1);
    m_form.m_pDelBtn->click();
    EXPECT_EQ(StoredRules().size(), 2u);
    EXPECT_EQ(RuleRows().size(), 2);
    EXPECT_EQ(CurrentRuleRow(), 0);
    EXPECT_EQ(m_form.m_pLinkAlarmOutWidget->GetCfg(), "2,") << "the row now at the deleted place is shown";
    EXPECT_EQ(ShownToolkitNotices(), QStringList{"ACS cross device linkage deleted."});

    SelectRule(1);
    CDialogScript::Push(1);
    m_form.m_pDelBtn->click();
    EXPECT_EQ(CurrentRuleRow(), 0) << "the last row went: the new last one is shown";
    CDialogScript::Push(1);
    m_form.m_pDelBtn->click();
    EXPECT_TRUE(StoredRules().empty());
    EXPECT_TRUE(RuleRows().isEmpty());
    EXPECT_FALSE(m_form.m_pDelBtn->isEnabled());
    EXPECT_FALSE(m_form.m_pSaveBtn->isEnabled());
    EXPECT_EQ(m_form.m_pLinkAlarmOutWidget->GetCfg(), "");

    LogCapture log;
    QMetaObject::invokeMethod(m_pPage.get(), "OnDelBtnClicked");
    EXPECT_TRUE(log.Contains("[CCrossDeviceEventWidget::OnDelBtnClicked] Device id is empty"));
}

// The plug-in tells its notices on its notifier thread; they reach the page
// on its own thread, where hosts are renamed, listed and removed with the
// rules that name them.
TEST_F(CrossDeviceEventWidgetTest, DeviceNoticesFromThePlugInThreadRenameListAndRemoveHosts)
{
    StoreRule(CardSource(kSource, "1", 1), kTarget, {1});
    StoreRule(CardSource(kTarget, "2", 1), kSource, {2});
    const CrossDeviceLinkCfgStruct kept = StoreRule(CardSource(kSource, "3", 1), kLadder, {3});
    StartPage();
    const auto deliver = [this] {
        m_manager.FlushNotifications();
        QCoreApplication::processEvents();
    };

    m_manager.ReportDeviceState({8, kTarget, "East Gate"});
    deliver();
    EXPECT_EQ(HostRows(), (QStringList{"North Gate", "East Gate", "Lift"}));

    simsite::DeviceInfo added = AccessHost("XD-ADDED", "West Gate", 85);
    ASSERT_TRUE(Site().AddDevice(added));
    m_manager.ReportManagerState({1, "XD-ADDED"});
    deliver();
    EXPECT_EQ(HostRows().size(), 3) << "a device added is listed once it reports itself taken in";
    m_manager.ReportDeviceState({1, "XD-ADDED", "West Gate"});
    deliver();
    EXPECT_EQ(HostRows().last(), "West Gate");
    m_manager.ReportDeviceState({1, "XD-ADDED", "West Gate"});
    deliver();
    EXPECT_EQ(HostRows().count("West Gate"), 1) << "listed once";

    m_manager.ReportManagerState({2, kTarget});
    deliver();
    EXPECT_EQ(HostRows(), (QStringList{"North Gate", "Lift", "West Gate"}));
    const std::vector<CrossDeviceLinkCfgStruct> rules = StoredRules();
    ASSERT_EQ(rules.size(), 1u) << "the rules naming the host as source or target went, without a question";
    EXPECT_EQ(rules[0].Id, kept.Id);
    EXPECT_EQ(RuleRows().size(), 1);
    EXPECT_EQ(CurrentRuleRow(), 0);
}

// The page leaves the manager and its hosts before it goes: notices told
// meanwhile on the plug-in's thread, or on their way to the page, reach no
// page and change nothing.
TEST_F(CrossDeviceEventWidgetTest, NoticesToldWhileThePageGoesReachNothing)
{
    StoreRule(CardSource(kSource, "1", 1), kTarget, {1});
    StartPage();
    for (int notice = 0; notice < 50; ++notice) {
        m_manager.ReportDeviceState({8, kTarget, "East Gate"});
        m_manager.ReportManagerState({2, kTarget});
    }
    m_pPage.reset();
    m_manager.FlushNotifications();
    m_manager.ReportManagerState({2, kTarget});
    m_manager.FlushNotifications();
    QCoreApplication::processEvents();
    EXPECT_EQ(StoredRules().size(), 1u) << "no deletion ran for a page that is gone";
}

TEST_F(CrossDeviceEventWidgetTest, WithoutTheEventConfigurationRightThePagePanelIsLocked)
{
    m_operator.refused.insert(Permission::EventConfig);
    StoreRule(CardSource(kSource, "1", 1), kTarget, {1});
    StartPage();
    EXPECT_FALSE(m_form.widget_8->isEnabled());
    m_operator.refused.clear();
    m_pPage->Update();
    EXPECT_TRUE(m_form.widget_8->isEnabled());
}

// The whole way of a rule made on the page: the site's controller reports a
// card, the alarm center and the data controller hand it to the cross-device
// listener, and the rule's outputs switch on the target through the gateway.
class CrossDeviceRuleAtTheSiteTest : public CrossDeviceEventWidgetTest
{
protected:
    void SetUp() override
    {
        CrossDeviceEventWidgetTest::SetUp();
        AlarmFactoryLoop().Start();
        Center().InitCenter();
        Center().RegisterListener(&m_controllerListener);
        Center().RunCycle();
        m_pListener = std::make_unique<CORVANE::CCrossDeviceAlarmListener>();
    }
    void TearDown() override
    {
        m_pListener.reset();
        WaitForLoop(AlarmFactoryLoop());
        Center().ClearAlarm();
        Center().UnregisterListener(&m_controllerListener);
        Center().UninitCenter();
        CrossDeviceEventWidgetTest::TearDown();
    }

    static CAlarmCenter& Center() { return *Foundry::CSingleton<CAlarmCenter>::Instance(); }
    static CMessageLoopForAlarmFactory& AlarmFactoryLoop()
    {
        return *Foundry::CSingleton<CMessageLoopForAlarmFactory>::Instance();
    }

    // The gateway controls the swipe led to, once its linkage has run.
    std::vector<std::vector<std::string>> SwipeAndControls(const std::string& cardNo, int reader)
    {
        Site().ClearJournal();
        EXPECT_TRUE(lbx::sim::RaiseCardSwipe(kSource, {cardNo, reader, 1, lbx::sim::AcsPassage::In, true}));
        lbx::sim::WaitDelivered();
        WaitForLoop(AlarmFactoryLoop());
        Center().RunCycle();
        QCoreApplication::processEvents();
        WaitForLoop(AlarmFactoryLoop());
        std::vector<std::vector<std::string>> controls;
        for (const simsite::SdkCall& call : Site().GetCalls("Portico_DoControl"))
            controls.push_back(call.arguments);
        return controls;
    }

    Dataloom::CControllerAlarmListener m_controllerListener{*Controller()};
    std::unique_ptr<CORVANE::CCrossDeviceAlarmListener> m_pListener;
};

TEST_F(CrossDeviceRuleAtTheSiteTest, ARuleSavedOnThePageIsCarriedOutWhenTheSiteSwipesItsCard)
{
    StartPage();
    BuildNewRule(CardSource(kSource, kCardNo, 2), 1, "1,3,");
    m_form.m_pSaveBtn->click();
    ASSERT_EQ(StoredRules().size(), 1u);

    const std::string on = std::to_string(Portico::kAlarmOutputOn);
    const std::string output = std::to_string(Portico::kObjectAlarmOutput);
    EXPECT_EQ(SwipeAndControls(kCardNo, 2),
              (std::vector<std::vector<std::string>>{{kTarget, "1", output, on}, {kTarget, "3", output, on}}));
    EXPECT_TRUE(SwipeAndControls(kCardNo, 1).empty()) << "another reader of the host";
    EXPECT_TRUE(SwipeAndControls("7700112234", 2).empty()) << "another card";

    CDialogScript::Push(1);
    m_form.m_pDelBtn->click();
    EXPECT_TRUE(SwipeAndControls(kCardNo, 2).empty()) << "a deleted rule does nothing";
}

}  // namespace cross_device_event_widget_test
}  // namespace corvane::test
