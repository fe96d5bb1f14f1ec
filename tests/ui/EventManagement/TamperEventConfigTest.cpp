// The video tampering page over the simulated site: the cover rectangle
// between the record's 704-unit space and the live video, the enable word
// that carries the level, the alarm-output list, what a save and each copy
// item write back, and the holiday schedule read and written on the worker.
#include "ui/EventManagement/TamperEventConfig.h"

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QThread>

#include "CameraEventPageTest.h"
#include "CorvaGUIToolkit/Slider.h"
#include "CorvaPlayWindow/ui/EventPlayWindow/EventPlayWindow.h"
#include "Dataloom/InformationMgr.h"
#include "Livecore/RenderClock.h"
#include "NuvexSDK/EventRecords.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "support/Screenshot.h"
#include "ui/EventManagement/CheckTableWidget.h"

namespace tamper_event_config_test {

constexpr int kGateLogin = 130;
constexpr int kLaneLogin = 131;
constexpr int kHolidayRead = 1246;
constexpr int kHolidayWrite = 1247;
constexpr std::uint32_t kVideoOut = 1028;
constexpr char kTitle[] = "Tampering Detection Event Configuration Save failed! Error item:";
constexpr char kFront[] = "Front_Gate Recorder";
constexpr char kLane[] = "Lane_Lane Recorder";
constexpr std::size_t kCoverOffset = offsetof(NVX_PICCFG_V40, struHideAlarm);

constexpr char kAbility[] =
    "<VideoPicAbility><Tamper><isSupport>true</isSupport><maxSegmentsPerDay>8</maxSegmentsPerDay></Tamper>"
    "</VideoPicAbility>";

// A tampering part as a device keeps it: every byte the page does not own
// carries a pattern. On at level 2, the rectangle 100, 60, 200 x 120, A->2.
NVX_HIDEALARM_V40 DeviceCover()
{
    NVX_HIDEALARM_V40 cover{};
    auto* bytes = reinterpret_cast<std::uint8_t*>(&cover);
    for (std::size_t i = 0; i < sizeof(cover); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 3 + 1);
    cover.dwEnableHideAlarm = 2;
    cover.wHideAlarmAreaTopLeftX = 100;
    cover.wHideAlarmAreaTopLeftY = 60;
    cover.wHideAlarmAreaWidth = 200;
    cover.wHideAlarmAreaHeight = 120;
    cover.dwHandleType = NVX_HANDLE_ENABLE | NVX_HANDLE_ALARMOUT | 0x100;
    cover.dwMaxRelAlarmOutChanNum = 0;
    for (std::uint32_t& entry : cover.dwRelAlarmOut)
        entry = NVX_EMPTY_ENTRY;
    cover.dwRelAlarmOut[0] = 1;  // A->2, 0-based
    for (auto& day : cover.struAlarmTime) {
        for (NVX_SCHEDTIME& slot : day)
            slot = NVX_SCHEDTIME{0, 0, 0, 0};
        day[0] = NVX_SCHEDTIME{8, 0, 17, 30};
    }
    return cover;
}

// Two recorders logged in, "Gate Recorder" (two cameras, two local outputs)
// and "Lane Recorder" (one camera), streaming at the rule space's size.
class TamperEventConfigTest : public corvane::test::CameraEventPageTest<CTamperEventConfig>
{
protected:
    TamperEventConfigTest()
        : CameraEventPageTest({CTamperEventConfig::kStackIndex,
                               CTamperEventConfig::kEventCode,
                               &Ui::CEventManagement::m_pTableWidget_Cover_Other,
                               &Ui::CEventManagement::m_pComboxTamperSound,
                               {{"Audio | Video Exception Sound", 2}},
                               false})
    {
    }

    void SetUp() override
    {
        CameraEventPageTest::SetUp();
        m_pFrame->resize(1200, 900);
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
        simsite::ChannelMedia media;
        media.mainStream = {25, 352, 288, 512};
        media.subStream = {25, 176, 144, 128};
        media.connectDelayMs = 0;
        Site().Media().SetDefault(media);
        Livecore::RenderClock::SetDriven(true);
        AddRecorder("TAM-G", "Gate Recorder", kGateLogin, {"Front", "Side"});
        AddRecorder("TAM-L", "Lane Recorder", kLaneLogin, {"Lane"});
    }
    void AddRecorder(const std::string& guid, const std::string& name, int login,
                     const std::vector<std::string>& channels)
    {
        AddSiteRecorder(
            {guid, name, login, channels, static_cast<int>(channels.size()), {1, 2}, "VideoPicAbility", kAbility});
    }

