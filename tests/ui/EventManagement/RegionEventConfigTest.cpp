#include "ui/EventManagement/RegionEventConfig.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QThread>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/ExpandTreeView.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/RegionLogicModel.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "logical/Entity/TriggerMultiCameraActionStruct.h"
#include "logical/PublicInterface/IRegion.h"
#include "controller/Plugin/PluginManager.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "support/ShownNotices.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/EventManagement/FormTextFit.h"
#include "ui/Public/PublicWidget/CheckedEncodeGroupModel.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"
#include "ui_EventManagement.h"

namespace region_event_config_test {

using CorvaGUIToolkit::CDialogScript;
using Bytes = std::vector<std::uint8_t>;

constexpr int kHostLogin = 90;
constexpr int kKioskLogin = 91;
constexpr std::size_t kName = 4;
constexpr std::size_t kType = 38;
constexpr std::size_t kRelays = 156;
constexpr std::size_t kSirens = 668;
constexpr std::size_t kTypeBound = 677;
constexpr char kHost[] = "ZON-H";
constexpr char kKiosk[] = "ZON-K";
constexpr char kFailedTitle[] = "Arming Region Event Configuration Save failed! Error item:";

// The host's zone types, help-call zone 3 (zone number 2) and consult zone 4
// (number 3); relays in two ranges of 4 and 8, two sirens.
constexpr char kHostAbility[] =
    "<AlarmHostAbility><zoneType>instantZone,delayZone,supervisedFireZone,24hourSlientZone,unknownZone,disable"
    "</zoneType><helpCallZone>3</helpCallZone><consultZone>4</consultZone></AlarmHostAbility>";
constexpr char kHostBasic[] =
    "<BasicCapability><AlarmOutput><first>1</first><last>4</last></AlarmOutput>"
    "<ExtendedAlarmOutput><first>1</first><last>8</last></ExtendedAlarmOutput>"
    "<Siren><first>1</first><last>2</last></Siren></BasicCapability>";

// A zone record as a host keeps it: a pattern in every byte, then the name,
// the type, relay 1 and siren 1 linked, and the type-bound setting on.
Bytes ZoneRecord(const std::string& name, std::uint8_t type)
{
    Bytes bytes(728);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    const std::uint32_t size = 728;
    std::memcpy(bytes.data(), &size, 4);
    std::memset(bytes.data() + kName, 0, 32);
    std::memcpy(bytes.data() + kName, name.data(), name.size());
    bytes[kType] = type;
    std::memset(bytes.data() + kRelays, 0, 512);
    bytes[kRelays] = 1;
    std::memset(bytes.data() + kSirens, 0, 8);
    bytes[kSirens] = 1;
    bytes[kTypeBound] = 1;
    return bytes;
}

// Offsets where two records differ.
std::vector<std::size_t> Changed(const Bytes& a, const Bytes& b)
{
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i])
            changed.push_back(i);
    }
    return changed;
}

std::vector<std::size_t> Range(std::size_t first, std::size_t count)
{
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < count; ++i)
        offsets.push_back(first + i);
    return offsets;
}

