#include "ui/EventManagement/AudioEventConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "CameraEventPageTest.h"
#include "support/Screenshot.h"
#include "CorvaGUIToolkit/Slider.h"
#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "ui/EventManagement/AudioShowWidget.h"
#include "ui/EventManagement/CheckTableWidget.h"

namespace audio_event_config_test {

constexpr std::uint32_t kAudioBlock = 3366;
constexpr int kHallLogin = 84;
constexpr int kYardLogin = 85;
constexpr std::size_t kRecordSize = 920;
constexpr char kTitle[] = "Audio Exception Event Configuration Save failed! Error item:";
constexpr char kAudioAbility[] =
    "<EventAbility><AudioException><isSupport>true</isSupport><Sensitivity><min>1</min><max>100</max></Sensitivity>"
    "<Threshold><min>0</min><max>100</max></Threshold><maxSegmentsPerDay>8</maxSegmentsPerDay>"
    "<SteepDrop><isSupport>true</isSupport><Sensitivity><min>1</min><max>100</max></Sensitivity></SteepDrop>"
    "</AudioException></EventAbility>";
constexpr char kPlainAbility[] =
    "<EventAbility><AudioException><isSupport>true</isSupport><Sensitivity><min>1</min><max>100</max></Sensitivity>"
    "<Threshold><min>0</min><max>100</max></Threshold></AudioException></EventAbility>";
constexpr char kNoAudioAbility[] = "<EventAbility><AudioException><isSupport>false</isSupport></AudioException>"
                                   "</EventAbility>";

const QColor kAbove(QStringLiteral("#FD9F21"));
const QColor kBackground(104, 110, 122);

using Record = std::vector<std::uint8_t>;

void Put32(Record& record, std::size_t at, std::uint32_t value)
{
    std::memcpy(record.data() + at, &value, sizeof value);
}

std::uint32_t Get32(const Record& record, std::size_t at)
{
    std::uint32_t value = 0;
    std::memcpy(&value, record.data() + at, sizeof value);
    return value;
}

// An audio record as a device keeps it: every byte the page does not own
// carries a pattern, so a save that touches them shows.
int FirstDifference(const Record& a, const Record& b)
{
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i])
            return static_cast<int>(i);
    }
    return a.size() == b.size() ? -1 : static_cast<int>(std::min(a.size(), b.size()));
}

Record DeviceAudio()
{
    Record record(kRecordSize);
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = static_cast<std::uint8_t>(i * 5 + 1);
    Put32(record, 0, kRecordSize);
    record[4] = 1;    // audio input exception
    record[10] = 30;  // sensitivity
    record[12] = 1;   // steep rise
    record[13] = 40;  // threshold
    std::memset(record.data() + 68, 0, 224);
    for (int day = 0; day < 7; ++day) {
        std::uint8_t* slot = record.data() + 68 + day * 32;
        slot[0] = 8;
        slot[2] = 17;
        slot[3] = 30;
    }
    Put32(record, 292, NVX_HANDLE_ENABLE | NVX_HANDLE_ALARMOUT | 0x100);
    Put32(record, 296, 3);
    Put32(record, 300, 1);
    std::memset(record.data() + 304, 0xFF, 256);
    Put32(record, 304, 2);  // A->2
    Put32(record, 624, 3);
    Put32(record, 628, 1);
    std::memset(record.data() + 632, 0xFF, 256);
    Put32(record, 632, 1);  // Camera01
    record[888] = 20;       // steep-drop sensitivity
    record[889] = 1;        // steep drop
    return record;
}

// Two cameras logged in: "Hall Camera" with one channel and two outputs,
// "Yard Camera" with one channel; both offer audio exception. Their
// channels stay silent: the tests feed the levels themselves.
class AudioEventConfigTest : public corvane::test::CameraEventPageTest<CAudioEventConfig>
{
protected:
    AudioEventConfigTest()
        : CameraEventPageTest({CAudioEventConfig::kStackIndex,
                               CAudioEventConfig::kEventCode,
                               &Ui::CEventManagement::m_pTableWidgetAudioOther,
                               &Ui::CEventManagement::m_pComboxAudioSound,
                               {{"Audio | Video Exception Sound", 2}, {"Bell", 7}},
                               true})
    {
    }

