// The intrusion page over the simulated site, as the camera tab hosts it:
// what a load shows of the device's record, which bytes a save writes (in
// which channel groups and regions), the edits a save refuses, the copy of
// the chosen device parts, and the PTZ-region mode's reads off the GUI thread.
#include "ui/EventManagement/IntrusionEventConfig.h"

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "CameraEventPageTest.h"
#include "Livecore/RenderClock.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/Slider.h"
#include "CorvaPlayWindow/ui/EventPlayWindow/EventPlayWindow.h"
#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "ui/EventManagement/CheckTableWidget.h"

namespace intrusion_event_config_test {

using Record = tagNVX_VCA_FIELDDETECION;

constexpr int kGateLogin = 88;
constexpr int kLaneLogin = 89;
constexpr int kIntrusionEvent = 101;
constexpr char kFront[] = "Front_Field Recorder";
constexpr char kLane[] = "Lane_Lane Recorder";

std::string Ability(int regions, bool ptzRegion, const char* percentage)
{
    return std::string("<EventAbility><FieldDetection><isSupport>true</isSupport><maxSegmentsPerDay>8"
                       "</maxSegmentsPerDay><isSupportDualVCA>true</isSupportDualVCA><maxRegionNum>") +
           std::to_string(regions) + "</maxRegionNum>" +
           (ptzRegion ? "<isSupportPTZ>true</isSupportPTZ><maxRuleNum>" + std::to_string(regions) + "</maxRuleNum>"
                      : std::string()) +
           "<RangeList><Range><Duration><min>1</min><max>10</max></Duration><Sensitivity><min>1</min><max>100"
           "</max></Sensitivity><Percentage>" +
           percentage + "</Percentage></Range></RangeList></FieldDetection></EventAbility>";
}

const char kRate[] = "<min>1</min><max>100</max>";
const char kNoRate[] = "<min>0</min><max>0</max>";

NVX_FIELD_REGION Region(float left, std::uint16_t duration, std::uint8_t sensitivity, std::uint8_t rate)
{
    NVX_FIELD_REGION region{};
    region.dwPointNum = 4;
    region.struPos[0] = {left, 0.1f};
    region.struPos[1] = {left + 0.1f, 0.1f};
    region.struPos[2] = {left + 0.1f, 0.4f};
    region.struPos[3] = {left, 0.4f};
    region.struPos[6] = {0.9f, 0.9f};  // beyond what the window draws
    region.wDuration = duration;
    region.bySensitivity = sensitivity;
    region.byRate = rate;
    region.byRes[2] = 0x5c;
    return region;
}

// A record as a device keeps it: every byte the page does not own carries a
// pattern, so a save that touches them shows.
Record DeviceRegions()
{
    Record record{};
    auto* bytes = reinterpret_cast<std::uint8_t*>(&record);
    for (std::size_t i = 0; i < sizeof(record); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 5 + 1);
    record.dwSize = sizeof(record);
    record.byEnable = 1;
    record.byEnableDualVca = 1;
    for (int slot = 0; slot < NVX_MAX_FIELD_REGIONS; ++slot) {
        record.struRegion[slot] = Region(0.1f * slot, static_cast<std::uint16_t>(3 + slot),
                                         static_cast<std::uint8_t>(20 + slot), static_cast<std::uint8_t>(40 + slot));
    }
    for (auto& day : record.struAlarmTime) {
        for (NVX_SCHEDTIME& slot : day)
            slot = NVX_SCHEDTIME{0, 0, 0, 0};
        day[0] = NVX_SCHEDTIME{0, 0, 24, 0};
    }
    record.dwHandleType = NVX_HANDLE_ENABLE | 0x100;
    record.dwMaxRelAlarmOutChanNum = 3;
    record.dwRelAlarmOutChanNum = 0;
    for (std::uint32_t& entry : record.dwRelAlarmOut)
        entry = NVX_EMPTY_ENTRY;
    record.dwMaxRecordChanNum = 2;
    record.dwRelRecordChanNum = 1;
    for (std::uint32_t& entry : record.dwRelRecordChan)
        entry = NVX_EMPTY_ENTRY;
    record.dwRelRecordChan[0] = 2;
    return record;
}

class IntrusionEventConfigTest : public corvane::test::CameraEventPageTest<CIntrusionEventConfig>
{
protected:
    IntrusionEventConfigTest()
        : CameraEventPageTest({CIntrusionEventConfig::kStackIndex,
                               kIntrusionEvent,
                               &Ui::CEventManagement::m_pTableWidget_Intrusion_Other,
                               &Ui::CEventManagement::m_pComboxIntrsionSound,
                               {{"Motion Sound", 1}},
                               true})
    {
    }

