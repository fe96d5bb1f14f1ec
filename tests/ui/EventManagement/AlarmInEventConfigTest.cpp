#include "ui/EventManagement/AlarmInEventConfig.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextCodec>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/AlarmInputLogicModel.h"
#include "Dataloom/DeviceLoginWaitManager.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/ExpandTreeView.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/AlarmInputRecords.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Singleton.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/TriggerActionStruct.h"
#include "logical/System/SystemManager.h"
#include "logical/System/TemplateConfig.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "support/ShownNotices.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/Public/PublicWidget/ModelRows.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"
#include "ui_EventManagement.h"

namespace alarm_in_event_config_test {

using CorvaGUIToolkit::CDialogScript;
using corvane::TriggerActionStruct;

constexpr int kHallLogin = 70;
constexpr int kGateLogin = 71;
constexpr int kCameraLogin = 72;
constexpr int kDecoderLogin = 73;
constexpr char kFailedTitle[] = "Alarm Input Event Configuration Save failed! Error item:";
constexpr char kRebootQuestion[] =
    "Modify the parameter of Alarm Status will take effect after rebooting device, do you want to reboot?";
constexpr char kEventAbility[] =
    "<EventAbility><AlarmIn><isSupportSchedule>true</isSupportSchedule><maxSegmentsPerDay>8</maxSegmentsPerDay>"
    "</AlarmIn></EventAbility>";

std::string RebootAbility(int indicator)
{
    return "<BasicCapability><alarmStatusReboot>" + std::to_string(indicator) +
           "</alarmStatusReboot></BasicCapability>";
}

simsite::ElementInfo Input(const std::string& name, int number, int type = 0, int relatedChannel = -1)
{
    simsite::ElementInfo input;
    input.name = name;
    input.number = number;
    input.type = type;
    input.relatedChannel = relatedChannel;
    return input;
}

// An input record as a device keeps it: every byte the page does not own
// carries a pattern, so a save that touches them shows.
tagNVX_ALARMINCFG_V40 DeviceInput(const char* name)
{
    tagNVX_ALARMINCFG_V40 record{};
    auto* bytes = reinterpret_cast<std::uint8_t*>(&record);
    for (std::size_t i = 0; i < sizeof(record); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    record.dwSize = sizeof(record);
    std::memset(record.sAlarmInName, 0, sizeof(record.sAlarmInName));
    std::memcpy(record.sAlarmInName, name, std::strlen(name));
    record.byAlarmType = 0;
    record.byAlarmInHandle = 1;
    record.dwHandleType = NVX_HANDLE_ENABLE | NVX_HANDLE_ALARMOUT | 0x100;
    std::fill(std::begin(record.dwRelAlarmOut), std::end(record.dwRelAlarmOut), NVX_EMPTY_ENTRY);
    record.dwRelAlarmOutNum = 1;
    record.dwRelAlarmOut[0] = 1;  // A->2
    for (auto& day : record.struAlarmTime) {
        for (NVX_SCHEDTIME& slot : day)
            slot = NVX_SCHEDTIME{0, 0, 0, 0};
        day[0] = NVX_SCHEDTIME{8, 0, 17, 30};
    }
    std::fill(std::begin(record.dwRelRecordChan), std::end(record.dwRelRecordChan), NVX_EMPTY_ENTRY);
    record.dwRelRecordChanNum = 1;
    record.dwRelRecordChan[0] = 2;  // Camera02
    return record;
}

// "Hall Recorder" (reboot indicator 1) with the inputs "Door" and "Window",
// "Gate Recorder" (indicator 2) with its own "Door", a network camera with
// two wireless alarms and a call-help alarm on its channel 1, and a decoder.
class AlarmInEventConfigTest : public corvane::test::ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        AddDevice("AIN-H", "Hall Recorder", kHallLogin, {Input("Door", 1), Input("Window", 2)}, 1);
        AddDevice("AIN-G", "Gate Recorder", kGateLogin, {Input("Door", 1)}, 2);
        AddDevice("AIN-C", "Porch Camera", kCameraLogin,
                  {Input("Bell", 1, 2, 1), Input("Fob", 2, 2, 1), Input("Help", 3, 3, 1)}, 0);
        AddDevice("AIN-D", "Wall Decoder 2", kDecoderLogin, {Input("Relay", 1)}, 0, 601);
        PutWirelessAlarms();
        m_operator.everyRight = true;
        Controller()->InitController(&m_system, &m_localData, nullptr, Host().GetIGroupManager());
        Controller()->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                        nullptr);
        Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetTemplateConfig()->InitConfig();
        Dataloom::LogicNodeParam cameras;
        cameras.nodeKinds[Dataloom::LogicNodeParam::CameraSlot] = 1;
        m_pCameraTree = std::make_unique<Dataloom::CEncodeLogicModel>(Host().GetIGroupManager(), nullptr, cameras);
        Controller()->SetEncodeGroupMgrModel(m_pCameraTree.get());
        Dataloom::CInformationMgr().CloseAllNotices();
        Dataloom::CInformationMgr().ClearEventList();
        Deliver();
        m_pFrame = std::make_unique<QFrame>();
        m_form.setupUi(m_pFrame.get());
        // What the event-management page gives the tab's client-action table.
        CCheckTableWidgetEx& actions = *m_form.m_pTableWidget_AlarmIn_Other;
        for (const char* text : {"Audio Warning", "Email Linkage", "EMap Alarm", "Alarm AutoPreview"})
            actions.SetText(actions.AddBottomLevelItem(), 0, QString::fromLatin1(text));
        m_pPage = std::make_unique<CAlarmInEventConfig>(m_form, m_pFrame.get());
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
        Controller()->SetEncodeGroupMgrModel(nullptr);
        m_pCameraTree.reset();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        ResourceSiteTest::TearDown();
    }

    static CPublicClientController* Controller()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    void AddDevice(const std::string& guid, const std::string& name, int login,
                   const std::vector<simsite::ElementInfo>& inputs, int reboot, int deviceType = -1)
    {
        simsite::DeviceInfo device;
        device.guid = guid;
        device.name = name;
        device.address = "10.0.9." + std::to_string(login);
        device.port = 8000;
        device.deviceType = deviceType;
        device.analogChannelCount = 2;
        for (int number : {1, 2}) {
            simsite::ElementInfo channel;
            channel.number = number;
            channel.name = "Cam" + std::to_string(number);
            device.channels.push_back(channel);
        }
        for (int number : {1, 2}) {
            simsite::ElementInfo output;
            output.number = number;
            output.name = "Out" + std::to_string(number);
            device.alarmOutputs.push_back(output);
        }
        device.alarmInputs = inputs;
        device.capabilities["EventAbility"] = kEventAbility;
        device.capabilities["BasicCapability"] = RebootAbility(reboot);
        ASSERT_TRUE(Site().AddDevice(login, device));
        ASSERT_TRUE(ImportMarb(guid));
    }

    // The camera's auxiliary alarms: a PIR entry, then a wireless entry with
    // "Bell" (ID 1, enabled) and "Fob" (ID 2), then the call-help entry.
    static void PutWirelessAlarms()
    {
        tagNVX_IPC_AUX_ALARMCFG block{};
        block.dwSize = sizeof(block);
        block.struAlarm[0].byAlarmType = NVX_AUX_ALARM_PIR;
        block.struAlarm[0].byAlarm[0] = 'P';
        block.struAlarm[1].byAlarmType = NVX_AUX_ALARM_WIRELESS;
        tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG bell{};
        std::memcpy(bell.byAlarmName, "Bell", 4);
        bell.byID = 1;
        bell.byAlarmHandle = 1;
        bell.dwHandleType = NVX_HANDLE_ENABLE;
        tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG fob{};
        std::memcpy(fob.byAlarmName, "Fob", 3);
        fob.byID = 2;
        std::memcpy(block.struAlarm[1].byAlarm, &bell, sizeof(bell));
        std::memcpy(block.struAlarm[1].byAlarm + sizeof(bell), &fob, sizeof(fob));
        block.struAlarm[2].byAlarmType = NVX_AUX_ALARM_CALLHELP;
        PutBlock(block);
    }
    static void PutBlock(const tagNVX_IPC_AUX_ALARMCFG& block)
    {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&block);
        ASSERT_TRUE(Site().Config().Write("AIN-C", simsite::kAuxAlarmBlock, 1, {bytes, bytes + sizeof(block)}));
    }
    static tagNVX_IPC_AUX_ALARMCFG Block()
    {
        tagNVX_IPC_AUX_ALARMCFG block{};
        const std::vector<std::uint8_t> bytes = *Site().Config().Read("AIN-C", simsite::kAuxAlarmBlock, 1);
        std::memcpy(&block, bytes.data(), sizeof(block));
        return block;
    }
    static tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG Wireless(const tagNVX_IPC_AUX_ALARMCFG& block, int index)
    {
        tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG record{};
        std::memcpy(&record, block.struAlarm[1].byAlarm + index * sizeof(record), sizeof(record));
        return record;
    }

    static tagNVX_ALARMINCFG_V40 Record(const std::string& guid, int number)
    {
        tagNVX_ALARMINCFG_V40 record{};
        const std::vector<std::uint8_t> bytes = *Site().Config().Read(guid, simsite::kAlarmInputBlock, number);
        std::memcpy(&record, bytes.data(), sizeof(record));
        return record;
    }
    static void PutRecord(const std::string& guid, int number, const tagNVX_ALARMINCFG_V40& record)
    {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
        ASSERT_TRUE(Site().Config().Write(guid, simsite::kAlarmInputBlock, number, {bytes, bytes + sizeof(record)}));
    }
    static bool Same(const tagNVX_ALARMINCFG_V40& a, const tagNVX_ALARMINCFG_V40& b)
    {
        return std::memcmp(&a, &b, sizeof(a)) == 0;
    }

    static std::string Name(const std::string& input, const std::string& device) { return input + "_" + device; }

    // Selects the alarm input in the tab's tree, as the operator clicks it.
    void Select(const std::string& input)
    {
        Dataloom::CAlarmInputLogicModel* model = Controller()->GetAlarmInputGroupMgrModel();
        const QModelIndexList hits = model->match(model->index(0, 0), CorvaGUIToolkit::AlarmInputIDRole,
                                                  AlarmInputID(input), 1, Qt::MatchRecursive);
        ASSERT_EQ(hits.size(), 1) << input;
        m_pPage->OnTreeIndexChanged(hits.front());
        Deliver();
    }

    // A radio button answers clicks on its indicator and caption only.
    void ClickNC()
    {
        QRadioButton* nc = m_form.m_pRadioButtonNC;
        QTest::mouseClick(nc, Qt::LeftButton, Qt::NoModifier, QPoint(6, nc->height() / 2));
        ASSERT_TRUE(nc->isChecked());
    }

    void ClickSave()
    {
        QTest::mouseClick(m_form.m_pBtnAlarmInSave, Qt::LeftButton);
        Deliver();
    }

    // Ticks the (group, input) rows of "Copy Settings to", sets the part
    // boxes as given and confirms.
    void ChooseCopyTargets(const std::vector<std::pair<std::string, std::string>>& inputs,
                           const std::vector<std::pair<const char*, bool>>& parts)
    {
        CDialogScript::Push(
            {QStringLiteral("CEventParamCopy"), QDialog::Rejected, [=](CorvaGUIToolkit::CBaseDialog& shown) {
                 auto* tree = shown.findChild<Dataloom::CExpandTreeView*>("m_pCopyTree");
                 tree->expandAll();
                 for (const auto& input : inputs) {
                     const QModelIndex row = corvane::test::Child(*tree->model(), input.first, input.second);
                     ASSERT_TRUE(row.isValid()) << input.second;
                     tree->setCurrentIndex(row);
                     QTest::keyClick(tree, Qt::Key_Space);
                 }
                 for (const auto& [box, checked] : parts)
                     shown.findChild<QCheckBox*>(box)->setChecked(checked);
                 QTest::mouseClick(static_cast<CEventParamCopy&>(shown).GetConfirmBtn(), Qt::LeftButton);
             }});
        QTest::mouseClick(m_form.m_pBtnCopyto_AlarmIn, Qt::LeftButton);
    }

    // The copy dialog's rows as the operator sees them, "group/input".
    QStringList CopyTreeRows()
    {
        QStringList rows;
        CDialogScript::Push(
            {QStringLiteral("CEventParamCopy"), QDialog::Rejected, [&rows](CorvaGUIToolkit::CBaseDialog& shown) {
                 const QAbstractItemModel* model = shown.findChild<Dataloom::CExpandTreeView*>("m_pCopyTree")->model();
                 for (int g = 0; g < model->rowCount(); ++g) {
                     const QModelIndex group = model->index(g, 0);
                     for (int r = 0; r < model->rowCount(group); ++r)
                         rows << group.data().toString() + "/" + model->index(r, 0, group).data().toString();
                 }
             }});
        QTest::mouseClick(m_form.m_pBtnCopyto_AlarmIn, Qt::LeftButton);
        return rows;
    }

    // The question boxes shown so far.
    static int Questions()
    {
        int count = 0;
        for (const CDialogScript::Shown& shown : CDialogScript::Journal())
            count += shown.ClassName == QLatin1String("CorvaGUIToolkit::CWarningDlg") ? 1 : 0;
        return count;
    }

    TriggerActionStruct Linkage(const std::string& input) const
    {
        TriggerActionStruct action;
        Tree().FindAlarmInputNodeByID(AlarmInputID(input))->GetEvent(action, static_cast<corvane::Event::EventType>(0));
        return action;
    }

    static QStringList Notices() { return corvane::test::ShownNotices(); }
    static QStringList Events() { return Dataloom::CInformationMgr().GetEventList(); }
    static QStringList CheckedRows(const CCheckTableWidget& table)
    {
        QStringList texts;
        for (int row = 0; row < table.TopLevelItemCount(); ++row) {
            if (table.GetCheckState(row, 0))
                texts << table.GetData(row, 0, Qt::DisplayRole).toString();
        }
        return texts;
    }

    client_controller_site::COperator m_operator;
    client_controller_site::COperatorSystem m_system{m_operator};
    client_controller_site::COperationLog m_log;
    client_controller_site::CLocalRecords m_localData{&m_log};
    std::unique_ptr<Dataloom::CEncodeLogicModel> m_pCameraTree;
    std::unique_ptr<QFrame> m_pFrame;
    Ui::CEventManagement m_form;
    std::unique_ptr<CAlarmInEventConfig> m_pPage;
};

