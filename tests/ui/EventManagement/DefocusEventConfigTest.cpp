// The defocus page over the simulated site: its grouped record (groups from
// the alarm outputs only), what a save and a copy write back, the missing
// sensitivity range, and the page's own camera model.
#include "ui/EventManagement/DefocusEventConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <QCheckBox>

#include "CameraEventPageTest.h"
#include "CorvaGUIToolkit/Slider.h"
#include "Dataloom/PublicClientController.h"
#include "EventRecordBytes.h"
#include "support/Screenshot.h"
#include "NuvexSDK/EventRecords.h"
#include "ui/EventManagement/CheckTableWidget.h"

namespace defocus_event_config_test {

using namespace corvane::test::record_bytes;

constexpr int kGateLogin = 120;
constexpr int kLaneLogin = 121;
constexpr std::uint32_t kDefocus = 3364;
constexpr char kFront[] = "Front_Gate Recorder";
constexpr char kLane[] = "Lane_Lane Recorder";

// tagNVX_VCA_DEFOCUSPARAM as devices lay it out.
constexpr std::size_t kSize = 364;
constexpr std::size_t kEnable = 4;
constexpr std::size_t kSensitivity = 5;
constexpr std::size_t kHandle = 8;
constexpr std::size_t kOutMax = 12;
constexpr std::size_t kOutCount = 16;
constexpr std::size_t kOutList = 20;

constexpr char kAbility[] =
    "<EventAbility><DefocusDetection><isSupport>true</isSupport><Sensitivity><min>1</min>"
    "<max>5</max></Sensitivity></DefocusDetection></EventAbility>";
constexpr char kNoRange[] =
    "<EventAbility><DefocusDetection><isSupport>true</isSupport></DefocusDetection>"
    "</EventAbility>";

// On, sensitivity 3, A->2 linked; the gate recorder has 4 local outputs and
// 65 of its IP camera.
Bytes DeviceDefocus(std::uint32_t maxOutputs = 36, std::vector<std::uint32_t> outputs = {2})
{
    Bytes defocus = Patterned(kSize, 5);
    Put32(defocus, 0, kSize);
    defocus[kEnable] = 1;
    defocus[kSensitivity] = 3;
    Put32(defocus, kHandle, NVX_HANDLE_ENABLE | NVX_HANDLE_ALARMOUT | 0x100);
    Put32(defocus, kOutMax, maxOutputs);
    Put32(defocus, kOutCount, static_cast<std::uint32_t>(outputs.size()));
    PutList(defocus, kOutList, outputs);
    return defocus;
}

class DefocusEventConfigTest : public corvane::test::CameraEventPageTest<CDefocusEventConfig>
{
protected:
    DefocusEventConfigTest()
        : CameraEventPageTest({CDefocusEventConfig::kStackIndex,
                               CDefocusEventConfig::kEventCode,
                               &Ui::CEventManagement::m_pTableWidgetDefocusOther,
                               &Ui::CEventManagement::m_pComboxDefoucsSound,
                               {{"Audio | Video Exception Sound", 2}},
                               true})
    {
    }

    void BuildSite() override
    {
        std::vector<int> outputs{1, 2, 3, 4};
        for (int number = 33; number <= 33 + 64; ++number)
            outputs.push_back(number);
        AddSiteRecorder(
            {"DEFOCUS-G", "Gate Recorder", kGateLogin, {"Front", "Lobby"}, 1, outputs, "EventAbility", kAbility});
        AddSiteRecorder({"DEFOCUS-L", "Lane Recorder", kLaneLogin, {"Lane"}, 1, {1}, "EventAbility", kAbility});
    }