// Two alarm hosts: "Yard Alarm Host" with four zones, "Kiosk Alarm Host"
// with one and no zone types; the fixture's recorders bring the cameras.
class RegionEventConfigTest : public corvane::test::ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        AddHost(kHost, "Yard Alarm Host", kHostLogin, {"Gate Zone", "Fence Zone", "Help Point", "Desk Zone"},
                kHostAbility);
        AddHost(kKiosk, "Kiosk Alarm Host", kKioskLogin, {"Kiosk Zone"}, "<AlarmHostAbility/>");
        ASSERT_TRUE(AddRoofRecorder(92));
        PutZone(kHost, 0, ZoneRecord("Gate Zone", 0));
        PutZone(kHost, 1, ZoneRecord("Fence Zone", 2));
        PutZone(kHost, 2, ZoneRecord("Help Point", 1));
        PutZone(kHost, 3, ZoneRecord("Desk Zone", 1));
        PutZone(kKiosk, 0, ZoneRecord("Kiosk Zone", 5));
        m_operator.everyRight = true;
        Controller()->InitController(&m_system, &m_localData, nullptr, Host().GetIGroupManager());
        Dataloom::CInformationMgr().CloseAllNotices();
        Dataloom::CInformationMgr().ClearEventList();
        Deliver();
        m_pFrame = std::make_unique<QFrame>();
        m_form.setupUi(m_pFrame.get());
        m_pPage = std::make_unique<CRegionEventConfig>(m_form, m_pFrame.get());
        Deliver();
    }

    void TearDown() override
    {
        Site().SetCallDelay(nullptr);
        EXPECT_EQ(CDialogScript::PendingCount(), 0);
        CDialogScript::Clear();
        m_pPage.reset();
        m_pFrame.reset();
        Dataloom::CInformationMgr().CloseAllNotices();
        Dataloom::CInformationMgr().ClearEventList();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        ResourceSiteTest::TearDown();
    }

    static CPublicClientController* Controller()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    static void AddHost(const std::string& guid, const std::string& name, int login,
                        const std::vector<std::string>& zones, const char* ability)
    {
        simsite::DeviceInfo host;
        host.guid = guid;
        host.name = name;
        host.address = "10.0.9." + std::to_string(login);
        host.port = 8000;
        host.category = 101;
        for (std::size_t i = 0; i < zones.size(); ++i) {
            simsite::ElementInfo zone;
            zone.number = static_cast<int>(i);
            zone.name = zones[i];
            host.zones.push_back(zone);
        }
        host.capabilities["AlarmHostAbility"] = ability;
        host.capabilities["BasicCapability"] = kHostBasic;
        ASSERT_TRUE(Site().AddDevice(login, host));
        ASSERT_TRUE(ImportMarb(guid));
    }

    static void PutZone(const std::string& guid, int number, const Bytes& record)
    {
        ASSERT_TRUE(Site().Config().Write(guid, simsite::kZoneBlock, number, record));
    }

    static Bytes Zone(const std::string& guid, int number)
    {
        return *Site().Config().Read(guid, simsite::kZoneBlock, number);
    }

    QModelIndex Row(const QString& name) const
    {
        QAbstractItemModel* model = m_form.m_pRegionTreeViewWidget->GetModel();
        const QModelIndexList hits =
            model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchRecursive | Qt::MatchStartsWith);
        return hits.isEmpty() ? QModelIndex() : hits.front();
    }

    unsigned int ZoneID(const QString& name) const { return Row(name).data(CorvaGUIToolkit::RegionIDRole).toUInt(); }

    // The zone as the client names it: after its host.
    static QString Named(const char* zone, const char* host) { return QString("%1_%2").arg(zone, host); }

    // Picks the zone in the tab's tree as the operator clicks it.
    void Select(const QString& name)
    {
        const QModelIndex row = Row(name);
        ASSERT_TRUE(row.isValid()) << name.toStdString();
        CTreeViewWidget& tree = *m_form.m_pRegionTreeViewWidget;
        // Clicking the current row again selects it again.
        if (tree.CurrentGroupViewIndex() == row)
            emit tree.SignalCurrentIndexChanged(row);
        else
            tree.SetCurrentIndex(row);
        Deliver();
    }

    void ChooseType(const char* caption)
    {
        const int index = m_form.m_pComboBoxRegionType->findText(QString::fromLatin1(caption));
        ASSERT_GE(index, 0) << caption;
        m_form.m_pComboBoxRegionType->setCurrentIndex(index);
    }

    void ClickSave()
    {
        QTest::mouseClick(m_form.m_pBtnRegionSave, Qt::LeftButton);
        Deliver();
    }

    QStringList Items(const QComboBox& combo) const
    {
        QStringList items;
        for (int i = 0; i < combo.count(); ++i)
            items << combo.itemText(i);
        return items;
    }

    static QStringList Rows(const CCheckTableWidget& table)
    {
        QStringList rows;
        for (int row = 0; row < table.TopLevelItemCount(); ++row)
            rows << table.GetText(row, 0) + (table.GetCheckState(row, 0) == Qt::Checked ? "+" : "");
        return rows;
    }

    CCheckedEncodeGroupModel& Cameras() const
    {
        return *static_cast<CCheckedEncodeGroupModel*>(m_form.m_pTreeViewCameraLinkage->model());
    }

    void LinkCameras(const std::vector<const char*>& names)
    {
        std::vector<unsigned int> ids;
        for (const char* name : names)
            ids.push_back(CameraID(name));
        Cameras().SetCheckedCameras(ids);
    }

    corvane::TriggerMultiCameraActionStruct Linkage(const QString& zone) const
    {
        corvane::TriggerMultiCameraActionStruct action;
        Controller()->GetRegionGroupMgrModel()->FindRegionInputByRegionInputID(ZoneID(zone))->GetEvent(
            action, static_cast<corvane::Event::EventType>(CRegionEventConfig::kEventCode));
        return action;
    }

    // Ticks the zones in "Copy Settings to", sets the part boxes and confirms.
    void ChooseCopyTargets(const QStringList& zones, const std::vector<std::pair<const char*, bool>>& parts)
    {
        CDialogScript::Push(
            {QStringLiteral("CEventParamCopy"), QDialog::Rejected, [=](CorvaGUIToolkit::CBaseDialog& shown) {
                 auto* tree = shown.findChild<Dataloom::CExpandTreeView*>("m_pCopyTree");
                 tree->expandAll();
                 QAbstractItemModel* model = tree->model();
                 for (const QString& zone : zones) {
                     const QModelIndexList hits = model->match(model->index(0, 0), Qt::DisplayRole, zone, 1,
                                                               Qt::MatchRecursive | Qt::MatchStartsWith);
                     ASSERT_EQ(hits.size(), 1) << zone.toStdString();
                     tree->setCurrentIndex(hits.front());
                     QTest::keyClick(tree, Qt::Key_Space);
                 }
                 for (const auto& [box, checked] : parts)
                     shown.findChild<QCheckBox*>(box)->setChecked(checked);
                 QTest::mouseClick(static_cast<CEventParamCopy&>(shown).GetConfirmBtn(), Qt::LeftButton);
             }});
        QTest::mouseClick(m_form.m_pBtnCopytoRegion, Qt::LeftButton);
        Deliver();
    }

    static QStringList Notices() { return corvane::test::ShownNotices(); }

    // A look at the tab when asked for: CORVANE_FORM_SHOTS names the folder.
    void SaveShotWhenAsked(const QString& name)
    {
        const QString shots = qEnvironmentVariable("CORVANE_FORM_SHOTS");
        if (shots.isEmpty())
            return;
        m_form.m_pTabWidget->setTabText(m_form.m_pTabWidget->indexOf(m_form.m_pTabWidgetPage4),
                                        QStringLiteral("Arming Region Event"));
        m_form.m_pTabWidget->setCurrentWidget(m_form.m_pTabWidgetPage4);
        m_form.m_pTreeViewCameraLinkage->expandAll();
        m_form.m_pRegionTreeViewWidget->findChild<QTreeView*>()->expandAll();
        Corvane::FitEventFormToText(*m_pFrame);
        m_pFrame->resize(1155, 718);
        m_pFrame->show();
        Deliver();
        m_pFrame->grab().save(shots + "/" + name + ".png");
    }

    client_controller_site::COperator m_operator;
    client_controller_site::COperatorSystem m_system{m_operator};
    client_controller_site::COperationLog m_log;
    client_controller_site::CLocalRecords m_localData{&m_log};
    std::unique_ptr<QFrame> m_pFrame;
    Ui::CEventManagement m_form;
    std::unique_ptr<CRegionEventConfig> m_pPage;
};