    // "Field Recorder": two cameras, outputs A->1, A->2 and 39 IP outputs;
    // "Lane Recorder": one camera without a rate.
    void SetUp() override
    {
        CameraEventPageTest::SetUp();
        m_pFrame->resize(1600, 1000);
        m_pFrame->show();
    }
    void BuildSite() override
    {
        DriveLiveVideo();
        std::vector<int> outputs{1, 2};
        for (int number = 33; number <= 71; ++number)
            outputs.push_back(number);
        AddSiteRecorder({"FIELD-G", "Field Recorder", kGateLogin, {"Front", "Side", "Yard"}, 2, outputs,
                         "EventAbility", Ability(4, false, kRate)});
        AddSiteRecorder({"FIELD-L", "Lane Recorder", kLaneLogin, {"Lane"}, 1, {1}, "EventAbility",
                         Ability(4, false, kNoRate)});
    }

    void TearDown() override
    {
        ClosePage();
        Livecore::RenderClock::Advance(0);
        Livecore::RenderClock::SetDriven(false);
        CloseClient();
    }

    bool Load(const std::string& camera)
    {
        const bool loaded = CameraEventPageTest::Load(camera);
        Livecore::RenderClock::Advance(0);
        Deliver();
        return loaded;
    }

    static Record Regions(const std::string& guid, int channel, int group = 0, int rule = 0)
    {
        Record record{};
        const std::vector<std::uint8_t> bytes =
            *Site().Config().Read(guid, simsite::kIntrusionBlock, channel, simsite::RuleGroup(group, rule));
        std::memcpy(&record, bytes.data(), sizeof(record));
        return record;
    }
    static void PutRegions(const std::string& guid, int channel, const Record& record, int group = 0, int rule = 0)
    {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
        ASSERT_TRUE(Site().Config().Write(guid, simsite::kIntrusionBlock, channel, simsite::RuleGroup(group, rule),
                                          {bytes, bytes + sizeof(record)}));
    }
    static bool Same(const Record& a, const Record& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; }

    void SelectRegion(int index)
    {
        m_form.m_pcomboBox_InRegionID->setCurrentIndex(index);
        Deliver();
    }
    static void Finish(CorvaGUIToolkit::CLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        emit edit->SignalEditingFinished(text);
    }
    int AlarmOutRow(int output) const
    {
        const CCheckTableWidget& table = *m_form.m_pTableWidget_Intrusion_Alarmout;
        for (int row = 0; row < table.TopLevelItemCount(); ++row) {
            if (table.GetData(row, 0, Qt::UserRole).toInt() == output)
                return row;
        }
        return -1;
    }
    QVector<tagCORVA_POLYGON_EX> Drawn() const
    {
        QVector<tagCORVA_POLYGON_EX> polygons;
        m_pPage->PlayWindow()->GetPolygonArea(polygons);
        return polygons;
    }
};

TEST_F(IntrusionEventConfigTest, ALoadShowsEachRegionWithItsRangesAndDrawing)
{
    const Record device = DeviceRegions();
    PutRegions("FIELD-G", 1, device);
    ASSERT_TRUE(Load(kFront));

    QComboBox* regions = m_form.m_pcomboBox_InRegionID;
    ASSERT_EQ(regions->count(), 4);
    EXPECT_EQ(regions->itemText(3), QStringLiteral("4"));
    EXPECT_EQ(regions->itemData(3).toInt(), 3);
    EXPECT_TRUE(m_form.m_pcheckBox_Intrusion->isChecked());
    EXPECT_EQ(m_form.m_pSlider_Intrusion_Sensitivity->maximum(), 100);
    EXPECT_EQ(m_form.m_pSlider_Intrusion_Sensitivity->value(), 20);
    EXPECT_EQ(m_form.m_plineEditIntrusionDur->text(), QStringLiteral("3"));
    EXPECT_EQ(m_form.m_plineEditIntrusionDur->toolTip(), QStringLiteral("1-10"));
    EXPECT_EQ(m_form.m_plineEditRPercent->text(), QStringLiteral("40"));
    EXPECT_EQ(m_form.m_plineEditRPercent->toolTip(), QStringLiteral("1-100"));
    EXPECT_FALSE(m_form.m_plineEditRPercent->isHidden());
    SelectRegion(2);
    EXPECT_EQ(m_form.m_pSlider_Intrusion_Sensitivity->value(), 22) << "each region shows its own values";
    EXPECT_EQ(m_form.m_plineEditIntrusionDur->text(), QStringLiteral("5"));
    EXPECT_EQ(m_form.m_plineEditRPercent->text(), QStringLiteral("42"));
    EXPECT_TRUE(m_form.m_pCheckBox_DualVCA_Instrusion->isHidden());
    EXPECT_TRUE(m_form.m_pBtnDeleteAll_Intrusion->isHidden());
    EXPECT_TRUE(m_form.m_pBtnPTZ_Region->isHidden()) << "the regions are no rules of their own";

    ASSERT_TRUE(m_pPage->PlayWindow()->IsLiveViewWorking());
    const QVector<tagCORVA_POLYGON_EX> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 4);
    EXPECT_EQ(drawn[1].pointCount, 4u);
    EXPECT_FLOAT_EQ(drawn[1].points[0].x, 0.1f);
    EXPECT_FLOAT_EQ(drawn[3].points[2].y, 0.4f);
    EXPECT_FALSE(m_pPage->IsChanged()) << "what was shown reads back as read";
    EXPECT_EQ(Writes(), 0u);
}