    void BuildSite() override
    {
        Site().Config().SetAudioLevelTickMs(0);
        AddRecorder("AUDIO-H", "Hall Camera", kHallLogin, {"Hall"}, {1, 2}, m_hallAbility);
        AddRecorder("AUDIO-Y", "Yard Camera", kYardLogin, {"Yard"}, {1}, kAudioAbility);
    }

    void AddRecorder(const std::string& guid, const std::string& name, int login,
                     const std::vector<std::string>& channels, const std::vector<int>& outputs, const char* ability)
    {
        AddSiteRecorder({guid, name, login, channels, 1, outputs, "EventAbility", ability});
    }

    static Record Audio(const std::string& guid, int channel = 1)
    {
        return *Site().Config().Read(guid, kAudioBlock, channel, 0);
    }
    static void PutAudio(const std::string& guid, const Record& record, int channel = 1)
    {
        ASSERT_TRUE(Site().Config().Write(guid, kAudioBlock, channel, 0, record));
    }

    // A level as the SDK hands it over, from a thread of its own.
    void Feed(const std::vector<Record>& buffers)
    {
        std::thread sdk([&] {
            for (const Record& buffer : buffers) {
                Record copy = buffer;
                InputVolumeCallback(2, copy.empty() ? nullptr : copy.data(), static_cast<unsigned int>(copy.size()),
                                    m_pPage.get());
            }
        });
        sdk.join();
        QCoreApplication::sendPostedEvents(m_pPage.get());
    }

    QColor ChartAt(int x, int y) const { return QColor(m_form.m_pWidgetAudioShow->grab().toImage().pixel(x, y)); }

    const char* m_hallAbility = kAudioAbility;
};

Record Level(std::int32_t value, std::size_t length = 4)
{
    Record buffer(std::max<std::size_t>(length, 4), 0xEE);
    std::memcpy(buffer.data(), &value, sizeof value);
    buffer.resize(length);
    return buffer;
}

TEST_F(AudioEventConfigTest, ALoadShowsWhatTheDeviceKeepsAndOpensTheLevelSubscription)
{
    PutAudio("AUDIO-H", DeviceAudio());
    ASSERT_TRUE(Load("Hall_Hall Camera"));

    EXPECT_TRUE(m_form.m_pcheckBox_Audio->isChecked());
    EXPECT_TRUE(m_form.m_pcheckBoxAudioAbn->isChecked());
    EXPECT_EQ(m_form.m_pHSliderAudioSen->value(), 30);
    EXPECT_EQ(m_form.m_pHSliderAudioThr->value(), 40);
    EXPECT_EQ(m_form.m_pHSliderAudioThr->maximum(), 100);
    EXPECT_TRUE(m_form.m_pcheckBoxAudioAbnDrop->isChecked());
    EXPECT_EQ(m_form.m_pHSliderAudioSenDrop->value(), 20);
    EXPECT_EQ(CheckedRows(*m_form.m_pTableWidgetAudioAOut), QStringList{"A->2"});
    EXPECT_EQ(CheckedRows(*m_form.m_pTableWidgetAudioRecord), QStringList{"Camera01"});
    EXPECT_FALSE(m_form.m_pTableWidgetAudioRecord->isHidden()) << "the page has no record-linkage flag";

    const std::vector<simsite::SdkCall> starts = Site().GetCalls("NVX_StartRemoteConfig");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].arguments[0], std::to_string(kHallLogin));
    EXPECT_EQ(starts[0].arguments[1], "3370");
    EXPECT_EQ(starts[0].arguments[3], "68");
    EXPECT_TRUE(m_pPage->IsVolumeOpen());
    EXPECT_EQ(Writes(), 0u);
    EXPECT_FALSE(m_pPage->IsChanged()) << "what was shown reads back as read";
}

TEST_F(AudioEventConfigTest, ASaveWritesOnlyThePagesFieldsAndAReloadShowsThem)
{
    const Record device = DeviceAudio();
    PutAudio("AUDIO-H", device);
    ASSERT_TRUE(Load("Hall_Hall Camera"));
    m_form.m_pHSliderAudioSen->setValue(55);
    m_form.m_pHSliderAudioThr->setValue(70);
    m_form.m_pHSliderAudioSenDrop->setValue(90);
    m_form.m_pcheckBoxAudioAbnDrop->setChecked(false);
    m_form.m_pTableWidgetAudioRecord->SetCheckState(0, 0, false);
    ClickSave();

    EXPECT_TRUE(Notices().contains(QStringLiteral("Save successful."))) << Events().join('|').toStdString();
    Record expected = device;
    expected[10] = 55;
    expected[13] = 70;
    expected[888] = 90;
    expected[889] = 0;
    Put32(expected, 628, 0);
    Put32(expected, 632, 0xFFFFFFFF);
    const Record written = Audio("AUDIO-H");
    EXPECT_EQ(FirstDifference(written, expected), -1) << "every byte but the edited ones as read";
    EXPECT_FALSE(m_pPage->IsChanged()) << "the save became the baseline";

    ASSERT_TRUE(Load("Hall_Hall Camera"));
    EXPECT_EQ(m_form.m_pHSliderAudioThr->value(), 70);
    EXPECT_FALSE(m_form.m_pcheckBoxAudioAbnDrop->isChecked());
}

