#include "ui/EventManagement/RegionRuleEventConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include "CameraEventPageTest.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/Slider.h"
#include "CorvaPlayWindow/ui/EventPlayWindow/EventPlayWindow.h"
#include "Dataloom/ExpandTreeView.h"
#include "Dataloom/InformationMgr.h"
#include "Livecore/RenderClock.h"
#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/GroupManager.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/StdEventRecords.h"
#include "ui/Public/PublicWidget/ModelRows.h"

namespace region_rule_event_config_test {

using CorvaGUIToolkit::CDialogScript;
using Rule = CRegionRuleEventConfig::Rule;

constexpr int kHallLogin = 82;
constexpr int kLaneLogin = 83;
constexpr char kHallGuid[] = "RULE-H";
constexpr char kLaneGuid[] = "RULE-L";
constexpr char kHall[] = "Hall_Hall Recorder";
constexpr char kYard[] = "Yard_Hall Recorder";
constexpr char kLane[] = "Lane_Lane Recorder";

// Where each page sits on the form, its command base and its capability's kind.
struct PageCase
{
    Rule rule;
    const char* name;
    int stack;
    int event;
    std::uint32_t base;
    const char* capability;
    CCheckTableWidgetEx* Ui::CEventManagement::*actions;
    CorvaGUIToolkit::CComboBox* Ui::CEventManagement::*sound;
    CorvaGUIToolkit::CSlider* Ui::CEventManagement::*slider;  // null: none
    CorvaGUIToolkit::CLineEdit* Ui::CEventManagement::*time;  // null: none
    // The time edit shows the 16-bit threshold (people gathering: the rate).
    bool wideTime;
};

const PageCase kCases[] = {
    {Rule::RegionEntrance, "RegionEntrance", 9, 106, 3503, "RegionEntranceCap",
     &Ui::CEventManagement::m_pTableWidget_Entrance_Other, &Ui::CEventManagement::m_pComboxEntranceSound,
     &Ui::CEventManagement::m_pSlider_Entrance_Sensitivity, nullptr, false},
    {Rule::RegionExiting, "RegionExiting", 10, 107, 3512, "RegionExitingCap",
     &Ui::CEventManagement::m_pTableWidget_Exiting_Other, &Ui::CEventManagement::m_pComboxExitingSound,
     &Ui::CEventManagement::m_pSlider_Exiting_Sensitivity, nullptr, false},
    {Rule::PeopleGathering, "PeopleGathering", 13, 109, 3530, "RegionGroupCap",
     &Ui::CEventManagement::m_pTableWidget_Group_Other, &Ui::CEventManagement::m_pComboxGroupSound, nullptr,
     &Ui::CEventManagement::m_plineEditGroupDur, false},
    {Rule::ObjectRemoval, "ObjectRemoval", 15, 113, 3566, "RegionBaggageCap",
     &Ui::CEventManagement::m_pTableWidget_Baggage_Other, &Ui::CEventManagement::m_pComboxBaggageSound,
     &Ui::CEventManagement::m_pSlider_Baggage_Sensitivity, &Ui::CEventManagement::m_plineEditBaggageDur, true},
    {Rule::Loitering, "Loitering", 11, 108, 3521, "RegionLoiteringCap",
     &Ui::CEventManagement::m_pTableWidget_Loitering_Other, &Ui::CEventManagement::m_pComboxLoiteringSound,
     &Ui::CEventManagement::m_pSlider_Loitering_Sensitivity, &Ui::CEventManagement::m_plineEditLoiteringDur, false},
    {Rule::FastMoving, "FastMoving", 12, 110, 3539, "RegionRapidCap", &Ui::CEventManagement::m_pTableWidget_Rapid_Other,
     &Ui::CEventManagement::m_pComboxRapidSound, &Ui::CEventManagement::m_pSlider_Rapid_Sensitivity, nullptr, false},
    {Rule::Parking, "Parking", 14, 111, 3548, "RegionParkingCap", &Ui::CEventManagement::m_pTableWidget_Parking_Other,
     &Ui::CEventManagement::m_pComboxParkingSound, &Ui::CEventManagement::m_pSlider_Parking_Sensitivity,
     &Ui::CEventManagement::m_plineEditParkingDur, false},
    {Rule::UnattendedBaggage, "UnattendedBaggage", 16, 112, 3557, "RegionUnBaggageCap",
     &Ui::CEventManagement::m_pTableWidget_UnBaggage_Other, &Ui::CEventManagement::m_pComboxUnBagSound,
     &Ui::CEventManagement::m_pSlider_UnBaggage_Sensitivity, &Ui::CEventManagement::m_plineEditUnBaggageDur, true},
};

QComboBox* Selector(Ui::CEventManagement& form, Rule rule)
{
    switch (rule) {
        case Rule::RegionEntrance:
            return form.m_pcomboBox_EnRegionID;
        case Rule::RegionExiting:
            return form.m_pcomboBox_ExRegionID;
        case Rule::PeopleGathering:
            return form.m_pcomboBox_GrRegionID;
        case Rule::ObjectRemoval:
            return form.m_pcomboBox_BaRegionID;
        case Rule::Loitering:
            return form.m_pcomboBox_LoRegionID;
        case Rule::FastMoving:
            return form.m_pcomboBox_RaRegionID;
        case Rule::Parking:
            return form.m_pcomboBox_PrRegionID;
        case Rule::UnattendedBaggage:
            return form.m_pcomboBox_uBaRegionID;
    }
    return nullptr;
}

const PageCase& CaseOf(Rule rule)
{
    for (const PageCase& c : kCases) {
        if (c.rule == rule)
            return c;
    }
    return kCases[0];
}

std::string RegionCap(const char* kind, int regions, int timeMin, int timeMax, bool perRule)
{
    // People gathering gives its rate where the others give a time.
    const std::string time = std::string(kind) == "RegionGroupCap" ? "Rate" : "Duration";
    return std::string("<") + kind + "><isSupport>true</isSupport><Sensitivity><min>1</min><max>100</max>" +
           "</Sensitivity><" + time + "><min>" + std::to_string(timeMin) + "</min><max>" + std::to_string(timeMax) +
           "</max></" + time + "><maxRegionNum>" + std::to_string(regions) + "</maxRegionNum><isSupportPTZ>" +
           (perRule ? "true" : "false") + "</isSupportPTZ></" + kind + ">";
}

const char kEverySmart[] =
    "<SmartCap><isSupport>true</isSupport><isSupportLoitering>true</isSupportLoitering>"
    "<isSupportFastMoving>true</isSupportFastMoving><isSupportParking>true</isSupportParking>"
    "<isSupportUnattendedBaggage>true</isSupportUnattendedBaggage><isSupportRegionEntrance>true"
    "</isSupportRegionEntrance><isSupportRegionExiting>true</isSupportRegionExiting><isSupportPeopleGathering>true"
    "</isSupportPeopleGathering><isSupportObjectRemoval>true</isSupportObjectRemoval></SmartCap>";

// A rule as a device keeps it: enabled, four regions, output A->1 and
// record channel 1 linked, and a pattern in the bytes the pages pass on.
NVX_STD_EVENT DeviceEvent()
{
    NVX_STD_EVENT event{};
    event.dwSize = sizeof(event);
    event.byEnable = 1;
    event.byRes2[5] = 0x5a;
    for (int i = 0; i < 4; ++i) {
        NVX_STD_REGION& region = event.struRegion[i];
        region.dwPointNum = 4;
        const float left = 0.1f * static_cast<float>(i + 1);
        region.struPos[0] = {left, 0.1f};
        region.struPos[1] = {left + 0.05f, 0.1f};
        region.struPos[2] = {left + 0.05f, 0.5f};
        region.struPos[3] = {left, 0.5f};
        region.struPos[7] = {0.9f, 0.9f};
        region.byEventRes[CStdEventRecords::kSensitivityByte] = static_cast<std::uint8_t>(10 * (i + 1));
        region.byEventRes[CStdEventRecords::kTimeByte] = static_cast<std::uint8_t>(7 + i);
        CStdEventRecords::SetWideTime(region, static_cast<std::uint16_t>(300 + i));
        region.byEventRes[20] = 0xa5;
    }
    return event;
}

std::unique_ptr<NVX_STD_TRIGGER> DeviceTrigger(bool outputs)
{
    auto trigger = std::make_unique<NVX_STD_TRIGGER>();
    std::memset(trigger.get(), 0, sizeof(NVX_STD_TRIGGER));
    trigger->dwSize = sizeof(NVX_STD_TRIGGER);
    trigger->dwHandleType = NVX_HANDLE_ENABLE | 0x200 | (outputs ? NVX_HANDLE_ALARMOUT : 0);
    std::fill(std::begin(trigger->dwRelAlarmOut), std::end(trigger->dwRelAlarmOut), NVX_EMPTY_ENTRY);
    std::fill(std::begin(trigger->dwRelRecordChan), std::end(trigger->dwRelRecordChan), NVX_EMPTY_ENTRY);
    if (outputs)
        trigger->dwRelAlarmOut[0] = 0;  // A->1
    trigger->dwRelRecordChan[0] = 1;    // Camera01
    trigger->byRes3[100] = 0x77;
    return trigger;
}

class RegionRuleEventConfigTest : public corvane::test::CameraEventPageFixture,
                                  public ::testing::WithParamInterface<Rule>
{
protected:
    RegionRuleEventConfigTest()
        : CameraEventPageFixture({CaseOf(GetParam()).stack,
                                  CaseOf(GetParam()).event,
                                  CaseOf(GetParam()).actions,
                                  CaseOf(GetParam()).sound,
                                  {{"Motion Sound", 1}},
                                  true}),
          m_case(CaseOf(GetParam()))
    {
    }

    void SetUp() override
    {
        CameraEventPageFixture::SetUp();
        m_pFrame->resize(1600, 1000);
        m_pFrame->show();
    }
    void TearDown() override
    {
        ClosePage();
        Pass();
        Livecore::RenderClock::SetDriven(false);
        CloseClient();
    }

    void BuildSite() override
    {
        DriveLiveVideo();
        // Hall: four regions, times 5 to 600. Lane: more regions than a
        // record holds, times 1 to 10, rules kept one by one.
        AddRecorder(kHallGuid, "Hall Recorder", kHallLogin, {"Hall", "Yard"}, RegionCaps(4, 5, 600, false));
        AddRecorder(kLaneGuid, "Lane Recorder", kLaneLogin, {"Lane"}, RegionCaps(12, 1, 10, true));
    }
    static std::map<std::string, std::string> RegionCaps(int regions, int timeMin, int timeMax, bool perRule)
    {
        std::map<std::string, std::string> caps{{"SmartCap", kEverySmart}};
        for (const PageCase& c : kCases)
            caps[c.capability] = RegionCap(c.capability, regions, timeMin, timeMax, perRule);
        return caps;
    }
    void AddRecorder(const std::string& guid, const std::string& name, int login,
                     const std::vector<std::string>& channels, const std::map<std::string, std::string>& caps)
    {
        simsite::DeviceInfo device;
        device.guid = guid;
        device.name = name;
        device.address = "10.0.9." + std::to_string(login);
        device.port = 8000;
        device.analogChannelCount = static_cast<int>(channels.size());
        device.capabilities = caps;
        for (std::size_t i = 0; i < channels.size(); ++i) {
            simsite::ElementInfo channel;
            channel.number = static_cast<int>(i) + 1;
            channel.name = channels[i];
            device.channels.push_back(channel);
        }
        simsite::ElementInfo output;
        output.number = 1;
        output.name = "Out1";
        device.alarmOutputs.push_back(output);
        ASSERT_TRUE(Site().AddDevice(login, device));
        ASSERT_TRUE(ImportMarb(guid));
    }

    void MakePage() override { m_pPage = std::make_unique<CRegionRuleEventConfig>(m_form, m_pFrame.get(), GetParam()); }
    void DropPage() override { m_pPage.reset(); }
    CCameraEventConfigBase& ShownPage() override { return *m_pPage; }

    static void Pass()
    {
        Livecore::RenderClock::Advance(0);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    bool Load(const std::string& camera)
    {
        const bool loaded = CameraEventPageFixture::Load(camera);
        Pass();
        return loaded;
    }

    // The page's records on the device.
    template <class Record>
    Record Read(const char* guid, std::uint32_t offset, int channel, int group = 0) const
    {
        Record record{};
        const std::vector<std::uint8_t> bytes = *Site().Config().Read(guid, m_case.base + offset, channel, group);
        std::memcpy(&record, bytes.data(), sizeof(Record));
        return record;
    }
    NVX_STD_EVENT Event(const char* guid = kHallGuid, int channel = 1) const
    {
        return Read<NVX_STD_EVENT>(guid, 0, channel);
    }
    NVX_STD_REGION Region(int id, const char* guid = kHallGuid, int channel = 1) const
    {
        return Read<NVX_STD_REGION>(guid, 2, channel, id);
    }
    std::unique_ptr<NVX_STD_TRIGGER> Trigger(const char* guid = kHallGuid, int channel = 1) const
    {
        auto trigger = std::make_unique<NVX_STD_TRIGGER>();
        std::memcpy(trigger.get(), Site().Config().Read(guid, m_case.base + 4, channel)->data(),
                    sizeof(NVX_STD_TRIGGER));
        return trigger;
    }
    NVX_STD_SCHEDULE Schedule(const char* guid = kHallGuid, int channel = 1) const
    {
        return Read<NVX_STD_SCHEDULE>(guid, 6, channel);
    }
    template <class Record>
    void Put(std::uint32_t offset, const Record& record, int group = 0, const char* guid = kHallGuid, int channel = 1)
    {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
        ASSERT_TRUE(Site().Config().Write(guid, m_case.base + offset, channel, group, {bytes, bytes + sizeof(Record)}));
    }
    // The device's rule: the event record and its regions as their own records.
    void PutRule(const NVX_STD_EVENT& event, bool outputs = true, const char* guid = kHallGuid)
    {
        Put(0, event, 0, guid);
        for (int id = 1; id <= 8; ++id)
            Put(2, event.struRegion[id - 1], id, guid);
        Put(4, *DeviceTrigger(outputs), 0, guid);
    }
    static std::size_t RuleWrites() { return Site().GetCalls("NVX_SetSTDConfig").size(); }

    QComboBox* Selector() { return region_rule_event_config_test::Selector(m_form, GetParam()); }
    CorvaGUIToolkit::CSlider* Slider() { return m_case.slider ? m_form.*m_case.slider : nullptr; }
    // The value each region carries at byte 84: its sensitivity, or its rate.
    bool Rate() const { return GetParam() == Rule::PeopleGathering; }
    int RegionValue() { return Rate() ? TimeEdit()->text().toInt() : Slider()->value(); }
    void SetRegionValue(int value)
    {
        if (Rate()) {
            // As the edit ends an edit, also while the Enable box leaves it disabled.
            TimeEdit()->setText(QString::number(value));
            emit TimeEdit()->SignalEditingFinished(TimeEdit()->text());
        } else
            Slider()->setValue(value);
    }
    CorvaGUIToolkit::CLineEdit* TimeEdit() { return m_case.time ? m_form.*m_case.time : nullptr; }
    void TypeTime(const QString& text)
    {
        TimeEdit()->setFocus();
        TimeEdit()->selectAll();
        QTest::keyClicks(TimeEdit(), text);
        QTest::keyClick(TimeEdit(), Qt::Key_Return);
    }
    QVector<tagCORVA_POLYGON_EX> Drawn() const
    {
        QVector<tagCORVA_POLYGON_EX> polygons;
        m_pPage->PlayWindow()->GetPolygonArea(polygons);
        return polygons;
    }

    const PageCase& m_case;
    std::unique_ptr<CRegionRuleEventConfig> m_pPage;
};

// One test per page, the pages named by their rule.
std::string PageName(const ::testing::TestParamInfo<Rule>& info)
{
    return CaseOf(info.param).name;
}

class EveryRegionRulePage : public RegionRuleEventConfigTest
{
};

TEST_P(EveryRegionRulePage, ALoadShowsEachRegionAndItsDrawingAsTheDeviceKeepsThem)
{
    PutRule(DeviceEvent());
    ASSERT_TRUE(Load(kHall));

    ASSERT_EQ(Selector()->count(), 4);
    EXPECT_EQ(Selector()->itemText(3), QStringLiteral("4"));
    EXPECT_EQ(Selector()->itemData(3).toInt(), 3);
    EXPECT_EQ(Selector()->currentIndex(), 0) << "every showing starts at region 1";
    if (Slider()) {
        EXPECT_EQ(Slider()->minimum(), 1);
        EXPECT_EQ(Slider()->maximum(), 100);
    }
    EXPECT_EQ(RegionValue(), 10);
    const bool wide = m_case.wideTime;
    if (TimeEdit() && !Rate()) {
        EXPECT_EQ(TimeEdit()->text(), wide ? QStringLiteral("300") : QStringLiteral("7"));
    }
    if (TimeEdit()) {
        EXPECT_EQ(TimeEdit()->toolTip(), QStringLiteral("5-600"));
    }
    Selector()->setCurrentIndex(2);
    EXPECT_EQ(RegionValue(), 30);
    if (TimeEdit() && !Rate()) {
        EXPECT_EQ(TimeEdit()->text(), wide ? QStringLiteral("302") : QStringLiteral("9"));
    }

    ASSERT_TRUE(m_pPage->PlayWindow()->IsLiveViewWorking());
    const QVector<tagCORVA_POLYGON_EX> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 4);
    EXPECT_EQ(drawn[1].pointCount, 4u);
    EXPECT_FLOAT_EQ(drawn[1].points[0].x, 0.2f);
    EXPECT_FLOAT_EQ(drawn[1].points[2].y, 0.5f);
    EXPECT_EQ(RuleWrites(), 0u);
    EXPECT_FALSE(m_pPage->IsChanged()) << "what was shown reads back as read";
    ScreenshotAsClient(QStringLiteral("event-") + m_case.name);
}

TEST_P(EveryRegionRulePage, ASaveWritesTheRecordsInOrderAndOnlyTheFieldsThePageOwns)
{
    const NVX_STD_EVENT device = DeviceEvent();
    PutRule(device);
    const NVX_STD_SCHEDULE schedule = Schedule();
    ASSERT_TRUE(Load(kHall));
    Selector()->setCurrentIndex(1);
    SetRegionValue(55);
    QVector<tagCORVA_POLYGON_EX> drawn = Drawn();
    drawn[1].pointCount = 3;
    drawn[1].points[0] = {0.3f, 0.3f};
    m_pPage->PlayWindow()->SetPolygonArea(drawn);
    (m_form.*m_case.actions)->SetCheckState(1, 0, true);  // Email Linkage
    Site().ClearJournal();
    ClickSave();

    EXPECT_TRUE(Notices().contains(QStringLiteral("Save successful."))) << Events().join('|').toStdString();
    std::vector<std::string> commands;
    for (const simsite::SdkCall& call : Site().GetCalls("NVX_SetSTDConfig"))
        commands.push_back(call.arguments[1]);
    const std::uint32_t base = m_case.base;
    EXPECT_EQ(commands, (std::vector<std::string>{std::to_string(base + 1), std::to_string(base + 3),
                                                  std::to_string(base + 5), std::to_string(base + 7)}))
        << "event, the selected region, trigger, schedule";

    NVX_STD_EVENT expected = device;
    expected.struRegion[1].byEventRes[CStdEventRecords::kSensitivityByte] = 55;
    expected.struRegion[1].dwPointNum = 3;
    expected.struRegion[1].struPos[0] = {0.3f, 0.3f};
    if (m_case.wideTime) {
        // The shown thresholds went back through the 16-bit field.
        for (int i = 0; i < 2; ++i)
            expected.struRegion[i].byEventRes[CStdEventRecords::kWideFlagByte] = 1;
    }
    const NVX_STD_EVENT saved = Event();
    EXPECT_EQ(Differences(saved, expected), std::vector<std::size_t>{}) << "every other byte as read";
    const NVX_STD_REGION region2 = Region(2);
    EXPECT_EQ(std::memcmp(&region2, &expected.struRegion[1], sizeof(region2)), 0) << "region 2 went out on its own";
    EXPECT_EQ(std::memcmp(Trigger().get(), DeviceTrigger(true).get(), sizeof(NVX_STD_TRIGGER)), 0);
    const NVX_STD_SCHEDULE savedSchedule = Schedule();
    EXPECT_EQ(std::memcmp(&savedSchedule, &schedule, sizeof(schedule)), 0);
    EXPECT_TRUE(Linkage(kHall).EmailLinkage);
    EXPECT_FALSE(m_pPage->IsChanged()) << "the save became the baseline";

    ASSERT_TRUE(Load(kHall));
    Selector()->setCurrentIndex(1);
    EXPECT_EQ(RegionValue(), 55) << "a reload shows what was saved";
    EXPECT_EQ(Drawn()[1].pointCount, 3u);
    EXPECT_FLOAT_EQ(Drawn()[1].points[0].x, 0.3f);
}

TEST_P(EveryRegionRulePage, MoreRegionsThanTheRecordHoldsOfferEightAndReadEight)
{
    Site().ClearJournal();
    ASSERT_TRUE(Load(kLane));
    EXPECT_EQ(Selector()->count(), 8);
    std::size_t regionReads = 0;
    for (const simsite::SdkCall& call : Site().GetCalls("NVX_GetSTDConfig"))
        regionReads += call.arguments[1] == std::to_string(m_case.base + 2);
    EXPECT_EQ(regionReads, 8u);
    Site().ClearJournal();
    Selector()->setCurrentIndex(7);
    const std::vector<simsite::SdkCall> reread = Site().GetCalls("NVX_GetSTDConfig");
    ASSERT_EQ(reread.size(), 1u) << "a rule-by-rule camera's region is read again on selection";
    EXPECT_EQ(reread[0].arguments[3], "0c0000000100000008000000");
    if (TimeEdit() && !Rate())
        TimeEdit()->setText(QStringLiteral("5"));  // the device's 0 is below parking's minimum
    const int value = Rate() ? 9 : 42;  // the Lane camera's rates end at 10
    SetRegionValue(value);
    ClickSave();
    EXPECT_EQ(Event(kLaneGuid).struRegion[7].byEventRes[CStdEventRecords::kSensitivityByte], value);
    EXPECT_EQ(Region(8, kLaneGuid).byEventRes[CStdEventRecords::kSensitivityByte], value);
}

// The copy carries the client linkage alone: the dialog offers its parts and
// nothing of the device's own settings, and each part it offers, chosen,
// reaches the target camera, whose rule on the device stays its own.
TEST_P(EveryRegionRulePage, TheCopyOffersTheLinkagePartsAloneAndEachReachesTheTarget)
{
    using Offered = std::vector<std::pair<std::string, bool>>;
    const Offered linkageOff = {{"m_pCheckBoxLocalLinkage", false}, {"m_pCheckBoxLinkCamera", false}};
    const struct
    {
        Rule rule;
        Offered offered;  // part box and whether it starts checked
    } cases[] = {
        {Rule::RegionEntrance, linkageOff},
        {Rule::RegionExiting, linkageOff},
        {Rule::Loitering, {{"m_pCheckBoxLocalLinkage", true}}},
        {Rule::FastMoving, linkageOff},
        {Rule::PeopleGathering, linkageOff},
        {Rule::Parking, linkageOff},
        {Rule::ObjectRemoval, linkageOff},
        {Rule::UnattendedBaggage, linkageOff},
    };
    const auto found =
        std::find_if(std::begin(cases), std::end(cases), [](const auto& c) { return c.rule == GetParam(); });
    ASSERT_NE(found, std::end(cases));
    const Offered& expected = found->offered;

    PutRule(DeviceEvent());
    const NVX_STD_EVENT yard = Event(kHallGuid, 2);
    const auto laneCamera = static_cast<std::int32_t>(CameraID(kLane));
    corvane::TriggerActionStruct own;
    own.LinkCameraID = laneCamera;
    Tree().FindCameraByID(CameraID(kHall))->SetEvent(static_cast<corvane::Event::EventType>(m_case.event), own);
    ASSERT_TRUE(Load(kHall));
    (m_form.*m_case.actions)->SetCheckState(0, 0, true);  // Audio Warning

    std::vector<std::pair<const char*, bool>> chosen;
    for (const auto& [box, checked] : expected)
        chosen.emplace_back(box.c_str(), true);
    Offered offered;
    ChooseCopyTargets({{"Hall Recorder", kYard}}, chosen, &offered);
    EXPECT_EQ(offered, expected);
    EXPECT_TRUE(m_pPage->IsChanged()) << "pending copy targets are a change";
    Site().ClearJournal();
    ClickSave();

    EXPECT_TRUE(Notices().contains(QStringLiteral("Save successful."))) << Notices().join('|').toStdString();
    EXPECT_EQ(RuleWrites(), 4u) << "the Hall camera's four records, nothing to the Yard camera";
    const NVX_STD_EVENT after = Event(kHallGuid, 2);
    EXPECT_EQ(std::memcmp(&after, &yard, sizeof(yard)), 0);
    const corvane::TriggerActionStruct copied = Linkage(kYard);
    EXPECT_TRUE(copied.AudioWarning) << "the client action linkage";
    const bool linkCameraOffered = expected.size() > 1;
    EXPECT_EQ(copied.LinkCameraID == laneCamera, linkCameraOffered) << "the linked camera, where offered";
    EXPECT_TRUE(Events().isEmpty()) << Events().join('|').toStdString();
}

// The copy list offers the cameras of other makers' groups on every page but
// the entrance page, which keeps to the maker's own.
TEST_P(EveryRegionRulePage, TheCopyListOffersOtherMakersCamerasAsThePageAllows)
{
    const bool otherMakers = GetParam() != Rule::RegionEntrance;
    ASSERT_TRUE(Tree().ImportDevice2Group(kThirdPartyID, "", "TransportDevicePlugin",
                                          corvane::Device::TransportThirdPartyDevice, false));
    Deliver();
    PutRule(DeviceEvent());
    ASSERT_TRUE(Load(kHall));
    bool ownOffered = false;
    bool otherOffered = false;
    CDialogScript::Push({QStringLiteral("CEventParamCopy"), QDialog::Rejected, [&](CorvaGUIToolkit::CBaseDialog& shown) {
                             const QAbstractItemModel& tree =
                                 *shown.findChild<Dataloom::CExpandTreeView*>("m_pCopyTree")->model();
                             ownOffered = corvane::test::Child(tree, "Hall Recorder", kYard).isValid();
                             otherOffered = corvane::test::Child(tree, "Bay Camera", "Bay_Bay Camera").isValid();
                         }});
    m_pPage->OnCopyto();
    EXPECT_EQ(CDialogScript::PendingCount(), 0) << "the copy dialog opened";
    EXPECT_TRUE(ownOffered);
    EXPECT_EQ(otherOffered, otherMakers);
}

INSTANTIATE_TEST_SUITE_P(Pages, EveryRegionRulePage,
                         ::testing::Values(Rule::RegionEntrance, Rule::RegionExiting, Rule::Loitering,
                                           Rule::FastMoving, Rule::PeopleGathering, Rule::Parking,
                                           Rule::ObjectRemoval, Rule::UnattendedBaggage),
                         PageName);

// The reference page's own cases.
class LoiteringPage : public RegionRuleEventConfigTest
{
};

TEST_P(LoiteringPage, TheEnableBoxNeedsBothTheByteAndTheHandlingBit)
{
    const struct
    {
        const char* what;
        std::uint8_t enable;
        bool bit;
        bool shown;
        int click;  // -1 untouched, else the box's new state
        std::uint8_t savedEnable;
        bool savedBit;
    } cases[] = {
        {"enabled without the bit shows off and saves as read", 1, false, false, -1, 1, false},
        {"checking sets both", 0, false, false, 1, 1, true},
        {"unchecking clears the byte only", 1, true, true, 0, 0, true},
        {"the bit without the byte stays as read", 0, true, false, -1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NVX_STD_EVENT event = DeviceEvent();
        event.byEnable = c.enable;
        PutRule(event);
        auto trigger = DeviceTrigger(true);
        trigger->dwHandleType = c.bit ? NVX_HANDLE_ENABLE | NVX_HANDLE_ALARMOUT : NVX_HANDLE_ALARMOUT;
        Put(4, *trigger);
        ASSERT_TRUE(Load(kHall));
        EXPECT_EQ(m_form.m_pcheckBox_Loitering->isChecked(), c.shown);
        if (c.click != -1)
            m_form.m_pcheckBox_Loitering->setChecked(c.click == 1);
        Slider()->setValue(Slider()->value() + 1);  // a change to save
        Site().ClearJournal();
        ClickSave();
        EXPECT_EQ(RuleWrites(), 4u);
        EXPECT_EQ(Event().byEnable, c.savedEnable);
        EXPECT_EQ((Trigger()->dwHandleType & NVX_HANDLE_ENABLE) != 0, c.savedBit);
    }
}

TEST_P(LoiteringPage, TheOutputBitIsDecidedOnTheEditedRecord)
{
    // No output linked and no row checked: the trigger goes back as read.
    PutRule(DeviceEvent(), false);
    ASSERT_TRUE(Load(kHall));
    EXPECT_TRUE(CheckedRows(*m_form.m_pTableWidget_Loitering_Alarmout).isEmpty());
    EXPECT_FALSE(m_pPage->IsChanged());

    // A linked output unchecked: the bit stays, the list is empty.
    PutRule(DeviceEvent(), true);
    ASSERT_TRUE(Load(kHall));
    EXPECT_EQ(CheckedRows(*m_form.m_pTableWidget_Loitering_Alarmout), QStringList{"A->1"});
    m_form.m_pTableWidget_Loitering_Alarmout->SetCheckState(0, 0, false);
    ClickSave();
    const auto trigger = Trigger();
    EXPECT_NE(trigger->dwHandleType & NVX_HANDLE_ALARMOUT, 0u);
    EXPECT_EQ(trigger->dwRelAlarmOut[0], NVX_EMPTY_ENTRY);
    EXPECT_EQ(trigger->dwRelRecordChan[0], 1u) << "Camera01 stays recorded as channel 1";
}

TEST_P(LoiteringPage, RestoreDropsTheEditedScheduleAndLinkage)
{
    PutRule(DeviceEvent(), false);
    const NVX_STD_SCHEDULE schedule = Schedule();
    ASSERT_TRUE(Load(kHall));
    m_form.m_pcomboBox_LoiteringSchedule->setCurrentIndex(m_form.m_pcomboBox_LoiteringSchedule->count() - 1);
    m_form.m_pTableWidget_Loitering_Alarmout->SetCheckState(0, 0, true);
    m_form.m_pTableWidget_Loitering_Record->SetCheckState(1, 0, true);
    ASSERT_TRUE(m_pPage->IsChanged());
    m_pPage->Restore();  // the host's "do not save" answer
    EXPECT_FALSE(m_pPage->IsChanged());

    Slider()->setValue(70);
    ClickSave();
    const NVX_STD_SCHEDULE saved = Schedule();
    EXPECT_EQ(std::memcmp(&saved, &schedule, sizeof(schedule)), 0) << "the dropped schedule is not written";
    EXPECT_EQ(std::memcmp(Trigger().get(), DeviceTrigger(false).get(), sizeof(NVX_STD_TRIGGER)), 0)
        << "nor the dropped linkage";
    EXPECT_EQ(Event().struRegion[0].byEventRes[CStdEventRecords::kSensitivityByte], 70);
}

TEST_P(LoiteringPage, AnEmptyDurationStopsTheSaveAndATypedOneIsKept)
{
    PutRule(DeviceEvent());
    ASSERT_TRUE(Load(kHall));
    TypeTime(QStringLiteral("42"));
    EXPECT_EQ(TimeEdit()->text(), QStringLiteral("42"));
    TimeEdit()->clear();
    Site().ClearJournal();
    ClickSave();
    EXPECT_EQ(RuleWrites(), 0u);
    EXPECT_FALSE(Notices().contains(QStringLiteral("Save successful.")));

    TypeTime(QStringLiteral("42"));
    ClickSave();
    EXPECT_EQ(Event().struRegion[0].byEventRes[CStdEventRecords::kTimeByte], 42);
}

TEST_P(LoiteringPage, AFailedRegionReadLeavesNothingToWrite)
{
    PutRule(DeviceEvent());
    Site().ScriptOutcome("NVX_GetSTDConfig", simsite::Outcome::Success());
    Site().ScriptOutcome("NVX_GetSTDConfig", simsite::Outcome::Success());
    Site().ScriptOutcome("NVX_GetSTDConfig", simsite::Outcome::Failure(NVX_ERR_PARAMETER));
    Load(kHall);
    Selector()->setCurrentIndex(1);
    EXPECT_EQ(Slider()->value(), 20) << "region 2 keeps what the event record gave it";
    Slider()->setValue(90);
    Site().ClearJournal();
    ClickSave();
    EXPECT_EQ(RuleWrites(), 0u) << "a rule not wholly read is never written back";
    EXPECT_TRUE(Events().join('|').contains(QString::fromLatin1(kHall))) << Events().join('|').toStdString();
}

TEST_P(LoiteringPage, WithoutRight408TheSettingsAreDisabledAndNothingIsSaved)
{
    PutRule(DeviceEvent());
    m_operator.refused.insert(corvane::Permission::EventConfig);
    const bool loaded = m_pPage->Load(CameraID(kHall));
    m_pPage->SetConfigable(loaded && m_pPage->HasPermission());
    Pass();
    EXPECT_FALSE(m_form.m_pcheckBox_Loitering->isEnabled());
    EXPECT_FALSE(Slider()->isEnabled());
    EXPECT_FALSE(TimeEdit()->isEnabled());
    Slider()->setValue(3);
    ClickSave();
    EXPECT_EQ(RuleWrites(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Reference, LoiteringPage, ::testing::Values(Rule::Loitering), PageName);

// The other pages' own cases.
class ParkingPage : public RegionRuleEventConfigTest
{
};

TEST_P(ParkingPage, ADurationBelowTheMinimumIsAcceptedByTheEditButRefusedBySave)
{
    PutRule(DeviceEvent());
    ASSERT_TRUE(Load(kHall));  // minimum 5
    TypeTime(QStringLiteral("1"));
    EXPECT_EQ(TimeEdit()->text(), QStringLiteral("1")) << "the edit's bottom is 1, not the minimum";
    Site().ClearJournal();
    ClickSave();
    EXPECT_TRUE(Notices().contains(QStringLiteral("Trigger Time Threshold not correct.")));
    EXPECT_EQ(RuleWrites(), 0u);

    TypeTime(QStringLiteral("12"));
    ClickSave();
    EXPECT_EQ(Event().struRegion[0].byEventRes[CStdEventRecords::kTimeByte], 12);
}

INSTANTIATE_TEST_SUITE_P(Parking, ParkingPage, ::testing::Values(Rule::Parking), PageName);

class UnBaggagePage : public RegionRuleEventConfigTest
{
};

TEST_P(UnBaggagePage, TheThresholdTakesTheFieldItsRangeCallsFor)
{
    // Hall: up to 600, the 16-bit field; Lane: up to 10, the 8-bit one.
    PutRule(DeviceEvent());
    PutRule(DeviceEvent(), true, kLaneGuid);
    ASSERT_TRUE(Load(kHall));
    TimeEdit()->setText(QStringLiteral("450"));
    ClickSave();
    NVX_STD_REGION region = Event().struRegion[0];
    EXPECT_EQ(CStdEventRecords::WideTime(region), 450);
    EXPECT_EQ(region.byEventRes[CStdEventRecords::kWideFlagByte], 1);
    EXPECT_EQ(region.byEventRes[CStdEventRecords::kTimeByte], 7) << "the 8-bit field as read";

    ASSERT_TRUE(Load(kLane));
    EXPECT_EQ(TimeEdit()->text(), QStringLiteral("7"));
    TimeEdit()->setText(QStringLiteral("9"));
    ClickSave();
    region = Event(kLaneGuid).struRegion[0];
    EXPECT_EQ(region.byEventRes[CStdEventRecords::kTimeByte], 9);
    EXPECT_EQ(region.byEventRes[CStdEventRecords::kWideFlagByte], 0);
    EXPECT_EQ(CStdEventRecords::WideTime(region), 300) << "the 16-bit field as read";
}

TEST_P(UnBaggagePage, AChangeOfTheWideFlagAloneIsNoChange)
{
    PutRule(DeviceEvent());  // wide flag 0 on the device
    ASSERT_TRUE(Load(kHall));
    EXPECT_FALSE(m_pPage->IsChanged()) << "showing the 16-bit threshold set the flag";
}

INSTANTIATE_TEST_SUITE_P(Threshold, UnBaggagePage, ::testing::Values(Rule::UnattendedBaggage, Rule::ObjectRemoval),
                         PageName);

// Region entrance and exiting: twins that differ where the table says.
class EntranceAndExitingPages : public RegionRuleEventConfigTest
{
};

TEST_P(EntranceAndExitingPages, WithoutRegionsAFinishedSensitivityEditIsKeptOnlyByTheEntrancePage)
{
    PutRule(DeviceEvent());
    ASSERT_TRUE(Site().SetCapability(kHallLogin, m_case.capability, RegionCap(m_case.capability, 0, 5, 600, false)));
    ASSERT_TRUE(Load(kHall));
    ASSERT_EQ(Selector()->count(), 0);
    CorvaGUIToolkit::CLineEdit* edit = GetParam() == Rule::RegionEntrance ? m_form.m_pLineEdit_Entrance_Sensitivity
                                                                          : m_form.m_pLineEdit_Exiting_Sensitivity;
    edit->setText(QStringLiteral("33"));
    emit edit->SignalEditingFinished(edit->text());
    EXPECT_EQ(Slider()->value(), 33) << "the slider follows the edit";
    ClickSave();
    const std::uint8_t expected = GetParam() == Rule::RegionEntrance ? 33 : 10;
    EXPECT_EQ(Event().struRegion[0].byEventRes[CStdEventRecords::kSensitivityByte], expected);
}

TEST_P(EntranceAndExitingPages, ExitingAlsoNeedsTheLeadingFlagOnceLoggedIn)
{
    PutRule(DeviceEvent());
    ASSERT_TRUE(Site().SetCapability(kHallLogin, "SmartCap",
                                     "<SmartCap><isSupportRegionEntrance>true</isSupportRegionEntrance>"
                                     "<isSupportRegionExiting>true</isSupportRegionExiting></SmartCap>"));
    const bool loaded = Load(kHall);
    EXPECT_EQ(loaded, GetParam() == Rule::RegionEntrance);
    EXPECT_EQ((m_form.*m_case.actions)->parentWidget()->isEnabled() && Selector()->isEnabled(), loaded);
    Slider()->setValue(Slider()->value() + 1);  // a change to save
    Site().ClearJournal();
    ClickSave();
    EXPECT_EQ(RuleWrites(), loaded ? 4u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Twins, EntranceAndExitingPages, ::testing::Values(Rule::RegionEntrance, Rule::RegionExiting),
                         PageName);

}  // namespace region_rule_event_config_test
