#include "ui/RecordSchedule/RecordSchedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/ScheduleWeekView.h"
#include "CorvaGUIToolkit/ScheduleWidget.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/DeviceLoginWaitManager.h"
#include "Dataloom/ExpandTreeView.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/InformationNotice.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/Site.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "MainWindow/FirstStartPageArea.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Singleton.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/SMSManager.h"
#include "logical/System/SystemManager.h"
#include "logical/System/TemplateConfig.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "support/ClientLook.h"
#include "support/CutTexts.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "support/ShownNotices.h"
#include "Dataloom/MarbDevicePluginAPI.h"
#include "ui/Public/PublicWidget/CopytoDlg.h"
#include "ui/Public/PublicWidget/ModelRows.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"
#include "ui/RecordSchedule/DeviceErrorText.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"
#include "ui/RecordSchedule/DeviceCfgBusiness.h"
#include "ui/ResourceManage/GroupMgrInterface.h"

namespace record_schedule_page_test {

using client_controller_site::CLocalRecords;
using client_controller_site::COperationLog;
using client_controller_site::COperator;
using client_controller_site::COperatorSystem;
using CorvaGUIToolkit::CDialogScript;

constexpr std::uint32_t kRecordBlock = 1008;
constexpr int kStoreLogin = 70;
constexpr int kBackLogin = 71;

NVX_SCHEDTIME Time(int startHour, int stopHour)
{
    NVX_SCHEDTIME time{};
    time.byStartHour = static_cast<std::uint8_t>(startHour);
    time.byStopHour = static_cast<std::uint8_t>(stopHour);
    return time;
}

// A schedule no stored template holds: motion and alarm slots on Monday,
// every other field of the record filled, as a device keeps them.
NVX_RECORD_V40 DeviceRecord(std::uint8_t streamType)
{
    NVX_RECORD_V40 record{};
    auto* bytes = reinterpret_cast<std::uint8_t*>(&record);
    for (std::size_t i = 0; i < sizeof(record); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    record.dwSize = sizeof(record);
    record.dwRecord = 1;
    for (int day = 0; day < NVX_MAX_DAYS; ++day) {
        record.struRecAllDay[day].byAllDayRecord = 0;
        for (NVX_RECORDSCHED& slot : record.struRecordSched[day]) {
            slot.struRecordTime = Time(0, 0);
            slot.byRecordType = 0;
        }
        record.struRecordSched[day][0].struRecordTime = Time(8, 12);
        record.struRecordSched[day][0].byRecordType = 1;
    }
    record.struRecordSched[0][1].struRecordTime = Time(13, 24);
    record.struRecordSched[0][1].byRecordType = 3;
    record.byStreamType = streamType;
    return record;
}

// The resource site with two more recorders that are logged in: "Store
// Recorder" (Till, Aisle, Dock) and "Back Recorder" (Yard), imported into
// groups of their names; an operator whose rights a test sets; the stored
// schedule templates loaded.
class RecordSchedulePageTest : public corvane::test::ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        AddRecorder("REC-7", "Store Recorder", kStoreLogin, {"Till", "Aisle", "Dock"});
        AddRecorder("REC-8", "Back Recorder", kBackLogin, {"Yard"});
        m_operator.everyRight = true;
        Controller()->InitController(&m_system, &m_localData, nullptr, Host().GetIGroupManager());
        Controller()->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                        nullptr);
        Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetTemplateConfig()->InitConfig();
        Dataloom::CInformationMgr().CloseAllNotices();
        Dataloom::CInformationMgr().ClearEventList();
        Deliver();
        m_pPage = std::make_unique<Corvane::CRecordSchedule>();
        Deliver();
    }
    void TearDown() override
    {
        EXPECT_EQ(CDialogScript::PendingCount(), 0);
        CDialogScript::Clear();
        Site().SetCallDelay(nullptr);
        m_pPage.reset();
        Dataloom::CDeviceLoginWaitManager::SetWaitBound(Dataloom::CDeviceLoginWaitManager::kDefaultWaitBound);
        Dataloom::CInformationMgr().CloseAllNotices();
        Dataloom::CInformationMgr().ClearEventList();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        ResourceSiteTest::TearDown();
    }

    void AddRecorder(const std::string& guid, const std::string& name, int login,
                     const std::vector<std::string>& channels)
    {
        simsite::DeviceInfo device;
        device.guid = guid;
        device.name = name;
        device.address = "10.0.7." + std::to_string(login);
        device.port = 8000;
        for (std::size_t i = 0; i < channels.size(); ++i) {
            simsite::ElementInfo channel;
            channel.number = static_cast<int>(i) + 1;
            channel.name = channels[i];
            device.channels.push_back(channel);
        }
        ASSERT_TRUE(Site().AddDevice(login, device));
        ASSERT_TRUE(ImportMarb(guid));
    }

    // A storage server of the device manager's kind (category 2).
    static simsite::DeviceInfo StorageServer(const char* guid, const char* name, int deviceType)
    {
        simsite::DeviceInfo server;
        server.guid = guid;
        server.name = name;
        server.category = 2;
        server.deviceType = deviceType;
        return server;
    }

    static CPublicClientController* Controller()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    static NVX_RECORD_V40 Block(const std::string& guid, int channel)
    {
        NVX_RECORD_V40 record{};
        const std::vector<std::uint8_t> bytes = *Site().Config().Read(guid, kRecordBlock, channel);
        std::memcpy(&record, bytes.data(), sizeof(record));
        return record;
    }
    static void PutBlock(const std::string& guid, int channel, const NVX_RECORD_V40& record)
    {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
        ASSERT_TRUE(Site().Config().Write(guid, kRecordBlock, channel, {bytes, bytes + sizeof(record)}));
    }
    // The periods a record keeps for a day, "HH:MM-HH:MM" in slot order.
    static std::vector<std::string> Periods(const NVX_RECORD_V40& record, int day)
    {
        std::vector<std::string> periods;
        for (const NVX_RECORDSCHED& slot : record.struRecordSched[day]) {
            const NVX_SCHEDTIME& time = slot.struRecordTime;
            if (time.byStartHour == time.byStopHour && time.byStartMin == time.byStopMin)
                continue;
            periods.push_back(QStringLiteral("%1:%2-%3:%4")
                                  .arg(time.byStartHour, 2, 10, QLatin1Char('0'))
                                  .arg(time.byStartMin, 2, 10, QLatin1Char('0'))
                                  .arg(time.byStopHour, 2, 10, QLatin1Char('0'))
                                  .arg(time.byStopMin, 2, 10, QLatin1Char('0'))
                                  .toStdString());
        }
        return periods;
    }
    static bool Same(const NVX_RECORD_V40& a, const NVX_RECORD_V40& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; }
    static bool SameSchedule(const NVX_RECORD_V40& a, const NVX_RECORD_V40& b)
    {
        return std::memcmp(a.struRecAllDay, b.struRecAllDay, sizeof(a.struRecAllDay)) == 0 &&
               std::memcmp(a.struRecordSched, b.struRecordSched, sizeof(a.struRecordSched)) == 0;
    }

    template <class Widget>
    Widget* Find(const char* name) const
    {
        return m_pPage->findChild<Widget*>(QString::fromLatin1(name));
    }

    // The operator picks the camera in the page's tree; the load runs behind the wait dialog.
    void Pick(const std::string& camera)
    {
        auto* tree = Find<CTreeViewWidget>("m_pTreeViewWidget");
        const std::string group = camera.substr(camera.find('_') + 1);
        const QModelIndex index = corvane::test::Child(*tree->GetModel(), group, camera);
        ASSERT_TRUE(index.isValid()) << camera;
        tree->SetCurrentIndex(index);
        Deliver();
    }

    // Ticks the targets and the items (the record schedule unless told) in
    // "Copy to..." and accepts it.
    void ChooseCopyTargets(const std::vector<std::string>& cameras,
                           const std::vector<const char*>& items = {"m_pCheckBoxItem1"})
    {
        CDialogScript::Push(
            {QStringLiteral("CCopytoDlg"), QDialog::Rejected, [cameras, items](CorvaGUIToolkit::CBaseDialog& shown) {
                 auto* tree = shown.findChild<Dataloom::CExpandTreeView*>("m_pCopyTree");
                 tree->expandAll();
                 for (const std::string& camera : cameras) {
                     const std::string group = camera.substr(camera.find('_') + 1);
                     tree->setCurrentIndex(corvane::test::Child(*tree->model(), group, camera));
                     QTest::keyClick(tree, Qt::Key_Space);
                 }
                 for (const char* item : items)
                     shown.findChild<QCheckBox*>(item)->setChecked(true);
                 QTest::mouseClick(static_cast<CCopytoDlg&>(shown).GetConfirmBtn(), Qt::LeftButton);
             }});
        QTest::mouseClick(Find<QPushButton>("m_pBtnCopyto"), Qt::LeftButton);
    }

    void ClickSave()
    {
        QTest::mouseClick(Find<QPushButton>("m_pBtnSave"), Qt::LeftButton);
        Deliver();
    }

    // Answers the next template editor: it is to show the custom schedule,
    // whose Wednesday periods (their starts) go to shown; the operator draws
    // 13:00 to 15:00 on Wednesday and confirms.
    static void DrawWednesdayAfternoonInTheCustomSchedule(std::vector<std::string>& shown)
    {
        CDialogScript::Push({QStringLiteral("CorvaGUIToolkit::ScheduleWidget"), QDialog::Rejected,
                             [&shown](CorvaGUIToolkit::CBaseDialog& dialog) {
                                 auto& editor = static_cast<CorvaGUIToolkit::ScheduleWidget&>(dialog);
                                 EXPECT_EQ(editor.GetCurrentTemplate(), 1000);
                                 for (const CorvaGUIToolkit::ScheduleData& segment : editor.GetShownSchedule().value(2))
                                     shown.push_back(segment.startTime.toString("HH:mm").toStdString());
                                 editor.resize(700, 420);
                                 auto* week = editor.findChild<CorvaGUIToolkit::CScheduleWeekView*>();
                                 week->resize(600, week->sizeHint().height());
                                 const QPoint from = week->PointOf(2, QTime(13, 5));
                                 const QPoint to = week->PointOf(2, QTime(14, 55));
                                 QTest::mousePress(week, Qt::LeftButton, Qt::NoModifier, from);
                                 QTest::mouseMove(week, to);
                                 QTest::mouseRelease(week, Qt::LeftButton, Qt::NoModifier, to);
                                 QTest::mouseClick(editor.GetConfirmBtn(), Qt::LeftButton);
                             }});
    }

    static QStringList OpenNotices() { return corvane::test::ShownNotices(); }
    std::vector<std::string> Logged() const
    {
        std::vector<std::string> names;
        for (const auto& entry : m_log.operations)
            names.push_back(entry.ElementName);
        return names;
    }
    static void Rename(unsigned int camera, const std::string& name)
    {
        ASSERT_TRUE(Tree().FindCameraByID(camera)->SetNickName(name));
        Deliver();
    }
    static QStringList Events() { return Dataloom::CInformationMgr().GetEventList(); }
    static std::size_t Writes() { return Site().GetCalls("NVX_SetDVRConfig").size(); }

    COperator m_operator;
    COperatorSystem m_system{m_operator};
    COperationLog m_log;
    CLocalRecords m_localData{&m_log};
    std::unique_ptr<Corvane::CRecordSchedule> m_pPage;
};

