#include "ui/EventManagement/DeviceEventConfig.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/ExpandTreeView.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/DeviceParameterRecords.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Singleton.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/TriggerActionStruct.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/System/SystemManager.h"
#include "logical/System/TemplateConfig.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "support/LogCapture.h"
#include "support/ShownNotices.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/DeviceExceptionRecords.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/EventManagement/FormTextFit.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"
#include "ui_EventManagement.h"

namespace device_event_config_test {

using CorvaGUIToolkit::CDialogScript;
namespace dx = device_exception;

constexpr int kHallLogin = 80;
constexpr int kGateLogin = 81;
constexpr int kPlatformLogin = 82;
constexpr std::size_t kEntry = 16584;
constexpr char kFailedTitle[] = "Device Event Configuration Save failed! Error item:";

using Bytes = std::vector<std::uint8_t>;

// An exception record as the device keeps it: a pattern in every byte, then
// entry 0 handled with output A->1, the others not handled and without outputs.
Bytes DeviceRecord()
{
    Bytes bytes(sizeof(tagNVX_EXCEPTION_V40));
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 11 + 1);
    const std::uint32_t size = static_cast<std::uint32_t>(bytes.size());
    std::memcpy(bytes.data(), &size, 4);
    for (int t = 0; t < dx::kEntryCount; ++t) {
        std::uint8_t* entry = bytes.data() + 8 + t * kEntry;
        const std::uint32_t handle = t == 0 ? 0x0C | 0x100 : 0x100;
        const std::uint32_t count = t == 0 ? 1 : 0;
        std::memcpy(entry, &handle, 4);
        std::memcpy(entry + 4, &count, 4);
        std::memset(entry + 8, 0xFF, 4128 * 4);
        const std::uint32_t first = 0;
        if (t == 0)
            std::memcpy(entry + 8, &first, 4);
    }
    return bytes;
}

std::uint32_t HandleOf(const Bytes& record, int t)
{
    std::uint32_t handle = 0;
    std::memcpy(&handle, record.data() + 8 + t * kEntry, 4);
    return handle;
}

// Byte offsets where two records differ.
std::vector<std::size_t> Changed(const Bytes& a, const Bytes& b)
{
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i])
            changed.push_back(i);
    }
    return changed;
}

