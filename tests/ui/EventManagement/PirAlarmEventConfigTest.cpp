#include "ui/EventManagement/PirAlarmEventConfig.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QDialog>
#include <QLabel>

#include "CameraEventPageTest.h"
#include "support/Screenshot.h"
#include "CorvaGUIToolkit/BaseDialog.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/ValidateLineEdit.h"
#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "ui/EventManagement/CheckTableWidget.h"

namespace pir_alarm_event_config_test {

using Record = tagNVX_IPC_PIR_ALARMCFG_EX;
using Block = tagNVX_IPC_AUX_ALARMCFG;

constexpr int kPorchLogin = 88;
constexpr int kGardenLogin = 89;
constexpr char kPirAbility[] = "<AlarmAbility><PIR><isSupport>true</isSupport><isSupportSchedule>true</isSupportSchedule>"
                               "<maxSegmentsPerDay>8</maxSegmentsPerDay></PIR></AlarmAbility>";
constexpr char kNoScheduleAbility[] = "<AlarmAbility><PIR><isSupport>true</isSupport></PIR></AlarmAbility>";

// A PIR record as a camera keeps it: every byte the page does not own
// carries a pattern, so a save that touches them shows.
Record DevicePir(const char* name = "Porch PIR")
{
    Record record{};
    auto* bytes = reinterpret_cast<std::uint8_t*>(&record);
    for (std::size_t i = 0; i < sizeof record; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 5 + 1);
    std::memset(record.byAlarmName, 0, sizeof record.byAlarmName);
    std::memcpy(record.byAlarmName, name, std::strlen(name));
    record.byAlarmHandle = 1;
    record.dwHandleType = NVX_HANDLE_ENABLE | NVX_HANDLE_ALARMOUT | 0x100;
    std::memset(record.byRelAlarmOut, 0, sizeof record.byRelAlarmOut);
    record.byRelAlarmOut[1] = 1;  // A->2
    std::memset(record.byRelRecordChan, 0, sizeof record.byRelRecordChan);
    record.byRelRecordChan[0] = 1;  // Camera01
    for (auto& day : record.struAlarmTime) {
        for (NVX_SCHEDTIME& slot : day)
            slot = NVX_SCHEDTIME{0, 0, 0, 0};
        day[0] = NVX_SCHEDTIME{8, 0, 17, 30};
    }
    return record;
}

// A block with a wireless entry at 1 and PIR entries at 3 and 5.
Block DeviceBlock(const Record& pir)
{
    Block block{};
    auto* bytes = reinterpret_cast<std::uint8_t*>(&block);
    for (std::size_t i = 0; i < sizeof block; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    block.dwSize = sizeof block;
    for (NVX_IPC_AUX_ALARM& alarm : block.struAlarm)
        alarm.byAlarmType = 0;
    block.struAlarm[1].byAlarmType = NVX_AUX_ALARM_WIRELESS;
    block.struAlarm[3].byAlarmType = NVX_AUX_ALARM_PIR;
    block.struAlarm[5].byAlarmType = NVX_AUX_ALARM_PIR;
    std::memcpy(block.struAlarm[3].byAlarm, &pir, sizeof pir);
    return block;
}

Record PirOf(const Block& block, int entry)
{
    Record record{};
    std::memcpy(&record, block.struAlarm[entry].byAlarm, sizeof record);
    return record;
}

bool Same(const Record& a, const Record& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// "Porch Camera" with one analog channel and two outputs; "Garden Camera"
// with one channel. Both offer the PIR alarm.
class PirAlarmEventConfigTest : public corvane::test::CameraEventPageTest<CPirAlarmEventConfig>
{
protected:
    PirAlarmEventConfigTest()
        : CameraEventPageTest({CPirAlarmEventConfig::kStackIndex,
                               CPirAlarmEventConfig::kEventCode,
                               &Ui::CEventManagement::m_pTableWidget_Pir_Other,
                               &Ui::CEventManagement::m_pComboxPirSound,
                               {{"Motion Sound", 1}},
                               true})
    {
    }

    void BuildSite() override
    {
        AddSiteRecorder({"PIR-P", "Porch Camera", kPorchLogin, m_porchChannels, m_porchAnalog, {1, 2}, "AlarmAbility",
                         m_porchAbility, m_porchFirst});
        AddSiteRecorder({"PIR-G", "Garden Camera", kGardenLogin, {"Garden"}, 1, {1}, "AlarmAbility", kPirAbility});
    }

    static Block Aux(const std::string& guid, int channel = 1)
    {
        Block block{};
        const std::vector<std::uint8_t> bytes = *Site().Config().Read(guid, simsite::kAuxAlarmBlock, channel, 0);
        std::memcpy(&block, bytes.data(), sizeof block);
        return block;
    }
    static void PutAux(const std::string& guid, const Block& block, int channel = 1)
    {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&block);
        ASSERT_TRUE(Site().Config().Write(guid, simsite::kAuxAlarmBlock, channel, 0, {bytes, bytes + sizeof block}));
    }

    std::vector<std::string> m_porchChannels{"Porch"};
    int m_porchAnalog = 1;
    int m_porchFirst = 1;
    const char* m_porchAbility = kPirAbility;
};

TEST_F(PirAlarmEventConfigTest, TheFirstPirEntryIsShownAndASaveWritesEveryPirEntryOnly)
{
    const Block device = DeviceBlock(DevicePir());
    PutAux("PIR-P", device);
    ASSERT_TRUE(Load("Porch_Porch Camera"));
    EXPECT_TRUE(m_form.m_pcheckBox_PIRAlarm->isChecked());
    EXPECT_EQ(m_form.m_pEdit_Pir_Name->text(), "Porch PIR");
    EXPECT_EQ(CheckedRows(*m_form.m_pTableWidget_Pir_Alarmout), QStringList{"A->2"});
    EXPECT_EQ(CheckedRows(*m_form.m_pTableWidget_Pir_Record), QStringList{"Camera01"});
    EXPECT_FALSE(m_form.m_pLabelSchedule_PIR->isHidden());
    EXPECT_FALSE(m_pPage->IsChanged()) << "what was shown reads back as read";

    m_form.m_pTableWidget_Pir_Alarmout->SetCheckState(0, 0, true);  // A->1
    corvane::test::Screenshot("event-pir", m_pFrame.get());

    ClickSave();
    EXPECT_TRUE(Notices().contains(QStringLiteral("Save successful."))) << Events().join('|').toStdString();
    Record expected = DevicePir();
    expected.byRelAlarmOut[0] = 1;
    const Block written = Aux("PIR-P");
    EXPECT_TRUE(Same(PirOf(written, 3), expected));
    EXPECT_TRUE(Same(PirOf(written, 5), expected)) << "every PIR entry takes the record";
    EXPECT_EQ(std::memcmp(&written.struAlarm[1], &device.struAlarm[1], sizeof device.struAlarm[1]), 0)
        << "the wireless entry stays as the camera has it";
}

TEST_F(PirAlarmEventConfigTest, NamesAreStoredInGbkCutToThirtyTwoBytesAtACharacter)
{
    const QString twenty = QString::fromUtf8("一二三四五六七八九十甲乙丙丁戊己庚辛壬癸");
    const QString sixteen = twenty.left(16);
    struct Case
    {
        const char* what;
        QString typed;
        std::string stored;
    } const cases[] = {
        {"ten letters", QStringLiteral("Front Door"), "Front Door"},
        {"twenty Chinese characters", twenty, CorvaGUIToolkit::ConvertFromUnicode(sixteen, "GBK")},
        {"a character that would end past byte 32", QString(31, QLatin1Char('a')) + twenty.left(1),
         std::string(31, 'a')},
        {"surrounding spaces", QStringLiteral("  Gate  "), "Gate"},
        {"nothing", QString(), ""},
    };
    for (const Case& c : cases) {
        PutAux("PIR-P", DeviceBlock(DevicePir()));
        ASSERT_TRUE(Load("Porch_Porch Camera")) << c.what;
        m_form.m_pEdit_Pir_Name->setText(c.typed);
        ClickSave();
        const Record written = PirOf(Aux("PIR-P"), 3);
        std::string expected = c.stored;
        expected.resize(32, '\0');
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(written.byAlarmName), 32), expected) << c.what;
    }
    EXPECT_EQ(CPirAlarmEventConfig::NameBytes(twenty).size(), 32u);
}