    static Bytes Defocus(const std::string& guid, int group = 0) { return Block(Site(), guid, kDefocus, 1, group); }
    static void PutDefocus(const std::string& guid, const Bytes& bytes, int group = 0)
    {
        ASSERT_TRUE(PutBlock(Site(), guid, kDefocus, 1, bytes, group));
    }
    static std::size_t Calls(const char* function, int login)
    {
        std::size_t calls = 0;
        for (const simsite::SdkCall& call : Site().GetCalls(function))
            calls += !call.arguments.empty() && call.arguments[0] == std::to_string(login);
        return calls;
    }
};

// The groups come from the alarm outputs beyond the 4 local and 32 more:
// 36 make one group, 37 two, and rows of data 64 and more go to group 1.
TEST_F(DefocusEventConfigTest, TheAlarmOutputsDecideTheGroups)
{
    const struct
    {
        const char* what;
        std::uint32_t maxOutputs;
        std::size_t groups;
    } cases[] = {{"36 outputs", 36, 1}, {"37 outputs", 37, 2}};
    for (const auto& c : cases) {
        PutDefocus("DEFOCUS-G", DeviceDefocus(c.maxOutputs));
        PutDefocus("DEFOCUS-G", DeviceDefocus(c.maxOutputs, {}), 1);
        Site().ClearJournal();
        ASSERT_TRUE(Load(kFront)) << c.what;
        EXPECT_EQ(Site().GetCalls("NVX_GetDeviceConfig").size(), c.groups) << c.what;
    }
    // Row data 64 is the 33rd IP output: entry 65 of group 1.
    m_form.m_pTableWidgetDefocusAOut->ClearCheckState();
    m_form.m_pTableWidgetDefocusAOut->SetCheckState(0, 0, true);   // A->1
    m_form.m_pTableWidgetDefocusAOut->SetCheckState(2, 0, true);   // A->3
    m_form.m_pTableWidgetDefocusAOut->SetCheckState(36, 0, true);  // IP output 33, data 64
    ASSERT_EQ(m_form.m_pTableWidgetDefocusAOut->GetData(36, 0, Qt::UserRole).toInt(), 64);
    ClickSave();
    const Bytes first = Defocus("DEFOCUS-G", 0);
    const Bytes second = Defocus("DEFOCUS-G", 1);
    EXPECT_EQ(Get32(first, kOutCount), 2u);
    EXPECT_EQ(Get32(first, kOutList), 1u);
    EXPECT_EQ(Get32(first, kOutList + 4), 3u);
    EXPECT_EQ(Get32(second, kOutCount), 1u);
    EXPECT_EQ(Get32(second, kOutList), 65u);
}

// Unchecking Enable writes 0 into every group and keeps bit 0x04; the
// sensitivity byte follows the slider; nothing else moves.
TEST_F(DefocusEventConfigTest, ASaveWritesOnlyTheEditedBytesInEveryGroup)
{
    const Bytes first = DeviceDefocus(37);
    const Bytes second = DeviceDefocus(37, {});
    PutDefocus("DEFOCUS-G", first);
    PutDefocus("DEFOCUS-G", second, 1);
    ASSERT_TRUE(Load(kFront));
    EXPECT_TRUE(m_form.m_pcheckBox_Defocus->isChecked());
    EXPECT_EQ(m_form.m_pSliderDefoucsSen->value(), 3);
    EXPECT_EQ(CheckedRows(*m_form.m_pTableWidgetDefocusAOut), QStringList{"A->2"});
    EXPECT_FALSE(m_pPage->IsChanged());

    m_form.m_pSliderDefoucsSen->setValue(5);
    m_form.m_pcheckBox_Defocus->setChecked(false);
    ClickSave();
    EXPECT_TRUE(Notices().contains(QStringLiteral("Save successful."))) << Events().join('|').toStdString();
    for (const auto& [group, before] : {std::make_pair(0, first), std::make_pair(1, second)}) {
        Bytes expected = before;
        expected[kEnable] = 0;
        expected[kSensitivity] = 5;
        EXPECT_EQ(Changed(expected, Defocus("DEFOCUS-G", group)), std::vector<std::size_t>{}) << "group " << group;
    }
    ASSERT_TRUE(Load(kFront));
    EXPECT_FALSE(m_form.m_pcheckBox_Defocus->isChecked()) << "a reload shows what was saved";
    EXPECT_EQ(m_form.m_pSliderDefoucsSen->value(), 5);
}

TEST_F(DefocusEventConfigTest, WithoutASensitivityRangeTheByteStaysAsRead)
{
    AddSiteRecorder({"DEFOCUS-N", "Note Recorder", 122, {"Note"}, 1, {1}, "EventAbility", kNoRange});
    Deliver();
    const Bytes device = DeviceDefocus(1);
    PutDefocus("DEFOCUS-N", device);
    ASSERT_TRUE(Load("Note_Note Recorder"));
    EXPECT_TRUE(m_form.m_plabelDefoucsSen->isHidden());
    EXPECT_TRUE(m_form.m_pSliderDefoucsSen->isHidden());
    m_form.m_pSliderDefoucsSen->setValue(1);
    m_form.m_pTableWidgetDefocusAOut->SetCheckState(0, 0, true);
    ClickSave();
    EXPECT_EQ(Defocus("DEFOCUS-N")[kSensitivity], device[kSensitivity]);
}

// Each copy item changes only its own bytes of the target's group 0; the
// client actions alone leave the target's record unread and unwritten.
TEST_F(DefocusEventConfigTest, ACopyItemChangesOnlyItsBytes)
{
    Bytes target = Patterned(kSize, 13);
    Put32(target, 0, kSize);
    target[kEnable] = 0;
    Put32(target, kHandle, 0x200);
    const Bytes source = DeviceDefocus();
    const struct
    {
        const char* item;
        bool enable, sensitivity;
        std::vector<std::size_t> copied;
    } cases[] = {
        {"Enable", true, false, {kEnable}},
        {"Sensitivity", false, true, {kSensitivity}},
        {"Client Action Linkage only", false, false, {}},
    };
    for (const auto& c : cases) {
        PutDefocus("DEFOCUS-G", source);
        PutDefocus("DEFOCUS-L", target);
        ASSERT_TRUE(Load(kFront)) << c.item;
        Site().ClearJournal();
        ChooseCopyTargets({{"Lane Recorder", kLane}}, {{"m_pCheckBoxEnable", c.enable},
                                                       {"m_pCheckBoxSensitivity", c.sensitivity},
                                                       {"m_pCheckBoxLocalLinkage", true}});
        ClickSave();
        Bytes expected = target;
        for (std::size_t at : c.copied)
            expected[at] = source[at];
        if (c.enable)
            Put32(expected, kHandle, 0x200 | NVX_HANDLE_ENABLE);
        EXPECT_EQ(Changed(expected, Defocus("DEFOCUS-L")), std::vector<std::size_t>{}) << c.item;
        EXPECT_EQ(Calls("NVX_GetDeviceConfig", kLaneLogin), c.copied.empty() ? 0u : 1u) << c.item;
        EXPECT_EQ(Calls("NVX_SetDeviceConfig", kLaneLogin), c.copied.empty() ? 0u : 1u) << c.item;
    }
}

// The page finds its cameras in its own model: the client controller's
// camera model is not needed.
TEST_F(DefocusEventConfigTest, ThePageLooksCamerasUpInItsOwnModel)
{
    const unsigned int front = CameraID(kFront);
    DropPage();
    Controller()->SetEncodeGroupMgrModel(nullptr);
    MakePage();
    PutDefocus("DEFOCUS-G", DeviceDefocus());
    ASSERT_TRUE(Load(front));
    EXPECT_TRUE(m_form.m_pcheckBox_Defocus->isChecked());
}

// The page as the operator sees it, every part enabled after a load.
TEST_F(DefocusEventConfigTest, ThePageAsShown)
{
    PutDefocus("DEFOCUS-L", DeviceDefocus(1, {1}));
    ASSERT_TRUE(Load(kLane));
    EXPECT_TRUE(m_form.pageDefocus->isEnabled());
    EXPECT_TRUE(m_form.m_pSliderDefoucsSen->isEnabled());
    EXPECT_TRUE(m_form.m_pSliderDefoucsSen->isVisibleTo(m_form.pageDefocus));
    m_pFrame->resize(1155, 718);
    corvane::test::Screenshot(QStringLiteral("event-defocus"), m_pFrame.get());
}

}  // namespace defocus_event_config_test
