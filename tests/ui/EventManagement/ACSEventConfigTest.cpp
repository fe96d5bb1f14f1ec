// The access-control event page over the simulated site: the tree of access
// controllers with their alarm inputs, doors, card readers and zones, the
// event types and linkage each keeps, saves, copies that keep what the
// operator did not choose, and the permission gate.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QThread>

#include <memory>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/ExpandTreeView.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/LogicNodeParam.h"
#include "Dataloom/PublicClientController.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Singleton.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/TriggerMultiCameraActionStruct.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/IAbstractACSCardReader.h"
#include "logical/PublicInterface/IAbstractACSDoor.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/IAbstractRegion.h"
#include "logical/System/SystemManager.h"
#include "logical/System/TemplateConfig.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "support/ShownNotices.h"
#include "support/SiteElement.h"
#include "ui/EventManagement/ACSEventConfig.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/ClientActionRows.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "CorvaPlayWindow/ui/PublicWidget/GroupComboBox.h"
#include "ui/Public/PublicWidget/ModelRows.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"
#include "ui_EventManagement.h"

namespace corvane::test {
namespace {

using CorvaGUIToolkit::CDialogScript;
using ::testing::ElementsAre;

constexpr const char* kGate = "ACS-9";

Event::EventType EventOf(int type)
{
    return static_cast<Event::EventType>(type);
}

class ACSEventConfigTest : public ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        simsite::DeviceInfo gate;
        gate.guid = kGate;
        gate.name = "Gate Controller";
        gate.category = Device::AccessControlDevice;
        gate.alarmInputs = {SiteElement("GATE-IN-1", 1, "Tamper")};
        gate.doors = {SiteElement("GATE-DOOR-1", 1, "Gate"), SiteElement("GATE-DOOR-2", 2, "Wicket")};
        gate.cardReaders = {SiteElement("GATE-CR-1", 1, "Gate In"), SiteElement("GATE-CR-2", 2, "Gate Out")};
        gate.zones = {SiteElement("GATE-ZONE-1", 1, "Yard")};
        ASSERT_TRUE(Site().AddDevice(gate));
        m_operator.everyRight = true;
    }

