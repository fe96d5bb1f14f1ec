#include "ui/EventManagement/VCADetectionConfig.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <QCheckBox>

#include "CameraEventPageTest.h"
#include "support/Screenshot.h"
#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "CorvaGUIToolkit/BaseDialog.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "Dataloom/ExpandTreeView.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/Public/PublicWidget/ModelRows.h"

namespace vca_detection_config_test {

using Record = tagNVX_VCA_DETECTION_CFG_V40;

constexpr std::uint32_t kVcaBlock = 5052;
constexpr int kDockLogin = 86;
constexpr int kPierLogin = 87;
constexpr int kSpanLogin = 88;
constexpr int kSpanFirstChannel = 33;
constexpr char kVcaAbility[] =
    "<EventAbility><VCAException><isSupport>true</isSupport><maxSegmentsPerDay>8</maxSegmentsPerDay>"
    "</VCAException></EventAbility>";

// A VCA record as a device keeps it: every byte the page does not own
// carries a pattern, so a save that touches them shows.
Record DeviceVca()
{
    Record record{};
    auto* bytes = reinterpret_cast<std::uint8_t*>(&record);
    for (std::size_t i = 0; i < sizeof record; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 5 + 1);
    record.dwSize = sizeof record;
    record.byEnable = 1;
    for (auto& day : record.struAlarmTime) {
        for (NVX_SCHEDTIME& slot : day)
            slot = NVX_SCHEDTIME{0, 0, 0, 0};
        day[0] = NVX_SCHEDTIME{8, 0, 17, 30};
    }
    record.dwHandleType = NVX_HANDLE_ENABLE | NVX_HANDLE_ALARMOUT | 0x100;
    record.dwMaxRelAlarmOutChanNum = 3;
    std::fill(std::begin(record.dwRelAlarmOut), std::end(record.dwRelAlarmOut), NVX_EMPTY_ENTRY);
    record.dwRelAlarmOut[0] = 1;   // A->2
    record.dwRelAlarmOut[1] = 32;  // the first IP output
    record.dwMaxRecordChanNum = 4;
    std::fill(std::begin(record.dwRelRecordChan), std::end(record.dwRelRecordChan), NVX_EMPTY_ENTRY);
    record.dwRelRecordChan[0] = 1;
    record.dwRelRecordChan[1] = 3;
    return record;
}

bool Same(const Record& a, const Record& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// "Dock Recorder" with three analog cameras, an IP camera, two outputs and an IP output;
// "Pier Recorder" with one camera. Both offer VCA exception.
class VCADetectionConfigTest : public corvane::test::CameraEventPageTest<CVCADetectionConfig>
{
protected:
    VCADetectionConfigTest()
        : CameraEventPageTest({CVCADetectionConfig::kStackIndex,
                               CVCADetectionConfig::kEventCode,
                               &Ui::CEventManagement::m_pTableWidget_VCAD_Other,
                               &Ui::CEventManagement::m_pComboxVCADSound,
                               {{"Motion Sound", 1}},
                               true})
    {
    }

    void BuildSite() override
    {
        AddSiteRecorder({"VCA-D", "Dock Recorder", kDockLogin, {"North", "South", "West", "Quay"}, 3, {1, 2, 33},
                         "EventAbility", kVcaAbility});
        AddSiteRecorder({"VCA-P", "Pier Recorder", kPierLogin, {"Pier"}, 1, {1}, "EventAbility", kVcaAbility});
        AddSiteRecorder({"VCA-S", "Span Recorder", kSpanLogin, {"East", "Mid", "West"}, 3, {1}, "EventAbility",
                         kVcaAbility, kSpanFirstChannel});
    }

    static Record Vca(const std::string& guid, int channel = 1)
    {
        Record record{};
        const std::vector<std::uint8_t> bytes = *Site().Config().Read(guid, kVcaBlock, channel, 0);
        std::memcpy(&record, bytes.data(), sizeof record);
        return record;
    }
    static void PutVca(const std::string& guid, const Record& record, int channel = 1)
    {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
        ASSERT_TRUE(Site().Config().Write(guid, kVcaBlock, channel, 0, {bytes, bytes + sizeof record}));
    }
};

TEST_F(VCADetectionConfigTest, OutputListsMarkTheirRowsWithinTheirCount)
{
    struct Case
    {
        const char* what;
        std::int32_t count;
        std::vector<std::uint32_t> list;
        bool linked;
        QStringList checked;
    } const cases[] = {
        {"three listed and counted", 3, {0, 1, 32}, true, {"A->1", "A->2", "D1->1"}},
        {"a count of one", 1, {0, 1, 32}, true, {"A->1"}},
        {"an empty entry ends the list", 3, {0, NVX_EMPTY_ENTRY, 1}, true, {"A->1"}},
        {"no output flag", 3, {0, 1}, false, {}},
        {"a count of zero", 0, {0}, true, {}},
        {"an output beyond the marks", 2, {5000, 1}, true, {"A->2"}},
    };
    for (const Case& c : cases) {
        Record record = DeviceVca();
        record.dwMaxRelAlarmOutChanNum = c.count;
        std::fill(std::begin(record.dwRelAlarmOut), std::end(record.dwRelAlarmOut), NVX_EMPTY_ENTRY);
        std::copy(c.list.begin(), c.list.end(), record.dwRelAlarmOut);
        if (!c.linked)
            record.dwHandleType &= ~NVX_HANDLE_ALARMOUT;
        PutVca("VCA-D", record);
        ASSERT_TRUE(Load("North_Dock Recorder")) << c.what;
        EXPECT_EQ(RowTexts(*m_form.m_pTableWidget_VCAD_Alarmout), (QStringList{"A->1", "A->2", "D1->1"})) << c.what;
        EXPECT_EQ(CheckedRows(*m_form.m_pTableWidget_VCAD_Alarmout), c.checked) << c.what;
        EXPECT_FALSE(m_pPage->IsChanged()) << c.what << ": what was shown reads back as read";
    }
}

TEST_F(VCADetectionConfigTest, ASaveWritesOnlyThePagesFieldsAndAReloadShowsThem)
{
    const Record device = DeviceVca();
    PutVca("VCA-D", device);
    ASSERT_TRUE(Load("North_Dock Recorder"));
    EXPECT_TRUE(m_form.m_pcheckBox_VCADetection->isChecked());
    EXPECT_EQ(CheckedRows(*m_form.m_pTableWidget_VCAD_Record), (QStringList{"Camera01", "Camera03"}));
    corvane::test::Screenshot("event-vca", m_pFrame.get());
    m_form.m_pTableWidget_VCAD_Record->SetCheckState(1, 0, true);  // Camera02
    m_form.m_pcheckBox_VCADetection->setChecked(false);
    ClickSave();

    EXPECT_TRUE(Notices().contains(QStringLiteral("Save successful."))) << Events().join('|').toStdString();
    Record expected = device;
    expected.byEnable = 0;
    expected.dwRelRecordChan[0] = 1;
    expected.dwRelRecordChan[1] = 2;
    expected.dwRelRecordChan[2] = 3;
    EXPECT_TRUE(Same(Vca("VCA-D"), expected)) << "enable byte 0, handle bit kept, channels 1, 2, 3";
    ASSERT_TRUE(Load("North_Dock Recorder"));
    EXPECT_FALSE(m_form.m_pcheckBox_VCADetection->isChecked());
    EXPECT_EQ(CheckedRows(*m_form.m_pTableWidget_VCAD_Record), (QStringList{"Camera01", "Camera02", "Camera03"}));
}

TEST_F(VCADetectionConfigTest, UncheckingEveryOutputClearsTheOutputFlagOnlyOverALinkedList)
{
    struct Case
    {
        const char* what;
        std::vector<std::uint32_t> list;
        bool flagAfter;
    } const cases[] = {
        {"a linked list emptied", {1, 32}, false},
        {"a list already empty", {}, true},
    };
    for (const Case& c : cases) {
        Record record = DeviceVca();
        std::fill(std::begin(record.dwRelAlarmOut), std::end(record.dwRelAlarmOut), NVX_EMPTY_ENTRY);
        std::copy(c.list.begin(), c.list.end(), record.dwRelAlarmOut);
        PutVca("VCA-D", record);
        ASSERT_TRUE(Load("North_Dock Recorder")) << c.what;
        for (int row = 0; row < m_form.m_pTableWidget_VCAD_Alarmout->TopLevelItemCount(); ++row)
            m_form.m_pTableWidget_VCAD_Alarmout->SetCheckState(row, 0, false);
        m_form.m_pTableWidget_VCAD_Other->SetCheckState(1, 0, true);  // something to save
        ClickSave();
        const Record written = Vca("VCA-D");
        EXPECT_EQ((written.dwHandleType & NVX_HANDLE_ALARMOUT) != 0, c.flagAfter) << c.what;
        EXPECT_EQ(written.dwRelAlarmOut[0], NVX_EMPTY_ENTRY) << c.what;
    }
}

TEST_F(VCADetectionConfigTest, ACopyGivesTheTargetEnableAndScheduleAndKeepsItsLinks)
{
    PutVca("VCA-D", DeviceVca());
    Record target = DeviceVca();
    target.byEnable = 0;
    target.dwHandleType = 0x200;
    for (auto& day : target.struAlarmTime)
        day[0] = NVX_SCHEDTIME{1, 0, 2, 0};
    target.dwRelAlarmOut[0] = 0;
    target.dwRelRecordChan[0] = 1;
    PutVca("VCA-P", target);
    ASSERT_TRUE(Load("North_Dock Recorder"));
    ChooseCopyTargets({{"Pier Recorder", "Pier_Pier Recorder"}},
                      {{"m_pCheckBoxEnable", true}, {"m_pCheckBoxArmSchedule", true}, {"m_pCheckBoxLocalLinkage", true}});
    ClickSave();

    Record expected = target;
    expected.byEnable = 1;
    expected.dwHandleType = 0x200 | NVX_HANDLE_ENABLE;
    std::memcpy(expected.struAlarmTime, DeviceVca().struAlarmTime, sizeof expected.struAlarmTime);
    EXPECT_TRUE(Same(Vca("VCA-P"), expected));
    EXPECT_TRUE(Events().isEmpty()) << Events().join('|').toStdString();
}

TEST_F(VCADetectionConfigTest, ACopyOfClientActionsOnlyWritesNoTargetRecord)
{
    PutVca("VCA-D", DeviceVca());
    ASSERT_TRUE(Load("North_Dock Recorder"));
    m_form.m_pTableWidget_VCAD_Other->SetCheckState(0, 0, true);
    ChooseCopyTargets({{"Pier Recorder", "Pier_Pier Recorder"}},
                      {{"m_pCheckBoxEnable", false}, {"m_pCheckBoxArmSchedule", false}, {"m_pCheckBoxLocalLinkage", true}});
    Site().ClearJournal();
    ClickSave();
    for (const simsite::SdkCall& call : Site().GetCalls("NVX_SetDVRConfig"))
        EXPECT_NE(call.arguments[0], std::to_string(kPierLogin)) << "no record of the target written";
    EXPECT_TRUE(Linkage("Pier_Pier Recorder").AudioWarning);
}

TEST_F(VCADetectionConfigTest, ACameraWhoseLoginFailsStaysDisabledAndUnloaded)
{
    PutVca("VCA-D", DeviceVca());
    ASSERT_TRUE(Site().LogOut(kDockLogin));
    Site().ScriptOutcome("NVX_Login_V30", simsite::Outcome::Failure(NVX_ERR_PARAMETER));
    const bool loaded = Load("North_Dock Recorder");
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(m_form.m_pcheckBox_VCADetection->isEnabled());
    EXPECT_FALSE(m_pPage->IsChanged());
}

// The recording channels are numbered from 1 on every device: on one whose
// first analog channel is 33 the rows Camera01 to Camera03 stand for 1 to 3.
TEST_F(VCADetectionConfigTest, RecordChannelsCountFromOneWhateverTheFirstChannel)
{
    struct Case
    {
        const char* what;
        std::vector<std::uint32_t> listed;
        QStringList shown;
        int tick;  // the row checked before the save; -1 none
        std::vector<std::uint32_t> saved;
    } const cases[] = {
        {"channel 1 shows as Camera01", {1}, {"Camera01"}, -1, {1}},
        {"ticking Camera03 adds 3", {1}, {"Camera01"}, 2, {1, 3}},
        {"a first-channel number is no row", {33}, {}, 1, {2}},
    };
    for (const Case& c : cases) {
        Record record = DeviceVca();
        // The recorder has one output and links none.
        std::fill(std::begin(record.dwRelAlarmOut), std::end(record.dwRelAlarmOut), NVX_EMPTY_ENTRY);
        record.dwHandleType &= ~NVX_HANDLE_ALARMOUT;
        std::fill(std::begin(record.dwRelRecordChan), std::end(record.dwRelRecordChan), NVX_EMPTY_ENTRY);
        std::copy(c.listed.begin(), c.listed.end(), record.dwRelRecordChan);
        PutVca("VCA-S", record, kSpanFirstChannel);
        ASSERT_TRUE(Load("East_Span Recorder")) << c.what;
        EXPECT_EQ(CheckedRows(*m_form.m_pTableWidget_VCAD_Record), c.shown) << c.what;
        if (c.tick >= 0)
            m_form.m_pTableWidget_VCAD_Record->SetCheckState(c.tick, 0, true);
        ClickSave();
        Record expected = record;
        std::fill(std::begin(expected.dwRelRecordChan), std::end(expected.dwRelRecordChan), NVX_EMPTY_ENTRY);
        std::copy(c.saved.begin(), c.saved.end(), expected.dwRelRecordChan);
        EXPECT_TRUE(Same(Vca("VCA-S", kSpanFirstChannel), expected)) << c.what << ": only the channel list";
    }
}

// Unlike the other camera pages, the copy list also offers the cameras of
// other makers' devices.
TEST_F(VCADetectionConfigTest, TheCopyListOffersOtherMakersCameras)
{
    ASSERT_TRUE(Tree().ImportDevice2Group(kThirdPartyID, "", "TransportDevicePlugin",
                                          corvane::Device::TransportThirdPartyDevice, false));
    Deliver();
    PutVca("VCA-D", DeviceVca());
    ASSERT_TRUE(Load("North_Dock Recorder"));
    bool offered = false;
    CorvaGUIToolkit::CDialogScript::Push(
        {QStringLiteral("CEventParamCopy"), QDialog::Rejected, [&](CorvaGUIToolkit::CBaseDialog& shown) {
             auto* tree = shown.findChild<Dataloom::CExpandTreeView*>("m_pCopyTree");
             offered = corvane::test::Child(*tree->model(), "Bay Camera", "Bay_Bay Camera").isValid();
         }});
    m_pPage->OnCopyto();
    EXPECT_TRUE(offered);
}

}  // namespace vca_detection_config_test