// Two recorders and a video platform.
class DeviceEventConfigTest : public corvane::test::ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        AddDevice("DEX-H", "Hall Recorder", kHallLogin, -1);
        AddDevice("DEX-G", "Gate Recorder", kGateLogin, -1);
        AddDevice("DEX-P", "Wall Platform", kPlatformLogin, CDeviceEventConfig::kVideoPlatformCategory);
        for (const char* guid : {"DEX-H", "DEX-G"})
            ASSERT_TRUE(Site().Config().Write(guid, simsite::kExceptionBlock, 0, DeviceRecord()));
        m_operator.everyRight = true;
        Controller()->InitController(&m_system, &m_localData, nullptr, Host().GetIGroupManager());
        Controller()->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                        nullptr);
        Dataloom::CInformationMgr().CloseAllNotices();
        Dataloom::CInformationMgr().ClearEventList();
        Deliver();
        m_pFrame = std::make_unique<QFrame>();
        m_form.setupUi(m_pFrame.get());
        m_pPage = std::make_unique<CDeviceEventConfig>(m_form, m_pFrame.get());
        Deliver();
    }

    void TearDown() override
    {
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

    void AddDevice(const std::string& guid, const std::string& name, int login, int category)
    {
        simsite::DeviceInfo device;
        device.guid = guid;
        device.name = name;
        device.address = "10.0.8." + std::to_string(login);
        device.port = 8000;
        device.category = category;
        device.analogChannelCount = 1;
        for (int number : {1, 2}) {
            simsite::ElementInfo output;
            output.number = number;
            output.name = "Out" + std::to_string(number);
            device.alarmOutputs.push_back(output);
        }
        device.capabilities["EventAbility"] = "<EventAbility/>";
        ASSERT_TRUE(Site().AddDevice(login, device));
        ASSERT_TRUE(ImportMarb(guid));
    }

    static Bytes Record(const std::string& guid) { return *Site().Config().Read(guid, simsite::kExceptionBlock, 0); }

    // Picks the device in the tab's tree as the operator clicks it.
    void Select(const std::string& guid)
    {
        QAbstractItemModel* model = m_form.m_pDeviceTreeViewWidget->GetModel();
        const QModelIndexList hits = model->match(model->index(0, 0), CorvaGUIToolkit::DeviceGUIDRole,
                                                  QString::fromStdString(guid), 1, Qt::MatchRecursive);
        ASSERT_EQ(hits.size(), 1) << guid;
        emit m_form.m_pDeviceTreeViewWidget->SignalCurrentIndexChanged(hits.front());
        Deliver();
    }

    void ChooseType(const char* caption)
    {
        const int index = m_form.m_pComboBoxType->findText(QString::fromLatin1(caption));
        ASSERT_GE(index, 0) << caption;
        m_form.m_pComboBoxType->setCurrentIndex(index);
        Deliver();
    }

    QStringList Entries() const
    {
        QStringList entries;
        for (int i = 0; i < m_form.m_pComboBoxType->count(); ++i)
            entries << m_form.m_pComboBoxType->itemText(i);
        return entries;
    }

    void ClickSave()
    {
        QTest::mouseClick(m_form.m_pBtnDeviceSave, Qt::LeftButton);
        Deliver();
    }

    // Ticks the devices in "Copy Settings to", sets the part boxes and confirms.
    void ChooseCopyTargets(const std::vector<std::string>& guids,
                           const std::vector<std::pair<const char*, bool>>& parts)
    {
        CDialogScript::Push(
            {QStringLiteral("CEventParamCopy"), QDialog::Rejected, [=](CorvaGUIToolkit::CBaseDialog& shown) {
                 auto* tree = shown.findChild<Dataloom::CExpandTreeView*>("m_pCopyTree");
                 tree->expandAll();
                 QAbstractItemModel* model = tree->model();
                 for (const std::string& guid : guids) {
                     const QModelIndexList hits = model->match(model->index(0, 0), CorvaGUIToolkit::DeviceGUIDRole,
                                                               QString::fromStdString(guid), 1, Qt::MatchRecursive);
                     ASSERT_EQ(hits.size(), 1) << guid;
                     tree->setCurrentIndex(hits.front());
                     QTest::keyClick(tree, Qt::Key_Space);
                 }
                 for (const auto& [box, checked] : parts)
                     shown.findChild<QCheckBox*>(box)->setChecked(checked);
                 QTest::mouseClick(static_cast<CEventParamCopy&>(shown).GetConfirmBtn(), Qt::LeftButton);
             }});
        QTest::mouseClick(m_form.m_pBtnCopyto_Device, Qt::LeftButton);
    }

    corvane::TriggerActionStruct Linkage(const std::string& guid, int eventType) const
    {
        corvane::TriggerActionStruct action;
        Controller()->GetMarbDeviceMgrModel()->FindDeviceObjectByDeviceGUID(guid)->GetEvent(
            action, static_cast<corvane::Event::EventType>(eventType));
        return action;
    }

    static QStringList Notices() { return corvane::test::ShownNotices(); }

    // A look at the tab when asked for: CORVANE_FORM_SHOTS names the folder.
    void SaveShotWhenAsked(const QString& name)
    {
        const QString shots = qEnvironmentVariable("CORVANE_FORM_SHOTS");
        if (shots.isEmpty())
            return;
        // As the event-management page shows it: titled, and fitted to the client's texts.
        m_form.m_pTabWidget->setTabText(2, QStringLiteral("Exception"));
        m_form.m_pTabWidget->setCurrentWidget(m_form.m_pTabWidgetPage3);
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
    std::unique_ptr<CDeviceEventConfig> m_pPage;
};

TEST_F(DeviceEventConfigTest, ARecorderWithoutAbilityOffersItsCategoryListThenDeviceOffline)
{
    Select("DEX-H");
    EXPECT_EQ(m_form.m_pLabelTitle_Device->text(), "Hall Recorder Event Configuration");
    EXPECT_EQ(Entries().join("|"),
              "HDD Full|HDD Fault|Illegal Access|Video Out Standard Mismatch|"
              "Video Signal Exception|Record | Capture Exception|Array Exception|"
              "Input/recording resolution mismatch|Spare Exception|Sub System Exception|"
              "Fan Exception|POE Power Exception|Device Offline");
    EXPECT_TRUE(m_form.m_pcheckBox_Device->isChecked()) << "HDD Full is handled on the device";
    EXPECT_EQ(m_form.m_pTableWidget_Device_AlarmOutput->GetCheckState(0, 0), Qt::Checked);
    EXPECT_FALSE(m_pPage->IsChanged());
    EXPECT_FALSE(m_pPage->IsChanged()) << "asking twice changes nothing";
}

TEST_F(DeviceEventConfigTest, AFailedRecordReadKeepsThePageFromSavingZerosBack)
{
    Site().Config().SetFault("DEX-H", simsite::kExceptionBlock, simsite::ConfigFault{NVX_ERR_PARAMETER, 0});
    const Bytes before = Record("DEX-H");
    const corvane::test::LogCapture log;
    Select("DEX-H");
    EXPECT_TRUE(log.Contains("was not read; it is not saved")) << log.Text();
    EXPECT_FALSE(m_form.m_pBtnDeviceSave->isEnabled());
    m_form.m_pcheckBox_Device->setChecked(true);
    m_pPage->OnBtnSave();
    Deliver();
    Site().Config().ClearFault("DEX-H", simsite::kExceptionBlock);
    EXPECT_EQ(Record("DEX-H"), before);
}

TEST_F(DeviceEventConfigTest, ASaveWritesOnlyTheShownEntryAndAReloadShowsIt)
{
    const struct
    {
        const char* what;
        const char* entry;
        int t;
        bool enable;
        bool checkOutput;  // tick A->2
        std::uint32_t handle;
    } cases[] = {
        {"handling off", "HDD Full", 0, false, false, 0x108},
        {"handled with an output", "HDD Fault", 1, true, true, 0x10C},
        {"handled without outputs stays as read", "Illegal Access", 4, true, false, 0x104},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Site().Config().Write("DEX-H", simsite::kExceptionBlock, 0, DeviceRecord()));
        const Bytes before = Record("DEX-H");
        Select("DEX-H");
        ChooseType(c.entry);
        m_form.m_pcheckBox_Device->setChecked(c.enable);
        if (c.checkOutput)
            m_form.m_pTableWidget_Device_AlarmOutput->SetCheckState(1, 0, true);
        ClickSave();
        const Bytes after = Record("DEX-H");
        EXPECT_EQ(HandleOf(after, c.t), c.handle);
        for (std::size_t at : Changed(before, after))
            EXPECT_TRUE(at >= 8 + c.t * kEntry && at < 8 + (c.t + 1) * kEntry) << "byte " << at;
        Select("DEX-G");
        Select("DEX-H");
        ChooseType(c.entry);
        EXPECT_EQ(m_form.m_pcheckBox_Device->isChecked(), c.enable);
        if (c.checkOutput) {
            EXPECT_EQ(m_form.m_pTableWidget_Device_AlarmOutput->GetCheckState(1, 0), Qt::Checked);
        }
        EXPECT_FALSE(m_pPage->IsChanged());
    }
}