// A page built while the client has no controller (before its start made
// one, or after its end released it) makes none, and offers no change.
TEST_F(RecordSchedulePageTest, WithoutTheClientControllerThePageMakesNoneAndOffersNoChange)
{
    m_pPage.reset();
    CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
    m_pPage = std::make_unique<Corvane::CRecordSchedule>();
    Deliver();
    EXPECT_EQ(CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance(), nullptr);
    EXPECT_FALSE(Find<QPushButton>("m_pBtnSave")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("m_pBtnNVRMgr")->isEnabled());
    EXPECT_TRUE(Corvane::DeviceErrorText(NVX_ERR_TIMEOUT).isEmpty()) << "no words for a device error";
    EXPECT_EQ(CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance(), nullptr);
}

TEST_F(RecordSchedulePageTest, ACameraLoadsItsScheduleAndAGroupRowClearsThePage)
{
    PutBlock("REC-7", 1, DeviceRecord(0));
    Pick("Till_Store Recorder");

    EXPECT_TRUE(Find<QCheckBox>("m_pCheckBoxDVR")->isChecked());
    auto* combo = Find<QComboBox>("m_pComboBoxRecordSchedule");
    EXPECT_EQ(combo->count(), 12) << "eleven templates and Custom";
    EXPECT_EQ(combo->currentData().toInt(), 1000) << "a schedule no template holds is the custom one";
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_TRUE(Find<QPushButton>("m_pBtnSave")->isEnabled());
    EXPECT_TRUE(Events().isEmpty()) << Events().join('|').toStdString();
    EXPECT_EQ(Writes(), 0u) << "loading writes nothing";

    auto* tree = Find<CTreeViewWidget>("m_pTreeViewWidget");
    tree->SetCurrentIndex(corvane::test::RowNamed(*tree->GetModel(), "Store Recorder"));
    Deliver();
    EXPECT_FALSE(Find<QPushButton>("m_pBtnSave")->isEnabled());
    EXPECT_EQ(combo->count(), 0);
}

// A fresh site: the page is opened before any group exists; the group made
// afterwards and the cameras imported into it one by one, as the group tab's
// "Import All" does, appear in its tree, and a camera picked there loads.
TEST_F(RecordSchedulePageTest, TheTreeListsAGroupAndItsCamerasMadeAfterThePageOpened)
{
    m_pPage.reset();
    corvane::CGroupManager::GroupList groups;
    ASSERT_TRUE(Tree().GetAllGroups(groups));
    for (const auto& group : groups)
        ASSERT_TRUE(Tree().DeleteGroup(group->GetID()));
    Deliver();
    m_pPage = std::make_unique<Corvane::CRecordSchedule>();
    Deliver();
    const QAbstractItemModel& shown = *Find<CTreeViewWidget>("m_pTreeViewWidget")->GetModel();
    ASSERT_EQ(shown.rowCount(), 0) << "no group yet";

    CGroupMgrInterface groupTab;
    ASSERT_TRUE(groupTab.CreateGroup(QStringLiteral("Bays"), false, ~0ul));
    Deliver();
    std::vector<corvane::IAbstractChannel*> channels;
    Host().GetIAbstractMarbDeviceManager()->CreateAbstractChannelCopys(channels, "REC-7");
    ASSERT_EQ(channels.size(), 3u);
    for (corvane::IAbstractChannel* channel : channels)
        ASSERT_TRUE(groupTab.CreateCamera(channel, GroupID("Bays"), ~0ul));
    Deliver();

    EXPECT_EQ(corvane::test::ModelRows(shown), std::vector<std::string>{"Bays"});
    EXPECT_EQ(corvane::test::ModelRows(shown, corvane::test::RowNamed(shown, "Bays")),
              (std::vector<std::string>{"Till_Store Recorder", "Aisle_Store Recorder", "Dock_Store Recorder"}));
    PutBlock("REC-7", 2, DeviceRecord(0));
    Find<CTreeViewWidget>("m_pTreeViewWidget")
        ->SetCurrentIndex(corvane::test::Child(shown, "Bays", "Aisle_Store Recorder"));
    Deliver();
    EXPECT_TRUE(Find<QPushButton>("m_pBtnSave")->isEnabled()) << "the camera picked in the new group loads";
}

// The device refuses its reads: the operator is told what could not be read,
// and the next Save writes even without a change.
TEST_F(RecordSchedulePageTest, AFailedReadIsReportedAndTheNextSaveWrites)
{
    for (int i = 0; i < 3; ++i)
        Site().ScriptOutcome("NVX_GetDVRConfig", simsite::Outcome::Failure(NVX_ERR_PARAMETER));
    Pick("Till_Store Recorder");
    const QString error = Controller()->GetErrorInfoByCode(1, NVX_ERR_PARAMETER);
    EXPECT_EQ(Events(), QStringList{QStringLiteral("Till_Store Recorder: Get parameter failed.\n") + error +
                                    QStringLiteral("\nRecord Schedule: ") + error});
    ClickSave();
    EXPECT_EQ(Writes(), 1u);
}

TEST_F(RecordSchedulePageTest, AScheduleSavedUnchangedReachesTheDeviceByteForByte)
{
    const NVX_RECORD_V40 device = DeviceRecord(0);
    PutBlock("REC-7", 1, device);
    Pick("Till_Store Recorder");
    ClickSave();
    EXPECT_EQ(Writes(), 0u) << "nothing changed: nothing is written";
    EXPECT_TRUE(OpenNotices().contains(QStringLiteral("Save successful.")));

    ChooseCopyTargets({"Aisle_Store Recorder"});
    ClickSave();
    EXPECT_GE(Writes(), 2u) << "a copy target makes the save write";
    EXPECT_TRUE(Same(Block("REC-7", 1), device)) << "the camera's own record, every field as read";
    EXPECT_TRUE(SameSchedule(Block("REC-7", 2), device)) << "the target took the schedule";
    EXPECT_TRUE(Events().isEmpty()) << Events().join('|').toStdString();
    ASSERT_EQ(m_log.operations.size(), 2u) << "one record-configuration entry per camera saved";
    EXPECT_EQ(m_log.operations[1].ElementName, "Aisle_Store Recorder");
}