TEST_F(AudioEventConfigTest, FlagsShownOffWithoutTheEnableBitAreWrittenBackAsRead)
{
    Record device = DeviceAudio();
    Put32(device, 292, NVX_HANDLE_ALARMOUT);
    PutAudio("AUDIO-H", device);
    ASSERT_TRUE(Load("Hall_Hall Camera"));
    EXPECT_FALSE(m_form.m_pcheckBox_Audio->isChecked());
    EXPECT_FALSE(m_form.m_pcheckBoxAudioAbn->isChecked());
    m_form.m_pHSliderAudioSenDrop->setValue(21);
    ClickSave();

    const Record written = Audio("AUDIO-H");
    EXPECT_EQ(written[4], 1) << "the enable byte the box did not change";
    EXPECT_EQ(written[12], 1) << "the steep-rise byte the box did not change";
    EXPECT_EQ(written[888], 21);
}

TEST_F(AudioEventConfigTest, TheThreeBoxesDecideWhatCanBeEdited)
{
    struct Case
    {
        const char* what;
        bool enable, rise, drop;
        bool frame, riseWidgets, dropWidgets;
    } const cases[] = {
        {"all off", false, false, false, false, false, false},
        {"enable only", true, false, false, true, false, false},
        {"steep rise only", false, true, false, true, true, false},
        {"steep drop only", false, false, true, true, false, true},
        {"all on", true, true, true, true, true, true},
    };
    PutAudio("AUDIO-H", DeviceAudio());
    ASSERT_TRUE(Load("Hall_Hall Camera"));
    for (const Case& c : cases) {
        m_form.m_pcheckBox_Audio->setChecked(c.enable);
        m_form.m_pcheckBoxAudioAbn->setChecked(c.rise);
        m_form.m_pcheckBoxAudioAbnDrop->setChecked(c.drop);
        EXPECT_EQ(m_form.m_pcomboBox_AudioSchedule->isEnabled(), c.frame) << c.what;
        EXPECT_EQ(m_form.m_pTableWidgetAudioAOut->isEnabled(), c.frame) << c.what;
        EXPECT_EQ(m_form.m_pHSliderAudioSen->isEnabled(), c.riseWidgets) << c.what;
        EXPECT_EQ(m_form.m_pHSliderAudioThr->isEnabled(), c.riseWidgets) << c.what;
        EXPECT_EQ(m_form.m_pHSliderAudioSenDrop->isEnabled(), c.dropWidgets) << c.what;
        EXPECT_TRUE(m_form.m_pComboxAudioSound->isEnabled()) << c.what << ": the sound stays usable";
        EXPECT_TRUE(m_form.m_pcheckBoxAudioAbn->isEnabled()) << c.what;
    }
}

TEST_F(AudioEventConfigTest, LevelsFromTheSdkThreadReachTheChartCheckedAndCut)
{
    PutAudio("AUDIO-H", DeviceAudio());
    ASSERT_TRUE(Load("Hall_Hall Camera"));
    m_form.m_pHSliderAudioThr->setValue(0);
    Feed({Level(-1), Level(101), Level(0), Level(100), Level(50, 1), Level(60, 8), Level(70, 0), Record()});
    InputVolumeCallback(2, Level(100).data(), 4, nullptr);

    // Oldest at the right: 0, 100, 50 (one byte given), 60 (bytes past 4 not read), 0 (no byte given).
    struct Bar
    {
        const char* what;
        int level;
    } const bars[] = {{"0", 0}, {"100", 100}, {"50 from one byte", 50}, {"60 of eight bytes", 60}, {"none given", 0}};
    for (int i = 0; i < 5; ++i) {
        const int x = 480 - i * 8 - 4;
        const int top = 150 - 150 * bars[i].level / 100;
        if (bars[i].level > 0) {
            EXPECT_EQ(ChartAt(x, top + 2), kAbove) << bars[i].what;
        }
        EXPECT_EQ(ChartAt(x, std::max(top - 3, 1)), bars[i].level == 100 ? kAbove : kBackground) << bars[i].what;
    }
    EXPECT_EQ(ChartAt(480 - 5 * 8 - 4, 140), kBackground) << "-1, 101, a null buffer and a null page draw nothing";

    m_form.m_pHSliderAudioThr->setValue(60);
    std::vector<Record> levels;
    for (int i = 0; i < 60; ++i)
        levels.push_back(Level((i * 23 + 15) % 101));
    Feed(levels);
    corvane::test::Screenshot("event-audio", m_pFrame.get());
}