TEST_F(DeviceEventConfigTest, DeviceOfflineChangesOnlyTheClientLinkageOfEventType36)
{
    Select("DEX-H");
    ChooseType("Device Offline");
    EXPECT_TRUE(m_form.m_pcheckBox_Device->isChecked());
    EXPECT_FALSE(m_form.m_pcheckBox_Device->isEnabled());
    EXPECT_TRUE(m_form.m_pTableWidget_Device_AlarmOutput->isHidden());
    const Bytes before = Record("DEX-H");
    const corvane::TriggerActionStruct hddBefore = Linkage("DEX-H", 20);
    m_form.m_pTableWidget_Device_Other->SetCheckState(0, 0, true);
    ClickSave();
    EXPECT_TRUE(Linkage("DEX-H", 36).AudioWarning);
    EXPECT_EQ(Linkage("DEX-H", 36).AlarmSoundID, -1) << "no sound chosen: the stored one stays";
    EXPECT_EQ(Linkage("DEX-H", 20).AudioWarning, hddBefore.AudioWarning);
    EXPECT_EQ(Record("DEX-H"), before);
    EXPECT_FALSE(m_pPage->IsChanged());
}

TEST_F(DeviceEventConfigTest, AnEnableCopyChangesOnlyTheHandledBitsOfTheTarget)
{
    Bytes target = DeviceRecord();
    for (int t = 0; t < dx::kEntryCount; ++t)
        std::memset(target.data() + 8 + t * kEntry, 0x30, 4);
    ASSERT_TRUE(Site().Config().Write("DEX-G", simsite::kExceptionBlock, 0, target));
    Select("DEX-H");
    ChooseCopyTargets({"DEX-G"}, {{"m_pCheckBoxEnable", true}, {"m_pCheckBoxLocalLinkage", false}});
    ClickSave();
    EXPECT_TRUE(Notices().contains("Save successful.")) << Notices().join("; ").toStdString();
    const Bytes after = Record("DEX-G");
    for (std::size_t at : Changed(target, after))
        EXPECT_LT((at - 8) % kEntry, 4u) << "byte " << at << " is no handling word";
    EXPECT_EQ(HandleOf(after, 0), 0x30303034u) << "HDD Full is handled on the source";
    EXPECT_EQ(HandleOf(after, 1), 0x30303030u);
    ASSERT_EQ(m_log.operations.size(), 2u) << "the device and its copy target";
    EXPECT_EQ(m_log.operations[0].DeviceName, "Hall Recorder");
    EXPECT_EQ(m_log.operations[1].DeviceName, "Gate Recorder");
}