TEST_F(PirAlarmEventConfigTest, AnUntouchedNameKeepsItsBytesAndATrailingSpaceGoes)
{
    struct Case
    {
        const char* what;
        std::string stored;
        std::string written;
    } const cases[] = {
        {"bytes that do not decode", std::string("Gate\xFF\x01", 6), std::string("Gate\xFF\x01", 6)},
        {"a trailing space", "Gate ", "Gate"},
    };
    for (const Case& c : cases) {
        Record pir = DevicePir();
        std::memset(pir.byAlarmName, 0, sizeof pir.byAlarmName);
        std::memcpy(pir.byAlarmName, c.stored.data(), c.stored.size());
        PutAux("PIR-P", DeviceBlock(pir));
        ASSERT_TRUE(Load("Porch_Porch Camera")) << c.what;
        m_form.m_pTableWidget_Pir_Other->SetCheckState(1, 0, true);  // something to save
        ClickSave();
        std::string expected = c.written;
        expected.resize(32, '\0');
        const Record written = PirOf(Aux("PIR-P"), 3);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(written.byAlarmName), 32), expected) << c.what;
    }
}

TEST_F(PirAlarmEventConfigTest, AnEnableByteWithoutTheEnableBitShowsOffAndStays)
{
    Record pir = DevicePir();
    pir.dwHandleType = 0;
    PutAux("PIR-P", DeviceBlock(pir));
    ASSERT_TRUE(Load("Porch_Porch Camera"));
    EXPECT_FALSE(m_form.m_pcheckBox_PIRAlarm->isChecked());
    m_form.m_pEdit_Pir_Name->setText(QStringLiteral("Renamed"));
    ClickSave();
    EXPECT_EQ(PirOf(Aux("PIR-P"), 3).byAlarmHandle, 1);
}