TEST_F(AudioEventConfigTest, TheThresholdSliderMovesTheChartsLine)
{
    PutAudio("AUDIO-H", DeviceAudio());
    ASSERT_TRUE(Load("Hall_Hall Camera"));
    struct Case
    {
        int value;
        int lineY;
    } const cases[] = {{50, 75}, {100, 0}, {20, 120}};
    for (const Case& c : cases) {
        m_form.m_pHSliderAudioThr->setValue(c.value);
        const QColor colour = ChartAt(240, std::max(c.lineY - 1, 0));
        const QColor below = ChartAt(240, c.lineY);
        EXPECT_TRUE(colour.red() > colour.green() + 60 || below.red() > below.green() + 60) << c.value;
    }
}

TEST_F(AudioEventConfigTest, TheSubscriptionClosesBeforeAnotherCameraAndBeforeThePageGoes)
{
    PutAudio("AUDIO-H", DeviceAudio());
    ASSERT_TRUE(Load("Hall_Hall Camera"));
    ASSERT_TRUE(Load("Yard_Yard Camera"));
    DropPage();

    std::vector<std::string> order;
    for (const simsite::SdkCall& call : Site().GetJournal()) {
        if (call.function == "NVX_StartRemoteConfig")
            order.push_back("start " + call.arguments[0]);
        else if (call.function == "NVX_StopRemoteConfig")
            order.push_back("stop");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"start " + std::to_string(kHallLogin), "stop",
                                               "start " + std::to_string(kYardLogin), "stop"}));
}

class AudioUnsupportedTest : public AudioEventConfigTest
{
protected:
    AudioUnsupportedTest() { m_hallAbility = kNoAudioAbility; }
};

TEST_F(AudioUnsupportedTest, AnUnsupportedCameraIsNotLoadedAndOpensNothing)
{
    EXPECT_FALSE(Load("Hall_Hall Camera"));
    EXPECT_TRUE(Site().GetCalls("NVX_StartRemoteConfig").empty());
    EXPECT_FALSE(m_form.m_pcheckBox_Audio->isEnabled());
}

TEST_F(AudioEventConfigTest, ASaveOpensTheSubscriptionThatFailedAtTheLoad)
{
    PutAudio("AUDIO-H", DeviceAudio());
    Site().ScriptOutcome("NVX_StartRemoteConfig", simsite::Outcome::Failure(NVX_ERR_PARAMETER));
    ASSERT_TRUE(Load("Hall_Hall Camera"));
    EXPECT_FALSE(m_pPage->IsVolumeOpen()) << "the page loads all the same";
    EXPECT_EQ(m_form.m_pcheckBox_Audio->isChecked(), true);

    m_form.m_pHSliderAudioSen->setValue(31);
    ClickSave();
    EXPECT_TRUE(m_pPage->IsVolumeOpen());
    EXPECT_EQ(Audio("AUDIO-H")[10], 31);
}

TEST_F(AudioEventConfigTest, AFailedWriteIsToldAndOpensNothing)
{
    PutAudio("AUDIO-H", DeviceAudio());
    Site().ScriptOutcome("NVX_StartRemoteConfig", simsite::Outcome::Failure(NVX_ERR_PARAMETER));
    ASSERT_TRUE(Load("Hall_Hall Camera"));
    m_form.m_pHSliderAudioSen->setValue(31);
    Site().ScriptOutcome("NVX_SetDeviceConfig", simsite::Outcome::Failure(NVX_ERR_PARAMETER));
    ClickSave();
    EXPECT_TRUE(Events().join('|').contains(QString::fromLatin1(kTitle))) << Events().join('|').toStdString();
    EXPECT_FALSE(m_pPage->IsVolumeOpen());
}