TEST_F(DeviceEventConfigTest, AFailedCopyTargetLeavesTheSavedDeviceShowingItsNewValues)
{
    Site().Config().SetFault("DEX-G", simsite::kExceptionBlock, simsite::ConfigFault{NVX_ERR_PARAMETER, 0});
    Select("DEX-H");
    ChooseCopyTargets({"DEX-G"}, {{"m_pCheckBoxEnable", true}});
    m_form.m_pcheckBox_Device->setChecked(false);
    ClickSave();
    EXPECT_TRUE(Notices().contains(QString(kFailedTitle) + "\nGate Recorder")) << Notices().join("; ").toStdString();
    EXPECT_EQ(HandleOf(Record("DEX-H"), 0) & dx::kHandled, 0u);
    EXPECT_FALSE(m_form.m_pcheckBox_Device->isChecked()) << "the device holds the new value";
    ASSERT_EQ(m_log.operations.size(), 1u) << "no log for the failed target";
    EXPECT_EQ(m_log.operations[0].DeviceName, "Hall Recorder");
    EXPECT_FALSE(m_pPage->IsChanged());
}

TEST_F(DeviceEventConfigTest, AVideoPlatformRefusesATemperatureAbove85)
{
    Select("DEX-P");
    EXPECT_EQ(Entries().join("|"),
              "Fan Exception|Sub System Exception|Illegal Access|Optical Exception|"
              "Front Panel Exception|Temperature Exception|Hot Plug");
    ChooseType("Temperature Exception");
    EXPECT_FALSE(m_form.m_pLineEditMaxValue->isHidden());
    EXPECT_TRUE(m_form.m_pTableWidget_Device_AlarmOutput->isHidden());
    m_form.m_pcheckBox_Device->setChecked(true);
    m_form.m_pLineEditMaxValue->setText("85.01");
    m_form.m_pLineEditMinValue->setText("10");
    EXPECT_FALSE(m_pPage->CheckInputValid());
    EXPECT_EQ(QToolTip::text(), "The max temperature value range is  -25 to 85.");
    const Bytes before = *Site().Config().Read("DEX-P", 1130, 0xFFFF);
    ClickSave();
    EXPECT_EQ(*Site().Config().Read("DEX-P", 1130, 0xFFFF), before);
    m_form.m_pLineEditMaxValue->setText("85");
    ClickSave();
    const Bytes after = *Site().Config().Read("DEX-P", 1130, 0xFFFF);
    std::int32_t upper = 0;
    std::memcpy(&upper, after.data() + 8, 4);
    EXPECT_EQ(upper, 8500);
    EXPECT_EQ(after[4], 1);
    SaveShotWhenAsked("event-exceptions");
}

