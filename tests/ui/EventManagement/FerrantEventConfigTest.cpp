// The alarm-panel event page over the simulated site: the panels with their
// zones, the linkage each keeps for its event, saves, a stored sound of -1
// kept until the operator chooses one, copies that change only the chosen
// parts and name the targets that refuse, and the permission gate.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QTest>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/DataItemRole.h"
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
#include "logical/PublicInterface/IAbstractFerrantDevice.h"
#include "logical/PublicInterface/IAbstractFerrantDeviceManager.h"
#include "logical/PublicInterface/IAbstractRegion.h"
#include "logical/PublicInterface/TriggerActionStruct.h"
#include "logical/System/SystemManager.h"
#include "logical/System/TemplateConfig.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "support/ShownNotices.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/EventManagement/FerrantEventConfig.h"
#include "CorvaPlayWindow/ui/PublicWidget/GroupComboBox.h"
#include "ui/Public/PublicWidget/ModelRows.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"
#include "ui_EventManagement.h"

namespace corvane::test {
namespace {

using CorvaGUIToolkit::CDialogScript;
using ::testing::ElementsAre;

constexpr int kYardPanelID = 18;
constexpr int kGateZoneID = 31;
constexpr int kDoorZoneID = 12;  // the Warehouse Panel's "Door"
constexpr int kDeviceEvent = 2613;
constexpr int kLidOpen = 6500;

Event::EventType EventOf(int type)
{
    return static_cast<Event::EventType>(type);
}

class FerrantEventConfigTest : public ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        simsite::DeviceInfo yard;
        yard.family = simsite::DeviceFamily::AlarmPanel;
        yard.id = kYardPanelID;
        yard.name = "Yard Panel";
        simsite::ElementInfo gate;
        gate.guid = std::to_string(kGateZoneID);  // a panel zone's GUID is its ID
        gate.number = 1;
        gate.name = "Gate";
        gate.id = kGateZoneID;
        yard.zones = {gate};
        ASSERT_TRUE(Site().AddDevice(yard));
        m_operator.everyRight = true;
    }