TEST_F(PirAlarmEventConfigTest, CopyingEnableTurnsTheTargetOnAndKeepsItsOwnParts)
{
    PutAux("PIR-P", DeviceBlock(DevicePir()));
    Record target = DevicePir("Garden PIR");
    target.byAlarmHandle = 0;
    target.dwHandleType = 0x200;
    for (auto& day : target.struAlarmTime)
        day[0] = NVX_SCHEDTIME{1, 0, 2, 0};
    PutAux("PIR-G", DeviceBlock(target));
    ASSERT_TRUE(Load("Porch_Porch Camera"));
    ChooseCopyTargets({{"Garden Camera", "Garden_Garden Camera"}},
                      {{"m_pCheckBoxEnable", true}, {"m_pCheckBoxArmSchedule", false}, {"m_pCheckBoxLocalLinkage", false}});
    ClickSave();
    Record expected = target;
    expected.byAlarmHandle = 1;
    expected.dwHandleType = 0x200 | NVX_HANDLE_ENABLE;
    EXPECT_TRUE(Same(PirOf(Aux("PIR-G"), 3), expected)) << "name, schedule and links stay the target's";
    EXPECT_TRUE(Events().isEmpty()) << Events().join('|').toStdString();
}

class PirWithoutScheduleTest : public PirAlarmEventConfigTest
{
protected:
    PirWithoutScheduleTest() { m_porchAbility = kNoScheduleAbility; }
};

