// The channel-controller event-link page over the simulated site: the
// access-control devices' tree, the lane events read from the chosen device,
// Save writing exactly the edited list, the question on leaving an edit, the
// right 408, and a device whose linkage could not be read never being saved to.

#include "ui/EventManagement/ChanCtrlEvent/ChanCtrlEventConfig.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTreeView>

#include <memory>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "Dataloom/PublicClientController.h"
#include "Portico/Portico.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "support/ClientLook.h"
#include "support/Screenshot.h"
#include "support/ShownNotices.h"
#include "ui/EventManagement/ACCTreeViewWidget.h"
#include "ui/EventManagement/AlarmLinkSwitchButton.h"
#include "ui/EventManagement/ChanCtrlAlarmOutWidget.h"
#include "ui/EventManagement/ChanCtrlEventLinkCfgWidget.h"
#include "ui/EventManagement/EventManagement.h"
#include "ui/Public/PublicWidget/ModelRows.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"
#include "ui_EventManagement.h"

namespace corvane::test::chan_ctrl_event_config_test {

using CorvaGUIToolkit::CDialogScript;
using simsite::LaneEventLink;

constexpr char kGate[] = "GATE-CC";
constexpr char kGateName[] = "Lane Gate";
constexpr char kEntranceName[] = "Entrance Controller";  // of the resource site: offline, so never read

const std::vector<LaneEventLink> kGateLinks = {{1, "1", ""},     {2, "1,2", "1,2"}, {3, "2", ""},
                                               {4, "1,2", "2"}, {5, "", ""},       {6, "1,2", "1,2"}};

class ChanCtrlEventConfigTest : public ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        simsite::DeviceInfo gate;
        gate.guid = kGate;
        gate.name = kGateName;
        gate.category = Device::AccessControlDevice;
        gate.controllers = {{"GATE-CC-LANE", 1, "Lane"}};
        ASSERT_TRUE(Site().AddDevice(71, gate));
        Site().ChanCtrlLinks().SetLinks(kGate, kGateLinks);
        Portico::Portico_SetCallTimeout(0);
        m_operator.everyRight = true;
    }

    void TearDown() override
    {
        EXPECT_EQ(CDialogScript::PendingCount(), 0);
        CDialogScript::Clear();
        m_pPage.reset();
        m_pWindow.reset();
        CloseToolkitNotices();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        ResourceSiteTest::TearDown();
    }

    // The page in a shown window, on the event-management frame inside it.
    void StartPage()
    {
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->InitController(
            &m_system, &m_localData, nullptr, Host().GetIGroupManager());
        m_pWindow = std::make_unique<QWidget>();
        m_pHost = new QFrame(m_pWindow.get());
        m_form.setupUi(m_pHost);
        m_form.m_pTabWidget->setCurrentWidget(m_form.m_pTabWidgetChanCtrl);
        m_pWindow->resize(1400, 800);
        m_pHost->resize(1400, 800);
        m_pWindow->show();
        m_pPage = std::make_unique<ACC::CChanCtrlEventConfig>(m_form, m_pHost);
    }

    QAbstractItemModel& Tree() const { return *m_form.m_pDeviceTreeChanCtrl->GetCurrentTreeView()->model(); }
    void Select(const std::string& name)
    {
        const QModelIndex row = RowNamed(Tree(), name);
        ASSERT_TRUE(row.isValid()) << name;
        m_form.m_pDeviceTreeChanCtrl->GetCurrentTreeView()->setCurrentIndex(row);
    }
    std::string Shown() const
    {
        return m_form.m_pDeviceTreeChanCtrl->GetCurrentTreeView()->currentIndex().data().toString().toStdString();
    }

    ACC::CChanCtrlEventLinkCfgWidget& Editor() const { return *m_form.m_pWidgetChanCtrlEventLink; }
    QAbstractItemModel& Rows() const { return *Editor().findChild<QTreeView*>("m_pTreeView")->model(); }
    ACC::CChanCtrlAlarmOutWidget* Cell(int row, int column) const
    {
        auto* view = Editor().findChild<QTreeView*>("m_pTreeView");
        return qobject_cast<ACC::CChanCtrlAlarmOutWidget*>(view->indexWidget(Rows().index(row, column)));
    }
    // The operator switches the cell off, or on and picks the combo box item.
    void Edit(int row, int column, int item)
    {
        ACC::CChanCtrlAlarmOutWidget* cell = Cell(row, column);
        ASSERT_TRUE(cell);
        auto* linkSwitch = cell->findChild<ACC::CAlarmLinkSwitchButton*>();
        if (linkSwitch->GetOnorOff() != (item >= 0))
            linkSwitch->findChild<QAbstractButton*>()->click();
        if (item >= 0)
            cell->findChild<QComboBox*>()->setCurrentIndex(item);
    }

    std::vector<LaneEventLink> OnDevice() const { return Site().ChanCtrlLinks().GetLinks(kGate).value(); }
    std::size_t Writes() const { return Site().GetCalls("Portico_SetDevConfig").size(); }
    QAbstractButton& SaveButton() const { return *m_form.m_pSaveBtnChanCtrlEventLink; }
    QLabel& ReadFailure() const { return *m_form.m_pTitleBarWidgetChanCtrl->findChild<QLabel*>("m_pLabelChanCtrlReadFailure"); }

    client_controller_site::COperator m_operator;
    client_controller_site::COperatorSystem m_system{m_operator};
    client_controller_site::COperationLog m_log;
    client_controller_site::CLocalRecords m_localData{&m_log};
    std::unique_ptr<QWidget> m_pWindow;
    QFrame* m_pHost = nullptr;
    Ui::CEventManagement m_form;
    std::unique_ptr<ACC::CChanCtrlEventConfig> m_pPage;
};