    // With the device-manager plug-in's alarms heard, the client supports
    // decoders as the demo does.
    void StartPage(bool withDecoders = false)
    {
        Controller()->InitController(&m_system, &m_localData, nullptr, Host().GetIGroupManager());
        if (withDecoders)
            Controller()->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                            nullptr);
        Foundry::CSingleton<CSystemManager>::Instance()->GetTemplateConfig()->InitConfig();
        Dataloom::LogicNodeParam cameras;
        cameras.nodeKinds[Dataloom::LogicNodeParam::CameraSlot] = 1;
        m_pCameraTree = std::make_unique<Dataloom::CEncodeLogicModel>(Host().GetIGroupManager(), nullptr, cameras);
        Controller()->SetEncodeGroupMgrModel(m_pCameraTree.get());
        Deliver();
        ShowPage();
    }

    // The page on a form of its own, as the client builds it at a start.
    void ShowPage()
    {
        m_pPage.reset();
        m_pFrame.reset();
        m_form = Ui::CEventManagement();
        m_pFrame = std::make_unique<QFrame>();
        m_form.setupUi(m_pFrame.get());
        m_form.m_pTabWidget->setCurrentWidget(m_form.m_pTabWidgetPage5);
        m_pFrame->resize(1600, 1000);
        m_pFrame->show();
        m_pPage = std::make_unique<CACSEventConfig>(m_form, m_pFrame.get());
        m_pPage->SetConfigItem();
    }

    void TearDown() override
    {
        EXPECT_EQ(CDialogScript::PendingCount(), 0);
        CDialogScript::Clear();
        m_pPage.reset();
        m_pFrame.reset();
        Dataloom::CInformationMgr().CloseAllNotices();
        if (CPublicClientController* client =
                CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance())
            client->SetEncodeGroupMgrModel(nullptr);
        m_pCameraTree.reset();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        ResourceSiteTest::TearDown();
    }

    static CPublicClientController* Controller()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }
    static IAbstractMarbDeviceManager& Manager() { return *Host().GetIAbstractMarbDeviceManager(); }

    QAbstractItemModel& TreeModel() const { return *m_form.m_pACSDeviceTreeViewWidget->GetModel(); }

    void Select(const std::string& device, const std::string& element = std::string())
    {
        const QModelIndex index = element.empty() ? RowNamed(TreeModel(), device) : Child(TreeModel(), device, element);
        ASSERT_TRUE(index.isValid()) << device << "/" << element;
        m_form.m_pACSDeviceTreeViewWidget->SetCurrentIndex(index);
    }

    QStringList EventTypeRows() const
    {
        QStringList rows;
        const CCheckTableWidgetEx& table = *m_form.m_pTableWidgetACSEventTypes;
        for (int row = 0; row < table.TopLevelItemCount(); ++row)
            rows << table.GetText(row, 0) + QStringLiteral("=") + table.GetData(row, 0, Qt::UserRole).toString();
        return rows;
    }

    void CheckAction(int row, bool checked) { m_form.m_pTableWidgetACSLinks->SetCheckState(row, 0, checked); }
    bool ActionChecked(int row) const { return m_form.m_pTableWidgetACSLinks->GetCheckState(row, 0) == Qt::Checked; }
    bool ActionHidden(int row) const
    {
        return m_form.m_pTableWidgetACSLinks->isRowHidden(row, m_form.m_pTableWidgetACSLinks->rootIndex());
    }

    void ChooseLinkedCamera(const std::string& group, const std::string& camera)
    {
        m_form.m_pComboBox_TriggerCamera->SetCurrentIndex(
            Child(*m_form.m_pComboBox_TriggerCamera->LocationModel(), group, camera));
    }

    TriggerActionStruct DoorLinkage(const std::string& guid) const
    {
        TriggerActionStruct action;
        IAbstractACSDoor* door = Manager().FindDoorByGUID(guid);
        door->GetEvent(action, EventOf(1500));
        Manager().DestroyAbstractACSDoorCopy(door);
        return action;
    }

    void StoreDoorLinkage(const std::string& guid, const TriggerActionStruct& action) const
    {
        IAbstractACSDoor* door = Manager().FindDoorByGUID(guid);
        door->SetEvent(EventOf(1500), action);
        Manager().DestroyAbstractACSDoorCopy(door);
    }

    bool DoorTypeEnabled(const std::string& guid, int type) const
    {
        IAbstractACSDoor* door = Manager().FindDoorByGUID(guid);
        const bool enabled = door->IsEventTypeEnabled(type);
        Manager().DestroyAbstractACSDoorCopy(door);
        return enabled;
    }

    // Ticks the named rows under the device in "Copy Settings to", sets each
    // named part box and confirms; answers the names the tree offered.
    QStringList ChooseCopyTargets(const std::string& device, const std::vector<std::string>& rows,
                                  const std::vector<std::pair<const char*, bool>>& parts)
    {
        QStringList offered;
        CDialogScript::Push(
            {QStringLiteral("CEventParamCopy"), QDialog::Rejected, [&](CorvaGUIToolkit::CBaseDialog& shown) {
                 auto* tree = shown.findChild<Dataloom::CExpandTreeView*>("m_pCopyTree");
                 tree->expandAll();
                 const QModelIndex parent = RowNamed(*tree->model(), device);
                 for (int row = 0; row < tree->model()->rowCount(parent); ++row)
                     offered << tree->model()->index(row, 0, parent).data().toString();
                 for (const std::string& name : rows) {
                     tree->setCurrentIndex(Child(*tree->model(), device, name));
                     QTest::keyClick(tree, Qt::Key_Space);
                 }
                 for (const auto& [box, checked] : parts)
                     shown.findChild<QCheckBox*>(box)->setChecked(checked);
                 QTest::mouseClick(static_cast<CEventParamCopy&>(shown).GetConfirmBtn(), Qt::LeftButton);
             }});
        m_form.m_pBtnACSCopyto->click();
        EXPECT_EQ(CDialogScript::PendingCount(), 0);
        return offered;
    }

    client_controller_site::COperator m_operator;
    client_controller_site::COperatorSystem m_system{m_operator};
    client_controller_site::COperationLog m_log;
    client_controller_site::CLocalRecords m_localData{&m_log};
    std::unique_ptr<Dataloom::CEncodeLogicModel> m_pCameraTree;
    std::unique_ptr<QFrame> m_pFrame;
    Ui::CEventManagement m_form;
    std::unique_ptr<CACSEventConfig> m_pPage;
};