    static void Pass()
    {
        Livecore::RenderClock::Advance(0);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    bool Load(const std::string& camera)
    {
        const bool loaded = CameraEventPageTest::Load(camera);
        Pass();
        return loaded;
    }

    static std::vector<std::uint8_t> Picture(const std::string& guid, int channel = 1)
    {
        return *Site().Config().Read(guid, simsite::kPictureBlock, channel);
    }
    static NVX_HIDEALARM_V40 Cover(const std::string& guid, int channel = 1)
    {
        NVX_HIDEALARM_V40 cover{};
        std::memcpy(&cover, Picture(guid, channel).data() + kCoverOffset, sizeof(cover));
        return cover;
    }
    static void PutCover(const std::string& guid, const NVX_HIDEALARM_V40& cover, int channel = 1)
    {
        std::vector<std::uint8_t> picture = Picture(guid, channel);
        std::memcpy(picture.data() + kCoverOffset, &cover, sizeof(cover));
        ASSERT_TRUE(Site().Config().Write(guid, simsite::kPictureBlock, channel, picture));
    }
    static tagNVX_HOLIDAY_HANDLE Holiday(const std::string& guid)
    {
        tagNVX_HOLIDAY_HANDLE holiday{};
        std::memcpy(&holiday, Site().Config().Read(guid, kHolidayRead, 1)->data(), sizeof(holiday));
        return holiday;
    }
    static void PutHoliday(const std::string& guid, const tagNVX_HOLIDAY_HANDLE& holiday)
    {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&holiday);
        ASSERT_TRUE(Site().Config().Write(guid, kHolidayRead, 1, {bytes, bytes + sizeof(holiday)}));
    }
    // The device's analog format: byte 4 of the video output, 0 PAL.
    static void PutVideoFormat(const std::string& guid, std::uint8_t format)
    {
        std::vector<std::uint8_t> out = *Site().Config().Read(guid, kVideoOut, -1);
        out[4] = format;
        ASSERT_TRUE(Site().Config().Write(guid, kVideoOut, -1, out));
    }
    template <class Record>
    static std::vector<std::size_t> Changed(const Record& a, const Record& b)
    {
        return Differences(a, b);
    }
    static bool Failed(const char* camera)
    {
        return Dataloom::CInformationMgr().GetEventList().contains(QString::fromLatin1(kTitle) + "\n" + camera);
    }
    void ChooseCopyTargets(bool enable, bool schedule, bool regions, bool sensitivity)
    {
        CameraEventPageTest::ChooseCopyTargets({{"Lane Recorder", kLane}}, {{"m_pCheckBoxEnable", enable},
                                                                            {"m_pCheckBoxArmSchedule", schedule},
                                                                            {"m_pCheckBoxArmRegions", regions},
                                                                            {"m_pCheckBoxSensitivity", sensitivity},
                                                                            {"m_pCheckBoxLocalLinkage", false},
                                                                            {"m_pCheckBoxLinkCamera", false}});
    }
};

// The record's rectangle is drawn at half its units and reads back as it
// was; what was shown is no change.
TEST_F(TamperEventConfigTest, ALoadDrawsTheRectangleAndReadsItBackUnchanged)
{
    PutCover("TAM-G", DeviceCover());
    ASSERT_TRUE(Load(kFront));

    EXPECT_TRUE(m_form.m_pcheckBox_Cover->isChecked());
    EXPECT_EQ(m_form.m_pSlider_Cover_Sensitivity->minimum(), 1);
    EXPECT_EQ(m_form.m_pSlider_Cover_Sensitivity->maximum(), 3);
    EXPECT_EQ(m_form.m_pSlider_Cover_Sensitivity->value(), 2);
    EXPECT_EQ(m_form.m_pLineEdit_Cover_Sensitivity->text(), QStringLiteral("2"));
    ASSERT_TRUE(m_pPage->PlayWindow()->IsLiveViewWorking());
    EXPECT_EQ(m_pPage->PlayWindow()->GetCoverArea(), QRect(QPoint(50, 30), QPoint(150, 90)));
    EXPECT_EQ(CheckedRows(*m_form.m_pTableWidget_Cover_Alarmout), QStringList{"A->2"});
    EXPECT_FALSE(m_pPage->IsChanged());
    corvane::test::Screenshot(QStringLiteral("event-tamper"), m_pFrame.get());
}

// What the buttons and the drawing leave is what a save writes, and only
// there: every other byte of the picture configuration goes back as read.
TEST_F(TamperEventConfigTest, TheRectangleASaveWritesFollowsTheButtons)
{
    // The device-wide video output is read once per login: NTSC is the lane recorder's.
    PutVideoFormat("TAM-L", 1);
    const struct
    {
        const char* what;
        const char* guid;
        const char* camera;
        int action;  // 0 none, 1 whole area, 2 delete
        std::uint16_t left, x, y, width, height;
    } cases[] = {
        {"an odd left reads back even", "TAM-G", kFront, 0, 101, 100, 60, 200, 120},
        {"the whole area on PAL", "TAM-G", kFront, 1, 100, 0, 0, 704, 576},
        {"the whole area on NTSC", "TAM-L", kLane, 1, 100, 0, 0, 704, 480},
        {"a deleted rectangle", "TAM-G", kFront, 2, 100, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        NVX_HIDEALARM_V40 device = DeviceCover();
        device.wHideAlarmAreaTopLeftX = c.left;
        PutCover(c.guid, device);
        const std::vector<std::uint8_t> before = Picture(c.guid);
        ASSERT_TRUE(Load(c.camera)) << c.what;
        EXPECT_EQ(m_form.m_pPreviewWnd_Cover->height(), c.guid == std::string("TAM-L") ? 240 : 288) << c.what;
        if (c.action == 1)
            m_form.m_pBtnWhole_Cover->click();
        if (c.action == 2)
            m_form.m_pBtnDeleteSelect_Cover->click();
        m_form.m_pTableWidget_Cover_Other->SetCheckState(1, 0, true);  // a change to save in any case
        ClickSave();
        NVX_HIDEALARM_V40 expected = device;
        expected.wHideAlarmAreaTopLeftX = c.x;
        expected.wHideAlarmAreaTopLeftY = c.y;
        expected.wHideAlarmAreaWidth = c.width;
        expected.wHideAlarmAreaHeight = c.height;
        EXPECT_EQ(Changed(Cover(c.guid), expected), std::vector<std::size_t>{}) << c.what;
        std::vector<std::uint8_t> after = Picture(c.guid);
        std::memcpy(after.data() + kCoverOffset, before.data() + kCoverOffset, sizeof(NVX_HIDEALARM_V40));
        EXPECT_TRUE(after == before) << c.what << ": the rest of the picture configuration as read";
    }
}

// The enable word carries the level: checking an alarm that was off starts
// at level 1, a word the box did not change stays as read.
TEST_F(TamperEventConfigTest, TheEnableWordFollowsTheBoxAndTheSlider)
{
    const struct
    {
        const char* what;
        std::uint32_t word;
        bool bit;
        bool shown;
        int check;  // -1 leave, 0 uncheck, 1 check
        int level;  // slider value set after, 0 none
        std::uint32_t savedWord;
    } cases[] = {
        {"checking an alarm that was off", 0, false, false, 1, 0, 1},
        {"word 2 without the bit stays 2", 2, false, false, -1, 0, 2},
        {"unchecking an alarm that was on", 3, true, true, 0, 0, 0},
        {"the slider sets the level", 1, true, true, -1, 3, 3},
    };
    for (const auto& c : cases) {
        NVX_HIDEALARM_V40 device = DeviceCover();
        device.dwEnableHideAlarm = c.word;
        device.dwHandleType = c.bit ? NVX_HANDLE_ENABLE | 0x100 : 0x100;
        PutCover("TAM-G", device);
        ASSERT_TRUE(Load(kFront)) << c.what;
        EXPECT_EQ(m_form.m_pcheckBox_Cover->isChecked(), c.shown) << c.what;
        if (c.check >= 0)
            m_form.m_pcheckBox_Cover->setChecked(c.check == 1);
        if (c.check == 1) {
            EXPECT_EQ(m_form.m_pLineEdit_Cover_Sensitivity->text(), QStringLiteral("1")) << c.what;
        }
        if (c.level)
            m_form.m_pSlider_Cover_Sensitivity->setValue(c.level);
        m_form.m_pTableWidget_Cover_Other->SetCheckState(1, 0, true);
        ClickSave();
        const NVX_HIDEALARM_V40 saved = Cover("TAM-G");
        EXPECT_EQ(saved.dwEnableHideAlarm, c.savedWord) << c.what;
        EXPECT_EQ((saved.dwHandleType & NVX_HANDLE_ENABLE) != 0, c.bit || c.check == 1) << c.what;
    }
}

// The count at byte 16 bounds the marks: 0 scans the whole list, 3 marks the
// first three of five entries, a negative count marks nothing.
TEST_F(TamperEventConfigTest, TheCountBoundsTheOutputsMarked)
{
    AddSiteRecorder({"TAM-W", "Wide Recorder", 132, {"Wide"}, 1, {1, 2, 3, 4, 5}, "VideoPicAbility", kAbility});
    Deliver();
    const struct
    {
        const char* what;
        std::int32_t count;
        QStringList checked;
    } cases[] = {
        {"count 0", 0, {"A->1", "A->2", "A->3", "A->4", "A->5"}},
        {"count 3", 3, {"A->1", "A->2", "A->3"}},
        {"a negative count", -1, {}},
    };
    for (const auto& c : cases) {
        NVX_HIDEALARM_V40 device = DeviceCover();
        device.dwMaxRelAlarmOutChanNum = c.count;
        for (std::uint32_t i = 0; i < 5; ++i)
            device.dwRelAlarmOut[i] = i;
        PutCover("TAM-W", device);
        ASSERT_TRUE(Load("Wide_Wide Recorder")) << c.what;
        EXPECT_EQ(CheckedRows(*m_form.m_pTableWidget_Cover_Alarmout), c.checked) << c.what;
    }
}

// Each copy item changes only its own bytes of the target; "Sensitivity"
// sets the level of a target that is on and never turns one off or on.
TEST_F(TamperEventConfigTest, ACopyItemChangesOnlyItsBytes)
{
    NVX_HIDEALARM_V40 target = DeviceCover();
    target.dwEnableHideAlarm = 1;
    target.wHideAlarmAreaTopLeftX = 8;
    target.dwHandleType = NVX_HANDLE_ENABLE | 0x200;
    for (auto& day : target.struAlarmTime)
        day[0] = NVX_SCHEDTIME{1, 0, 2, 0};
    const struct
    {
        const char* what;
        std::uint32_t sourceWord;
        std::uint32_t targetWord;
        bool enable, schedule, regions, sensitivity;
        std::uint32_t copiedWord;
    } cases[] = {
        {"Sensitivity from an alarm that is off", 0, 1, false, false, false, true, 1},
        {"Sensitivity onto a target that is off", 3, 0, false, false, false, true, 0},
        {"Sensitivity onto a target that is on", 3, 1, false, false, false, true, 3},
        {"Enable onto a target that is on keeps its level", 3, 1, true, false, false, false, 1},
        {"Enable onto a target that is off", 3, 0, true, false, false, false, 3},
        {"Enable from an alarm that is off", 0, 1, true, false, false, false, 0},
        {"Arm Schedule", 3, 1, false, true, false, false, 1},
        {"Arm Regions", 3, 1, false, false, true, false, 1},
    };
    for (const auto& c : cases) {
        NVX_HIDEALARM_V40 source = DeviceCover();
        source.dwEnableHideAlarm = c.sourceWord;
        PutCover("TAM-G", source);
        NVX_HIDEALARM_V40 lane = target;
        lane.dwEnableHideAlarm = c.targetWord;
        PutCover("TAM-L", lane);
        ASSERT_TRUE(Load(kFront)) << c.what;
        ChooseCopyTargets(c.enable, c.schedule, c.regions, c.sensitivity);
        ClickSave();
        NVX_HIDEALARM_V40 expected = lane;
        expected.dwEnableHideAlarm = c.copiedWord;
        if (c.enable && c.sourceWord != 0)
            expected.dwHandleType |= NVX_HANDLE_ENABLE;
        if (c.schedule)
            std::memcpy(expected.struAlarmTime, source.struAlarmTime, sizeof source.struAlarmTime);
        if (c.regions)
            expected.wHideAlarmAreaTopLeftX = source.wHideAlarmAreaTopLeftX;
        EXPECT_EQ(Changed(Cover("TAM-L"), expected), std::vector<std::size_t>{}) << c.what;
        EXPECT_FALSE(Failed(kLane)) << c.what;
    }
}

// The holiday schedule goes with the arm schedule to the target; a target
// refusing it is named in the failure list.
TEST_F(TamperEventConfigTest, ACopiedHolidayRefusalNamesTheTarget)
{
    tagNVX_HOLIDAY_HANDLE holiday{};
    holiday.dwSize = sizeof holiday;
    holiday.struAlarmTime[0] = NVX_SCHEDTIME{9, 0, 12, 0};
    PutHoliday("TAM-G", holiday);
    PutCover("TAM-G", DeviceCover());
    ASSERT_TRUE(Load(kFront));
    ChooseCopyTargets(false, true, false, false);
    Site().Config().SetFault("TAM-L", kHolidayWrite, simsite::ConfigFault{NVX_ERR_PARAMETER, 0});
    ClickSave();
    EXPECT_TRUE(Failed(kLane)) << Dataloom::CInformationMgr().GetEventList().join('|').toStdString();
    EXPECT_FALSE(Failed(kFront));

    Site().Config().ClearFault("TAM-L", kHolidayWrite);
    Dataloom::CInformationMgr().ClearEventList();
    ASSERT_TRUE(Load(kFront));
    ChooseCopyTargets(false, true, false, false);
    ClickSave();
    EXPECT_FALSE(Failed(kLane));
    EXPECT_EQ(Changed(Holiday("TAM-L"), holiday), std::vector<std::size_t>{}) << "the holiday reached the target";
}

// The records and the holiday plan are read and written on the worker; no
// configuration or capability call runs on the GUI thread.
TEST_F(TamperEventConfigTest, DeviceCallsRunOffTheGuiThread)
{
    PutCover("TAM-G", DeviceCover());
    std::mutex mutex;
    QStringList onGuiThread;
    QThread* gui = QThread::currentThread();
    Site().SetCallDelay([&](const std::string& function) {
        const QString name = QString::fromStdString(function);
        const bool pageCall = name.contains("Config") || name.contains("VideoPic") || name.contains("Basic");
        if (QThread::currentThread() == gui && pageCall) {
            std::lock_guard<std::mutex> lock(mutex);
            onGuiThread << name;
        }
    });
    ASSERT_TRUE(Load(kFront));
    m_form.m_pcheckBox_Cover->setChecked(false);
    ClickSave();
    Site().SetCallDelay(nullptr);
    EXPECT_TRUE(onGuiThread.isEmpty()) << onGuiThread.join(' ').toStdString();
    EXPECT_EQ(Cover("TAM-G").dwEnableHideAlarm, 0u);
}

// An alarm device lists the outputs of the two ranges of its basic
// capability, A->1 to A->6 for the ranges 1-4 and 1-2.
TEST_F(TamperEventConfigTest, AnAlarmDeviceListsTheOutputsOfItsTwoRanges)
{
    AddSiteAlarmDevice({"TAM-A", "Alarm Station", 133, {"Yard"}, 1, {1, 2}, "VideoPicAbility", kAbility}, {1, 4},
                       {1, 2});
    Deliver();
    NVX_HIDEALARM_V40 cover = DeviceCover();
    cover.dwRelAlarmOut[0] = 5;  // A->6
    PutCover("TAM-A", cover);
    ASSERT_TRUE(Load("Yard_Alarm Station"));
    EXPECT_EQ(RowTexts(*m_form.m_pTableWidget_Cover_Alarmout),
              (QStringList{"A->1", "A->2", "A->3", "A->4", "A->5", "A->6"}));
    EXPECT_EQ(CheckedRows(*m_form.m_pTableWidget_Cover_Alarmout), QStringList{"A->6"});
}

}  // namespace tamper_event_config_test