TEST_F(ChanCtrlEventConfigTest, TheChosenDevicesSixLaneEventsShowWithTheirOutputs)
{
    StartPage();
    EXPECT_EQ(ModelRows(Tree()), (std::vector<std::string>{kEntranceName, kGateName}));
    EXPECT_EQ(Shown(), kEntranceName) << "the first device is chosen at start";
    Select(kGateName);
    ASSERT_EQ(Rows().rowCount(), 6);
    const char* names[] = {"Trailing",        "Reverse access",  "Force access",
                           "Climbing over gate", "Passing timeout", "Intrusion alarm"};
    const char* master[] = {"AlarmOut_1", "Link All", "AlarmOut_2", "Link All", nullptr, "Link All"};
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(Rows().index(row, 0).data().toString(), names[row]);
        const bool linked = master[row] != nullptr;
        EXPECT_EQ(Cell(row, 1)->findChild<ACC::CAlarmLinkSwitchButton*>()->GetOnorOff(), linked) << names[row];
        if (linked) {
            EXPECT_EQ(Cell(row, 1)->findChild<QComboBox*>()->currentText(), master[row]) << names[row];
        }
    }
    EXPECT_TRUE(SaveButton().isEnabled());
    EXPECT_FALSE(m_pPage->IsChanged());
    EXPECT_TRUE(ReadFailure().isHidden());
}

// The event-management page builds this page as its key 7 and keeps its tab.
TEST_F(ChanCtrlEventConfigTest, TheEventManagementPagesTabEditsTheChosenDevice)
{
    const ClientLook look;
    CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->InitController(
        &m_system, &m_localData, nullptr, Host().GetIGroupManager());
    Corvane::CEventManagement events;
    events.resize(1500, 900);
    events.show();
    auto* tabs = events.findChild<QTabWidget*>("m_pTabWidget");
    auto* tab = events.findChild<QWidget*>("m_pTabWidgetChanCtrl");
    ASSERT_GE(tabs->indexOf(tab), 0);
    tabs->setCurrentWidget(tab);
    auto* tree = events.findChild<ACC::CACCTreeViewWidget*>("m_pDeviceTreeChanCtrl")->GetCurrentTreeView();
    tree->setCurrentIndex(RowNamed(*tree->model(), kGateName));
    auto* editor = events.findChild<ACC::CChanCtrlEventLinkCfgWidget*>("m_pWidgetChanCtrlEventLink");
    lbx::ChanCtrlEventLinkParameters shown;
    editor->GetCfg(shown);
    ASSERT_EQ(shown.vecEventLink.size(), kGateLinks.size());
    for (std::size_t i = 0; i < kGateLinks.size(); ++i) {
        EXPECT_EQ(shown.vecEventLink[i].nEventType, kGateLinks[i].eventType);
        EXPECT_EQ(shown.vecEventLink[i].strSlaveAlarmOut, kGateLinks[i].slaveAlarmOut);
    }
    CloseToolkitNotices();
    Screenshot(QStringLiteral("event-channel-controller"), &events);
}

TEST_F(ChanCtrlEventConfigTest, SaveWritesExactlyTheEditedList)
{
    StartPage();
    Select(kGateName);
    Edit(0, 1, -1);  // Trailing: master off
    Edit(2, 2, 1);   // Force access: slave output 1
    Edit(4, 1, 0);   // Passing timeout: master all
    EXPECT_TRUE(m_pPage->IsChanged());
    SaveButton().click();
    std::vector<LaneEventLink> expected = kGateLinks;
    expected[0].masterAlarmOut = "";
    expected[2].slaveAlarmOut = "1";
    expected[4].masterAlarmOut = "1,2";
    EXPECT_EQ(OnDevice(), expected);
    EXPECT_FALSE(m_pPage->IsChanged());
    EXPECT_TRUE(ShownToolkitNotices().contains("Save successful.\n")) << ShownToolkitNotices().join('|').toStdString();
}

TEST_F(ChanCtrlEventConfigTest, EntriesInAnotherOrderCountAsAChange)
{
    StartPage();
    Select(kGateName);
    lbx::ChanCtrlEventLinkParameters swapped;
    for (const LaneEventLink& link : kGateLinks)
        swapped.vecEventLink.insert(swapped.vecEventLink.begin(), {link.eventType, link.masterAlarmOut,
                                                                   link.slaveAlarmOut});
    Editor().SetCfg(swapped);
    EXPECT_TRUE(m_pPage->IsChanged());
}