TEST_F(ACSEventConfigTest, EachObjectKindShowsItsOwnEventTypes)
{
    StartPage();
    EXPECT_THAT(ModelRows(TreeModel()), ElementsAre("Entrance Controller", "Gate Controller"));
    EXPECT_THAT(ModelRows(TreeModel(), RowNamed(TreeModel(), "Gate Controller")),
                ElementsAre("Tamper", "Gate", "Wicket", "Gate In", "Gate Out", "Yard"));
    struct Case
    {
        const char* element;  // empty: the controller itself
        int rows;
        const char* first;
        const char* last;
        bool eMapRow;  // with the e-map plug-in absent, never
    } const cases[] = {
        {"", 10, "Device Force Damage=501", "Device Linkage Capture Pic=510", false},
        {"Gate", 29, "Door First Open Start=1501", "Door Bell Ringin=1529", false},
        {"Gate In", 26, "CR Card Open=2503", "CR BlackList=2611", false},
        {"Tamper", 2, "AI Alarm Comin=1006", "AI Alarm Recov=1007", false},
        {"Yard", 4, "AI Area Short Circuit=1002", "AI Area Resume=1005", false},
    };
    for (const Case& c : cases) {
        Select("Gate Controller", c.element);
        const QStringList rows = EventTypeRows();
        ASSERT_EQ(rows.size(), c.rows) << c.element;
        EXPECT_TRUE(rows.contains(QString::fromLatin1(c.first))) << c.element;
        EXPECT_EQ(rows.last(), QString::fromLatin1(c.last)) << c.element;
        EXPECT_EQ(ActionHidden(3), !c.eMapRow) << c.element;
        const QString name = QString::fromLatin1(*c.element ? c.element : "Gate Controller");
        EXPECT_EQ(m_form.m_pLabelACS->GetFullText(), name + " Event Configuration");
    }
    Select("Gate Controller", "Gate In");
    EXPECT_EQ(EventTypeRows().at(24), "CR Finger Print InExistence=2525") << "2611 follows 2525 directly";
}

TEST_F(ACSEventConfigTest, SaveWritesLinkageAndEventTypesToTheObject)
{
    StartPage();
    Select("Gate Controller", "Gate");
    EXPECT_FALSE(m_pPage->IsChanged());
    CheckAction(0, true);
    EXPECT_TRUE(m_pPage->IsChanged()) << "audio warning alone is a change";
    CheckAction(2, true);
    ChooseLinkedCamera("Lobby Recorder", "Desk_Lobby Recorder");
    m_form.m_pComboxAlarmSound->setCurrentIndex(m_form.m_pComboxAlarmSound->findText("Access control Alarm Sound"));
    m_form.m_pTableWidgetACSEventTypes->SetCheckState(1, 0, false);
    m_form.m_pBtnACSSave->click();

    EXPECT_THAT(ShownNotices(), ElementsAre("Save successful."));
    const TriggerActionStruct stored = DoorLinkage("GATE-DOOR-1");
    EXPECT_TRUE(stored.AudioWarning);
    EXPECT_TRUE(stored.AlarmAutoPreview);
    EXPECT_EQ(stored.AlarmSoundID, 6);
    EXPECT_EQ(stored.LinkCameraID, static_cast<std::int32_t>(CameraID("Desk_Lobby Recorder")));
    EXPECT_FALSE(DoorTypeEnabled("GATE-DOOR-1", 1502));
    EXPECT_TRUE(DoorTypeEnabled("GATE-DOOR-1", 1501));
    EXPECT_FALSE(m_pPage->IsChanged());

    Select("Gate Controller", "Wicket");
    Select("Gate Controller", "Gate");
    EXPECT_TRUE(ActionChecked(0));
    EXPECT_EQ(m_form.m_pComboxAlarmSound->currentText(), "Other Alarm Sound") << "6 shows as its first entry";
    EXPECT_EQ(m_form.m_pTableWidgetACSEventTypes->GetCheckState(1, 0), Qt::Unchecked);
    EXPECT_FALSE(m_pPage->IsChanged());
}

