// The scene-change page over the simulated site: what a load shows of the
// grouped record, what a save and a copy write back (only the page's own
// bytes), and the schedule widgets whatever the device offers.
#include "ui/EventManagement/SceneChangeEventConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QComboBox>

#include "CameraEventPageTest.h"
#include "CorvaGUIToolkit/Slider.h"
#include "EventRecordBytes.h"
#include "support/Screenshot.h"
#include "NuvexSDK/EventRecords.h"
#include "ui/EventManagement/CheckTableWidget.h"

namespace scene_change_event_config_test {

using namespace corvane::test::record_bytes;

constexpr int kGateLogin = 110;
constexpr int kLaneLogin = 111;
constexpr std::uint32_t kScene = 3356;
constexpr char kFront[] = "Front_Gate Recorder";
constexpr char kLane[] = "Lane_Lane Recorder";

// tagNVX_SCENECHANGE_DETECTION as devices lay it out.
constexpr std::size_t kSize = 956;
constexpr std::size_t kEnable = 4;
constexpr std::size_t kSensitivity = 5;
constexpr std::size_t kSchedule = 8;
constexpr std::size_t kScheduleBytes = 224;
constexpr std::size_t kHandle = 232;
constexpr std::size_t kOutMax = 236;
constexpr std::size_t kOutCount = 240;
constexpr std::size_t kOutList = 244;
constexpr std::size_t kRecMax = 564;
constexpr std::size_t kRecCount = 568;
constexpr std::size_t kRecList = 572;

std::string Ability(int segments)
{
    return "<EventAbility><SceneChangeDetection><isSupport>true</isSupport><Sensitivity><min>1</min><max>100</max>"
           "</Sensitivity><maxSegmentsPerDay>" +
           std::to_string(segments) +
           "</maxSegmentsPerDay><isSupportRecordLinkage>true</isSupportRecordLinkage></SceneChangeDetection>"
           "</EventAbility>";
}

// On, sensitivity 30, A->2 and the IP camera linked, 08:00-17:30 every day.
Bytes DeviceScene()
{
    Bytes scene = Patterned(kSize, 7);
    Put32(scene, 0, kSize);
    scene[kEnable] = 1;
    scene[kSensitivity] = 30;
    for (std::size_t day = 0; day < 7; ++day) {
        for (std::size_t slot = 0; slot < 8; ++slot) {
            const std::size_t at = kSchedule + (day * 8 + slot) * 4;
            const std::uint8_t times[4] = {8, 0, 17, 30};
            for (std::size_t i = 0; i < 4; ++i)
                scene[at + i] = slot == 0 ? times[i] : 0;
        }
    }
    Put32(scene, kHandle, NVX_HANDLE_ENABLE | NVX_HANDLE_ALARMOUT | 0x100);
    Put32(scene, kOutMax, 3);
    Put32(scene, kOutCount, 1);
    PutList(scene, kOutList, {2});
    Put32(scene, kRecMax, 3);
    Put32(scene, kRecCount, 1);
    PutList(scene, kRecList, {3});
    return scene;
}

class SceneChangeEventConfigTest : public corvane::test::CameraEventPageTest<CSceneChangeEventConfig>
{
protected:
    SceneChangeEventConfigTest()
        : CameraEventPageTest({CSceneChangeEventConfig::kStackIndex,
                               CSceneChangeEventConfig::kEventCode,
                               &Ui::CEventManagement::m_pTableWidgetSceneOther,
                               &Ui::CEventManagement::m_pComboxSceneSound,
                               {{"Audio | Video Exception Sound", 2}, {"Bell", 7}},
                               true})
    {
    }

    void BuildSite() override
    {
        AddSiteRecorder({"SCENE-G",
                         "Gate Recorder",
                         kGateLogin,
                         {"Front", "Side", "Lobby"},
                         2,
                         {1, 2, 33},
                         "EventAbility",
                         Ability(8)});
        AddSiteRecorder({"SCENE-L", "Lane Recorder", kLaneLogin, {"Lane"}, 1, {1}, "EventAbility", Ability(8)});
    }