TEST_F(IntrusionEventConfigTest, ASaveWritesOnlyTheRegionValuesThePageOwnsAndKeepsTheDualVcaByte)
{
    const Record device = DeviceRegions();
    PutRegions("FIELD-G", 1, device);
    ASSERT_TRUE(Load(kFront));
    SelectRegion(1);
    m_form.m_pSlider_Intrusion_Sensitivity->setValue(77);
    Finish(m_form.m_plineEditIntrusionDur, QStringLiteral("9"));
    Finish(m_form.m_plineEditRPercent, QStringLiteral("65"));
    SelectRegion(3);
    Finish(m_form.m_pLineEdit_Intrusion_Sensitivity, QStringLiteral("55"));
    m_form.m_pTableWidget_Intrusion_Other->SetCheckState(1, 0, true);  // Email Linkage
    ClickSave();

    EXPECT_TRUE(Notices().contains(QStringLiteral("Save successful."))) << Events().join('|').toStdString();
    Record expected = device;
    expected.struRegion[1].bySensitivity = 77;
    expected.struRegion[1].wDuration = 9;
    expected.struRegion[1].byRate = 65;
    expected.struRegion[3].bySensitivity = 55;
    const Record written = Regions("FIELD-G", 1);
    EXPECT_EQ(Differences(written, expected), std::vector<std::size_t>{}) << "every other byte as read";
    EXPECT_EQ(written.byEnableDualVca, 1) << "the hidden dual-VCA box keeps the device's byte";
    EXPECT_EQ(Writes(), 1u) << "one channel group";
    EXPECT_TRUE(Linkage(kFront).EmailLinkage);
    EXPECT_FALSE(m_pPage->IsChanged()) << "the save became the baseline";

    ASSERT_TRUE(Load(kFront));
    SelectRegion(1);
    EXPECT_EQ(m_form.m_pSlider_Intrusion_Sensitivity->value(), 77) << "a reload shows what was saved";
    EXPECT_EQ(m_form.m_plineEditRPercent->text(), QStringLiteral("65"));
}

// The output rows carry their 0-based numbers; group g lists v + 1 of the
// outputs 64 g to 64 g + 63.
TEST_F(IntrusionEventConfigTest, AnOutputIsSavedOneUpInTheListOfItsGroup)
{
    const struct
    {
        int output;
        int group;
        std::uint32_t entry;
    } cases[] = {{1, 0, 2}, {70, 1, 71}};
    for (const auto& c : cases) {
        Site().Config().Reset();
        Record device = DeviceRegions();
        device.dwMaxRelAlarmOutChanNum = 101;  // three groups
        PutRegions("FIELD-G", 1, device);
        ASSERT_TRUE(Load(kFront)) << c.output;
        const int row = AlarmOutRow(c.output);
        ASSERT_NE(row, -1) << c.output;
        m_form.m_pTableWidget_Intrusion_Alarmout->SetCheckState(row, 0, true);
        Site().ClearJournal();
        ClickSave();
        EXPECT_EQ(Writes(), 3u) << c.output;
        for (int group = 0; group < 2; ++group) {
            const Record written = Regions("FIELD-G", 1, group);
            const bool listed = group == c.group;
            EXPECT_EQ(written.dwRelAlarmOutChanNum, listed ? 1u : 0u) << c.output << " group " << group;
            EXPECT_EQ(written.dwRelAlarmOut[0], listed ? c.entry : NVX_EMPTY_ENTRY) << c.output << " group " << group;
            EXPECT_NE(written.dwHandleType & NVX_HANDLE_ALARMOUT, 0u) << c.output << " group " << group;
        }
    }
}