TEST_F(RegionEventConfigTest, AZoneShowsWhatItsHostKeeps)
{
    Select("Gate Zone");
    EXPECT_EQ(m_form.m_pLabelRegion->text(), Named("Gate Zone", "Yard Alarm Host") + " Event Configuration");
    EXPECT_EQ(m_form.m_pEditRegionName->text(), "Gate Zone");
    EXPECT_EQ(Items(*m_form.m_pComboBoxRegionType).join("|"),
              "Instant Defence|Time Delay Control Defence|Fire Defence|24 Hour No Sound Defence|No Defence")
        << "the host's order, an unknown keyword left out";
    EXPECT_EQ(m_form.m_pComboBoxRegionType->currentText(), "Instant Defence");
    EXPECT_TRUE(m_form.m_pComboBoxRegionType->isEnabled());
    EXPECT_EQ(Rows(*m_form.m_pTableWidgetRegionLinkTrigger).join(","),
              "Relay1+,Relay2,Relay3,Relay4,Relay5,Relay6,Relay7,Relay8,Relay9,Relay10,Relay11,Relay12")
        << "two ranges numbered on";
    EXPECT_EQ(Rows(*m_form.m_pTableWidgetRegionLinkSiren).join(","), "Siren1+,Siren2");
    EXPECT_EQ(m_form.m_pComboxRegionSound->itemText(0), "CID Alarm Sound");
    EXPECT_EQ(m_form.m_pComboxRegionSound->currentIndex(), -1) << "no sound stored: none shown";
    EXPECT_TRUE(m_form.m_pBtnRegionSave->isEnabled());
    EXPECT_FALSE(m_pPage->IsChanged());
    EXPECT_FALSE(m_pPage->IsChanged()) << "asking twice changes nothing";
    SaveShotWhenAsked("event-zones");
}