// The temperature and hot-plug exceptions of a video platform carry arm
// schedules of their own (7 days x 8 four-byte segments at 116 and 476): a
// schedule left alone goes back byte for byte, a template chosen changes
// only that schedule's bytes, and a reload shows what was saved.
TEST_F(DeviceEventConfigTest, AVideoPlatformEditsTheArmScheduleOfTemperatureAndHotPlug)
{
    Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetTemplateConfig()->InitConfig();
    Bytes seeded = *Site().Config().Read("DEX-P", 1130, 0xFFFF);
    for (std::size_t i = 0; i < seeded.size(); ++i)
        seeded[i] = static_cast<std::uint8_t>(i % 7 == 0 ? 0 : i % 5);
    const std::uint32_t size = static_cast<std::uint32_t>(seeded.size());
    std::memcpy(seeded.data(), &size, 4);
    const std::int32_t limits[] = {6000, -1000};  // 60 and -10 degrees: a save passes the check
    std::memcpy(seeded.data() + 8, limits, sizeof limits);
    struct Case
    {
        const char* type;
        std::size_t schedule;
        std::uint8_t firstEndHour;  // the seeded first segment: 08:00 to this hour on day 0
    } const cases[] = {
        {"Temperature Exception", 116, 12},
        {"Hot Plug", 476, 18},
    };
    for (const Case& c : cases) {
        std::memset(seeded.data() + c.schedule, 0, 224);
        const std::uint8_t first[] = {8, 0, c.firstEndHour, 0};
        std::memcpy(seeded.data() + c.schedule, first, 4);
    }
    for (const Case& c : cases) {
        ASSERT_TRUE(Site().Config().Write("DEX-P", 1130, 0xFFFF, seeded));
        Select("DEX-H");
        Select("DEX-P");
        ChooseType(c.type);
        QComboBox& schedule = *m_form.m_pComboBoxDeviceArmSchedule;
        EXPECT_FALSE(schedule.isHidden()) << c.type;
        EXPECT_FALSE(m_form.m_pBtnDeviceArmSchedule->isHidden()) << c.type;
        EXPECT_EQ(schedule.currentData().toInt(), CorvaGUIToolkit::kCustomTemplate) << c.type;
        EXPECT_EQ(schedule.itemText(0), "Day Template");
        EXPECT_FALSE(m_pPage->IsChanged()) << c.type;
        ClickSave();
        EXPECT_TRUE(Changed(seeded, *Site().Config().Read("DEX-P", 1130, 0xFFFF)).empty())
            << c.type << ": a schedule left alone goes back as read";

        schedule.setCurrentIndex(0);
        EXPECT_TRUE(m_pPage->IsChanged()) << c.type;
        ClickSave();
        const std::vector<std::size_t> changed = Changed(seeded, *Site().Config().Read("DEX-P", 1130, 0xFFFF));
        ASSERT_FALSE(changed.empty()) << c.type;
        EXPECT_GE(changed.front(), c.schedule) << c.type;
        EXPECT_LT(changed.back(), c.schedule + 224) << c.type << ": only its own schedule";
        EXPECT_FALSE(m_pPage->IsChanged()) << c.type;

        const Bytes saved = *Site().Config().Read("DEX-P", 1130, 0xFFFF);
        Select("DEX-H");
        Select("DEX-P");
        ChooseType(c.type);
        EXPECT_FALSE(m_pPage->IsChanged()) << c.type << ": the reload shows what was saved";
        ClickSave();
        EXPECT_TRUE(Changed(saved, *Site().Config().Read("DEX-P", 1130, 0xFFFF)).empty()) << c.type;
        Dataloom::CInformationMgr().CloseAllNotices();
    }
}

}  // namespace device_event_config_test