TEST_F(IntrusionEventConfigTest, AShownEmptyEditStopsTheSaveAndAHiddenRateDoesNot)
{
    const struct
    {
        const char* what;
        const char* camera;
        const char* guid;
        bool clearDuration;
        bool clearRate;
        bool saved;
    } cases[] = {
        {"empty duration", kFront, "FIELD-G", true, false, false},
        {"empty rate", kFront, "FIELD-G", false, true, false},
        {"empty rate hidden by its 0-0 range", kLane, "FIELD-L", false, true, true},
    };
    for (const auto& c : cases) {
        PutRegions(c.guid, 1, DeviceRegions());
        ASSERT_TRUE(Load(c.camera)) << c.what;
        m_form.m_pSlider_Intrusion_Sensitivity->setValue(60);
        if (c.clearDuration)
            m_form.m_plineEditIntrusionDur->clear();
        if (c.clearRate)
            m_form.m_plineEditRPercent->clear();
        Site().ClearJournal();
        ClickSave();
        EXPECT_EQ(Writes() > 0, c.saved) << c.what;
        EXPECT_EQ(Regions(c.guid, 1).struRegion[0].bySensitivity, c.saved ? 60 : 20) << c.what;
    }
    EXPECT_TRUE(m_form.m_plabelRPercent->isHidden());
    EXPECT_TRUE(m_form.m_plabelRPcent->isHidden());
}

// Group 0 of each target takes the chosen parts; nothing else of it changes.
TEST_F(IntrusionEventConfigTest, ACopyChangesOnlyTheBytesOfTheChosenItems)
{
    const Record source = DeviceRegions();
    Record target{};
    target.dwSize = sizeof(target);
    target.byEnable = 0;
    target.byEnableDualVca = 0;
    target.dwHandleType = NVX_HANDLE_ALARMOUT | 0x200;
    target.dwMaxRelAlarmOutChanNum = 3;
    target.dwRelAlarmOutChanNum = 1;
    for (std::uint32_t& entry : target.dwRelAlarmOut)
        entry = NVX_EMPTY_ENTRY;
    target.dwRelAlarmOut[0] = 1;
    for (std::uint32_t& entry : target.dwRelRecordChan)
        entry = NVX_EMPTY_ENTRY;
    const struct
    {
        const char* item;
        bool enable, schedule, regions, sensitivity;
        void (*change)(Record& expected, const Record& source);
    } cases[] = {
        {"Enable", true, false, false, false,
         [](Record& e, const Record& s) {
             e.byEnable = s.byEnable;
             e.dwHandleType |= NVX_HANDLE_ENABLE;
         }},
        {"Arm Schedule", false, true, false, false,
         [](Record& e, const Record& s) { std::memcpy(e.struAlarmTime, s.struAlarmTime, sizeof(e.struAlarmTime)); }},
        {"Arm Regions", false, false, true, false,
         [](Record& e, const Record& s) { std::memcpy(e.struRegion, s.struRegion, sizeof(e.struRegion)); }},
        {"Sensitivity", false, false, false, true, [](Record&, const Record&) {}},
    };
    for (const auto& c : cases) {
        PutRegions("FIELD-G", 1, source);
        PutRegions("FIELD-L", 1, target);
        ASSERT_TRUE(Load(kFront)) << c.item;
        ChooseCopyTargets({{"Lane Recorder", kLane}}, {{"m_pCheckBoxEnable", c.enable},
                                                       {"m_pCheckBoxArmSchedule", c.schedule},
                                                       {"m_pCheckBoxArmRegions", c.regions},
                                                       {"m_pCheckBoxSensitivity", c.sensitivity},
                                                       {"m_pCheckBoxLocalLinkage", false}});
        Site().ClearJournal();
        ClickSave();
        Record expected = target;
        c.change(expected, source);
        const Record written = Regions("FIELD-L", 1);
        EXPECT_EQ(Differences(written, expected), std::vector<std::size_t>{}) << c.item;
        EXPECT_EQ(Site().GetCalls("NVX_SetDeviceConfig").size(), 2u)
            << c.item << ": the camera's own group and the target's group 0 only";
        EXPECT_TRUE(Events().isEmpty()) << c.item << ": " << Events().join('|').toStdString();
    }
}