// Each edit writes its own bytes and nothing else; the zone shows it again
// after another one was shown.
TEST_F(RegionEventConfigTest, ASaveWritesOnlyTheEditedFieldsAndAReloadShowsThem)
{
    const std::vector<std::size_t> name = Range(kName, 32);
    const struct
    {
        const char* what;
        std::function<void(Ui::CEventManagement&)> edit;
        std::vector<std::size_t> allowed;
        std::function<void(const Bytes&)> check;
    } cases[] = {
        {"a new name", [](Ui::CEventManagement& f) { f.m_pEditRegionName->setText(" North Gate "); }, name,
         [](const Bytes& r) { EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.data() + kName)), "North Gate"); }},
        {"a name too long for the field",
         [](Ui::CEventManagement& f) { f.m_pEditRegionName->setText(QString(40, QLatin1Char('n'))); }, name,
         [](const Bytes& r) { EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.data() + kName), 32),
                                        std::string(32, 'n')); }},
        {"a type that keeps the bound setting", [this](Ui::CEventManagement&) { ChooseType("Time Delay Control Defence"); },
         {kType}, [](const Bytes& r) { EXPECT_EQ(r[kType], 2); EXPECT_EQ(r[kTypeBound], 1); }},
        {"a type that clears the bound setting", [this](Ui::CEventManagement&) { ChooseType("Fire Defence"); },
         {kType, kTypeBound}, [](const Bytes& r) { EXPECT_EQ(r[kType], 5); EXPECT_EQ(r[kTypeBound], 0); }},
        {"relay 12 linked",
         [](Ui::CEventManagement& f) { f.m_pTableWidgetRegionLinkTrigger->SetCheckState(11, 0, true); },
         {kRelays + 11}, [](const Bytes& r) { EXPECT_EQ(r[kRelays + 11], 1); }},
        {"the silent zone type drops the sirens", [this](Ui::CEventManagement&) { ChooseType("24 Hour No Sound Defence"); },
         {kType, kTypeBound, kSirens}, [](const Bytes& r) { EXPECT_EQ(r[kType], 7); EXPECT_EQ(r[kSirens], 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PutZone(kHost, 0, ZoneRecord("Gate Zone", 0));
        const Bytes before = Zone(kHost, 0);
        Select("Gate Zone");
        c.edit(m_form);
        ClickSave();
        EXPECT_TRUE(Notices().contains("Save successful.")) << Notices().join("; ").toStdString();
        const Bytes after = Zone(kHost, 0);
        c.check(after);
        for (std::size_t at : Changed(before, after))
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), at), c.allowed.end()) << "byte " << at;
        EXPECT_FALSE(m_pPage->IsChanged());
        Select("Fence Zone");
        Select("Gate Zone");
        EXPECT_EQ(Changed(Zone(kHost, 0), after), std::vector<std::size_t>()) << "showing it wrote nothing";
        EXPECT_FALSE(m_pPage->IsChanged()) << "the reload shows what was saved";
        Dataloom::CInformationMgr().CloseAllNotices();
    }
    EXPECT_FALSE(m_log.operations.empty());
    EXPECT_EQ(m_log.operations.back().ElementName, Named("Gate Zone", "Yard Alarm Host").toStdString());
}