TEST_F(PirWithoutScheduleTest, TheScheduleHidesIsWrittenBackAsReadAndIsNotOffered)
{
    const Record device = DevicePir();
    PutAux("PIR-P", DeviceBlock(device));
    ASSERT_TRUE(Load("Porch_Porch Camera"));
    EXPECT_TRUE(m_form.m_pLabelSchedule_PIR->isHidden());
    EXPECT_TRUE(m_form.m_pcomboBox_PIRSchedule->isHidden());
    EXPECT_TRUE(m_form.m_pBtnTemplate_PIR->isHidden());

    bool offered = true;
    CorvaGUIToolkit::CDialogScript::Push({QStringLiteral("CEventParamCopy"), QDialog::Rejected,
                                          [&offered](CorvaGUIToolkit::CBaseDialog& shown) {
                                              offered = !shown.findChild<QCheckBox*>("m_pCheckBoxArmSchedule")
                                                             ->isHidden();
                                          }});
    m_pPage->OnCopyto();
    EXPECT_FALSE(offered) << "the copy dialog offers no arm schedule";

    m_form.m_pEdit_Pir_Name->setText(QStringLiteral("Renamed"));
    ClickSave();
    const Record written = PirOf(Aux("PIR-P"), 3);
    EXPECT_EQ(std::memcmp(written.struAlarmTime, device.struAlarmTime, sizeof device.struAlarmTime), 0);
}

// A recorder whose IP channels start at 33: its 33rd IP channel is channel 65.
class PirBeyondSixtyFourTest : public PirAlarmEventConfigTest
{
protected:
    PirBeyondSixtyFourTest()
    {
        m_porchChannels.clear();
        for (int i = 1; i <= 65; ++i)
            m_porchChannels.push_back("C" + std::to_string(i));
        m_porchAnalog = 32;
    }
};

TEST_F(PirBeyondSixtyFourTest, ChannelSixtyFourLinksAndATickedSixtyFiveIsToldNotDropped)
{
    PutAux("PIR-P", DeviceBlock(DevicePir()));
    ASSERT_TRUE(Load("C1_Porch Camera"));
    CCheckTableWidget& table = *m_form.m_pTableWidget_Pir_Record;
    ASSERT_EQ(table.TopLevelItemCount(), 65);
    table.SetCheckState(63, 0, true);  // IP entry 31, channel 64
    table.SetCheckState(64, 0, true);  // IP entry 32, channel 65
    const QString sixtyFive = table.GetText(64, 0);
    ClickSave();

    const Record written = PirOf(Aux("PIR-P", 1), 3);
    EXPECT_EQ(written.byRelRecordChan[63], 1) << "channel 64 is linked";
    EXPECT_TRUE(Events().join('|').contains(sixtyFive)) << "the operator is told: " << Events().join('|').toStdString();
    EXPECT_FALSE(table.GetCheckState(64, 0)) << "the row shows what is stored";
}

// A recorder with more IP channels than one group holds: the page lists
// group 0's, captioned with no space before the number.
class PirSecondIPGroupTest : public PirAlarmEventConfigTest
{
protected:
    PirSecondIPGroupTest()
    {
        m_porchChannels.clear();
        for (int i = 1; i <= 32 + 70; ++i)
            m_porchChannels.push_back("C" + std::to_string(i));
        m_porchAnalog = 32;
    }
};

TEST_F(PirSecondIPGroupTest, OnlyTheFirstIPGroupIsListed)
{
    PutAux("PIR-P", DeviceBlock(DevicePir()));
    ASSERT_TRUE(Load("C1_Porch Camera"));
    const CCheckTableWidget& table = *m_form.m_pTableWidget_Pir_Record;
    ASSERT_EQ(table.TopLevelItemCount(), 32 + 64) << "the analog cameras and group 0's 64 IP channels";
    EXPECT_EQ(table.GetText(32, 0), "IP Camera01");
    EXPECT_EQ(table.GetText(32 + 63, 0), "IP Camera64");
}