TEST_F(AlarmInEventConfigTest, ALoadShowsTheInputAndASaveWritesOnlyItsOwnFields)
{
    const tagNVX_ALARMINCFG_V40 device = DeviceInput("Door");
    PutRecord("AIN-H", 1, device);
    std::vector<std::uint8_t> plan(NVX_HOLIDAY_PLAN_SIZE, 0);
    plan[4] = 1;  // the first holiday is on: the schedule has its holiday day
    ASSERT_TRUE(Site().Config().Write("AIN-H", 1240, -1, plan));
    tagNVX_HOLIDAY_HANDLE holiday{};
    holiday.dwSize = sizeof(holiday);
    holiday.struAlarmTime[0] = NVX_SCHEDTIME{9, 0, 12, 0};
    holiday.byRes[0] = 0x5A;
    const auto* holidayBytes = reinterpret_cast<const std::uint8_t*>(&holiday);
    ASSERT_TRUE(Site().Config().Write("AIN-H", simsite::kAlarmInputHolidayBlock, 1,
                                      {holidayBytes, holidayBytes + sizeof(holiday)}));
    TriggerActionStruct linkage;
    linkage.AudioWarning = true;
    linkage.MapAlarm = true;
    linkage.AlarmSoundID = 3;
    Tree()
        .FindAlarmInputNodeByID(AlarmInputID(Name("Door", "Hall Recorder")))
        ->SetEvent(static_cast<corvane::Event::EventType>(0), linkage);
    Select(Name("Door", "Hall Recorder"));

    EXPECT_EQ(m_form.m_pLabelTitle_AlarmIn->GetFullText(), "Door_Hall Recorder Event Configuration");
    EXPECT_EQ(m_form.m_pEdit_AlarmIn_Name->text(), "Door");
    EXPECT_TRUE(m_form.m_pRadioButtonNO->isChecked());
    EXPECT_TRUE(m_form.m_pcheckBox_AlarmIn->isChecked());
    EXPECT_TRUE(m_form.m_pBtnAlarmInSave->isEnabled());
    EXPECT_EQ(CheckedRows(*m_form.m_pTableWidget_AlarmIn_Alarmout), QStringList{"A->2"});
    EXPECT_EQ(CheckedRows(*m_form.m_pTableWidget_AlarmIn_Record), QStringList{"Camera02"});
    EXPECT_EQ(CheckedRows(*m_form.m_pTableWidget_AlarmIn_Other), (QStringList{"Audio Warning", "EMap Alarm"}))
        << "the e-map flag is this table's row 2, not the camera tables' row 3";
    EXPECT_EQ(m_form.m_pComboxAlarmInputSound->currentData().toInt(), 3);
    EXPECT_FALSE(m_pPage->IsChanged()) << "what was shown reads back as read";
    Site().ClearJournal();

    // 17 characters of two GBK bytes: the name keeps the 16 that fit whole.
    const QString longName = QString::fromUtf8("前门报警前门报警前门报警前门报警前");
    m_form.m_pEdit_AlarmIn_Name->setText(longName);
    m_form.m_pTableWidget_AlarmIn_Alarmout->SetCheckState(0, 0, true);       // A->1
    m_form.m_pTableWidget_AlarmIn_Other->SetCheckState(1, 0, true);          // Email Linkage
    CDialogScript::Push(0, QStringLiteral("CorvaGUIToolkit::CWarningDlg"));  // no reboot now
    ClickNC();
    ClickSave();

    EXPECT_TRUE(Notices().contains(QStringLiteral("Save successful."))) << Events().join('|').toStdString();
    EXPECT_EQ(Questions(), 1) << "NC on a device that takes it after a reboot";
    EXPECT_EQ(Site().Config().RebootCount("AIN-H"), 0) << "declined";
    tagNVX_ALARMINCFG_V40 expected = device;
    std::memset(expected.sAlarmInName, 0, sizeof(expected.sAlarmInName));
    const QByteArray gbk = QTextCodec::codecForName("GBK")->fromUnicode(longName.left(16));
    ASSERT_EQ(gbk.size(), 32);
    std::memcpy(expected.sAlarmInName, gbk.constData(), 32);
    expected.byAlarmType = 1;
    expected.dwRelAlarmOutNum = 2;
    expected.dwRelAlarmOut[0] = 0;
    expected.dwRelAlarmOut[1] = 1;
    const tagNVX_ALARMINCFG_V40 saved = Record("AIN-H", 1);
    EXPECT_TRUE(Same(saved, expected)) << "every byte but the edited ones as read";
    EXPECT_EQ(Site().GetCalls("NVX_RebootDVR").size(), 0u);
    const std::vector<std::uint8_t> holidayAfter = *Site().Config().Read("AIN-H", simsite::kAlarmInputHolidayBlock, 1);
    EXPECT_EQ(std::memcmp(holidayAfter.data(), &holiday, sizeof(holiday)), 0)
        << "the holiday day went through the schedule editor and back unchanged";
    const TriggerActionStruct stored = Linkage(Name("Door", "Hall Recorder"));
    EXPECT_TRUE(stored.EmailLinkage && stored.MapAlarm && stored.AudioWarning);
    EXPECT_FALSE(stored.AlarmAutoPreview);
    ASSERT_EQ(m_log.operations.size(), 1u);
    EXPECT_EQ(m_log.operations[0].ElementName, "Door_Hall Recorder");
    EXPECT_FALSE(m_pPage->IsChanged()) << "the save became the baseline";

    Select(Name("Window", "Hall Recorder"));
    Select(Name("Door", "Hall Recorder"));
    EXPECT_EQ(m_form.m_pEdit_AlarmIn_Name->text(), longName.left(16)) << "a new load shows what was saved";
    EXPECT_TRUE(m_form.m_pRadioButtonNC->isChecked());
    EXPECT_EQ(CheckedRows(*m_form.m_pTableWidget_AlarmIn_Other),
              (QStringList{"Audio Warning", "Email Linkage", "EMap Alarm"}));
}