TEST_F(RegionEventConfigTest, TheSilentTypeDisablesTheSirensAndAnotherEnablesThemUnchecked)
{
    Select("Gate Zone");
    ChooseType("24 Hour No Sound Defence");
    EXPECT_FALSE(m_form.m_pTableWidgetRegionLinkSiren->isEnabled());
    EXPECT_EQ(Rows(*m_form.m_pTableWidgetRegionLinkSiren).join(","), "Siren1,Siren2");
    ChooseType("Instant Defence");
    EXPECT_TRUE(m_form.m_pTableWidgetRegionLinkSiren->isEnabled());
    EXPECT_EQ(Rows(*m_form.m_pTableWidgetRegionLinkSiren).join(","), "Siren1,Siren2") << "nothing rechecked";
}

// The help-call and consult zones of the host keep their types; a host
// without zone types shows none and keeps the type as read.
TEST_F(RegionEventConfigTest, ReservedZonesAndHostsWithoutTypesKeepTheZoneType)
{
    const struct
    {
        const char* zone;
        const char* guid;
        int number;
        const char* shown;
        bool enabled;
    } cases[] = {
        {"Help Point", kHost, 2, "Emergency Help Call Zone", false},
        {"Desk Zone", kHost, 3, "Consult Zone", false},
        {"Kiosk Zone", kKiosk, 0, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        const Bytes before = Zone(c.guid, c.number);
        Select(c.zone);
        EXPECT_EQ(m_form.m_pComboBoxRegionType->currentText(), c.shown);
        EXPECT_EQ(m_form.m_pComboBoxRegionType->isEnabled(), c.enabled);
        m_form.m_pEditRegionName->setText("Renamed");
        ClickSave();
        const Bytes after = Zone(c.guid, c.number);
        EXPECT_EQ(after[kType], before[kType]);
        for (std::size_t at : Changed(before, after))
            EXPECT_TRUE(at >= kName && at < kName + 32) << "byte " << at;
    }
}

TEST_F(RegionEventConfigTest, FourLinkedCamerasSaveAndFiveAreRefused)
{
    Select("Gate Zone");
    LinkCameras({"Door_Lobby Recorder", "Desk_Lobby Recorder", "Yard_Lobby Recorder", "Gate_Yard Recorder",
                 "Roof_Roof Recorder"});
    m_form.m_pEditRegionName->setText("Not Saved");
    ClickSave();
    EXPECT_TRUE(Notices().contains("Save failed! Maximum 4 cameras can be triggered."))
        << Notices().join("; ").toStdString();
    EXPECT_EQ(Zone(kHost, 0), ZoneRecord("Gate Zone", 0));
    EXPECT_TRUE(Linkage("Gate Zone").LinkCameraIDs.empty());

    LinkCameras({"Door_Lobby Recorder", "Desk_Lobby Recorder", "Yard_Lobby Recorder", "Gate_Yard Recorder"});
    m_form.m_pTableWidgetRegionLinkClient->SetCheckState(2, 0, true);
    ClickSave();
    const corvane::TriggerMultiCameraActionStruct saved = Linkage("Gate Zone");
    EXPECT_EQ(saved.LinkCameraIDs.size(), 4u);
    EXPECT_TRUE(saved.AlarmAutoPreview);
    Select("Fence Zone");
    Select("Gate Zone");
    EXPECT_EQ(Cameras().GetCheckedCameras().size(), 4u) << "the reload shows the cameras";
    EXPECT_EQ(m_form.m_pTableWidgetRegionLinkClient->GetCheckState(2, 0), Qt::Checked);
}

TEST_F(RegionEventConfigTest, AutoPreviewWithoutACameraIsRefused)
{
    Select("Gate Zone");
    m_form.m_pTableWidgetRegionLinkClient->SetCheckState(2, 0, true);
    ClickSave();
    EXPECT_TRUE(Notices().contains("Save failed. Please select the linkage Camera."))
        << Notices().join("; ").toStdString();
    EXPECT_FALSE(Linkage("Gate Zone").AlarmAutoPreview);
}

// Each copy item changes only its bytes on the target, as the target's host
// allows: a reserved zone keeps its type.
TEST_F(RegionEventConfigTest, ACopyChangesOnlyTheChosenItemsBytes)
{
    const struct
    {
        const char* item;
        const char* box;
        const char* target;
        const char* guid;
        int number;
        std::vector<std::size_t> changed;
    } cases[] = {
        {"Arming Region Type", "m_pCheckBoxEnable", "Fence Zone", kHost, 1, {kType, kTypeBound}},
        {"Arming Region Type to a help-call zone", "m_pCheckBoxEnable", "Help Point", kHost, 2, {}},
        {"Arming Region Type to another host", "m_pCheckBoxEnable", "Kiosk Zone", kKiosk, 0, {kType, kTypeBound}},
        {"Linked Trigger", "m_pCheckBoxArmSchedule", "Fence Zone", kHost, 1, {kRelays + 3}},
        {"LinkedSiren", "m_pCheckBoxArmRegions", "Fence Zone", kHost, 1, {kSirens + 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        PutZone(kHost, 0, ZoneRecord("Gate Zone", 0));
        const Bytes target = ZoneRecord(c.target, 2);
        PutZone(c.guid, c.number, target);
        Select("Gate Zone");
        ChooseType("Fire Defence");
        m_form.m_pTableWidgetRegionLinkTrigger->SetCheckState(3, 0, true);
        m_form.m_pTableWidgetRegionLinkSiren->SetCheckState(1, 0, true);
        ChooseCopyTargets({c.target},
                          {{"m_pCheckBoxEnable", false},
                           {"m_pCheckBoxArmSchedule", false},
                           {"m_pCheckBoxArmRegions", false},
                           {"m_pCheckBoxLocalLinkage", false},
                           {"m_pCheckBoxLinkCamera", false},
                           {c.box, true}});
        ClickSave();
        EXPECT_TRUE(Notices().contains("Save successful.")) << Notices().join("; ").toStdString();
        EXPECT_EQ(Changed(target, Zone(c.guid, c.number)), c.changed);
        Dataloom::CInformationMgr().CloseAllNotices();
    }
}

TEST_F(RegionEventConfigTest, ACopyOfTheClientActionsKeepsTheTargetsCameras)
{
    Select("Fence Zone");
    LinkCameras({"Gate_Yard Recorder"});
    ClickSave();
    Select("Gate Zone");
    LinkCameras({"Door_Lobby Recorder"});
    m_form.m_pTableWidgetRegionLinkClient->SetCheckState(0, 0, true);
    ChooseCopyTargets({"Fence Zone"}, {{"m_pCheckBoxEnable", false},
                                       {"m_pCheckBoxArmSchedule", false},
                                       {"m_pCheckBoxArmRegions", false},
                                       {"m_pCheckBoxLocalLinkage", true},
                                       {"m_pCheckBoxLinkCamera", false}});
    const Bytes fence = Zone(kHost, 1);
    ClickSave();
    const corvane::TriggerMultiCameraActionStruct copied = Linkage("Fence Zone");
    EXPECT_TRUE(copied.AudioWarning);
    EXPECT_EQ(copied.LinkCameraIDs, std::vector<std::uint32_t>{CameraID("Gate_Yard Recorder")});
    EXPECT_EQ(Zone(kHost, 1), fence) << "no device part chosen";
    ASSERT_GE(m_log.operations.size(), 2u);
    EXPECT_EQ(m_log.operations[m_log.operations.size() - 2].ElementName,
              Named("Gate Zone", "Yard Alarm Host").toStdString());
    EXPECT_EQ(m_log.operations.back().ElementName, Named("Fence Zone", "Yard Alarm Host").toStdString());
}

// A host that refuses the zone's record: its error is shown, the page stays
// disabled and nothing is written; a refusing copy target is listed.
TEST_F(RegionEventConfigTest, ARefusingHostIsReportedAndNothingIsWrittenOverIt)
{
    Site().Config().SetFault(kHost, simsite::kZoneBlock, simsite::ConfigFault{NVX_ERR_PARAMETER, 0});
    Select("Fence Zone");
    EXPECT_FALSE(m_form.m_pBtnRegionSave->isEnabled());
    EXPECT_FALSE(Notices().isEmpty()) << "the SDK's error text";
    m_pPage->OnBtnSave();
    Deliver();
    Site().Config().ClearFault(kHost, simsite::kZoneBlock);
    EXPECT_EQ(Zone(kHost, 1), ZoneRecord("Fence Zone", 2));

    Site().Config().SetFault(kKiosk, simsite::kZoneBlock, simsite::ConfigFault{NVX_ERR_PARAMETER, 0});
    Select("Gate Zone");
    ChooseCopyTargets({"Kiosk Zone"}, {{"m_pCheckBoxEnable", true}});
    m_form.m_pEditRegionName->setText("Main Gate");
    ClickSave();
    Site().Config().ClearFault(kKiosk, simsite::kZoneBlock);
    EXPECT_TRUE(Notices().contains(QString(kFailedTitle) + "\n" + Named("Kiosk Zone", "Kiosk Alarm Host")))
        << Notices().join("; ").toStdString();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Zone(kHost, 0).data() + kName)), "Main Gate");
    EXPECT_EQ(Zone(kKiosk, 0), ZoneRecord("Kiosk Zone", 5));
    EXPECT_FALSE(m_pPage->IsChanged()) << "the shown zone was saved";
    ASSERT_EQ(m_log.operations.size(), 1u) << "no log for the failed target";
}