TEST_F(ChanCtrlEventConfigTest, AFailedWriteSaysWhyAndKeepsTheEdit)
{
    StartPage();
    Select(kGateName);
    Edit(1, 1, 2);
    Site().ScriptOutcome("Portico_SetDevConfig", simsite::Outcome::Failure(Portico::kPorticoErrTimeout));
    SaveButton().click();
    EXPECT_EQ(OnDevice(), kGateLinks);
    EXPECT_TRUE(m_pPage->IsChanged());
    EXPECT_TRUE(ShownToolkitNotices().contains("Save failed.The device did not answer in time."))
        << ShownToolkitNotices().join('|').toStdString();
}

// A device that could not be read shows an empty list: saved, it would wipe
// the device's own linkage.
TEST_F(ChanCtrlEventConfigTest, ADeviceWhoseLinkageCouldNotBeReadIsNeverSavedTo)
{
    StartPage();
    Site().AccessHosts().SetHostFailure(kGate, Portico::kPorticoErrTimeout);
    Select(kGateName);
    EXPECT_EQ(Rows().rowCount(), 0);
    EXPECT_FALSE(SaveButton().isEnabled());
    EXPECT_FALSE(ReadFailure().isHidden());
    EXPECT_TRUE(ReadFailure().text().contains("could not be read")) << ReadFailure().text().toStdString();
    EXPECT_TRUE(ShownToolkitNotices().contains(ReadFailure().text())) << "the operator chose it: told at once";
    Site().AccessHosts().SetHostFailure(kGate, 0);

    const std::size_t writes = Writes();
    m_pPage->OnBtnSave();
    EXPECT_EQ(Writes(), writes) << "no write reaches the device";
    EXPECT_EQ(OnDevice(), kGateLinks);
    EXPECT_TRUE(ShownToolkitNotices().contains("Save failed." + ReadFailure().text()));

    Select(kEntranceName);
    Select(kGateName);
    EXPECT_EQ(Rows().rowCount(), 6) << "read again once it answers";
    EXPECT_TRUE(SaveButton().isEnabled());
    EXPECT_TRUE(ReadFailure().isHidden());
}

TEST_F(ChanCtrlEventConfigTest, LeavingAnEditAsksToSaveIt)
{
    const struct
    {
        const char* what;
        int answer;
        bool writeFails;
        const char* shownAfter;
        bool written;
    } cases[] = {
        {"yes saves, then the other device shows", 1, false, kEntranceName, true},
        {"yes with a failed save keeps the device and the edit", 1, true, kGateName, false},
        {"no drops the edit", 0, false, kEntranceName, false},
    };
    for (const auto& c : cases) {
        Site().ChanCtrlLinks().SetLinks(kGate, kGateLinks);
        StartPage();
        Select(kGateName);
        Edit(4, 2, 2);
        if (c.writeFails)
            Site().ScriptOutcome("Portico_SetDevConfig", simsite::Outcome::Failure(Portico::kPorticoErrTimeout));
        CDialogScript::Clear();
        CDialogScript::Push(c.answer, QStringLiteral("CorvaGUIToolkit::CWarningDlg"));
        Select(kEntranceName);
        ASSERT_EQ(CDialogScript::Journal().size(), 1u) << c.what;
        EXPECT_EQ(CDialogScript::Journal()[0].Title, "Information") << c.what;
        EXPECT_EQ(Shown(), c.shownAfter) << c.what;
        EXPECT_EQ(OnDevice()[4].slaveAlarmOut, c.written ? "2" : "") << c.what;
        if (c.writeFails) {
            EXPECT_TRUE(m_pPage->IsChanged()) << c.what << ": the edit stays on screen";
        }
        m_pPage.reset();
        m_pWindow.reset();
        CloseToolkitNotices();
    }
}

TEST_F(ChanCtrlEventConfigTest, NoQuestionWhileThePageIsHiddenOrWithoutTheRight)
{
    for (const bool hidden : {true, false}) {
        const char* what = hidden ? "hidden" : "without the right";
        m_operator.refused.clear();
        if (!hidden)
            m_operator.refused.insert(corvane::Permission::EventConfig);
        StartPage();
        Select(kGateName);
        EXPECT_EQ(SaveButton().isEnabled(), hidden) << what;
        EXPECT_EQ(Editor().isEnabled(), hidden) << what;
        lbx::ChanCtrlEventLinkParameters edited;
        Editor().GetCfg(edited);
        edited.vecEventLink.back().strSlaveAlarmOut.clear();
        Editor().SetCfg(edited);
        ASSERT_TRUE(m_pPage->IsChanged()) << what;
        if (hidden)
            m_pWindow->hide();
        CDialogScript::Clear();
        Select(kEntranceName);
        EXPECT_TRUE(CDialogScript::Journal().empty()) << what;
        EXPECT_EQ(OnDevice(), kGateLinks) << what;
        m_pPage.reset();
        m_pWindow.reset();
        CloseToolkitNotices();
    }
}

}  // namespace corvane::test::chan_ctrl_event_config_test