// Copying carries the chosen parts only; each row names what it shows.
TEST_F(AudioEventConfigTest, ACopyChangesOnlyTheBytesOfTheChosenItems)
{
    struct Case
    {
        const char* what;
        bool enable, schedule, sensitivity;
        std::vector<std::pair<std::size_t, std::size_t>> changed;  // byte ranges taken from the source
    } const cases[] = {
        {"Sensitivity", false, false, true, {{8, 60}, {888, 8}}},
        {"Enable", true, false, false, {{4, 1}, {12, 1}}},
        {"Arm Schedule", false, true, false, {{68, 224}}},
    };
    for (const Case& c : cases) {
        Record source = DeviceAudio();
        Record target(kRecordSize);
        for (std::size_t i = 0; i < target.size(); ++i)
            target[i] = static_cast<std::uint8_t>(i * 3 + 7);
        Put32(target, 0, kRecordSize);
        target[4] = 0;
        target[12] = 0;
        Put32(target, 292, 0x200);
        PutAudio("AUDIO-H", source);
        PutAudio("AUDIO-Y", target);
        ASSERT_TRUE(Load("Hall_Hall Camera")) << c.what;
        ChooseCopyTargets({{"Yard Camera", "Yard_Yard Camera"}}, {{"m_pCheckBoxEnable", c.enable},
                                                                   {"m_pCheckBoxArmSchedule", c.schedule},
                                                                   {"m_pCheckBoxSensitivity", c.sensitivity},
                                                                   {"m_pCheckBoxLocalLinkage", false}});
        ClickSave();
        Record expected = target;
        for (const auto& [at, length] : c.changed)
            std::memcpy(expected.data() + at, source.data() + at, length);
        if (c.enable)
            Put32(expected, 292, 0x200 | NVX_HANDLE_ENABLE);
        EXPECT_EQ(FirstDifference(Audio("AUDIO-Y"), expected), -1) << c.what;
        EXPECT_EQ(Get32(Audio("AUDIO-Y"), 300), Get32(target, 300)) << c.what << ": the lists stay the target's";
    }
}

class AudioWithoutSteepDropTest : public AudioEventConfigTest
{
protected:
    AudioWithoutSteepDropTest() { m_hallAbility = kPlainAbility; }
};

TEST_F(AudioWithoutSteepDropTest, WithoutSteepDropItsBoxHidesAndItsBytesStay)
{
    const Record device = DeviceAudio();
    PutAudio("AUDIO-H", device);
    ASSERT_TRUE(Load("Hall_Hall Camera"));
    EXPECT_TRUE(m_form.m_pcheckBoxAudioAbnDrop->isHidden());
    EXPECT_TRUE(m_form.m_pHSliderAudioSenDrop->isHidden());
    m_form.m_pHSliderAudioSen->setValue(12);
    ClickSave();
    const Record written = Audio("AUDIO-H");
    EXPECT_EQ(written[888], device[888]);
    EXPECT_EQ(written[889], device[889]);
    EXPECT_EQ(written[10], 12);
}

// The device's own level thread: levels arrive queued on the GUI thread and
// none after the page moved on.
TEST_F(AudioEventConfigTest, LevelsOfTheDevicesThreadStopWithTheNextLoad)
{
    Site().Config().SetAudioLevelTickMs(1);
    PutAudio("AUDIO-H", DeviceAudio());
    std::atomic<int> called{0};
    int shown = 0;
    QObject::connect(m_pPage.get(), &CAudioEventConfig::SignalRecvAudioVolume, m_pPage.get(),
                     [&called](int) { ++called; }, Qt::DirectConnection);
    QObject::connect(m_pPage.get(), &CAudioEventConfig::SignalRecvAudioVolume, m_pFrame.get(),
                     [&shown](int) { ++shown; });
    ASSERT_TRUE(Load("Hall_Hall Camera"));
    EXPECT_TRUE(QTest::qWaitFor([&shown] { return shown >= 5; }, 60000));

    Site().Config().SetAudioLevelTickMs(0);
    ASSERT_TRUE(Load("Yard_Yard Camera"));
    const int atStop = called.load();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(called.load(), atStop) << "the stop waited for a running callback; none came after it";
}

}  // namespace audio_event_config_test