TEST_F(RegionEventConfigTest, EveryDeviceCallRunsOffTheGuiThread)
{
    std::mutex mutex;
    QStringList onGuiThread;
    QStringList onWorker;
    QThread* gui = QThread::currentThread();
    Site().SetCallDelay([&](const std::string& function) {
        const QString name = QString::fromStdString(function);
        if (!name.contains("Config") && !name.contains("Featrix"))
            return;
        std::lock_guard<std::mutex> lock(mutex);
        (QThread::currentThread() == gui ? onGuiThread : onWorker) << name;
    });
    Select("Gate Zone");
    ChooseCopyTargets({"Kiosk Zone"}, {{"m_pCheckBoxArmSchedule", true}});
    m_form.m_pTableWidgetRegionLinkTrigger->SetCheckState(5, 0, true);
    ClickSave();
    Site().SetCallDelay(nullptr);
    EXPECT_TRUE(onGuiThread.isEmpty()) << onGuiThread.join(' ').toStdString();
    for (const char* call : {"Featrix_AlarmHostAbility", "Featrix_BasicCapability", "NVX_GetDVRConfig",
                             "NVX_SetDVRConfig"})
        EXPECT_TRUE(onWorker.contains(call)) << call;
    EXPECT_EQ(Zone(kKiosk, 0)[kRelays + 5], 1);
}

}  // namespace region_event_config_test