TEST_F(RecordSchedulePageTest, AFailedCopyTargetStopsNeitherTheOthersNorTheReport)
{
    const NVX_RECORD_V40 device = DeviceRecord(0);
    PutBlock("REC-7", 1, device);
    Pick("Till_Store Recorder");
    ChooseCopyTargets({"Aisle_Store Recorder", "Dock_Store Recorder", "Yard_Back Recorder"});
    // The camera's own write and Aisle's go through; Dock's device refuses.
    Site().ScriptOutcome("NVX_SetDVRConfig", simsite::Outcome::Success());
    Site().ScriptOutcome("NVX_SetDVRConfig", simsite::Outcome::Success());
    Site().ScriptOutcome("NVX_SetDVRConfig", simsite::Outcome::Failure(NVX_ERR_PARAMETER));
    ClickSave();

    EXPECT_TRUE(SameSchedule(Block("REC-7", 2), device));
    EXPECT_FALSE(SameSchedule(Block("REC-7", 3), device)) << "Dock refused";
    EXPECT_TRUE(SameSchedule(Block("REC-8", 1), device)) << "Yard still took it";
    const QString error = Controller()->GetErrorInfoByCode(1, NVX_ERR_PARAMETER);
    std::vector<std::string> logged;
    for (const auto& entry : m_log.operations)
        logged.push_back(entry.ElementName);
    EXPECT_EQ(logged, (std::vector<std::string>{"Till_Store Recorder", "Aisle_Store Recorder", "Yard_Back Recorder"}))
        << "no entry for the camera that refused";
    ASSERT_EQ(Events().size(), 1);
    EXPECT_EQ(Events().front(), QStringLiteral("Save failed! Failed camera list:\nDock_Store Recorder: Save DVR record "
                                               "parameters failed! Record Schedule: ") +
                                    error);
}

TEST_F(RecordSchedulePageTest, AChangedStreamTypeOffersTheRebootItNeeds)
{
    const struct
    {
        const char* what;
        int answer;
        int reboots;
    } cases[] = {{"the operator reboots now", 1, 1}, {"the operator declines", 0, 0}};
    for (const auto& c : cases) {
        Site().Config().Reset();
        PutBlock("REC-7", 1, DeviceRecord(1));
        PutBlock("REC-7", 2, DeviceRecord(0));
        Pick("Till_Store Recorder");
        ChooseCopyTargets({"Aisle_Store Recorder"});
        CDialogScript::Push(c.answer, QStringLiteral("CorvaGUIToolkit::CWarningDlg"));
        ClickSave();
        EXPECT_EQ(CDialogScript::PendingCount(), 0) << c.what << ": the operator was asked";
        EXPECT_EQ(Site().Config().RebootCount("REC-7"), c.reboots) << c.what;
        // Nothing is left waiting for a reboot: the next save asks nothing.
        ChooseCopyTargets({"Aisle_Store Recorder"});
        ClickSave();
        EXPECT_EQ(CDialogScript::PendingCount(), 0) << c.what;
        Pick("Yard_Back Recorder");
    }
}

// The operator changes the record stream type in "Advanced Settings" and saves.
TEST_F(RecordSchedulePageTest, AStreamTypeChangedInTheAdvancedSettingsOffersTheReboot)
{
    PutBlock("REC-7", 1, DeviceRecord(0));
    Pick("Till_Store Recorder");
    CDialogScript::Push(
        {QStringLiteral("Corvane::CAdvancedRecordCfg"), QDialog::Rejected, [](CorvaGUIToolkit::CBaseDialog& shown) {
             auto* streams = shown.findChild<QComboBox*>("m_pComboxRecordType");
             streams->setCurrentIndex(streams->findData(1));
             QTest::mouseClick(static_cast<CorvaGUIToolkit::CBaseDialogWithBottom&>(shown).GetConfirmBtn(),
                               Qt::LeftButton);
         }});
    QTest::mouseClick(Find<QPushButton>("m_pBtnDVRRecordAdvance"), Qt::LeftButton);
    CDialogScript::Push(1, QStringLiteral("CorvaGUIToolkit::CWarningDlg"));
    ClickSave();

    EXPECT_EQ(Block("REC-7", 1).byStreamType, 1);
    EXPECT_EQ(CDialogScript::PendingCount(), 0) << "the operator was told and asked";
    EXPECT_EQ(Site().Config().RebootCount("REC-7"), 1);
    EXPECT_TRUE(OpenNotices().contains(QStringLiteral("Save successful.")));
}

// "Templates Edit" opens the stored templates, the combo's "Custom" the custom schedule.
TEST_F(RecordSchedulePageTest, TheTemplateEditorOpensWhereTheOperatorAsked)
{
    PutBlock("REC-7", 1, DeviceRecord(0));
    Pick("Till_Store Recorder");
    auto* combo = Find<QComboBox>("m_pComboBoxRecordSchedule");
    ASSERT_EQ(combo->currentData().toInt(), 1000);
    std::vector<int> shown;
    for (int i = 0; i < 2; ++i) {
        CDialogScript::Push({QStringLiteral("CorvaGUIToolkit::ScheduleWidget"), QDialog::Rejected,
                             [&shown](CorvaGUIToolkit::CBaseDialog& editor) {
                                 shown.push_back(
                                     static_cast<CorvaGUIToolkit::ScheduleWidget&>(editor).GetCurrentTemplate());
                             }});
    }
    QTest::mouseClick(Find<QPushButton>("m_pBtnTemplateDVRRecord"), Qt::LeftButton);
    emit combo->activated(combo->currentIndex());
    EXPECT_EQ(shown, (std::vector<int>{0, 1000}));
}

// A custom schedule drawn from nothing is saved as drawn, and the page then
// holds what the device holds: leaving the camera asks nothing.
TEST_F(RecordSchedulePageTest, ACustomScheduleDrawnFromNothingLeavesNothingToSave)
{
    Pick("Till_Store Recorder");
    auto* combo = Find<QComboBox>("m_pComboBoxRecordSchedule");
    ASSERT_NE(combo->currentData().toInt(), 1000) << "the device records by a stored template";
    std::vector<std::string> shown;
    DrawWednesdayAfternoonInTheCustomSchedule(shown);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_End);
    EXPECT_EQ(CDialogScript::PendingCount(), 0) << "the editor opened";
    EXPECT_TRUE(shown.empty()) << "on an empty custom schedule";
    ClickSave();

    EXPECT_EQ(Periods(Block("REC-7", 1), 2), std::vector<std::string>{"13:00-15:00"});
    EXPECT_FALSE(m_pPage->IsChanged()) << "the page holds what was saved";
}

TEST_F(RecordSchedulePageTest, WithoutRight406NothingIsSavedOrCopied)
{
    PutBlock("REC-7", 1, DeviceRecord(0));
    Pick("Till_Store Recorder");
    ChooseCopyTargets({"Aisle_Store Recorder"});
    m_operator.refused.insert(corvane::Permission::RecordSchedule);

    QMetaObject::invokeMethod(m_pPage.get(), "OnBtnSaveClicked");
    Deliver();
    EXPECT_EQ(Writes(), 0u) << "the right is asked when the operator saves, whatever the button shows";
    CDialogScript::Push(QDialog::Accepted, QStringLiteral("CCopytoDlg"));
    QMetaObject::invokeMethod(m_pPage.get(), "OnCopyto");
    EXPECT_EQ(CDialogScript::PendingCount(), 1) << "the refused copy opened no dialog";
    CDialogScript::Clear();

    CDialogScript::Push(0, QStringLiteral("CorvaGUIToolkit::CWarningDlg"));  // leave the chosen targets unsaved
    Pick("Dock_Store Recorder");
    EXPECT_FALSE(Find<QPushButton>("m_pBtnSave")->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>("m_pCheckBoxDVR")->isEnabled());
}

// The change arrives while the load's worker still reads: the worker holds
// on until the GUI thread has handled what was posted after the change, and
// only one wait dialog may be up then.
TEST_F(RecordSchedulePageTest, ACameraChangeArrivingDuringALoadWaitsForIt)
{
    PutBlock("REC-7", 1, DeviceRecord(0));
    std::atomic<bool> sent{false};
    std::atomic<bool> handled{false};
    int waitDialogs = 0;
    const unsigned int dock = CameraID("Dock_Store Recorder");
    Site().SetCallDelay([&](const std::string& function) {
        if (function != "NVX_GetDVRConfig" || sent.exchange(true))
            return;
        emit m_pPage->SignalCurCameraChanged(dock);
        QMetaObject::invokeMethod(
            m_pPage.get(),
            [&] {
                for (QWidget* widget : QApplication::topLevelWidgets())
                    waitDialogs += qobject_cast<CorvaGUIToolkit::CChaseDialog*>(widget) && widget->isVisible();
                handled = true;
            },
            Qt::QueuedConnection);
        while (!handled)
            std::this_thread::yield();
    });
    Pick("Till_Store Recorder");
    Deliver();

    EXPECT_EQ(waitDialogs, 1) << "the change did not start a second task beside the running one";
    std::vector<std::string> channels;
    for (const simsite::SdkCall& call : Site().GetCalls("NVX_GetDVRConfig"))
        channels.push_back(call.arguments.at(2));
    const auto firstDock = std::find(channels.begin(), channels.end(), "3");
    ASSERT_NE(firstDock, channels.end()) << "the change was carried out";
    EXPECT_EQ(std::find(firstDock, channels.end(), "1"), channels.end())
        << "every read of Till ended before Dock's began";
}