    static Bytes Scene(const std::string& guid) { return Block(Site(), guid, kScene, 1); }
    static void PutScene(const std::string& guid, const Bytes& scene)
    {
        ASSERT_TRUE(PutBlock(Site(), guid, kScene, 1, scene));
    }
};

TEST_F(SceneChangeEventConfigTest, ALoadShowsTheRecordAndASaveWritesOnlyTheEditedBytes)
{
    const Bytes device = DeviceScene();
    PutScene("SCENE-G", device);
    ASSERT_TRUE(Load(kFront));

    EXPECT_TRUE(m_form.m_pcheckBox_Scene->isChecked());
    EXPECT_FALSE(m_form.m_pHSliderSceneSen->isHidden());
    EXPECT_EQ(m_form.m_pHSliderSceneSen->maximum(), 100);
    EXPECT_EQ(m_form.m_pHSliderSceneSen->value(), 30);
    EXPECT_EQ(CheckedRows(*m_form.m_pTableWidgetSceneAOut), (QStringList{"A->2"}));
    EXPECT_EQ(CheckedRows(*m_form.m_pTableWidgetSceneRecord), (QStringList{"IP Camera 01"}));
    EXPECT_FALSE(m_pPage->IsChanged()) << "what was shown reads back as read";

    m_form.m_pHSliderSceneSen->setValue(75);
    m_form.m_pTableWidgetSceneRecord->SetCheckState(0, 0, true);  // Camera01
    ClickSave();

    EXPECT_TRUE(Notices().contains(QStringLiteral("Save successful."))) << Events().join('|').toStdString();
    Bytes expected = device;
    expected[kSensitivity] = 75;
    Put32(expected, kRecCount, 2);
    PutList(expected, kRecList, {1, 3});
    EXPECT_EQ(Changed(expected, Scene("SCENE-G")), std::vector<std::size_t>{}) << "every other byte as read";
    EXPECT_FALSE(m_pPage->IsChanged());

    ASSERT_TRUE(Load(kFront));
    EXPECT_EQ(m_form.m_pHSliderSceneSen->value(), 75) << "a reload shows what was saved";
}

// Each copy item changes only its own bytes of the target's record.
TEST_F(SceneChangeEventConfigTest, ACopyItemChangesOnlyItsBytes)
{
    Bytes target = Patterned(kSize, 11);
    Put32(target, 0, kSize);
    target[kEnable] = 0;
    Put32(target, kHandle, 0x200);
    const Bytes source = DeviceScene();
    const struct
    {
        const char* item;
        bool enable, schedule, sensitivity;
        std::vector<std::pair<std::size_t, std::size_t>> copied;  // spans taken from the source
    } cases[] = {
        {"Enable", true, false, false, {{kEnable, 1}}},
        {"Arm Schedule", false, true, false, {{kSchedule, kScheduleBytes}}},
        {"Sensitivity", false, false, true, {{kSensitivity, 1}}},
        {"Client Action Linkage only", false, false, false, {}},
    };
    for (const auto& c : cases) {
        PutScene("SCENE-G", source);
        PutScene("SCENE-L", target);
        ASSERT_TRUE(Load(kFront)) << c.item;
        ChooseCopyTargets({{"Lane Recorder", kLane}}, {{"m_pCheckBoxEnable", c.enable},
                                                       {"m_pCheckBoxArmSchedule", c.schedule},
                                                       {"m_pCheckBoxSensitivity", c.sensitivity},
                                                       {"m_pCheckBoxLocalLinkage", true}});
        ClickSave();
        Bytes expected = target;
        for (const auto& [from, length] : c.copied)
            std::copy(source.begin() + from, source.begin() + from + length, expected.begin() + from);
        if (c.enable)
            Put32(expected, kHandle, 0x200 | NVX_HANDLE_ENABLE);
        EXPECT_EQ(Changed(expected, Scene("SCENE-L")), std::vector<std::size_t>{}) << c.item;
    }
}

// The schedule widgets always show, also when the device gives 0 segments a
// day; Clear() empties the schedule combo until the next show step.
TEST_F(SceneChangeEventConfigTest, TheScheduleShowsWhateverTheSegmentsAndClearEmptiesIt)
{
    AddSiteRecorder({"SCENE-Z", "Zero Recorder", 112, {"Zero"}, 1, {1}, "EventAbility", Ability(0)});
    Deliver();
    PutScene("SCENE-Z", DeviceScene());
    ASSERT_TRUE(Load("Zero_Zero Recorder"));
    EXPECT_FALSE(m_form.m_pcomboBox_SceneSchedule->isHidden());
    EXPECT_FALSE(m_form.m_pBtnTemplate_Scene->isHidden());
    EXPECT_GT(m_form.m_pcomboBox_SceneSchedule->count(), 0);
    EXPECT_EQ(m_form.m_pComboxSceneSound->itemData(0).toInt(), 2);

    m_pPage->Clear();
    EXPECT_EQ(m_form.m_pcomboBox_SceneSchedule->count(), 0);
    ASSERT_TRUE(Load(kFront));
    EXPECT_GT(m_form.m_pcomboBox_SceneSchedule->count(), 0) << "the show step refills it";
}

// The page as the operator sees it, every part enabled after a load.
TEST_F(SceneChangeEventConfigTest, ThePageAsShown)
{
    PutScene("SCENE-G", DeviceScene());
    ASSERT_TRUE(Load(kFront));
    EXPECT_TRUE(m_form.pageScene->isEnabled());
    EXPECT_TRUE(m_form.m_pHSliderSceneSen->isEnabled());
    EXPECT_TRUE(m_form.m_pHSliderSceneSen->isVisibleTo(m_form.pageScene));
    m_pFrame->resize(1155, 718);
    corvane::test::Screenshot(QStringLiteral("event-scene"), m_pFrame.get());
}

}  // namespace scene_change_event_config_test