// A save that says it succeeded keeps what the page showed: every client
// action the page offers comes back ticked after another object was shown
// and in a page built anew. Without the video-wall plug-in the page clears
// the monitor flag it reads, so that row is not offered, decoders or not.
TEST_F(ACSEventConfigTest, EveryActionOfferedAndSavedComesBackTicked)
{
    StartPage(true);
    ASSERT_TRUE(Corvane::SupportsMonitorWarning());
    ASSERT_EQ(Foundry::CSingleton<CPluginManager>::Instance()->FindAppPlugin("MosaiqPlugin"), nullptr);
    Select("Gate Controller", "Gate");
    EXPECT_TRUE(ActionHidden(4)) << "Warning on Monitor";
    ChooseLinkedCamera("Lobby Recorder", "Desk_Lobby Recorder");
    QList<int> offered;
    for (int row = 0; row < m_form.m_pTableWidgetACSLinks->TopLevelItemCount(); ++row) {
        if (!ActionHidden(row))
            offered << row;
    }
    for (int row : offered)
        CheckAction(row, true);
    m_form.m_pBtnACSSave->click();
    ASSERT_THAT(ShownNotices(), ElementsAre("Save successful."));

    const auto expectOfferedTicked = [&](const char* when) {
        for (int row : offered)
            EXPECT_TRUE(ActionChecked(row)) << m_form.m_pTableWidgetACSLinks->GetText(row, 0).toStdString() << when;
        EXPECT_FALSE(m_pPage->IsChanged()) << when;
    };
    Select("Gate Controller", "Wicket");
    Select("Gate Controller", "Gate");
    expectOfferedTicked(", shown again");
    ShowPage();
    Select("Gate Controller", "Gate");
    EXPECT_TRUE(ActionHidden(4)) << "Warning on Monitor";
    expectOfferedTicked(", in a new page");
}

TEST_F(ACSEventConfigTest, ARefusedWriteReportsFailureAndKeepsTheChange)
{
    StartPage();
    Select("Gate Controller", "Gate Out");
    m_form.m_pTableWidgetACSEventTypes->SetCheckState(0, 0, false);
    Site().ScriptOutcome("MarbDevicePlugin.SetEventTypesEnabled", simsite::Outcome::Failure(5));
    m_form.m_pBtnACSSave->click();
    EXPECT_THAT(ShownNotices(), ElementsAre("Save failed."));
    EXPECT_TRUE(m_pPage->IsChanged()) << "the backup keeps what the object still has";
}

TEST_F(ACSEventConfigTest, AZoneTravelsWithOneCameraAndSoundsOutsideThePageReadAsNone)
{
    StartPage();
    IAbstractRegion* zone = Manager().FindRegionByGUID("GATE-ZONE-1");
    TriggerMultiCameraActionStruct stored;
    stored.EmailLinkage = true;
    stored.AlarmSoundID = 11;  // a custom sound: not one of this page's
    zone->SetEvent(EventOf(1001), stored);
    Select("Gate Controller", "Yard");
    EXPECT_TRUE(ActionChecked(1));
    EXPECT_EQ(m_form.m_pComboxAlarmSound->currentIndex(), -1);
    EXPECT_FALSE(m_form.m_pComboBox_TriggerCamera->GetCurrentIndex().isValid()) << "no camera in the list";
    m_form.m_pBtnACSSave->click();
    TriggerMultiCameraActionStruct saved;
    ASSERT_TRUE(zone->GetEvent(saved, EventOf(1001)));
    EXPECT_THAT(saved.LinkCameraIDs, ElementsAre(static_cast<std::uint32_t>(-1)));
    EXPECT_EQ(saved.AlarmSoundID, -1);
    Manager().DestroyAbstractRegionCopy(zone);
}

