// The line-crossing page over the simulated site, as the camera tab hosts it:
// what a load shows of the device's record, which bytes a save writes (and
// in which channel groups and rules), the alarm-output bit, the copy of the
// chosen device parts, and the failures a save reports.
#include "ui/EventManagement/TraverseEventConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include "CameraEventPageTest.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/Slider.h"
#include "CorvaPlayWindow/ui/EventPlayWindow/EventPlayWindow.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "CorvaPlayWindow/ui/PublicWidget/GroupComboBox.h"

namespace traverse_event_config_test {

using Record = tagNVX_VCA_TRAVERSE_PLANEPARAM;

constexpr int kGateLogin = 84;
constexpr int kLaneLogin = 85;
constexpr int kLineEvent = 100;
constexpr char kFront[] = "Front_Gate Recorder";
constexpr char kSide[] = "Side_Gate Recorder";
constexpr char kLane[] = "Lane_Lane Recorder";
constexpr char kTitle[] = "Traverse Plane Event Configuration Save failed! Error item:";
constexpr std::uint32_t kSetLines = 3361;
constexpr char kLineAbility[] =
    "<EventAbility><TraversePlane><isSupport>true</isSupport><maxSegmentsPerDay>8</maxSegmentsPerDay>"
    "<maxLineNum>4</maxLineNum><SensitivityList><Sensitivity><min>1</min><max>100</max></Sensitivity>"
    "</SensitivityList><DrawModes>vectorMode</DrawModes></TraversePlane></EventAbility>";
// Two lines, each a rule of its own with the PTZ in its own position.
constexpr char kRuleAbility[] =
    "<EventAbility><TraversePlane><isSupport>true</isSupport><maxLineNum>2</maxLineNum><isSupportPTZ>true"
    "</isSupportPTZ><maxRuleNum>2</maxRuleNum><SensitivityList><Sensitivity><min>1</min><max>100</max>"
    "</Sensitivity></SensitivityList></TraversePlane></EventAbility>";

constexpr char kLineLock[] =
    "<PTZAbility><isSupport>true</isSupport><PTZLock><isSupport>true</isSupport>"
    "<eventTypes>loitering,traversingVirtualPlane</eventTypes></PTZLock></PTZAbility>";

NVX_TRAVERSE_LINE Line(float base, std::uint32_t direction, std::uint8_t sensitivity)
{
    NVX_TRAVERSE_LINE line{base, base + 0.05f, base + 0.3f, base + 0.25f, direction, sensitivity, {}};
    for (std::size_t i = 0; i < sizeof(line.byRes); ++i)
        line.byRes[i] = static_cast<std::uint8_t>(0xA0 + i);
    return line;
}

// A record as a device keeps it: every byte the page does not own carries a
// pattern, so a save that touches them shows.
Record DeviceLines()
{
    Record record{};
    auto* bytes = reinterpret_cast<std::uint8_t*>(&record);
    for (std::size_t i = 0; i < sizeof(record); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    record.dwSize = sizeof(record);
    record.byEnable = 1;
    record.byEnableDualVca = 1;
    for (int slot = 0; slot < NVX_MAX_TRAVERSE_LINES; ++slot)
        record.struLine[slot] = Line(0.05f * slot, slot % 3, static_cast<std::uint8_t>(10 + slot));
    for (auto& day : record.struAlarmTime) {
        for (NVX_SCHEDTIME& slot : day)
            slot = NVX_SCHEDTIME{0, 0, 0, 0};
        day[0] = NVX_SCHEDTIME{8, 0, 17, 30};
    }
    record.dwHandleType = NVX_HANDLE_ENABLE | NVX_HANDLE_ALARMOUT | 0x100;
    record.dwMaxRelAlarmOutChanNum = 3;
    record.dwRelAlarmOutChanNum = 2;
    for (std::uint32_t& entry : record.dwRelAlarmOut)
        entry = NVX_EMPTY_ENTRY;
    record.dwRelAlarmOut[0] = 2;   // A->2
    record.dwRelAlarmOut[1] = 33;  // the first IP output
    record.dwMaxRecordChanNum = 3;
    record.dwRelRecordChanNum = 1;
    for (std::uint32_t& entry : record.dwRelRecordChan)
        entry = NVX_EMPTY_ENTRY;
    record.dwRelRecordChan[0] = 3;  // the IP camera
    return record;
}

class TraverseEventConfigTest : public corvane::test::CameraEventPageTest<CTraverseEventConfig>
{
protected:
    TraverseEventConfigTest()
        : CameraEventPageTest({CTraverseEventConfig::kStackIndex,
                               kLineEvent,
                               &Ui::CEventManagement::m_pTableWidget_TPlane_Other,
                               &Ui::CEventManagement::m_pComboxTPlaneSound,
                               {{"Motion Sound", 1}},
                               true})
    {
    }

    // "Gate Recorder": two analog cameras, one IP camera, two local outputs
    // and one IP output; "Lane Recorder": one camera, one output.
    void BuildSite() override
    {
        AddSiteRecorder({"LINE-G",
                         "Gate Recorder",
                         kGateLogin,
                         {"Front", "Side", "Lobby"},
                         2,
                         {1, 2, 33},
                         "EventAbility",
                         kLineAbility});
        AddSiteRecorder({"LINE-L", "Lane Recorder", kLaneLogin, {"Lane"}, 1, {1}, "EventAbility", kLineAbility});
    }

    // The live view settles after each load.
    bool Load(const std::string& camera)
    {
        const bool loaded = CameraEventPageTest::Load(camera);
        Deliver();
        return loaded;
    }

    static Record Lines(const std::string& guid, int channel, int group = 0, int rule = 0)
    {
        Record record{};
        const std::vector<std::uint8_t> bytes =
            *Site().Config().Read(guid, simsite::kTraversePlaneBlock, channel, simsite::RuleGroup(group, rule));
        std::memcpy(&record, bytes.data(), sizeof(record));
        return record;
    }
    static void PutLines(const std::string& guid, int channel, const Record& record, int group = 0, int rule = 0)
    {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
        ASSERT_TRUE(Site().Config().Write(guid, simsite::kTraversePlaneBlock, channel, simsite::RuleGroup(group, rule),
                                          {bytes, bytes + sizeof(record)}));
    }
    static bool Same(const Record& a, const Record& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; }
    // The event-configuration entries of the operation log (the live view writes its own).
    std::size_t ConfigLogs() const
    {
        return static_cast<std::size_t>(
            std::count_if(m_log.operations.begin(), m_log.operations.end(), [](const corvane::OperationLogStruct& log) {
                return log.LogType == CPublicClientController::kEventConfigLogType;
            }));
    }

    QStringList Items(const QComboBox& combo) const
    {
        QStringList items;
        for (int i = 0; i < combo.count(); ++i)
            items << combo.itemText(i);
        return items;
    }
    QVector<tagCORVA_LINE_EX> DrawnLines() const
    {
        QVector<tagCORVA_LINE_EX> lines;
        m_pPage->PlayWindow()->GetPlaneArea(lines);
        return lines;
    }
    // The row of the alarm-output table whose output is the given index.
    int AlarmOutRow(int output) const
    {
        const CCheckTableWidget& table = *m_form.m_pTableWidget_TPlane_Alarmout;
        for (int row = 0; row < table.TopLevelItemCount(); ++row) {
            if (table.GetData(row, 0, Qt::UserRole).toInt() == output)
                return row;
        }
        return -1;
    }
    void SelectLine(int index)
    {
        m_form.m_pcomboBoxTPlaneLID->setCurrentIndex(index);
        Deliver();
    }
    void SetSensitivity(int value) { m_form.m_pSlider_TPlane_Sensitivity->setValue(value); }
    void ChooseCopyTargets(const std::vector<std::pair<std::string, std::string>>& cameras, bool enable, bool schedule,
                           bool regions, bool actions)
    {
        CameraEventPageTest::ChooseCopyTargets(cameras, {{"m_pCheckBoxEnable", enable},
                                                         {"m_pCheckBoxArmSchedule", schedule},
                                                         {"m_pCheckBoxArmRegions", regions},
                                                         {"m_pCheckBoxLocalLinkage", actions}});
    }
};

TEST_F(TraverseEventConfigTest, ALoadShowsTheLinesAndTheLinkageTheDeviceKeeps)
{
    const Record device = DeviceLines();
    PutLines("LINE-G", 1, device);
    ASSERT_TRUE(Load(kFront));

    EXPECT_TRUE(m_form.m_pcheckBox_TPlane->isChecked());
    EXPECT_EQ(Items(*m_form.m_pcomboBoxTPlaneLID), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(Items(*m_form.m_pcomboBoxTPDirection), (QStringList{"A<->B", "A->B", "B->A"}));
    EXPECT_EQ(m_form.m_pSlider_TPlane_Sensitivity->minimum(), 1);
    EXPECT_EQ(m_form.m_pSlider_TPlane_Sensitivity->maximum(), 100);
    EXPECT_EQ(m_form.m_pSlider_TPlane_Sensitivity->value(), 10) << "line 1's sensitivity";
    EXPECT_EQ(m_form.m_pLineEdit_TPlane_Sensitivity->text(), QStringLiteral("10"));
    EXPECT_EQ(m_form.m_pcomboBoxTPDirection->currentData().toInt(), 0);
    EXPECT_EQ(m_form.m_pcomboBox_TPlaneSchedule->currentData().toInt(), 1000) << "08:00-17:30 is no stored template";
    EXPECT_EQ(RowTexts(*m_form.m_pTableWidget_TPlane_Alarmout), (QStringList{"A->1", "A->2", "D1->1"}));
    EXPECT_EQ(CheckedRows(*m_form.m_pTableWidget_TPlane_Alarmout), (QStringList{"A->2", "D1->1"}));
    EXPECT_EQ(CheckedRows(*m_form.m_pTableWidget_TPlane_Record), QStringList{"IP Camera 01"});

    ASSERT_TRUE(m_pPage->PlayWindow()->IsLiveViewWorking());
    const QVector<tagCORVA_LINE_EX> lines = DrawnLines();
    ASSERT_EQ(lines.size(), 4) << "the window shows slots 0 to 3";
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(lines[slot].start.x, device.struLine[slot].fStartX) << slot;
        EXPECT_EQ(lines[slot].end.y, device.struLine[slot].fEndY) << slot;
        EXPECT_EQ(lines[slot].direction, static_cast<std::int32_t>(device.struLine[slot].dwCrossDirection)) << slot;
    }

    SelectLine(2);
    EXPECT_EQ(m_form.m_pSlider_TPlane_Sensitivity->value(), 12) << "each line shows its own values";
    EXPECT_EQ(m_form.m_pcomboBoxTPDirection->currentData().toInt(), 2);
    EXPECT_TRUE(m_form.m_pCheckBox_DualVCA_TPlane->isHidden());
    EXPECT_TRUE(m_form.m_pBtnDeleteAll_TPlane->isHidden());
    EXPECT_TRUE(m_form.m_pBtnPTZ_Plane->isHidden()) << "the lines are no rules of their own";
    EXPECT_FALSE(m_pPage->IsChanged()) << "what was shown reads back as read";
    EXPECT_EQ(Writes(), 0u);
}

TEST_F(TraverseEventConfigTest, ASaveWritesOnlyTheFieldsThePageOwns)
{
    const Record device = DeviceLines();
    PutLines("LINE-G", 1, device);
    ASSERT_TRUE(Load(kFront));
    SelectLine(1);
    SetSensitivity(77);
    m_form.m_pcomboBoxTPDirection->setCurrentIndex(2);  // B->A
    SelectLine(3);
    m_form.m_pLineEdit_TPlane_Sensitivity->setText(QStringLiteral("55"));
    emit m_form.m_pLineEdit_TPlane_Sensitivity->SignalEditingFinished(QStringLiteral("55"));
    m_form.m_pTableWidget_TPlane_Record->SetCheckState(0, 0, true);  // Camera01
    m_form.m_pTableWidget_TPlane_Other->SetCheckState(1, 0, true);   // Email Linkage
    ClickSave();

    EXPECT_TRUE(Notices().contains(QStringLiteral("Save successful."))) << Events().join('|').toStdString();
    Record expected = device;
    expected.struLine[1].bySensitivity = 77;
    expected.struLine[1].dwCrossDirection = NVX_CROSS_B_TO_A;
    expected.struLine[3].bySensitivity = 55;
    expected.dwRelRecordChanNum = 2;
    expected.dwRelRecordChan[0] = 1;
    expected.dwRelRecordChan[1] = 3;
    const Record written = Lines("LINE-G", 1);
    EXPECT_TRUE(Same(written, expected)) << "every byte but the edited ones as read, first at "
                                         << (Differences(written, expected).empty()
                                                 ? 0
                                                 : Differences(written, expected)[0]);
    EXPECT_EQ(Writes(), 1u) << "one channel group";
    EXPECT_TRUE(Linkage(kFront).EmailLinkage);
    EXPECT_EQ(ConfigLogs(), 1u);
    EXPECT_FALSE(m_pPage->IsChanged()) << "the save became the baseline";

    ASSERT_TRUE(Load(kFront));
    SelectLine(1);
    EXPECT_EQ(m_form.m_pSlider_TPlane_Sensitivity->value(), 77) << "a new load shows what was saved";
}

TEST_F(TraverseEventConfigTest, TheEnableBoxSetsEnableAndItsBitAndLeavesADeviceEnableItDoesNotShow)
{
    const struct
    {
        const char* what;
        std::uint8_t enable;
        std::uint32_t handle;
        bool shown;
        int click;  // -1 leave the box, 0 uncheck, 1 check
        std::uint8_t writtenEnable;
        std::uint32_t writtenHandle;
    } cases[] = {
        {"enabled without bit 0x04, box left", 1, 0, false, -1, 1, 0},
        {"enabled without bit 0x04, box checked", 1, 0, false, 1, 1, NVX_HANDLE_ENABLE},
        {"off, box checked", 0, 0, false, 1, 1, NVX_HANDLE_ENABLE},
        {"enabled with bit 0x04, box unchecked", 1, NVX_HANDLE_ENABLE, true, 0, 0, NVX_HANDLE_ENABLE},
    };
    for (const auto& c : cases) {
        Record device = DeviceLines();
        device.byEnable = c.enable;
        device.dwHandleType = c.handle;
        device.dwRelAlarmOutChanNum = 0;
        device.dwRelAlarmOut[0] = device.dwRelAlarmOut[1] = NVX_EMPTY_ENTRY;
        PutLines("LINE-G", 1, device);
        ASSERT_TRUE(Load(kFront)) << c.what;
        EXPECT_EQ(m_form.m_pcheckBox_TPlane->isChecked(), c.shown) << c.what;
        if (c.click != -1)
            m_form.m_pcheckBox_TPlane->setChecked(c.click == 1);
        m_form.m_pTableWidget_TPlane_Other->SetCheckState(0, 0, !Linkage(kFront).AudioWarning);  // some change
        ClickSave();
        const Record written = Lines("LINE-G", 1);
        EXPECT_EQ(written.byEnable, c.writtenEnable) << c.what;
        EXPECT_EQ(written.dwHandleType, c.writtenHandle) << c.what;
    }
}

// Local outputs 4: the linkable outputs beyond 36 and the recording channels
// beyond 64 take further groups; a device's counts beyond the lists are cut.
TEST_F(TraverseEventConfigTest, TheDeviceIsReadAndWrittenInAsManyGroupsAsItsListsNeed)
{
    AddSiteRecorder({"LINE-4", "Four Recorder", 86, {"Four"}, 1, {1, 2, 3, 4}, "EventAbility", kLineAbility});
    Deliver();
    const struct
    {
        std::uint32_t outputs;
        std::uint32_t channels;
        std::size_t groups;
    } cases[] = {{36, 64, 1}, {37, 64, 2}, {101, 64, 3}, {37, 0, 2}, {36, 129, 3}, {0xFFFFFFFF, 0xFFFFFFFF, 65}};
    for (const auto& c : cases) {
        Site().Config().Reset();
        Record device = DeviceLines();
        device.dwMaxRelAlarmOutChanNum = c.outputs;
        device.dwMaxRecordChanNum = c.channels;
        PutLines("LINE-4", 1, device);
        Site().ClearJournal();
        ASSERT_TRUE(Load("Four_Four Recorder")) << c.outputs << "/" << c.channels;
        EXPECT_EQ(Site().GetCalls("NVX_GetDeviceConfig").size(), c.groups) << c.outputs << "/" << c.channels;

        m_form.m_pTableWidget_TPlane_Other->SetCheckState(1, 0, !Linkage("Four_Four Recorder").EmailLinkage);
        ClickSave();
        EXPECT_EQ(Writes(), c.groups) << c.outputs << "/" << c.channels;
        for (std::size_t g = 1; g < c.groups; g += 63) {
            const Record group = Lines("LINE-4", 1, static_cast<int>(g));
            EXPECT_EQ(group.dwRelRecordChanNum, 0u) << g;
            EXPECT_EQ(group.dwRelRecordChan[0], NVX_EMPTY_ENTRY) << g;
            EXPECT_EQ(group.dwRelAlarmOut[0], NVX_EMPTY_ENTRY) << g;
            EXPECT_EQ(group.byEnable, 1) << "every group carries the page's fields";
        }
    }
}

TEST_F(TraverseEventConfigTest, AnIPOutputIsListedInItsOwnGroupAndOneBeyondTheGroupsIsDropped)
{
    std::vector<int> outputs{1, 2, 3, 4};
    for (int number = 33; number <= 71; ++number)
        outputs.push_back(number);
    // An IP channel: the device lists its IP outputs.
    AddSiteRecorder({"LINE-4", "Four Recorder", 86, {"Four", "Yard"}, 1, outputs, "EventAbility", kLineAbility});
    Deliver();
    const struct
    {
        const char* what;
        std::uint32_t linkable;
        std::size_t groups;
        std::uint32_t groupOneCount;
    } cases[] = {{"101 linkable: output 70 in group 1", 101, 3, 1},
                 {"36 linkable: one group, output 70 has none", 36, 1, 0}};
    for (const auto& c : cases) {
        Site().Config().Reset();
        Record device = DeviceLines();
        device.dwMaxRelAlarmOutChanNum = c.linkable;
        device.dwRelAlarmOutChanNum = 0;
        device.dwRelAlarmOut[0] = device.dwRelAlarmOut[1] = NVX_EMPTY_ENTRY;
        PutLines("LINE-4", 1, device);
        Site().ClearJournal();
        ASSERT_TRUE(Load("Four_Four Recorder")) << c.what;
        const int row = AlarmOutRow(70);  // the 39th IP output
        ASSERT_NE(row, -1) << c.what;
        m_form.m_pTableWidget_TPlane_Alarmout->SetCheckState(row, 0, true);
        ClickSave();

        EXPECT_EQ(Writes(), c.groups) << c.what;
        const Record first = Lines("LINE-4", 1);
        EXPECT_EQ(first.dwRelAlarmOutChanNum, 0u) << c.what;
        EXPECT_EQ(first.dwRelAlarmOut[0], NVX_EMPTY_ENTRY) << c.what;
        EXPECT_NE(first.dwHandleType & NVX_HANDLE_ALARMOUT, 0u) << c.what;
        if (c.groups > 1) {
            const Record second = Lines("LINE-4", 1, 1);
            EXPECT_EQ(second.dwRelAlarmOutChanNum, c.groupOneCount) << c.what;
            EXPECT_EQ(second.dwRelAlarmOut[0], 71u) << c.what;
            EXPECT_EQ(second.dwRelAlarmOut[1], NVX_EMPTY_ENTRY) << c.what;
        }
    }
}

TEST_F(TraverseEventConfigTest, TheAlarmOutputBitIsDecidedOnTheLoadedRecord)
{
    const struct
    {
        const char* what;
        bool bit;
        bool checkFirst;  // check A->1, else uncheck every output
        std::uint32_t writtenBit;
        std::uint32_t writtenCount;
        std::uint32_t firstEntry;
    } cases[] = {
        {"bit set, every output unchecked: bit kept, lists empty", true, false, NVX_HANDLE_ALARMOUT, 0,
         NVX_EMPTY_ENTRY},
        {"bit clear, nothing checked: the device's list stays", false, false, 0, 2, 2},
        {"bit clear, A->1 checked: bit set, A->1 listed", false, true, NVX_HANDLE_ALARMOUT, 1, 1},
    };
    for (const auto& c : cases) {
        Record device = DeviceLines();
        device.dwHandleType = NVX_HANDLE_ENABLE | (c.bit ? NVX_HANDLE_ALARMOUT : 0);
        PutLines("LINE-G", 1, device);
        ASSERT_TRUE(Load(kFront)) << c.what;
        CCheckTableWidget& table = *m_form.m_pTableWidget_TPlane_Alarmout;
        for (int row = 0; row < table.TopLevelItemCount(); ++row)
            table.SetCheckState(row, 0, c.checkFirst && row == 0);
        m_form.m_pTableWidget_TPlane_Other->SetCheckState(0, 0, !Linkage(kFront).AudioWarning);
        ClickSave();
        const Record written = Lines("LINE-G", 1);
        EXPECT_EQ(written.dwHandleType & NVX_HANDLE_ALARMOUT, c.writtenBit) << c.what;
        EXPECT_EQ(written.dwRelAlarmOutChanNum, c.writtenCount) << c.what;
        EXPECT_EQ(written.dwRelAlarmOut[0], c.firstEntry) << c.what;
    }
}

TEST_F(TraverseEventConfigTest, ACopyWritesTheChosenPartsToGroupZeroOfEachTarget)
{
    Record source = DeviceLines();
    source.struLine[5] = Line(0.6f, NVX_CROSS_A_TO_B, 90);
    PutLines("LINE-G", 1, source);
    Record target{};
    target.dwSize = sizeof(target);
    target.byEnable = 0;
    target.dwHandleType = NVX_HANDLE_ALARMOUT | 0x200;
    target.dwMaxRelAlarmOutChanNum = 1;
    target.dwRelAlarmOutChanNum = 1;
    for (std::uint32_t& entry : target.dwRelAlarmOut)
        entry = NVX_EMPTY_ENTRY;
    target.dwRelAlarmOut[0] = 1;
    target.dwMaxRecordChanNum = 65;
    for (std::uint32_t& entry : target.dwRelRecordChan)
        entry = NVX_EMPTY_ENTRY;
    PutLines("LINE-L", 1, target);
    Record targetGroupOne = target;
    targetGroupOne.dwRelRecordChan[0] = 65;
    PutLines("LINE-L", 1, targetGroupOne, 1);

    ASSERT_TRUE(Load(kFront));
    m_form.m_pTableWidget_TPlane_Other->SetCheckState(0, 0, true);  // Audio Warning
    ChooseCopyTargets({{"Lane Recorder", kLane}}, true, true, true, true);
    EXPECT_TRUE(m_pPage->IsChanged()) << "pending copy targets are a change";
    ClickSave();

    EXPECT_TRUE(Events().isEmpty()) << Events().join('|').toStdString();
    Record expected = target;
    expected.byEnable = 1;
    expected.dwHandleType |= NVX_HANDLE_ENABLE;
    std::memcpy(expected.struAlarmTime, source.struAlarmTime, sizeof(expected.struAlarmTime));
    std::memcpy(expected.struLine, source.struLine, sizeof(expected.struLine));
    EXPECT_TRUE(Same(Lines("LINE-L", 1), expected)) << "the target's lists, bit 0x08 and dual-VCA byte as they were";
    EXPECT_TRUE(Same(Lines("LINE-L", 1, 1), targetGroupOne)) << "only group 0 of a target is touched";
    EXPECT_TRUE(Linkage(kLane).AudioWarning);
    EXPECT_EQ(ConfigLogs(), 2u);

    // "Enable" from a page whose detection is off writes the off and leaves
    // the target's bit 0x04.
    ASSERT_TRUE(Load(kFront));
    m_form.m_pcheckBox_TPlane->setChecked(false);
    ChooseCopyTargets({{"Lane Recorder", kLane}}, true, false, false, false);
    ClickSave();
    const Record off = Lines("LINE-L", 1);
    EXPECT_EQ(off.byEnable, 0);
    EXPECT_NE(off.dwHandleType & NVX_HANDLE_ENABLE, 0u);
    EXPECT_EQ(off.dwRelAlarmOut[0], 1u);
}

TEST_F(TraverseEventConfigTest, ATargetThatFailsIsListedAndTheOthersAreStillWritten)
{
    PutLines("LINE-G", 1, DeviceLines());
    const Record side = Lines("LINE-G", 2);
    Site().Config().SetFault("LINE-L", 3360, {NVX_ERR_NOT_SUPPORT, 0});
    ASSERT_TRUE(Load(kFront));
    ChooseCopyTargets({{"Gate Recorder", kSide}, {"Lane Recorder", kLane}}, true, true, true, false);
    ClickSave();

    EXPECT_EQ(Events(), QStringList{QString::fromLatin1(kTitle) + "\n" + kLane});
    EXPECT_EQ(Lines("LINE-G", 2).struLine[0].bySensitivity, 10) << "the side camera took the lines";
    EXPECT_FALSE(Same(Lines("LINE-G", 2), side));
    EXPECT_EQ(ConfigLogs(), 2u) << "the camera and the side camera";
}

TEST_F(TraverseEventConfigTest, AWriteThatFailsStopsAtItsGroupAndKeepsTheChange)
{
    Record device = DeviceLines();
    device.dwMaxRecordChanNum = 129;  // three groups
    PutLines("LINE-G", 1, device);
    ASSERT_TRUE(Load(kFront));
    SetSensitivity(42);
    Site().ScriptOutcome("NVX_SetDeviceConfig", simsite::Outcome::Success());
    Site().ScriptOutcome("NVX_SetDeviceConfig", simsite::Outcome::Failure(NVX_ERR_NOT_SUPPORT));
    ClickSave();

    EXPECT_EQ(Events(), QStringList{QString::fromLatin1(kTitle) + "\n" + kFront});
    EXPECT_EQ(Writes(), 2u) << "group 2 is not written after group 1 failed";
    EXPECT_TRUE(m_pPage->IsChanged()) << "the failed save is still pending";
    EXPECT_EQ(ConfigLogs(), 0u);
}

TEST_F(TraverseEventConfigTest, ADeletedLineIsSavedAsFourZeroCoordinates)
{
    const Record device = DeviceLines();
    PutLines("LINE-G", 1, device);
    ASSERT_TRUE(Load(kFront));
    SelectLine(2);
    m_form.m_pBtnDeleteOneTPlane->click();
    ClickSave();

    Record expected = device;
    expected.struLine[2].fStartX = expected.struLine[2].fStartY = 0;
    expected.struLine[2].fEndX = expected.struLine[2].fEndY = 0;
    EXPECT_TRUE(Same(Lines("LINE-G", 1), expected)) << "the line's direction, sensitivity and other bytes stay";
}

TEST_F(TraverseEventConfigTest, ALinkageNeverStoredNamesNoCamera)
{
    PutLines("LINE-G", 1, DeviceLines());
    ASSERT_TRUE(Load(kFront));
    EXPECT_FALSE(m_form.m_pCmb_TPlane_TriggerCamera->GetCurrentIndex().isValid());
    EXPECT_FALSE(m_pPage->IsChanged());
    m_form.m_pTableWidget_TPlane_Other->SetCheckState(1, 0, true);
    ClickSave();
    EXPECT_EQ(Linkage(kFront).LinkCameraID, -1) << "no camera 0 linked by the reset";
    EXPECT_EQ(Linkage(kFront).AlarmSoundID, -1);
}

TEST_F(TraverseEventConfigTest, UpdateAndRestoreOfferTheLinesOnce)
{
    PutLines("LINE-G", 1, DeviceLines());
    ASSERT_TRUE(Load(kFront));
    SetSensitivity(90);
    m_pPage->Update();
    EXPECT_EQ(Items(*m_form.m_pcomboBoxTPlaneLID), (QStringList{"1", "2", "3", "4"}));
    m_pPage->Restore();
    EXPECT_EQ(Items(*m_form.m_pcomboBoxTPlaneLID), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(m_form.m_pSlider_TPlane_Sensitivity->value(), 10);
    EXPECT_FALSE(m_pPage->IsChanged());
}

TEST_F(TraverseEventConfigTest, WithoutTheEventRightTheSettingsAreDisabledAndNothingIsSaved)
{
    PutLines("LINE-G", 1, DeviceLines());
    m_operator.refused.insert(static_cast<client_controller_site::Right>(408));
    ASSERT_TRUE(Load(kFront));
    m_pPage->Update();
    EXPECT_FALSE(m_form.m_pSlider_TPlane_Sensitivity->isEnabled());
    EXPECT_FALSE(m_form.m_pcomboBoxTPlaneLID->isEnabled());
    m_form.m_pSlider_TPlane_Sensitivity->setValue(60);
    ClickSave();
    EXPECT_EQ(Writes(), 0u);
}

// Per-rule cameras keep each line as a rule of its own, read with the
// rule's ID (the line index + 1).
class TraverseRuleTest : public TraverseEventConfigTest
{
protected:
    // A dome whose PTZ the line-crossing rules may lock.
    void BuildSite() override
    {
        simsite::DeviceInfo device;
        device.guid = "LINE-R";
        device.name = "Rule Recorder";
        device.address = "10.0.8.87";
        device.port = 8000;
        device.analogChannelCount = 1;
        device.capabilities["EventAbility"] = kRuleAbility;
        device.capabilities["PTZAbility"] = kLineLock;
        simsite::ElementInfo dome;
        dome.number = 1;
        dome.name = "Dome";
        device.channels.push_back(dome);
        simsite::ElementInfo output;
        output.number = 1;
        output.name = "Out1";
        device.alarmOutputs.push_back(output);
        ASSERT_TRUE(Site().AddDevice(87, device));
        ASSERT_TRUE(ImportMarb(device.guid));
    }
    void SetUp() override
    {
        TraverseEventConfigTest::SetUp();
        Record first = Linked(DeviceLines());
        first.struLine[0] = Line(0.1f, NVX_CROSS_A_TO_B, 30);
        PutLines("LINE-R", 1, first, 0, 1);
        Record second = Linked(DeviceLines());
        second.byEnable = 0;
        second.struLine[1] = Line(0.4f, NVX_CROSS_B_TO_A, 60);
        PutLines("LINE-R", 1, second, 0, 2);
        m_second = second;
    }
    // The recorder has one output and one camera: the rules link nothing else.
    static Record Linked(Record record)
    {
        record.dwRelAlarmOutChanNum = 0;
        record.dwRelRecordChanNum = 0;
        for (std::uint32_t& entry : record.dwRelAlarmOut)
            entry = NVX_EMPTY_ENTRY;
        for (std::uint32_t& entry : record.dwRelRecordChan)
            entry = NVX_EMPTY_ENTRY;
        return record;
    }

    Record m_second{};
};

TEST_F(TraverseRuleTest, ALineIsReadAsItsRuleOffTheGuiThreadAndASaveWritesOnlyThatRule)
{
    std::mutex mutex;
    std::set<std::thread::id> readers;
    Site().SetCallDelay([&](const std::string& function) {
        if (function == "NVX_GetDeviceConfig") {
            const std::lock_guard<std::mutex> lock(mutex);
            readers.insert(std::this_thread::get_id());
        }
    });
    ASSERT_TRUE(Load("Dome_Rule Recorder"));
    EXPECT_EQ(Items(*m_form.m_pcomboBoxTPlaneLID), (QStringList{"1", "2"}));
    EXPECT_FALSE(m_form.m_pBtnPTZ_Plane->isHidden());
    const QVector<tagCORVA_LINE_EX> lines = DrawnLines();
    ASSERT_EQ(lines.size(), 2) << "one line per rule";
    EXPECT_FLOAT_EQ(lines[0].start.x, 0.1f);
    EXPECT_FLOAT_EQ(lines[1].start.x, 0.4f) << "rule 2 keeps its line in slot 1";
    EXPECT_TRUE(m_form.m_pcheckBox_TPlane->isChecked());
    EXPECT_EQ(m_form.m_pSlider_TPlane_Sensitivity->value(), 30);

    SelectLine(1);
    EXPECT_FALSE(m_form.m_pcheckBox_TPlane->isChecked()) << "rule 2's own enable";
    EXPECT_EQ(m_form.m_pSlider_TPlane_Sensitivity->value(), 60);
    EXPECT_FALSE(m_pPage->IsChanged()) << "the baseline follows the rule read";
    SetSensitivity(65);
    const Record firstBefore = Lines("LINE-R", 1, 0, 1);
    ClickSave();

    EXPECT_EQ(Writes(), 1u);
    Record expected = m_second;
    for (int slot = 0; slot < NVX_MAX_TRAVERSE_LINES; ++slot) {
        if (slot != 1)
            expected.struLine[slot] = NVX_TRAVERSE_LINE{};
    }
    expected.struLine[1].bySensitivity = 65;
    EXPECT_TRUE(Same(Lines("LINE-R", 1, 0, 2), expected)) << "rule 2 with its own line only";
    EXPECT_TRUE(Same(Lines("LINE-R", 1, 0, 1), firstBefore)) << "rule 1 untouched";
    const std::lock_guard<std::mutex> lock(mutex);
    EXPECT_FALSE(readers.empty());
    EXPECT_EQ(readers.count(std::this_thread::get_id()), 0u) << "no rule is read on the GUI thread";
}

TEST_F(TraverseRuleTest, RestoreShowsTheFirstLineWithItsOwnRule)
{
    ASSERT_TRUE(Load("Dome_Rule Recorder"));
    SelectLine(1);
    ASSERT_FALSE(m_form.m_pcheckBox_TPlane->isChecked());
    m_pPage->Restore();
    EXPECT_EQ(m_form.m_pcomboBoxTPlaneLID->currentIndex(), 0);
    EXPECT_TRUE(m_form.m_pcheckBox_TPlane->isChecked()) << "line 1 shows rule 1's enable, read again";
    EXPECT_EQ(m_form.m_pSlider_TPlane_Sensitivity->value(), 30);
    EXPECT_FALSE(m_pPage->IsChanged());
    m_form.m_pTableWidget_TPlane_Other->SetCheckState(1, 0, true);
    ClickSave();
    EXPECT_EQ(Lines("LINE-R", 1, 0, 1).byEnable, 1) << "rule 1 keeps its enable";
    EXPECT_TRUE(Same(Lines("LINE-R", 1, 0, 2), m_second)) << "rule 2 untouched";
}

TEST_F(TraverseRuleTest, TheDomeLocksItsPTZForLineCrossing)
{
    ASSERT_TRUE(Load("Dome_Rule Recorder"));
    EXPECT_FALSE(m_form.m_pBtnLockPtz_plane->isHidden());
    EXPECT_TRUE(m_pPage->HoldsPtzLock());
    EXPECT_GT(Site().Config().PtzLockLeft("LINE-R", 1), 0) << "the lock is written to the dome";
    m_pPage->StopPreview();
    EXPECT_EQ(Site().Config().PtzLockLeft("LINE-R", 1), 0) << "and released when the page hides";
}

}  // namespace traverse_event_config_test