// The page logs a device in that is not logged in, and waits for it at most
// the waiter's bound: a device that never answers is reported, not waited for.
TEST_F(RecordSchedulePageTest, ADeviceNotLoggedInIsLoggedInOrReportedWithinTheBound)
{
    const struct
    {
        const char* what;
        bool answers;
    } cases[] = {{"the device answers its login", true}, {"the device never answers", false}};
    for (const auto& c : cases) {
        Pick("Till_Store Recorder");
        ASSERT_TRUE(Site().LogOut(Site().FindDeviceByGUID("REC-8")->loginID)) << c.what;
        Dataloom::CInformationMgr().ClearEventList();
        auto released = std::make_shared<std::atomic<bool>>(c.answers);
        Dataloom::CDeviceLoginWaitManager::SetWaitBound(std::chrono::milliseconds(c.answers ? 30000 : 20));
        Site().SetCallDelay([released](const std::string& function) {
            while (function == "NVX_Login_V30" && !released->load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        Pick("Yard_Back Recorder");
        if (c.answers) {
            EXPECT_TRUE(Events().isEmpty()) << c.what << ": " << Events().join('|').toStdString();
            EXPECT_TRUE(Find<QPushButton>("m_pBtnSave")->isEnabled()) << c.what;
        } else {
            EXPECT_EQ(Events(), QStringList{QStringLiteral("Yard_Back Recorder: Failed to connect to the device.")})
                << c.what;
            EXPECT_FALSE(Find<QPushButton>("m_pBtnSave")->isEnabled()) << c.what;
        }
        released->store(true);
        Site().SetCallDelay(nullptr);
    }
}

// A cloud camera's device is reached through the cloud service, not logged in
// by the client: picking it starts no login and tells of no failed one; the
// page stays disabled, also when the operator's rights are read again.
TEST_F(RecordSchedulePageTest, ACloudCameraStartsNoLoginAndLeavesThePageDisabled)
{
    ASSERT_TRUE(Tree().ImportDevice2Group(kCloudDeviceID, "", "SkyletDevicePlugin", corvane::Device::CloudDevice, false));
    Deliver();
    const std::size_t logins = Site().GetCalls("NVX_Login_V30").size();
    corvane::test::LogCapture log;

    Pick("Front_Cloud 41");
    EXPECT_EQ(Events(), QStringList());
    EXPECT_EQ(OpenNotices(), QStringList());
    EXPECT_EQ(Site().GetCalls("NVX_Login_V30").size(), logins);
    EXPECT_FALSE(log.Contains("No login started")) << log.Text();
    EXPECT_FALSE(Find<QPushButton>("m_pBtnSave")->isEnabled());
    m_pPage->UpdateAfterSwitchUser();
    EXPECT_FALSE(Find<QPushButton>("m_pBtnSave")->isEnabled()) << "after the rights are read again";
    EXPECT_FALSE(Find<QCheckBox>("m_pCheckBoxDVR")->isEnabled());

    Pick("Till_Store Recorder");
    EXPECT_TRUE(Find<QPushButton>("m_pBtnSave")->isEnabled()) << "a camera the client logs in to";
}

// A copied snapshot schedule reaches every target whose channel keeps one;
// a target that refuses it is listed beside its own error, and only the
// cameras saved are logged.
TEST_F(RecordSchedulePageTest, ACopiedSnapshotScheduleReachesTheTargetsAndAFailedOneIsListed)
{
    for (const char* guid : {"REC-7", "REC-8"}) {
        simsite::DeviceInfo device = *Site().FindDevice(std::string(guid) == "REC-7" ? kStoreLogin : kBackLogin);
        const int login = device.loginID;
        Site().RemoveDevice(login);
        for (int channel = 1; channel <= 3; ++channel) {
            device.capabilities["JpegCaptureAbility:" + std::to_string(channel)] =
                "<JpegCaptureAbility><isSupportSchedule>true</isSupportSchedule></JpegCaptureAbility>";
        }
        ASSERT_TRUE(Site().AddDevice(login, device));
    }
    std::vector<std::uint8_t> schedule = *Site().Config().Read("REC-7", 1282, 1);
    schedule[4] = 1;
    schedule[36] = 7;
    schedule[38] = 9;
    schedule[40] = 3;
    ASSERT_TRUE(Site().Config().Write("REC-7", 1282, 1, schedule));
    Site().Config().SetFault("REC-8", 1283, simsite::ConfigFault{NVX_ERR_TIMEOUT, 0});
    Pick("Till_Store Recorder");
    m_log.operations.clear();
    ChooseCopyTargets({"Aisle_Store Recorder", "Yard_Back Recorder"}, {"m_pCheckBoxItem2"});
    ClickSave();

    EXPECT_EQ(*Site().Config().Read("REC-7", 1282, 2), schedule) << "the target has the source's schedule";
    const QString error = Controller()->GetErrorInfoByCode(1, NVX_ERR_TIMEOUT);
    EXPECT_EQ(Events(), QStringList{QStringLiteral("Save failed! Failed camera list:\nYard_Back Recorder: "
                                                   "Save DVR snapshot parameters failed! Snapshot Schedule: ") +
                                    error});
    EXPECT_EQ(Logged(), (std::vector<std::string>{"Till_Store Recorder", "Aisle_Store Recorder"}));
}

// A camera removed while the page waits for its device is looked up again
// afterwards and left: no log names it, and an error tells why.
TEST_F(RecordSchedulePageTest, ACameraRemovedDuringTheWaitIsLeft)
{
    const struct
    {
        const char* what;
        const char* picked;
        const char* target;
        const char* removed;
        std::vector<std::string> logged;
    } cases[] = {
        {"the camera loading", "Dock_Store Recorder", nullptr, "Dock_Store Recorder", {}},
        {"the camera saving",
         "Till_Store Recorder",
         "Aisle_Store Recorder",
         "Till_Store Recorder",
         {"Aisle_Store Recorder"}},
        {"a copy target", "Yard_Back Recorder", "Aisle_Store Recorder", "Aisle_Store Recorder", {"Yard_Back Recorder"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.target) {
            Pick(c.picked);
            ChooseCopyTargets({c.target});
        }
        m_log.operations.clear();
        const unsigned int removed = CameraID(c.removed);
        std::atomic<bool> sent{false};
        std::atomic<bool> handled{false};
        Site().SetCallDelay([&](const std::string& function) {
            if (function != (c.target ? "NVX_SetDVRConfig" : "NVX_GetDVRConfig") || sent.exchange(true))
                return;
            QMetaObject::invokeMethod(
                m_pPage.get(),
                [&] {
                    EXPECT_TRUE(Tree().DeleteCamera(removed));
                    Deliver();
                    handled = true;
                },
                Qt::QueuedConnection);
            while (!handled)
                std::this_thread::yield();
        });
        corvane::test::LogCapture log;
        if (c.target)
            ClickSave();
        else
            Pick(c.picked);
        Deliver();
        Site().SetCallDelay(nullptr);

        EXPECT_TRUE(handled);
        EXPECT_EQ(Logged(), c.logged);
        EXPECT_TRUE(log.Contains("Camera " + std::to_string(removed))) << log.Text();
        if (!c.target) {
            EXPECT_FALSE(Find<QPushButton>("m_pBtnSave")->isEnabled()) << "a camera gone is not offered";
        }
    }
}

// Failures are matched to cameras by ID: of two copy targets of one name,
// each is reported and logged as its own save went.
TEST_F(RecordSchedulePageTest, TwoCamerasOfOneNameKeepTheirOwnOutcomes)
{
    const QString error = Controller()->GetErrorInfoByCode(1, NVX_ERR_PARAMETER);
    const QString row = QStringLiteral("\nTwin: Save DVR record parameters failed! Record Schedule: ") + error;
    const struct
    {
        const char* what;
        bool dockFails;
        std::vector<std::string> logged;
        QString report;
    } cases[] = {
        {"one of them fails",
         false,
         {"Till_Store Recorder", "Twin"},
         QStringLiteral("Save failed! Failed camera list:") + row},
        {"both fail", true, {"Till_Store Recorder"}, QStringLiteral("Save failed! Failed camera list:") + row + row},
    };
    PutBlock("REC-7", 1, DeviceRecord(0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Pick("Till_Store Recorder");
        m_log.operations.clear();
        Dataloom::CInformationMgr().ClearEventList();
        ChooseCopyTargets({"Aisle_Store Recorder", "Dock_Store Recorder"});
        const unsigned int aisle = CameraID("Aisle_Store Recorder");
        const unsigned int dock = CameraID("Dock_Store Recorder");
        Rename(aisle, "Twin");
        Rename(dock, "Twin");
        Site().ScriptOutcome("NVX_SetDVRConfig", simsite::Outcome::Success());
        Site().ScriptOutcome("NVX_SetDVRConfig", simsite::Outcome::Failure(NVX_ERR_PARAMETER));
        Site().ScriptOutcome("NVX_SetDVRConfig",
                             c.dockFails ? simsite::Outcome::Failure(NVX_ERR_PARAMETER) : simsite::Outcome::Success());
        ClickSave();

        EXPECT_EQ(Logged(), c.logged);
        EXPECT_EQ(Events(), QStringList{c.report});
        Rename(aisle, "Aisle_Store Recorder");
        Rename(dock, "Dock_Store Recorder");
        Pick("Yard_Back Recorder");
    }
}

// A factory restore, an IP camera's password and the device's users change
// the device itself: each needs the operator's configuration right on it.
TEST_F(RecordSchedulePageTest, DeviceWritesOfSecretsAndFactoryRestoreNeedTheConfigurationRight)
{
    Corvane::CDeviceCfgBusiness business;
    tagNVX_IPC_PASSWD password{};
    NVX_USER_V30 users{};
    m_operator.refused.insert(corvane::Permission::DeviceParamConfig);
    Site().ClearJournal();
    EXPECT_EQ(business.ResetDevice(kStoreLogin), -1);
    EXPECT_EQ(business.SetIPCPassword(kStoreLogin, 1, &password), -1);
    EXPECT_EQ(business.SetUserParameters(kStoreLogin, 0, &users, 1007), -1);
    EXPECT_TRUE(Site().GetCalls("NVX_RestoreConfig").empty());
    EXPECT_TRUE(Site().GetCalls("NVX_SetDVRConfig").empty()) << "nothing reaches the device";

    m_operator.refused.clear();
    EXPECT_EQ(business.ResetDevice(kStoreLogin), 0);
    EXPECT_EQ(business.SetIPCPassword(kStoreLogin, 1, &password), 0);
    EXPECT_EQ(business.SetUserParameters(kStoreLogin, 0, &users, 1007), 0);
    EXPECT_EQ(business.ResetDevice(999), -1) << "a login no device of the client has";
}

// The storage-server panel: "Clear" and the device manager's storage
// servers; a CVR lists its disks 1-based, and the quota shows the server's
// ratios, "Unknown" when the server cannot be read, 0 % for no server.
TEST_F(RecordSchedulePageTest, TheStorageServerPanelShowsTheServersDisksAndQuota)
{
    simsite::DeviceInfo cvr = StorageServer("CVR-9", "Central CVR", 203);
    cvr.channelCount = 64;
    cvr.disks = {{1000, 10}, {1000, 20}};
    ASSERT_TRUE(Site().AddDevice(72, cvr));
    ASSERT_TRUE(Site().AddDevice(73, StorageServer("SRV-9", "Archive Server", 202)));
    std::vector<std::uint8_t> quota = *Site().Config().Read("CVR-9", 1278, 255);
    quota[28] = 20;
    quota[76] = 70;
    quota[124] = 10;
    ASSERT_TRUE(Site().Config().Write("CVR-9", 1278, 255, quota));
    Deliver();
    m_pPage = std::make_unique<Corvane::CRecordSchedule>();
    Deliver();
    auto* servers = Find<QComboBox>("m_pComboBoxNVR");
    ASSERT_FALSE(Find<QWidget>("m_pWidgetServerRecord")->isHidden());
    const int index = servers->findText(QStringLiteral("Central CVR"));
    ASSERT_GT(index, 0) << "after the Clear item";
    servers->setCurrentIndex(index);
    auto* disks = Find<QComboBox>("m_pComboBoxRelatedHD");
    EXPECT_FALSE(disks->isHidden());
    ASSERT_EQ(disks->count(), 3);
    EXPECT_EQ(disks->itemText(1), QStringLiteral("1"));
    EXPECT_EQ(disks->itemData(1).toInt(), 0);
    EXPECT_EQ(Find<QLabel>("m_pLabelRecordQuota")->text(), QStringLiteral("Quota Ratio For Record:70%"));
    EXPECT_EQ(Find<QLabel>("m_pLabelPicQuota")->text(), QStringLiteral("Quota Ratio For Picture:20%"));
    Pick("Till_Store Recorder");
    servers->setCurrentIndex(index);
    m_pPage->resize(1100, 640);
    corvane::test::Screenshot(QStringLiteral("record-schedule-storage-server"), m_pPage.get());

    Site().Config().SetFault("CVR-9", 1278, simsite::ConfigFault{NVX_ERR_TIMEOUT, 0});
    servers->setCurrentIndex(0);
    EXPECT_TRUE(disks->isHidden());
    EXPECT_EQ(Find<QLabel>("m_pLabelRecordQuota")->text(), QStringLiteral("Quota Ratio For Record:0%"))
        << "no server";
    servers->setCurrentIndex(index);
    EXPECT_EQ(Find<QLabel>("m_pLabelRecordQuota")->text(), QStringLiteral("Quota Ratio For Record:Unknown"))
        << "a quota the server did not give is not 0 %";

    // The quota's remote configuration needs the configuration right on the server.
    servers->setCurrentIndex(servers->findText(QStringLiteral("Archive Server")));
    auto* quotaConfig = Find<QPushButton>("m_pBtnQuotaCfg");
    ASSERT_TRUE(quotaConfig->isEnabled());
    const auto remoteConfigs = [] {
        int opened = 0;
        for (const CDialogScript::Shown& shown : CDialogScript::Journal())
            opened += shown.ClassName == QStringLiteral("Dataloom::CRemoteConfigWindow") ? 1 : 0;
        return opened;
    };
    m_operator.refused.insert(corvane::Permission::DeviceParamConfig);
    quotaConfig->click();
    EXPECT_EQ(remoteConfigs(), 0);
    m_operator.refused.clear();
    CDialogScript::Push(QDialog::Rejected, QStringLiteral("Dataloom::CRemoteConfigWindow"));
    quotaConfig->click();
    EXPECT_EQ(remoteConfigs(), 1);
}

// In the room the main window gives a page at its first-start size, in the
// client's font and style sheet, the page needs no scrolling whatever the
// operator named the storage servers: every button lies in view at the width
// its text needs, and the list tells a name it cuts in its tool tip.
TEST_F(RecordSchedulePageTest, AtTheFirstStartSizeEveryButtonIsInViewWhateverTheServersAreCalled)
{
    const corvane::test::ClientLook look;
    const QString server = QStringLiteral("North Campus Archive Storage Server, Basement Rack 2");
    ASSERT_TRUE(Site().AddDevice(73, StorageServer("SRV-9", server.toLatin1().constData(), 202)));
    Deliver();
    m_pPage = std::make_unique<Corvane::CRecordSchedule>();
    Deliver();
    ASSERT_FALSE(Find<QWidget>("m_pWidgetServerRecord")->isHidden());
    Pick("Till_Store Recorder");
    auto* servers = Find<QComboBox>("m_pComboBoxNVR");
    servers->setCurrentIndex(servers->findText(server));
    const QSize room = corvane::test::FirstStartPageArea();
    m_pPage->resize(room);
    m_pPage->show();
    Deliver();

    EXPECT_LE(m_pPage->minimumSizeHint().width(), room.width());
    EXPECT_LE(m_pPage->minimumSizeHint().height(), room.height());
    for (const char* name : {"m_pBtnCopyto", "m_pBtnSave", "m_pBtnTemplateDVRRecord", "m_pBtnDVRRecordAdvance",
                             "m_pBtnTemplateDVRSnapshot", "m_pBtnSnapshotAdvance", "m_pBtnNVRMgr",
                             "m_pBtnTemplateNVRRecord", "m_pBtnServerRecordAdvance", "m_pBtnQuotaCfg"}) {
        auto* button = Find<QPushButton>(name);
        const QRect place(button->mapTo(m_pPage.get(), QPoint()), button->size());
        EXPECT_TRUE(QRect(QPoint(), room).contains(place)) << name;
        EXPECT_GE(button->width(), button->sizeHint().width()) << name << " shows its text whole";
    }
    qWarning() << "MEASURE tree" << Find<QWidget>("widget")->width() << "cfg" << Find<QWidget>("m_pFrameConfig")->minimumSizeHint();
    EXPECT_EQ(servers->toolTip(), server);
    EXPECT_GE(Find<QWidget>("widget")->width(), 228) << "the camera tree keeps room for the cameras' own names";
    EXPECT_EQ(corvane::test::CutTexts(*m_pPage), "") << "the storage panel's captions break, whole";
    corvane::test::Screenshot(QStringLiteral("record-schedule-first-start-size"), m_pPage.get());
}

// "Storage Server Management" embeds the device manager's own device page
// restricted to the storage servers (their state, Add, Modify, Delete), a
// fresh one per opening, handed back when it closes.
TEST_F(RecordSchedulePageTest, StorageServerManagementShowsTheServersInAViewOfItsOwn)
{
    ASSERT_TRUE(Site().AddDevice(73, StorageServer("SRV-9", "Archive Server", 202)));
    Deliver();
    Dataloom::CMarbDevicePluginAPI* api = Controller()->GetMarbDeviceManagerPluginAPI();
    ASSERT_NE(api, nullptr);
    Pick("Till_Store Recorder");
    ASSERT_TRUE(Find<QPushButton>("m_pBtnNVRMgr")->isEnabledTo(m_pPage.get()));
    QStringList names;
    for (int opening = 0; opening < 2; ++opening) {
        CDialogScript::Push({QStringLiteral("Corvane::CDeviceManagementDialog"), QDialog::Rejected,
                             [&names, api](CorvaGUIToolkit::CBaseDialog& shown) {
                                 EXPECT_EQ(api->OpenViews(), 1);
                                 auto* table = shown.findChild<QTableView*>(QStringLiteral("m_pDeviceTable"));
                                 ASSERT_NE(table, nullptr) << "the device manager's page";
                                 names.clear();
                                 for (int row = 0; row < table->model()->rowCount(); ++row)
                                     names << table->model()->index(row, 0).data().toString();
                                 for (const char* button : {"m_pAddBtn", "m_pModifyBtn", "m_pDeleteBtn"})
                                     EXPECT_NE(shown.findChild<QPushButton*>(QLatin1String(button)), nullptr) << button;
                                 corvane::test::Screenshot(QStringLiteral("storage-server-management"), &shown);
                             }});
        Find<QPushButton>("m_pBtnNVRMgr")->click();
        EXPECT_EQ(api->OpenViews(), 0) << "the view is handed back";
    }
    EXPECT_EQ(names, QStringList{QStringLiteral("Archive Server")}) << "the storage servers only";
}

// A storage server "Archive Server" (SRV-9) that records Till.
class RecordSchedulePageServerTest : public RecordSchedulePageTest
{
protected:
    static constexpr int kServerLogin = 73;

    void SetUp() override
    {
        RecordSchedulePageTest::SetUp();
        simsite::DeviceInfo archive = StorageServer("SRV-9", "Archive Server", 202);
        // Where the server is logged in again.
        archive.address = "10.0.7.73";
        archive.port = 8000;
        simsite::RecordingInfo till;
        till.channel = 33;
        till.device = "REC-7";
        archive.recordings = {till};
        ASSERT_TRUE(Site().AddDevice(kServerLogin, archive));
        Deliver();
        m_pPage = std::make_unique<Corvane::CRecordSchedule>();
        Deliver();
    }

    static int ServerLogin() { return Site().FindDeviceByGUID("SRV-9")->loginID; }

    // A second storage server, "Spare Server" (SRV-10), that records nothing yet.
    static void AddSpareServer()
    {
        simsite::DeviceInfo spare = StorageServer("SRV-10", "Spare Server", 202);
        spare.address = "10.0.7.74";
        spare.port = 8000;
        spare.channelCount = 64;
        ASSERT_TRUE(Site().AddDevice(74, spare));
        Deliver();
    }

    // Till recorded on Archive Server, picked in the tree.
    void PickTillOnArchive()
    {
        ASSERT_TRUE(Tree().FindCameraByID(CameraID("Till_Store Recorder"))->SetStorageServerGUID("SRV-9"));
        Pick("Till_Store Recorder");
    }

    void ChooseServer(const char* name)
    {
        auto* servers = Find<QComboBox>("m_pComboBoxNVR");
        servers->setCurrentIndex(servers->findText(QString::fromLatin1(name)));
    }

    // Ticks "Storage Schedule" and saves.
    void SaveWithServerRecording()
    {
        auto* record = Find<QCheckBox>("m_pCheckBoxNVR");
        ASSERT_TRUE(record->isEnabled());
        record->setChecked(!record->isChecked());
        ClickSave();
    }
};

// The camera's storage server is logged in when it is not, and its rows are
// enabled only once that login has ended well; a server that never answers
// leaves them disabled.
TEST_F(RecordSchedulePageServerTest, TheServersRowsWaitForItsLogin)
{
    const struct
    {
        const char* what;
        bool answers;
    } cases[] = {{"the server answers its login", true}, {"the server never answers", false}};
    for (const auto& c : cases) {
        Pick("Yard_Back Recorder");
        ASSERT_TRUE(Site().LogOut(ServerLogin())) << c.what;
        auto released = std::make_shared<std::atomic<bool>>(c.answers);
        Dataloom::CDeviceLoginWaitManager::SetWaitBound(std::chrono::milliseconds(c.answers ? 30000 : 20));
        Site().SetCallDelay([released](const std::string& function) {
            while (function == "NVX_Login_V30" && !released->load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        Pick("Till_Store Recorder");
        EXPECT_EQ(Site().FindDeviceByGUID("SRV-9")->loginID != -1, c.answers) << c.what;
        for (const char* name : {"m_pCheckBoxNVR", "m_pLabelNVRRecord", "m_pCheckBoxPicture", "m_pBtnQuotaCfg"})
            EXPECT_EQ(m_pPage->findChild<QWidget*>(QString::fromLatin1(name))->isEnabledTo(m_pPage.get()), c.answers)
                << c.what << ": " << name;
        released->store(true);
        Site().SetCallDelay(nullptr);
    }
}

// A storage server arrives while the camera's load runs: the server list is
// refilled once the load is over, not under it, so the chosen server stays
// as the load reads it and no second task starts beside the running one.
TEST_F(RecordSchedulePageServerTest, AServerAddedDuringALoadIsListedAfterIt)
{
    auto* servers = Find<QComboBox>("m_pComboBoxNVR");
    ASSERT_EQ(servers->count(), 2) << "\"Clear\" and Archive Server";
    std::atomic<bool> held{false};
    std::atomic<bool> looked{false};
    std::size_t readsBeside = 0;
    int listedMeanwhile = 0;
    Site().SetCallDelay([&](const std::string& function) {
        if (function != "NVX_GetDVRConfig" || held.exchange(true))
            return;
        QMetaObject::invokeMethod(
            m_pPage.get(),
            [&] {
                const std::size_t reads = Site().GetCalls("NVX_GetDVRConfig").size();
                AddSpareServer();
                for (auto* model : m_pPage->findChildren<Dataloom::CIMarbDeviceManagerModel*>())
                    model->Refresh();
                Deliver();
                readsBeside = Site().GetCalls("NVX_GetDVRConfig").size() - reads;
                listedMeanwhile = servers->count();
                looked = true;
            },
            Qt::QueuedConnection);
        while (!looked)
            std::this_thread::yield();
    });
    PickTillOnArchive();
    Deliver();
    Site().SetCallDelay(nullptr);

    ASSERT_TRUE(looked);
    EXPECT_EQ(readsBeside, 0u) << "no quota read ran beside the load";
    EXPECT_EQ(listedMeanwhile, 2) << "the list waited for the load";
    EXPECT_EQ(servers->count(), 3) << "the new server is listed after it";
    EXPECT_EQ(servers->currentText(), "Archive Server");
    EXPECT_TRUE(Find<QCheckBox>("m_pCheckBoxNVR")->isEnabledTo(m_pPage.get())) << "the chosen server's rows";
}

// A save logs the camera's storage server in when it has logged out since
// the load, so that the server's channel is written, not refused.
TEST_F(RecordSchedulePageServerTest, ASaveLogsTheServerInAgain)
{
    Pick("Till_Store Recorder");
    ASSERT_TRUE(Site().LogOut(ServerLogin()));
    Dataloom::CInformationMgr().CloseAllNotices();
    SaveWithServerRecording();
    EXPECT_NE(Site().FindDeviceByGUID("SRV-9")->loginID, -1);
    EXPECT_EQ(OpenNotices(), QStringList{QStringLiteral("Save successful.")}) << Events().join('|').toStdString();
}

// The storage server takes a camera reached through a stream-media server
// from that server: its channel names the stream-media server's address.
TEST_F(RecordSchedulePageServerTest, ACameraBehindAStreamMediaServerIsTakenFromIt)
{
    auto* servers = Foundry::CSingleton<corvane::CSMSManager>::Instance();
    const auto relay = servers->CreateStreamMediaServer("Relay", "10.0.9.5", 554);
    ASSERT_TRUE(relay);
    ASSERT_TRUE(Tree().FindCameraByID(CameraID("Till_Store Recorder"))->SetSMSID(relay->GetID()));
    Deliver();
    Pick("Till_Store Recorder");
    SaveWithServerRecording();
    const std::vector<std::uint8_t> group = *Site().Config().Read("SRV-9", NVX_GET_IPPARACFG_V40, 0);
    const std::string address = "10.0.9.5";
    EXPECT_NE(std::search(group.begin(), group.end(), address.begin(), address.end()), group.end());
    servers->DeleteStreamMediaServer(relay->GetID());
}

// A save that moves the camera to another storage server leaves it recorded
// there: its channel names the new server from then on. A plug-in that
// refuses the server names the camera among the failures and leaves the
// page changed, so that the next save tries again.
TEST_F(RecordSchedulePageServerTest, ACameraMovedToAnotherServerIsRecordedThere)
{
    AddSpareServer();
    const std::string refusal = std::string(DevicePlugins::CMarbDeviceManager::kPluginID) + ".SetStorageServerGUID";
    const struct
    {
        const char* what;
        int refusals;
        const char* server;
        QString notice;
    } cases[] = {
        {"the channel takes the new server", 0, "SRV-10", QStringLiteral("Save successful.")},
        {"the channel takes it when asked again", 1, "SRV-10", QStringLiteral("Save successful.")},
        {"the channel refuses it", 2, "SRV-9", QStringLiteral("Save failed! Failed camera list:\nTill_Store Recorder")},
    };
    for (const auto& c : cases) {
        m_pPage = std::make_unique<Corvane::CRecordSchedule>();
        Deliver();
        ASSERT_TRUE(Tree().FindCameraByID(CameraID("Till_Store Recorder"))->SetStorageServerGUID("SRV-9")) << c.what;
        Pick("Till_Store Recorder");
        auto* servers = Find<QComboBox>("m_pComboBoxNVR");
        servers->setCurrentIndex(servers->findText(QStringLiteral("Spare Server")));
        for (int i = 0; i < c.refusals; ++i)
            Site().ScriptOutcome(refusal, simsite::Outcome::Failure(23));
        Dataloom::CInformationMgr().CloseAllNotices();
        ClickSave();
        EXPECT_EQ(Tree().FindCameraByID(CameraID("Till_Store Recorder"))->GetStorageServerGUID(), c.server) << c.what;
        EXPECT_EQ(OpenNotices(), QStringList{c.notice}) << c.what;
        EXPECT_EQ(m_pPage->IsChanged(), c.refusals > 1) << c.what << ": a refused server is saved again";
        const std::vector<std::uint8_t> group = *Site().Config().Read("SRV-10", NVX_GET_IPPARACFG_V40, 0);
        const std::string address = "10.0.7.70";
        EXPECT_NE(std::search(group.begin(), group.end(), address.begin(), address.end()), group.end())
            << c.what << ": the new server records the camera";
    }
}

// "Custom" of the storage-server schedule opens the server's own custom
// schedule, whatever the device section holds as its custom one; what the
// operator draws there reaches the server's channel, and the camera's own
// schedule stays as it was.
TEST_F(RecordSchedulePageServerTest, TheStorageServersCustomScheduleIsEditedAndSavedForTheServer)
{
    const struct
    {
        const char* what;
        // The server's Wednesday before the edit; none is a stored template.
        std::vector<std::string> before;
    } cases[] = {
        {"the server records by a stored template", {}},
        {"the server keeps a schedule of its own", {"07:00-10:00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const NVX_RECORD_V40 device = DeviceRecord(0);
        PutBlock("REC-7", 1, device);
        NVX_RECORD_V40 server{};
        server.dwSize = sizeof(server);
        server.dwRecord = 1;
        for (int day = 0; day < NVX_MAX_DAYS && !c.before.empty(); ++day)
            server.struRecordSched[day][0].struRecordTime = Time(7, 10);
        PutBlock("SRV-9", 33, server);
        m_pPage = std::make_unique<Corvane::CRecordSchedule>();
        Deliver();
        PickTillOnArchive();
        ASSERT_EQ(Find<QComboBox>("m_pComboBoxRecordSchedule")->currentData().toInt(), 1000)
            << "the device section holds a custom schedule of its own";
        auto* combo = Find<QComboBox>("m_pComboBoxNVRSchedule");
        ASSERT_TRUE(combo->isEnabledTo(m_pPage.get()));
        ASSERT_EQ(combo->currentData().toInt() == 1000, !c.before.empty());

        std::vector<std::string> shown;
        DrawWednesdayAfternoonInTheCustomSchedule(shown);
        if (c.before.empty()) {
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_End);
        } else {
            emit combo->activated(combo->currentIndex());
        }
        EXPECT_EQ(CDialogScript::PendingCount(), 0) << "the editor opened";
        EXPECT_EQ(shown, c.before.empty() ? std::vector<std::string>{} : std::vector<std::string>{"07:00"})
            << "the editor shows the server's schedule";
        ClickSave();

        std::vector<std::string> after = c.before;
        after.push_back("13:00-15:00");
        EXPECT_EQ(Periods(Block("SRV-9", 33), 2), after) << "the server records what the operator drew";
        EXPECT_TRUE(SameSchedule(Block("REC-7", 1), device)) << "the camera's own schedule is left as it was";
        EXPECT_EQ(OpenNotices(), QStringList{QStringLiteral("Save successful.")});
        EXPECT_FALSE(m_pPage->IsChanged()) << "the page holds what was saved";
        Dataloom::CInformationMgr().CloseAllNotices();
    }
}

// A server's advanced settings belong to the server that records the camera:
// after another server was chosen the operator is asked to save first, and
// the dialog opens only on the server the camera was saved to.
TEST_F(RecordSchedulePageServerTest, AdvancedSettingsOfAnotherServerAskToSaveFirst)
{
    AddSpareServer();
    const QString question = QStringLiteral(
        "Linkage storage server has been modified. Must save to use advanced configuration. Do you want to save?");
    const struct
    {
        const char* what;
        const char* chosen;
        int answer;    // -1: no question
        bool refused;  // the camera's node refuses the new server
        bool opened;
        const char* server;
    } cases[] = {
        {"the server is the camera's", "Archive Server", -1, false, true, "SRV-9"},
        {"the operator declines to save", "Spare Server", 0, false, false, "SRV-9"},
        {"the operator saves", "Spare Server", 1, false, true, "SRV-10"},
        {"the save does not move the camera", "Spare Server", 1, true, false, "SRV-9"},
    };
    const std::string refusal = std::string(DevicePlugins::CMarbDeviceManager::kPluginID) + ".SetStorageServerGUID";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with Archive Server recording Till.
        Site().Config().Reset();
        m_pPage = std::make_unique<Corvane::CRecordSchedule>();
        Deliver();
        PickTillOnArchive();
        ChooseServer(c.chosen);
        // Laid out as the operator sees it, so that the click lands on the button.
        m_pPage->resize(1100, 640);
        m_pPage->show();
        auto* advanced = Find<QPushButton>("m_pBtnServerRecordAdvance");
        ASSERT_TRUE(advanced->isEnabledTo(m_pPage.get()));
        QStringList asked;
        if (c.answer != -1) {
            CDialogScript::Push({QStringLiteral("CorvaGUIToolkit::CWarningDlg"), c.answer,
                                 [&asked](CorvaGUIToolkit::CBaseDialog& shown) {
                                     asked << shown.GetTitle() + QStringLiteral(" / ") +
                                                  static_cast<CorvaGUIToolkit::CWarningDlg&>(shown).GetText();
                                 }});
        }
        std::string recordedBy;
        int opened = 0;
        CDialogScript::Push(
            {QStringLiteral("Corvane::CAdvancedRecordCfg"), QDialog::Rejected, [&](CorvaGUIToolkit::CBaseDialog&) {
                 ++opened;
                 recordedBy = Tree().FindCameraByID(CameraID("Till_Store Recorder"))->GetStorageServerGUID();
             }});
        for (int i = 0; c.refused && i < 2; ++i)
            Site().ScriptOutcome(refusal, simsite::Outcome::Failure(23));
        QTest::mouseClick(advanced, Qt::LeftButton);
        Deliver();

        EXPECT_EQ(asked, c.answer == -1 ? QStringList{} : QStringList{QStringLiteral("Information / ") + question});
        EXPECT_EQ(opened, c.opened ? 1 : 0);
        if (c.opened) {
            EXPECT_EQ(recordedBy, c.server) << "the camera was on its saved server when the dialog opened";
        }
        EXPECT_EQ(Tree().FindCameraByID(CameraID("Till_Store Recorder"))->GetStorageServerGUID(), c.server);
        CDialogScript::Clear();
    }
}

// A save that moves the camera to a server not logged in logs it in and
// writes it; the server's rows are then offered at once.
TEST_F(RecordSchedulePageServerTest, AServerLoggedInByTheSaveOffersItsRowsAfterIt)
{
    AddSpareServer();
    ASSERT_TRUE(Site().LogOut(Site().FindDeviceByGUID("SRV-10")->loginID));
    m_pPage = std::make_unique<Corvane::CRecordSchedule>();
    Deliver();
    PickTillOnArchive();
    ChooseServer("Spare Server");
    auto* record = Find<QCheckBox>("m_pCheckBoxNVR");
    ASSERT_FALSE(record->isEnabledTo(m_pPage.get())) << "the server is not logged in";

    ClickSave();
    EXPECT_NE(Site().FindDeviceByGUID("SRV-10")->loginID, -1);
    EXPECT_EQ(Tree().FindCameraByID(CameraID("Till_Store Recorder"))->GetStorageServerGUID(), "SRV-10");
    EXPECT_EQ(Find<QComboBox>("m_pComboBoxNVR")->currentText(), QStringLiteral("Spare Server"));
    for (const char* name : {"m_pCheckBoxNVR", "m_pLabelNVRRecord", "m_pCheckBoxPicture", "m_pBtnQuotaCfg"})
        EXPECT_TRUE(m_pPage->findChild<QWidget*>(QString::fromLatin1(name))->isEnabledTo(m_pPage.get())) << name;
    EXPECT_FALSE(m_pPage->IsChanged()) << "the page shows what the new server holds";
}

// The camera's channel on its storage server is written on every save, also
// when only the device's own schedule changed: a server that refuses it is
// told with the save's failures.
TEST_F(RecordSchedulePageServerTest, EverySaveWritesTheServersChannel)
{
    PickTillOnArchive();
    Site().Config().SetFault("SRV-9", kRecordBlock + 1, simsite::ConfigFault{NVX_ERR_PARAMETER, 0});
    Find<QCheckBox>("m_pCheckBoxDVR")->click();
    ASSERT_TRUE(m_pPage->IsChanged());
    Dataloom::CInformationMgr().CloseAllNotices();

    ClickSave();
    EXPECT_EQ(Events(), QStringList{QStringLiteral("Save failed! Failed camera list:\nTill_Store Recorder: Storage "
                                                   "server: ") +
                                    Controller()->GetErrorInfoByCode(1, NVX_ERR_PARAMETER)})
        << Events().join('|').toStdString();
}

// A storage server that cannot give the camera's channel is told with the
// other failures of the same step, in one notice: after picking the camera
// or switching user with what was read, after a save with what was written.
TEST_F(RecordSchedulePageServerTest, AFailedChannelReadJoinsTheFailuresOfItsStep)
{
    const QString failure = QStringLiteral("Storage server: ") + Controller()->GetErrorInfoByCode(1, NVX_ERR_PARAMETER);
    const QString readFailed = QStringLiteral("Till_Store Recorder: Get parameter failed.\n") + failure;
    const struct
    {
        const char* what;
        const char* server;  // the fault's server
        std::function<void()> step;
        QString told;
    } cases[] = {
        {"the camera is picked", "SRV-9", [this] { PickTillOnArchive(); }, readFailed},
        {"the user is switched", "SRV-9", [this] { m_pPage->UpdateAfterSwitchUser(); }, readFailed},
        {"the camera is saved to another server", "SRV-10",
         [this] {
             ChooseServer("Spare Server");
             ClickSave();
         },
         QStringLiteral("Save failed! Failed camera list:\n") + failure},
    };
    AddSpareServer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Site().Config().Reset();
        m_pPage = std::make_unique<Corvane::CRecordSchedule>();
        Deliver();
        if (&c != cases)
            PickTillOnArchive();
        Site().Config().SetFault(c.server, kRecordBlock, simsite::ConfigFault{NVX_ERR_PARAMETER, 0});
        Dataloom::CInformationMgr().ClearEventList();
        c.step();
        EXPECT_EQ(Events(), QStringList{c.told}) << Events().join('|').toStdString();
    }
}

// A new server that refuses the camera's channel leaves the section as the
// operator set it, to be saved again.
TEST_F(RecordSchedulePageServerTest, AServerThatRefusesTheMoveLeavesTheOperatorsChoice)
{
    AddSpareServer();
    Site().Config().SetFault("SRV-10", kRecordBlock + 1, simsite::ConfigFault{NVX_ERR_PARAMETER, 0});
    m_pPage = std::make_unique<Corvane::CRecordSchedule>();
    Deliver();
    PickTillOnArchive();
    ChooseServer("Spare Server");
    auto* combo = Find<QComboBox>("m_pComboBoxNVRSchedule");
    ASSERT_TRUE(combo->isEnabledTo(m_pPage.get()));
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    QTest::keyClick(combo, Qt::Key_Down);
    ASSERT_EQ(combo->currentText(), QStringLiteral("Business Day"));

    ClickSave();
    ASSERT_EQ(Events().size(), 1);
    EXPECT_TRUE(Events().front().contains(QStringLiteral("Till_Store Recorder: Storage server: ")))
        << Events().front().toStdString();
    EXPECT_EQ(combo->currentText(), QStringLiteral("Business Day"));
    EXPECT_EQ(Find<QComboBox>("m_pComboBoxNVR")->currentText(), QStringLiteral("Spare Server"));
    EXPECT_TRUE(m_pPage->IsChanged());
}

// A server whose device entries are all taken has no room for the camera
// of another device: the save tells that reason after the camera's name.
TEST_F(RecordSchedulePageServerTest, AServerWithNoRoomForTheCameraSaysWhy)
{
    AddSpareServer();
    std::vector<std::uint8_t> block = *Site().Config().Read("SRV-10", NVX_GET_IPPARACFG_V40, 0);
    ASSERT_EQ(block.size(), sizeof(tagNVX_IPPARACFG_V40));
    tagNVX_IPPARACFG_V40 channels{};
    std::memcpy(&channels, block.data(), sizeof channels);
    for (NVX_IPDEVICE_ENTRY& entry : channels.devices)
        entry.enable = 1;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&channels);
    ASSERT_TRUE(Site().Config().Write("SRV-10", NVX_GET_IPPARACFG_V40, 0, {bytes, bytes + sizeof channels}));
    m_pPage = std::make_unique<Corvane::CRecordSchedule>();
    Deliver();
    PickTillOnArchive();
    ChooseServer("Spare Server");

    ClickSave();
    ASSERT_EQ(Events().size(), 1);
    const QString told =
        QStringLiteral("\nTill_Store Recorder: Storage server: ") + Controller()->GetErrorInfoByCode(1, 86);
    EXPECT_TRUE(Events().front().endsWith(told)) << Events().front().toStdString();
    EXPECT_EQ(Find<QComboBox>("m_pComboBoxNVR")->currentText(), QStringLiteral("Spare Server"));
    corvane::test::Screenshot(QStringLiteral("record-schedule-server-refused"), m_pPage.get());
}

// Copying the storage-server settings moves the copy targets to the page's
// server; copying the record schedule alone leaves their server as it was.
TEST_F(RecordSchedulePageServerTest, CopiedServerSettingsMoveTheTargetsToThePagesServer)
{
    const struct
    {
        const char* what;
        std::vector<const char*> items;
        const char* server;
    } cases[] = {
        {"the record schedule alone", {"m_pCheckBoxItem1"}, ""},
        {"the storage-server settings too", {"m_pCheckBoxItem1", "m_pCheckBoxItem3"}, "SRV-9"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Tree().FindCameraByID(CameraID("Aisle_Store Recorder"))->SetStorageServerGUID("")) << c.what;
        m_pPage = std::make_unique<Corvane::CRecordSchedule>();
        Deliver();
        Pick("Till_Store Recorder");
        ChooseCopyTargets({"Aisle_Store Recorder"}, c.items);
        ClickSave();
        EXPECT_EQ(Tree().FindCameraByID(CameraID("Aisle_Store Recorder"))->GetStorageServerGUID(), c.server)
            << c.what;
    }
}

// Additional information and its VCA button stay hidden; a device without
// the ability leaves them disabled, and the box keeps the server's value.
TEST_F(RecordSchedulePageServerTest, AdditionalInfoIsHiddenAndFollowsTheDevicesAbility)
{
    Pick("Till_Store Recorder");
    auto* addInfo = Find<QCheckBox>("m_pCheckBoxAddInfo");
    auto* vca = Find<QPushButton>("m_pBtnVcaResCfg");
    ASSERT_NE(vca, nullptr);
    EXPECT_TRUE(addInfo->isHidden());
    EXPECT_TRUE(vca->isHidden());
    EXPECT_TRUE(Find<QCheckBox>("m_pCheckBoxNVR")->isEnabledTo(m_pPage.get())) << "the server is logged in";
    EXPECT_FALSE(addInfo->isEnabledTo(m_pPage.get()));
    EXPECT_FALSE(vca->isEnabledTo(m_pPage.get()));
    EXPECT_TRUE(addInfo->isChecked()) << "the server's value, kept to be written back";
    EXPECT_FALSE(m_pPage->IsChanged()) << "a camera just loaded";
}

// "Copy to..." offers the page's cameras but the one copied from, no group
// of transport devices' channels and no cloud camera, which the page shows.
TEST_F(RecordSchedulePageTest, TheCopyTreeOffersTheOtherCamerasOfOrdinaryGroups)
{
    ASSERT_TRUE(Tree().CreateGroup("Bays", true, 0));
    ASSERT_TRUE(Tree().ImportDevice2Group(kCloudDeviceID, "", "SkyletDevicePlugin", corvane::Device::CloudDevice, false));
    Deliver();
    m_pPage = std::make_unique<Corvane::CRecordSchedule>();
    Deliver();
    const QModelIndex cloud =
        corvane::test::Child(*Find<CTreeViewWidget>("m_pTreeViewWidget")->GetModel(), "Cloud 41", "Front_Cloud 41");
    EXPECT_TRUE(cloud.isValid()) << "the page shows the cloud camera";
    Pick("Till_Store Recorder");
    QStringList offered;
    CDialogScript::Push({QStringLiteral("CCopytoDlg"), QDialog::Rejected, [&offered](CorvaGUIToolkit::CBaseDialog& shown) {
                             const QAbstractItemModel* model =
                                 shown.findChild<Dataloom::CExpandTreeView*>("m_pCopyTree")->model();
                             for (int group = 0; group < model->rowCount(); ++group) {
                                 const QModelIndex parent = model->index(group, 0);
                                 offered.append(parent.data().toString());
                                 for (int row = 0; row < model->rowCount(parent); ++row)
                                     offered.append(model->index(row, 0, parent).data().toString());
                             }
                         }});
    QTest::mouseClick(Find<QPushButton>("m_pBtnCopyto"), Qt::LeftButton);
    EXPECT_TRUE(offered.contains(QStringLiteral("Aisle_Store Recorder"))) << offered.join('|').toStdString();
    EXPECT_TRUE(offered.contains(QStringLiteral("Yard_Back Recorder")));
    EXPECT_FALSE(offered.contains(QStringLiteral("Till_Store Recorder"))) << "the camera copied from";
    EXPECT_FALSE(offered.contains(QStringLiteral("Bays"))) << "a group of transport channels";
    EXPECT_FALSE(offered.contains(QStringLiteral("Front_Cloud 41"))) << offered.join('|').toStdString();
}

}  // namespace record_schedule_page_test