TEST_F(ACSEventConfigTest, MovingOnFromAnUntouchedObjectAsksNothing)
{
    StartPage();
    TriggerActionStruct stored;
    stored.EmailLinkage = true;
    stored.AlarmSoundID = 0;  // neither a sound of the page nor "none"
    stored.LinkCameraID = 0;
    StoreDoorLinkage("GATE-DOOR-1", stored);
    for (const char* element : {"", "Gate In", "Yard", "Tamper", "Gate"}) {
        Select("Gate Controller", element);
        EXPECT_FALSE(m_pPage->IsChanged()) << element;
    }
    CDialogScript::Push(0, QStringLiteral("CorvaGUIToolkit::CWarningDlg"));
    Select("Gate Controller", "Wicket");
    EXPECT_EQ(CDialogScript::PendingCount(), 1) << "the save question was asked";
    CDialogScript::Clear();
    CheckAction(1, !ActionChecked(1));
    EXPECT_TRUE(m_pPage->IsChanged()) << "a real edit still counts";
    CDialogScript::Push(0, QStringLiteral("CorvaGUIToolkit::CWarningDlg"));
    Select("Gate Controller", "Gate");
}

// Restore shows what is stored: a camera chosen and not saved goes.
TEST_F(ACSEventConfigTest, ARestoreShowsNoCameraWhereTheLinkageNamesNone)
{
    StartPage();
    Select("Gate Controller", "Gate");
    ChooseLinkedCamera("Lobby Recorder", "Desk_Lobby Recorder");
    ASSERT_TRUE(m_pPage->IsChanged());
    m_pPage->Restore();
    EXPECT_FALSE(m_form.m_pComboBox_TriggerCamera->GetCurrentIndex().isValid());
    EXPECT_FALSE(m_pPage->IsChanged());
}

TEST_F(ACSEventConfigTest, CamerasArrivingLaterLeaveTheShownLinkageAlone)
{
    StartPage();
    Select("Gate Controller", "Gate");
    simsite::DeviceInfo recorder;
    recorder.guid = "ACS-REC";
    recorder.name = "Gate Recorder";
    recorder.channels = {SiteElement("ACS-REC-1", 1, "Gate View")};
    ASSERT_TRUE(Site().AddDevice(recorder));
    ASSERT_TRUE(ImportMarb("ACS-REC"));
    Deliver();
    ASSERT_TRUE(Child(*m_form.m_pComboBox_TriggerCamera->LocationModel(), "Gate Recorder", "Gate View_Gate Recorder").isValid());
    EXPECT_FALSE(m_form.m_pComboBox_TriggerCamera->GetCurrentIndex().isValid()) << "no camera is linked";
    EXPECT_FALSE(m_pPage->IsChanged());
    ChooseLinkedCamera("Gate Recorder", "Gate View_Gate Recorder");
    EXPECT_TRUE(m_pPage->IsChanged());
    m_form.m_pBtnACSSave->click();
    EXPECT_EQ(DoorLinkage("GATE-DOOR-1").LinkCameraID, static_cast<std::int32_t>(CameraID("Gate View_Gate Recorder")));
}