// The record's 96 output bytes name the older IP output list's entries
// (32 + entry), which the page lists, not those of the newer list.
TEST_F(PirBeyondSixtyFourTest, IPOutputsComeFromTheOlderListAndSetTheirOwnByte)
{
    std::vector<std::uint8_t> older(sizeof(NVX_IPALARMOUTCFG), 0);
    older[0] = static_cast<std::uint8_t>(older.size());
    older[1] = static_cast<std::uint8_t>(older.size() >> 8);
    older[4 + 20 * 2] = 1;  // entry 2: the IP device 1's output 1
    older[5 + 20 * 2] = 1;
    ASSERT_TRUE(Site().Config().Write("PIR-P", simsite::kIPAlarmOutputV30Block, 0, older));
    const Record pir = DevicePir();
    PutAux("PIR-P", DeviceBlock(pir));
    ASSERT_TRUE(Load("C1_Porch Camera"));
    CCheckTableWidget& table = *m_form.m_pTableWidget_Pir_Alarmout;
    ASSERT_EQ(table.TopLevelItemCount(), 3) << "A->1, A->2 and the one IP output";
    EXPECT_EQ(table.GetData(2, 0, Qt::UserRole).toInt(), 34);
    table.SetCheckState(2, 0, true);
    ClickSave();
    Record expected = pir;
    expected.byRelAlarmOut[34] = 1;
    EXPECT_TRUE(Same(PirOf(Aux("PIR-P"), 3), expected)) << "byte 34 only";
}

// A recorder whose analog channels start at 33: its cameras still record
// as channels 1 and 2, bytes 0 and 1 of the record-channel list.
class PirFromChannelThirtyThreeTest : public PirAlarmEventConfigTest
{
protected:
    static constexpr int kFirst = 33;
    PirFromChannelThirtyThreeTest()
    {
        m_porchChannels = {"East", "West"};
        m_porchAnalog = 2;
        m_porchFirst = kFirst;
    }
};

TEST_F(PirFromChannelThirtyThreeTest, RecordChannelBytesCountFromTheFirstCamera)
{
    struct Case
    {
        const char* what;
        int listed;  // the byte set on the device; -1 none
        QStringList shown;
        int tick;  // the row checked before the save; -1 none
        std::vector<int> saved;
    } const cases[] = {
        {"byte 1 shows as Camera02", 1, {"Camera02"}, -1, {1}},
        {"ticking Camera01 sets byte 0", 1, {"Camera02"}, 0, {0, 1}},
        {"byte 32 is no camera of the device", 32, {}, -1, {32}},
    };
    for (const Case& c : cases) {
        Record pir = DevicePir();
        std::memset(pir.byRelRecordChan, 0, sizeof pir.byRelRecordChan);
        if (c.listed >= 0)
            pir.byRelRecordChan[c.listed] = 1;
        PutAux("PIR-P", DeviceBlock(pir), kFirst);
        ASSERT_TRUE(Load("East_Porch Camera")) << c.what;
        EXPECT_EQ(CheckedRows(*m_form.m_pTableWidget_Pir_Record), c.shown) << c.what;
        if (c.tick >= 0)
            m_form.m_pTableWidget_Pir_Record->SetCheckState(c.tick, 0, true);
        ClickSave();
        Record expected = pir;
        std::memset(expected.byRelRecordChan, 0, sizeof expected.byRelRecordChan);
        for (int byte : c.saved)
            expected.byRelRecordChan[byte] = 1;
        EXPECT_TRUE(Same(PirOf(Aux("PIR-P", kFirst), 3), expected)) << c.what << ": only the channel bytes";
    }
}

}  // namespace pir_alarm_event_config_test