TEST_F(AlarmInEventConfigTest, AStatusCopiedToTwoDevicesRebootsEachDeviceWhoseSaveSucceededOnce)
{
    struct Case
    {
        const char* what;
        bool gateRefuses;
        int hallReboots;
        int gateReboots;
    };
    const Case cases[] = {
        {"both devices took the status", false, 1, 1},
        {"the gate refused its record", true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutRecord("AIN-H", 1, DeviceInput("Door"));
        PutRecord("AIN-H", 2, DeviceInput("Window"));
        PutRecord("AIN-G", 1, DeviceInput("Door"));
        const int hallBefore = Site().Config().RebootCount("AIN-H");
        const int gateBefore = Site().Config().RebootCount("AIN-G");
        if (c.gateRefuses)
            Site().Config().SetFault("AIN-G", 6182, simsite::ConfigFault{23, 0});
        Select(Name("Door", "Hall Recorder"));
        ChooseCopyTargets(
            {{"Hall Recorder", Name("Window", "Hall Recorder")}, {"Gate Recorder", Name("Door", "Gate Recorder")}},
            {{"m_pCheckBoxEnable", false},
             {"m_pCheckBoxArmSchedule", false},
             {"m_pCheckBoxArmRegions", true},
             {"m_pCheckBoxLocalLinkage", false}});
        m_log.operations.clear();
        CDialogScript::Clear();
        CDialogScript::Push(1, QStringLiteral("CorvaGUIToolkit::CWarningDlg"));
        ClickNC();
        ClickSave();

        EXPECT_EQ(Questions(), 1) << "one question for the whole save";
        EXPECT_EQ(Site().Config().RebootCount("AIN-H") - hallBefore, c.hallReboots) << "two inputs, one device";
        EXPECT_EQ(Site().Config().RebootCount("AIN-G") - gateBefore, c.gateReboots);
        EXPECT_EQ(Record("AIN-H", 1).byAlarmType, 1);
        EXPECT_EQ(Record("AIN-H", 2).byAlarmType, 1);
        QStringList logged;
        for (const auto& entry : m_log.operations)
            logged << QString::fromStdString(entry.ElementName);
        if (c.gateRefuses) {
            EXPECT_TRUE(Events().contains(QString::fromLatin1(kFailedTitle) + "\nDoor_Gate Recorder"))
                << Events().join('|').toStdString();
            EXPECT_EQ(logged, (QStringList{"Door_Hall Recorder", "Window_Hall Recorder"}));
        } else {
            EXPECT_EQ(Record("AIN-G", 1).byAlarmType, 1);
            EXPECT_TRUE(Notices().contains(QStringLiteral("Reboot successful.")));
            EXPECT_EQ(logged.size(), 3);
        }
        Site().Config().ClearFault("AIN-G", 6182);
        Dataloom::CInformationMgr().CloseAllNotices();
        Dataloom::CInformationMgr().ClearEventList();
    }
}

TEST_F(AlarmInEventConfigTest, WithoutARebootIndicatorNoQuestionIsAsked)
{
    // The decoder reports indicator 0: its status takes effect at once.
    Select(Name("Relay", "Wall Decoder 2"));
    m_form.m_pcheckBox_AlarmIn->setChecked(true);
    ClickNC();
    ClickSave();
    EXPECT_EQ(Questions(), 0);
    EXPECT_EQ(Record("AIN-D", 1).byAlarmType, 1);
    EXPECT_EQ(Site().GetCalls("NVX_RebootDVR").size(), 0u);
}

TEST_F(AlarmInEventConfigTest, AWirelessAlarmEditsItsOwnRecordInTheCamerasBlock)
{
    const tagNVX_IPC_AUX_ALARMCFG before = Block();
    Select(Name("Bell", "Porch Camera"));
    EXPECT_EQ(m_form.m_pEdit_AlarmIn_Name->text(), "Bell");
    EXPECT_TRUE(m_form.m_pcheckBox_AlarmIn->isChecked());
    EXPECT_TRUE(m_form.m_pRadioButtonNC->isHidden());
    EXPECT_TRUE(m_form.m_pcomboBox_AlarmInSchedule->isHidden());
    EXPECT_EQ(CopyTreeRows(), (QStringList{"Lobby Recorder/Smoke_Lobby Recorder", "Porch Camera/Fob_Porch Camera"}))
        << "wireless alarms only, not itself";

    m_form.m_pEdit_AlarmIn_Name->setText("Doorbell");
    m_form.m_pTableWidget_AlarmIn_Alarmout->SetCheckState(1, 0, true);  // A->2
    m_form.m_pcheckBox_AlarmIn->setChecked(false);
    ClickSave();

    EXPECT_TRUE(Notices().contains(QStringLiteral("Save successful."))) << Events().join('|').toStdString();
    const tagNVX_IPC_AUX_ALARMCFG after = Block();
    const tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG bell = Wireless(after, 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(bell.byAlarmName), "Doorbell");
    EXPECT_EQ(bell.byAlarmHandle, 0);
    EXPECT_EQ(bell.byRelAlarmOut[1], 1);
    EXPECT_EQ(bell.dwHandleType & NVX_HANDLE_ALARMOUT, NVX_HANDLE_ALARMOUT);
    EXPECT_EQ(std::memcmp(&after.struAlarm[0], &before.struAlarm[0], sizeof(after.struAlarm[0])), 0);
    const tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG fob = Wireless(after, 1);
    const tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG fobBefore = Wireless(before, 1);
    EXPECT_EQ(std::memcmp(&fob, &fobBefore, sizeof(fob)), 0) << "the other wireless alarm as it was";
}

TEST_F(AlarmInEventConfigTest, TheCallHelpEnableBoxOnlySetsTheHandleBit)
{
    Select(Name("Help", "Porch Camera"));
    EXPECT_TRUE(m_form.m_pEdit_AlarmIn_Name->isHidden());
    EXPECT_FALSE(m_form.m_pcheckBox_AlarmIn->isChecked());
    m_form.m_pcheckBox_AlarmIn->setChecked(true);
    ClickSave();

    tagNVX_IPC_CALLHELP_ALARMCFG help{};
    std::memcpy(&help, Block().struAlarm[2].byAlarm, sizeof(help));
    EXPECT_EQ(help.dwHandleType & NVX_HANDLE_ENABLE, NVX_HANDLE_ENABLE);
    EXPECT_EQ(help.byAlarmHandle, 0) << "the device's own enable byte is not the page's";
    Select(Name("Bell", "Porch Camera"));
    Select(Name("Help", "Porch Camera"));
    EXPECT_FALSE(m_form.m_pcheckBox_AlarmIn->isChecked());
}

TEST_F(AlarmInEventConfigTest, AnInputRemovedWhileShownIsNotReportedSaved)
{
    Select(Name("Door", "Hall Recorder"));
    m_form.m_pTableWidget_AlarmIn_Other->SetCheckState(1, 0, true);
    ASSERT_TRUE(Tree().DeleteAlarmInput(AlarmInputID(Name("Door", "Hall Recorder"))));
    Deliver();
    Site().ClearJournal();
    ClickSave();

    EXPECT_FALSE(Notices().contains(QStringLiteral("Save successful.")));
    EXPECT_TRUE(Events().contains(QString::fromLatin1(kFailedTitle) + "\nDoor_Hall Recorder"))
        << Events().join('|').toStdString();
    EXPECT_TRUE(Site().GetCalls("NVX_SetDVRConfig").empty());
    EXPECT_TRUE(m_log.operations.empty());
}

TEST_F(AlarmInEventConfigTest, ADecoderHasNoRecordOrPreviewRowsAndKeepsThoseFlags)
{
    TriggerActionStruct linkage;
    linkage.AlarmAutoPreview = true;
    linkage.LinkCameraID = static_cast<std::int32_t>(CameraID("Cam1_Hall Recorder"));
    Tree()
        .FindAlarmInputNodeByID(AlarmInputID(Name("Relay", "Wall Decoder 2")))
        ->SetEvent(static_cast<corvane::Event::EventType>(0), linkage);
    Select(Name("Relay", "Wall Decoder 2"));

    EXPECT_TRUE(m_form.m_pTableWidget_AlarmIn_Record->isHidden());
    EXPECT_EQ(m_form.m_pTableWidget_AlarmIn_Other->TopLevelItemCount(), 3);
    m_form.m_pTableWidget_AlarmIn_Other->SetCheckState(1, 0, true);
    ClickSave();

    const TriggerActionStruct stored = Linkage(Name("Relay", "Wall Decoder 2"));
    EXPECT_TRUE(stored.EmailLinkage);
    EXPECT_TRUE(stored.AlarmAutoPreview) << "no row shows it: it stays as it was";

    Select(Name("Door", "Hall Recorder"));
    EXPECT_FALSE(m_form.m_pTableWidget_AlarmIn_Record->isHidden());
    EXPECT_GE(m_form.m_pTableWidget_AlarmIn_Other->TopLevelItemCount(), 4) << "a recorder has the preview row again";
}

TEST_F(AlarmInEventConfigTest, WithoutTheEventRightTheSettingsShowDisabledAndNothingIsSaved)
{
    m_operator.refused.insert(static_cast<client_controller_site::Right>(408));
    Select(Name("Door", "Hall Recorder"));
    EXPECT_EQ(m_form.m_pEdit_AlarmIn_Name->text(), "Door");
    EXPECT_FALSE(m_form.m_pBtnAlarmInSave->isEnabled());
    EXPECT_FALSE(m_form.m_pBtnCopyto_AlarmIn->isEnabled());
    EXPECT_FALSE(m_form.m_pEdit_AlarmIn_Name->isEnabled());
    m_form.m_pEdit_AlarmIn_Name->setText("Other");
    Site().ClearJournal();
    m_pPage->OnBtnSave();
    Deliver();
    EXPECT_TRUE(Site().GetCalls("NVX_SetDVRConfig").empty());
}

TEST_F(AlarmInEventConfigTest, LeavingAnEditedInputAsksAndDropsTheEditsUnlessTold)
{
    Select(Name("Door", "Hall Recorder"));
    m_form.m_pcheckBox_AlarmIn->setChecked(true);
    m_form.m_pEdit_AlarmIn_Name->setText("Front");
    Site().ClearJournal();
    CDialogScript::Push(0, QStringLiteral("CorvaGUIToolkit::CWarningDlg"));
    Select(Name("Window", "Hall Recorder"));

    EXPECT_EQ(Questions(), 1);
    EXPECT_TRUE(Site().GetCalls("NVX_SetDVRConfig").empty()) << "answered no: nothing saved";
    EXPECT_EQ(m_form.m_pEdit_AlarmIn_Name->text(), "Window");
    Select(Name("Door", "Hall Recorder"));
    EXPECT_EQ(m_form.m_pEdit_AlarmIn_Name->text(), "Door");
}

}  // namespace alarm_in_event_config_test