    void StartPage()
    {
        Controller()->InitController(&m_system, &m_localData, nullptr, Host().GetIGroupManager());
        Foundry::CSingleton<CSystemManager>::Instance()->GetTemplateConfig()->InitConfig();
        Dataloom::LogicNodeParam cameras;
        cameras.nodeKinds[Dataloom::LogicNodeParam::CameraSlot] = 1;
        m_pCameraTree = std::make_unique<Dataloom::CEncodeLogicModel>(Host().GetIGroupManager(), nullptr, cameras);
        Controller()->SetEncodeGroupMgrModel(m_pCameraTree.get());
        Deliver();
        m_pFrame = std::make_unique<QFrame>();
        m_form.setupUi(m_pFrame.get());
        m_form.m_pTabWidget->setCurrentWidget(m_form.m_pTab_Ferrant);
        m_pFrame->resize(1600, 1000);
        m_pFrame->show();
        m_pPage = std::make_unique<CFerrantEventConfig>(m_form, m_pFrame.get());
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
    static IAbstractFerrantDeviceManager& Manager() { return *Host().GetIAbstractFerrantManager(); }

    QAbstractItemModel& TreeModel() const { return *m_form.m_pFerrantDeviceTreeViewWidget->GetModel(); }

    void Select(const std::string& panel, const std::string& zone = std::string())
    {
        const QModelIndex index = zone.empty() ? RowNamed(TreeModel(), panel) : Child(TreeModel(), panel, zone);
        ASSERT_TRUE(index.isValid()) << panel << "/" << zone;
        m_form.m_pFerrantDeviceTreeViewWidget->SetCurrentIndex(index);
    }

    CCheckTableWidgetEx& Actions() const { return *m_form.m_pTableWidgetFerrantLinks; }
    void CheckAction(int row, bool checked) { Actions().SetCheckState(row, 0, checked); }
    bool ActionChecked(int row) const { return Actions().GetCheckState(row, 0) == Qt::Checked; }
    QComboBox& Sounds() const { return *m_form.m_pComboxAlarmSound_Ferrant; }

    void ChooseLinkedCamera(const std::string& group, const std::string& camera)
    {
        m_form.m_pComboBox_TriggerCamera_Ferrant->SetCurrentIndex(
            Child(*m_form.m_pComboBox_TriggerCamera_Ferrant->LocationModel(), group, camera));
    }

    static TriggerActionStruct PanelLinkage(int panelID)
    {
        TriggerActionStruct action;
        Manager().FindDeviceByDeviceID(panelID)->GetEvent(action, EventOf(kDeviceEvent));
        return action;
    }
    static void StorePanelLinkage(int panelID, const TriggerActionStruct& action)
    {
        ASSERT_TRUE(Manager().FindDeviceByDeviceID(panelID)->SetEvent(EventOf(kDeviceEvent), action));
    }
    static TriggerMultiCameraActionStruct ZoneLinkage(int zoneID)
    {
        TriggerMultiCameraActionStruct action;
        IAbstractRegion* zone = Manager().FindRegionByID(zoneID);
        zone->GetEvent(action, EventOf(kLidOpen));
        Manager().DestroyAbstractRegionCopy(zone);
        return action;
    }
    static void StoreZoneLinkage(int zoneID, const TriggerMultiCameraActionStruct& action)
    {
        IAbstractRegion* zone = Manager().FindRegionByID(zoneID);
        zone->SetEvent(EventOf(kLidOpen), action);
        Manager().DestroyAbstractRegionCopy(zone);
    }

    // Ticks the rows (a panel, or a zone under it) in "Copy Settings to",
    // sets each named part box and confirms; answers the rows offered at the
    // top level and under the first row's panel.
    std::vector<std::string> ChooseCopyTargets(const std::vector<std::pair<std::string, std::string>>& rows,
                                               const std::vector<std::pair<const char*, bool>>& parts)
    {
        std::vector<std::string> offered;
        CDialogScript::Push(
            {QStringLiteral("CEventParamCopy"), QDialog::Rejected, [&](CorvaGUIToolkit::CBaseDialog& shown) {
                 auto* tree = shown.findChild<Dataloom::CExpandTreeView*>("m_pCopyTree");
                 tree->expandAll();
                 QAbstractItemModel& model = *tree->model();
                 offered = ModelRows(model);
                 if (!rows.empty()) {
                     for (const std::string& row : ModelRows(model, RowNamed(model, rows.front().first)))
                         offered.push_back(row);
                 }
                 for (const auto& [panel, zone] : rows) {
                     tree->setCurrentIndex(zone.empty() ? RowNamed(model, panel) : Child(model, panel, zone));
                     QTest::keyClick(tree, Qt::Key_Space);
                 }
                 for (const auto& [box, checked] : parts)
                     shown.findChild<QCheckBox*>(box)->setChecked(checked);
                 QTest::mouseClick(static_cast<CEventParamCopy&>(shown).GetConfirmBtn(), Qt::LeftButton);
             }});
        m_form.m_pBtnFerrantCopyto->click();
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
    std::unique_ptr<CFerrantEventConfig> m_pPage;
};

TEST_F(FerrantEventConfigTest, EachObjectShowsItsOneEventAndItsActionRows)
{
    StartPage();
    EXPECT_THAT(ModelRows(TreeModel()), ElementsAre("Warehouse Panel", "Yard Panel"));
    EXPECT_THAT(ModelRows(TreeModel(), RowNamed(TreeModel(), "Warehouse Panel")), ElementsAre("Dock", "Door"));
    EXPECT_EQ(m_form.m_pLabelFerrant->text(), "Warehouse Panel Event Configuration") << "the first panel shows";
    EXPECT_TRUE(m_form.m_pComboBoxFerrantMinorEventType->isHidden());
    struct Case
    {
        const char* panel;
        const char* zone;
        const char* eventCaption;
        int eventType;
    } const cases[] = {
        {"Yard Panel", "", "Device Event", kDeviceEvent},
        {"Warehouse Panel", "Door", "Lid Open", kLidOpen},
        {"Yard Panel", "Gate", "Lid Open", kLidOpen},
        {"Warehouse Panel", "", "Device Event", kDeviceEvent},
    };
    for (const Case& c : cases) {
        Select(c.panel, c.zone);
        const QComboBox& selector = *m_form.m_pComboBoxFerrantMinorEventType;
        ASSERT_EQ(selector.count(), 1) << c.panel << c.zone;
        EXPECT_EQ(selector.itemText(0), c.eventCaption);
        EXPECT_EQ(selector.itemData(0).toInt(), c.eventType);
        // Without the e-map plug-in neither kind offers "EMap Alarm".
        EXPECT_EQ(Actions().TopLevelItemCount(), 3) << c.panel << c.zone;
        EXPECT_EQ(Actions().GetText(2, 0), "Alarm AutoPreview");
        const QString name = QString::fromLatin1(*c.zone ? c.zone : c.panel);
        EXPECT_EQ(m_form.m_pLabelFerrant->text(), name + " Event Configuration");
        EXPECT_FALSE(m_pPage->IsChanged()) << c.panel << c.zone;
    }
    EXPECT_THAT((QStringList{Sounds().itemText(0), Sounds().itemText(1), Sounds().itemText(2)}),
                ElementsAre("Alarm Input Sound", "Device Exception Sound", "Other Alarm Sound"));
}

TEST_F(FerrantEventConfigTest, SaveWritesTheLinkageAndAReloadShowsIt)
{
    StartPage();
    Select("Yard Panel");
    CheckAction(0, true);
    EXPECT_TRUE(m_pPage->IsChanged()) << "audio warning alone is a change";
    CheckAction(2, true);
    ChooseLinkedCamera("Lobby Recorder", "Desk_Lobby Recorder");
    Sounds().setCurrentIndex(Sounds().findText("Other Alarm Sound"));
    m_form.m_pBtnFerrantSave->click();
    EXPECT_THAT(ShownNotices(), ElementsAre("Save successful."));
    const TriggerActionStruct stored = PanelLinkage(kYardPanelID);
    EXPECT_TRUE(stored.AudioWarning);
    EXPECT_FALSE(stored.EmailLinkage);
    EXPECT_TRUE(stored.AlarmAutoPreview);
    EXPECT_EQ(stored.AlarmSoundID, 6);
    EXPECT_EQ(stored.LinkCameraID, static_cast<std::int32_t>(CameraID("Desk_Lobby Recorder")));
    EXPECT_FALSE(m_pPage->IsChanged());

    Select("Warehouse Panel", "Door");
    CheckAction(1, true);
    m_form.m_pBtnFerrantSave->click();
    const TriggerMultiCameraActionStruct zone = ZoneLinkage(kDoorZoneID);
    EXPECT_TRUE(zone.EmailLinkage);
    EXPECT_THAT(zone.LinkCameraIDs, ElementsAre(static_cast<std::uint32_t>(-1))) << "one camera, none chosen";

    Select("Yard Panel");
    EXPECT_TRUE(ActionChecked(0));
    EXPECT_TRUE(ActionChecked(2));
    EXPECT_EQ(Sounds().currentText(), "Other Alarm Sound");
    EXPECT_EQ(m_form.m_pComboBox_TriggerCamera_Ferrant->GetCurrentIndex().data(CorvaGUIToolkit::CameraIDRole).toUInt(),
              CameraID("Desk_Lobby Recorder"));
    EXPECT_FALSE(m_pPage->IsChanged());
}

// Restore shows what is stored: a camera chosen and not saved goes.
TEST_F(FerrantEventConfigTest, ARestoreShowsNoCameraWhereTheLinkageNamesNone)
{
    StartPage();
    Select("Yard Panel");
    ChooseLinkedCamera("Lobby Recorder", "Desk_Lobby Recorder");
    ASSERT_TRUE(m_pPage->IsChanged());
    m_pPage->Restore();
    EXPECT_FALSE(m_form.m_pComboBox_TriggerCamera_Ferrant->GetCurrentIndex().isValid());
    EXPECT_FALSE(m_pPage->IsChanged());
}

// A sound of -1 (none chosen yet, or a failed read) or one the combo no
// longer offers shows no item, asks for no save and is written back as it
// was until the operator picks one.
TEST_F(FerrantEventConfigTest, AStoredSoundTheComboDoesNotOfferStaysUntilTheOperatorChooses)
{
    const std::pair<int, int> stored[] = {{kYardPanelID, -1}, {kPanelID, 11}};
    for (const auto& [panel, sound] : stored) {
        TriggerActionStruct own;
        own.EmailLinkage = true;
        own.AlarmSoundID = sound;
        StorePanelLinkage(panel, own);
    }
    StartPage();
    for (const auto& [panel, sound] : stored) {
        Select(panel == kPanelID ? "Warehouse Panel" : "Yard Panel");
        EXPECT_EQ(Sounds().currentIndex(), -1) << sound << ": not shown as the first item";
        EXPECT_FALSE(m_pPage->IsChanged()) << sound;
        CheckAction(0, true);
        m_form.m_pBtnFerrantSave->click();
        EXPECT_EQ(PanelLinkage(panel).AlarmSoundID, sound) << "not saved as 3";
        EXPECT_TRUE(PanelLinkage(panel).AudioWarning);
        EXPECT_FALSE(m_pPage->IsChanged()) << sound;
        Sounds().setCurrentIndex(Sounds().findText("Device Exception Sound"));
        EXPECT_TRUE(m_pPage->IsChanged()) << sound;
        m_form.m_pBtnFerrantSave->click();
        EXPECT_EQ(PanelLinkage(panel).AlarmSoundID, 4) << sound;
        Dataloom::CInformationMgr().CloseAllNotices();
    }
}

TEST_F(FerrantEventConfigTest, CopiesChangeOnlyTheChosenPartsOfEachTarget)
{
    const std::uint32_t ownCamera = CameraID("Door_Lobby Recorder");
    const std::uint32_t pageCamera = CameraID("Desk_Lobby Recorder");
    TriggerMultiCameraActionStruct ownZone;
    ownZone.EmailLinkage = true;
    ownZone.MonitorWarning = true;
    ownZone.AlarmSoundID = 4;
    ownZone.LinkCameraIDs = {ownCamera, 7};
    TriggerActionStruct ownPanel;
    ownPanel.EmailLinkage = true;
    ownPanel.MonitorWarning = true;
    ownPanel.AlarmSoundID = 4;
    ownPanel.LinkCameraID = static_cast<std::int32_t>(ownCamera);
    StartPage();

    struct Case
    {
        const char* what;
        const char* source;  // "panel": the Warehouse Panel, else its zone "Dock"
        bool actions;
        bool camera;
        bool audio;     // the target's audio warning afterwards
        bool email;     // its e-mail linkage
        int sound;      // its alarm sound
        bool pageCam;   // its camera is the page's (else its own)
    } const cases[] = {
        {"zone, linked camera only", "zone", false, true, false, true, 4, true},
        {"zone, client actions only", "zone", true, false, true, false, 6, false},
        {"zone, both", "zone", true, true, true, false, 6, true},
        {"panel, linked camera only", "panel", false, true, false, true, 4, true},
        {"panel, client actions only", "panel", true, false, true, false, 6, false},
    };
    for (const Case& c : cases) {
        const bool zone = std::string(c.source) == "zone";
        StoreZoneLinkage(kGateZoneID, ownZone);
        StorePanelLinkage(kYardPanelID, ownPanel);
        Select("Warehouse Panel", zone ? "Dock" : "");
        CheckAction(0, true);
        Sounds().setCurrentIndex(Sounds().findText("Other Alarm Sound"));
        ChooseLinkedCamera("Lobby Recorder", "Desk_Lobby Recorder");
        const std::vector<std::string> offered =
            ChooseCopyTargets({{"Yard Panel", zone ? "Gate" : ""}},
                              {{"m_pCheckBoxLocalLinkage", c.actions}, {"m_pCheckBoxLinkCamera", c.camera}});
        if (zone)
            EXPECT_THAT(offered, ElementsAre("Warehouse Panel", "Yard Panel", "Gate")) << c.what;
        else
            EXPECT_THAT(offered, ElementsAre("Yard Panel")) << c.what << ": panels only, not the page's own";
        m_form.m_pBtnFerrantSave->click();
        EXPECT_THAT(ShownNotices(), ElementsAre("Save successful.")) << c.what;
        Dataloom::CInformationMgr().CloseAllNotices();

        TriggerActionStruct copied;
        if (zone) {
            const TriggerMultiCameraActionStruct target = ZoneLinkage(kGateZoneID);
            copied.AudioWarning = target.AudioWarning;
            copied.EmailLinkage = target.EmailLinkage;
            copied.MonitorWarning = target.MonitorWarning;
            copied.AlarmSoundID = target.AlarmSoundID;
            if (c.camera)
                EXPECT_THAT(target.LinkCameraIDs, ElementsAre(pageCamera)) << c.what;
            else
                EXPECT_THAT(target.LinkCameraIDs, ElementsAre(ownCamera, 7u)) << c.what << ": its list stays whole";
        } else {
            copied = PanelLinkage(kYardPanelID);
            EXPECT_EQ(copied.LinkCameraID, static_cast<std::int32_t>(c.pageCam ? pageCamera : ownCamera)) << c.what;
        }
        EXPECT_EQ(copied.AudioWarning, c.audio) << c.what;
        EXPECT_EQ(copied.EmailLinkage, c.email) << c.what;
        EXPECT_EQ(copied.AlarmSoundID, c.sound) << c.what;
        EXPECT_TRUE(copied.MonitorWarning) << c.what << ": never copied";
        EXPECT_FALSE(m_pPage->IsChanged()) << c.what << ": the copy targets are gone after the save";
    }
}

TEST_F(FerrantEventConfigTest, RefusedWritesAreReportedByName)
{
    StartPage();
    Select("Warehouse Panel");
    CheckAction(1, true);
    ChooseCopyTargets({{"Yard Panel", ""}}, {});
    Site().ScriptOutcome("FerrantDevicePlugin.SetEvent", simsite::Outcome());
    Site().ScriptOutcome("FerrantDevicePlugin.SetEvent", simsite::Outcome::Failure(5));
    m_form.m_pBtnFerrantSave->click();
    EXPECT_THAT(ShownNotices(), ElementsAre("Ferrant Control Panel Event Save failed! Error item:\nYard Panel"));
    EXPECT_FALSE(PanelLinkage(kYardPanelID).EmailLinkage);
    EXPECT_TRUE(PanelLinkage(kPanelID).EmailLinkage) << "the page's own panel took it";
    Dataloom::CInformationMgr().CloseAllNotices();

    CheckAction(0, true);
    Site().ScriptOutcome("FerrantDevicePlugin.SetEvent", simsite::Outcome::Failure(5));
    m_form.m_pBtnFerrantSave->click();
    EXPECT_THAT(ShownNotices(), ElementsAre("Save failed."));
    EXPECT_TRUE(m_pPage->IsChanged()) << "the backup keeps what the panel still has";
}

TEST_F(FerrantEventConfigTest, AutoPreviewWithoutACameraIsNotSaved)
{
    StartPage();
    Select("Yard Panel");
    CheckAction(2, true);
    Site().ClearJournal();
    m_form.m_pBtnFerrantSave->click();
    EXPECT_THAT(ShownNotices(), ElementsAre("Save failed. Please select the linkage Camera."));
    EXPECT_TRUE(Site().GetCalls("FerrantDevicePlugin.SetEvent").empty());
}

TEST_F(FerrantEventConfigTest, WithoutRight408TheSettingsShowDisabledAndNothingIsSaved)
{
    m_operator.refused.insert(corvane::Permission::EventConfig);
    TriggerActionStruct own;
    own.EmailLinkage = true;
    StorePanelLinkage(kYardPanelID, own);
    StartPage();
    Select("Yard Panel");
    EXPECT_TRUE(ActionChecked(1)) << "the settings still show";
    EXPECT_FALSE(m_form.m_pBtnFerrantSave->isEnabled());
    EXPECT_FALSE(m_form.m_pBtnFerrantCopyto->isEnabled());
    EXPECT_FALSE(m_form.m_pFerrantAlarmConotainer->isEnabled());
    EXPECT_FALSE(m_pPage->IsChanged());
    Site().ClearJournal();
    m_form.m_pBtnFerrantSave->click();
    EXPECT_TRUE(Site().GetCalls("FerrantDevicePlugin.SetEvent").empty());
}

}  // namespace
}  // namespace corvane::test