TEST_F(ACSEventConfigTest, CopiesKeepWhatTheOperatorDidNotChoose)
{
    TriggerActionStruct own;
    own.EmailLinkage = true;
    own.AlarmSoundID = 4;
    own.LinkCameraID = static_cast<std::int32_t>(CameraID("Door_Lobby Recorder"));
    StoreDoorLinkage("GATE-DOOR-2", own);
    StartPage();
    Select("Gate Controller", "Gate");
    CheckAction(0, true);
    ChooseLinkedCamera("Lobby Recorder", "Desk_Lobby Recorder");
    m_form.m_pTableWidgetACSEventTypes->SetCheckState(4, 0, false);

    struct Case
    {
        const char* what;
        bool eventType;
        bool actions;
        bool camera;
        bool audio;       // the target's audio warning afterwards
        bool email;       // its e-mail linkage
        int camera_of;    // 0 its own camera, 1 the page's
        bool typeSwitch;  // whether 1505 was switched off on it
    } const cases[] = {
        {"linked camera only", false, false, true, false, true, 1, false},
        {"client actions only", false, true, false, true, false, 0, false},
        {"event types and camera", true, false, true, false, true, 1, true},
    };
    for (const Case& c : cases) {
        StoreDoorLinkage("GATE-DOOR-2", own);
        const QStringList offered = ChooseCopyTargets("Gate Controller", {"Wicket"},
                                                      {{"m_pCheckBoxEnable", c.eventType},
                                                       {"m_pCheckBoxLocalLinkage", c.actions},
                                                       {"m_pCheckBoxLinkCamera", c.camera}});
        EXPECT_THAT(offered, ElementsAre("Wicket")) << c.what << ": only doors, and not the page's own";
        Site().ClearJournal();
        m_form.m_pBtnACSSave->click();
        const TriggerActionStruct copied = DoorLinkage("GATE-DOOR-2");
        EXPECT_EQ(copied.AudioWarning, c.audio) << c.what;
        EXPECT_EQ(copied.EmailLinkage, c.email) << c.what;
        EXPECT_EQ(copied.LinkCameraID,
                  static_cast<std::int32_t>(CameraID(c.camera_of ? "Desk_Lobby Recorder" : "Door_Lobby Recorder")))
            << c.what;
        EXPECT_EQ(!DoorTypeEnabled("GATE-DOOR-2", 1505), c.typeSwitch) << c.what;
        std::size_t toTarget = 0;
        for (const auto& call : Site().GetCalls("MarbDevicePlugin.SetEventTypesEnabled"))
            toTarget += call.arguments.at(0) == "GATE-DOOR-2" ? 1 : 0;
        EXPECT_EQ(toTarget, c.eventType ? 2u : 0u) << c.what;
        EXPECT_FALSE(m_pPage->IsChanged()) << c.what << ": the copy targets are gone after the save";
        if (c.typeSwitch) {
            IAbstractACSDoor* door = Manager().FindDoorByGUID("GATE-DOOR-2");
            door->SetEventTypesEnabled({1505}, true);
            Manager().DestroyAbstractACSDoorCopy(door);
        }
    }
}

TEST_F(ACSEventConfigTest, ACopyTargetThatRefusesMakesTheSaveFail)
{
    StartPage();
    Select("Gate Controller", "Gate");
    ChooseCopyTargets("Gate Controller", {"Wicket"}, {{"m_pCheckBoxEnable", true}});
    // The page's own object takes both switches; the target refuses.
    Site().ScriptOutcome("MarbDevicePlugin.SetEventTypesEnabled", simsite::Outcome());
    Site().ScriptOutcome("MarbDevicePlugin.SetEventTypesEnabled", simsite::Outcome());
    Site().ScriptOutcome("MarbDevicePlugin.SetEventTypesEnabled", simsite::Outcome::Failure(5));
    m_form.m_pBtnACSSave->click();
    EXPECT_THAT(ShownNotices(), ElementsAre("Save failed."));
}

TEST_F(ACSEventConfigTest, HiddenActionRowsFollowTheVisibleOnes)
{
    StartPage();
    Select("Gate Controller", "Gate In");
    ASSERT_TRUE(ActionHidden(3));
    for (int row : {0, 1, 2})
        CheckAction(row, true);
    EXPECT_TRUE(ActionChecked(3));
    EXPECT_TRUE(ActionChecked(4));
    for (int row : {0, 1, 2})
        CheckAction(row, false);
    EXPECT_FALSE(ActionChecked(3));
    EXPECT_FALSE(ActionChecked(4));
}

TEST_F(ACSEventConfigTest, WithoutRight408TheSettingsShowDisabledAndNothingIsSaved)
{
    m_operator.refused.insert(corvane::Permission::EventConfig);
    TriggerActionStruct own;
    own.EmailLinkage = true;
    StoreDoorLinkage("GATE-DOOR-1", own);
    StartPage();
    Select("Gate Controller", "Gate");
    EXPECT_TRUE(ActionChecked(1)) << "the settings still show";
    EXPECT_FALSE(m_form.m_pBtnACSSave->isEnabled());
    EXPECT_FALSE(m_form.m_pBtnACSCopyto->isEnabled());
    EXPECT_FALSE(m_form.m_pTableWidgetACSLinks->isEnabled());
    EXPECT_FALSE(m_form.m_pTableWidgetACSEventTypes->isEnabled());
    EXPECT_FALSE(m_pPage->IsChanged());
    Site().ClearJournal();
    m_form.m_pBtnACSSave->click();
    EXPECT_TRUE(Site().GetCalls("MarbDevicePlugin.SetEventTypesEnabled").empty());
}

}  // namespace
}  // namespace corvane::test