// Cameras that keep each region as a rule of its own, with the PTZ in its
// own position: read with the rule's ID (the region index + 1).
class IntrusionPtzRegionTest : public IntrusionEventConfigTest
{
protected:
    void BuildSite() override
    {
        DriveLiveVideo();
        AddSiteRecorder({"FIELD-P", "Dome Recorder", 90, {"Dome"}, 1, {1}, "EventAbility", Ability(3, true, kRate)});
    }
    void SetUp() override
    {
        IntrusionEventConfigTest::SetUp();
        for (int rule = 1; rule <= 3; ++rule) {
            Record record = DeviceRegions();
            record.dwMaxRelAlarmOutChanNum = 1;
            record.dwMaxRecordChanNum = 1;
            record.dwRelRecordChanNum = 0;
            record.dwRelRecordChan[0] = NVX_EMPTY_ENTRY;
            record.byEnable = rule == 2 ? 0 : 1;
            for (int slot = 0; slot < NVX_MAX_FIELD_REGIONS; ++slot) {
                if (slot != rule - 1)
                    record.struRegion[slot] = NVX_FIELD_REGION{};
            }
            record.struRegion[rule - 1].bySensitivity = static_cast<std::uint8_t>(10 * rule);
            PutRegions("FIELD-P", 1, record, 0, rule);
            m_rules.push_back(record);
        }
    }
    std::vector<Record> m_rules;
};

TEST_F(IntrusionPtzRegionTest, EachRegionIsReadAsItsRuleOffTheGuiThreadAndASaveWritesOnlyTheSelectedOne)
{
    std::mutex mutex;
    std::set<std::thread::id> readers;
    std::vector<std::string> conditions;
    Site().SetCallDelay([&](const std::string& function) {
        if (function == "NVX_GetDeviceConfig") {
            const std::lock_guard<std::mutex> lock(mutex);
            readers.insert(std::this_thread::get_id());
        }
    });
    Site().ClearJournal();
    ASSERT_TRUE(Load("Dome_Dome Recorder"));
    EXPECT_GE(Site().GetCalls("NVX_GetDeviceConfig").size(), 3u) << "the three rules";
    EXPECT_FALSE(m_form.m_pBtnPTZ_Region->isHidden());
    const QVector<tagCORVA_POLYGON_EX> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 4);
    EXPECT_FLOAT_EQ(drawn[1].points[0].x, 0.1f) << "rule 2 keeps its region in slot 1";
    EXPECT_FLOAT_EQ(drawn[2].points[0].x, 0.2f);
    EXPECT_EQ(drawn[3].pointCount, 0u) << "no fourth rule";
    EXPECT_EQ(m_form.m_pSlider_Intrusion_Sensitivity->value(), 10);
    ScreenshotAsClient(QStringLiteral("event-intrusion"));

    SelectRegion(1);
    EXPECT_FALSE(m_form.m_pcheckBox_Intrusion->isChecked()) << "rule 2's own enable";
    EXPECT_EQ(m_form.m_pSlider_Intrusion_Sensitivity->value(), 20);
    EXPECT_FALSE(m_pPage->IsChanged()) << "the baseline follows the rule read";
    m_form.m_pSlider_Intrusion_Sensitivity->setValue(25);
    const Record firstBefore = Regions("FIELD-P", 1, 0, 1);
    Site().ClearJournal();
    ClickSave();

    EXPECT_EQ(Writes(), 1u);
    Record expected = m_rules[1];
    expected.struRegion[1].bySensitivity = 25;
    EXPECT_EQ(Differences(Regions("FIELD-P", 1, 0, 2), expected), std::vector<std::size_t>{})
        << "rule 2 with its own region only";
    EXPECT_TRUE(Same(Regions("FIELD-P", 1, 0, 1), firstBefore)) << "rule 1 untouched";
    const std::lock_guard<std::mutex> lock(mutex);
    EXPECT_FALSE(readers.empty());
    EXPECT_EQ(readers.count(std::this_thread::get_id()), 0u) << "no region is read on the GUI thread";
}

}  // namespace intrusion_event_config_test
