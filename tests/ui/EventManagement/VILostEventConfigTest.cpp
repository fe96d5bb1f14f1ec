// The video-loss page over the simulated site: what a load shows of the
// device's video-loss record, what a save and a copy write back (only the
// page's own bytes, the rest of the picture configuration as read), the
// holiday schedule's write results, and a refused save.
// With CORVANE_VILOST_PAGE_SHOT set to a file name the form with the page is
// saved there, for a look by eye.
#include "ui/EventManagement/VILostEventConfig.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <QComboBox>
#include <QScreen>
#include <QThread>

#include "CameraEventPageTest.h"
#include "Dataloom/InformationMgr.h"
#include "NuvexSDK/EventRecords.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "ui/EventManagement/CheckTableWidget.h"

namespace vilost_event_config_test {

constexpr int kGateLogin = 93;
constexpr int kLaneLogin = 94;
constexpr int kLossEvent = 13;
constexpr int kHolidayRead = 1244;
constexpr int kHolidayWrite = 1245;
constexpr char kTitle[] = "Video Loss Event Configuration Save failed! Error item:";
constexpr char kFront[] = "Front_Gate Recorder";
constexpr char kLane[] = "Lane_Lane Recorder";
constexpr std::size_t kLossOffset = offsetof(NVX_PICCFG_V40, struVILost);

constexpr char kAbility[] =
    "<VideoPicAbility><VideoLoss><isSupport>true</isSupport><maxSegmentsPerDay>8</maxSegmentsPerDay></VideoLoss>"
    "</VideoPicAbility>";

// A video-loss part as a device keeps it: every byte the page does not own
// carries a pattern, so a save that touches one shows.
NVX_VILOST_V40 DeviceLoss()
{
    NVX_VILOST_V40 loss{};
    auto* bytes = reinterpret_cast<std::uint8_t*>(&loss);
    for (std::size_t i = 0; i < sizeof(loss); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 5 + 1);
    loss.dwEnableVILostAlarm = 1;
    loss.dwHandleType = NVX_HANDLE_ENABLE | NVX_HANDLE_ALARMOUT | 0x100;
    loss.dwMaxRelAlarmOutChanNum = 4;
    for (std::uint32_t& entry : loss.dwRelAlarmOut)
        entry = NVX_EMPTY_ENTRY;
    loss.dwRelAlarmOut[0] = 1;  // A->2, 0-based
    for (auto& day : loss.struAlarmTime) {
        for (NVX_SCHEDTIME& slot : day)
            slot = NVX_SCHEDTIME{0, 0, 0, 0};
        day[0] = NVX_SCHEDTIME{8, 0, 17, 30};
    }
    return loss;
}

// Two recorders logged in, "Gate Recorder" (two cameras) and "Lane Recorder"
// (one), each with two local outputs. The form is shown at the page.
class VILostEventConfigTest : public corvane::test::CameraEventPageTest<CVILostEventConfig>
{
protected:
    VILostEventConfigTest()
        : CameraEventPageTest({3,
                               kLossEvent,
                               &Ui::CEventManagement::m_pTableWidget_VILost_Other,
                               &Ui::CEventManagement::m_pComboxVLostSound,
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
    void BuildSite() override
    {
        AddRecorder("VIL-G", "Gate Recorder", kGateLogin, {"Front", "Side"});
        AddRecorder("VIL-L", "Lane Recorder", kLaneLogin, {"Lane"});
    }
    void AddRecorder(const std::string& guid, const std::string& name, int login,
                     const std::vector<std::string>& channels)
    {
        AddSiteRecorder(
            {guid, name, login, channels, static_cast<int>(channels.size()), {1, 2}, "VideoPicAbility", kAbility});
    }

    static std::vector<std::uint8_t> Picture(const std::string& guid, int channel)
    {
        return *Site().Config().Read(guid, simsite::kPictureBlock, channel);
    }
    static NVX_VILOST_V40 Loss(const std::string& guid, int channel)
    {
        NVX_VILOST_V40 loss{};
        std::memcpy(&loss, Picture(guid, channel).data() + kLossOffset, sizeof(loss));
        return loss;
    }
    static void PutLoss(const std::string& guid, int channel, const NVX_VILOST_V40& loss)
    {
        std::vector<std::uint8_t> picture = Picture(guid, channel);
        std::memcpy(picture.data() + kLossOffset, &loss, sizeof(loss));
        ASSERT_TRUE(Site().Config().Write(guid, simsite::kPictureBlock, channel, picture));
    }
    static tagNVX_HOLIDAY_HANDLE Holiday(const std::string& guid, int channel)
    {
        tagNVX_HOLIDAY_HANDLE holiday{};
        std::memcpy(&holiday, Site().Config().Read(guid, kHolidayRead, channel)->data(), sizeof(holiday));
        return holiday;
    }
    static void PutHoliday(const std::string& guid, int channel, const tagNVX_HOLIDAY_HANDLE& holiday)
    {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&holiday);
        ASSERT_TRUE(Site().Config().Write(guid, kHolidayRead, channel, {bytes, bytes + sizeof(holiday)}));
    }
    static void Reset()
    {
        Dataloom::CInformationMgr().CloseAllNotices();
        Dataloom::CInformationMgr().ClearEventList();
    }
    static bool Failed(const char* camera) { return Events().contains(QString::fromLatin1(kTitle) + "\n" + camera); }
    void ChooseCopyTargets(const std::vector<std::pair<std::string, std::string>>& cameras, bool enable, bool schedule,
                           bool clientAction, bool linkedCamera)
    {
        CameraEventPageTest::ChooseCopyTargets(cameras, {{"m_pCheckBoxEnable", enable},
                                                         {"m_pCheckBoxArmSchedule", schedule},
                                                         {"m_pCheckBoxLocalLinkage", clientAction},
                                                         {"m_pCheckBoxLinkCamera", linkedCamera}});
    }
};

// The Enable box shows the enable word with bit 0x04; the count at byte 8
// bounds the outputs marked; what was shown reads back as read.
TEST_F(VILostEventConfigTest, ALoadShowsTheRecordAndReadsItBackUnchanged)
{
    const struct
    {
        const char* what;
        std::uint32_t enable;
        std::uint32_t handle;
        std::int32_t count;
        std::vector<std::uint32_t> outputs;
        bool checked;
        QStringList rows;
    } cases[] = {
        {"on with bit 0x04", 1, NVX_HANDLE_ENABLE | NVX_HANDLE_ALARMOUT, 4, {1}, true, {"A->2"}},
        {"on without bit 0x04", 1, NVX_HANDLE_ALARMOUT, 4, {1}, false, {"A->2"}},
        {"a word of 0x100 is on and kept",
         0x100,
         NVX_HANDLE_ENABLE | NVX_HANDLE_ALARMOUT,
         4,
         {0, 1},
         true,
         {"A->1", "A->2"}},
        {"count 0 marks nothing", 1, NVX_HANDLE_ENABLE | NVX_HANDLE_ALARMOUT, 0, {0, 1}, true, {}},
        {"count 1 marks the first", 1, NVX_HANDLE_ENABLE | NVX_HANDLE_ALARMOUT, 1, {1, 0}, true, {"A->2"}},
        {"a negative count marks nothing", 1, NVX_HANDLE_ENABLE | NVX_HANDLE_ALARMOUT, -5, {0}, true, {}},
        {"an entry beyond the table marks nothing",
         1,
         NVX_HANDLE_ENABLE | NVX_HANDLE_ALARMOUT,
         4,
         {5000, 0},
         true,
         {"A->1"}},
        {"no outputs without bit 0x08", 1, NVX_HANDLE_ENABLE, 4, {0}, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NVX_VILOST_V40 loss = DeviceLoss();
        loss.dwEnableVILostAlarm = c.enable;
        loss.dwHandleType = c.handle;
        loss.dwMaxRelAlarmOutChanNum = c.count;
        for (std::size_t i = 0; i < c.outputs.size(); ++i)
            loss.dwRelAlarmOut[i] = c.outputs[i];
        PutLoss("VIL-G", 1, loss);
        ASSERT_TRUE(Load(kFront));
        EXPECT_EQ(m_form.m_pcheckBox_VideoLoss->isChecked(), c.checked);
        EXPECT_EQ(CheckedRows(*m_form.m_pTableWidget_VILost_Alarmout), c.rows);
        EXPECT_FALSE(m_pPage->IsChanged()) << "what was shown reads back as read";
        ClickSave();
        EXPECT_EQ(Differences(Loss("VIL-G", 1), loss), std::vector<std::size_t>()) << "a save without edits";
    }
}

// Unchecking the box and linking another output writes those bytes only;
// the other parts of the picture configuration go back as read.
TEST_F(VILostEventConfigTest, ASaveWritesOnlyTheBytesThePageOwns)
{
    const NVX_VILOST_V40 device = DeviceLoss();
    PutLoss("VIL-G", 1, device);
    const std::vector<std::uint8_t> pictureBefore = Picture("VIL-G", 1);
    ASSERT_TRUE(Load(kFront));

    m_form.m_pcheckBox_VideoLoss->setChecked(false);
    m_form.m_pTableWidget_VILost_Alarmout->SetCheckState(0, 0, true);
    EXPECT_TRUE(m_pPage->IsChanged());
    ClickSave();

    EXPECT_TRUE(Notices().contains(QStringLiteral("Save successful."))) << Events().join('|').toStdString();
    NVX_VILOST_V40 expected = device;
    expected.dwEnableVILostAlarm = 0;  // bit 0x04 kept
    for (std::uint32_t& entry : expected.dwRelAlarmOut)
        entry = NVX_EMPTY_ENTRY;
    expected.dwRelAlarmOut[0] = 0;
    expected.dwRelAlarmOut[1] = 1;
    EXPECT_EQ(Differences(Loss("VIL-G", 1), expected), std::vector<std::size_t>());
    std::vector<std::uint8_t> pictureAfter = Picture("VIL-G", 1);
    std::memcpy(pictureAfter.data() + kLossOffset, &device, sizeof(device));
    EXPECT_TRUE(pictureAfter == pictureBefore) << "the other parts of the picture configuration as read";
    EXPECT_FALSE(m_pPage->IsChanged()) << "the save became the baseline";

    ASSERT_TRUE(Load(kFront));
    EXPECT_FALSE(m_form.m_pcheckBox_VideoLoss->isChecked()) << "a new load shows what was saved";

    m_form.m_pcheckBox_VideoLoss->setChecked(true);
    ClickSave();
    EXPECT_EQ(Loss("VIL-G", 1).dwEnableVILostAlarm, 1u);
    EXPECT_NE(Loss("VIL-G", 1).dwHandleType & NVX_HANDLE_ENABLE, 0u);
}

// A refused record write fails the save and keeps the change pending; the
// holiday write passes on 0 and 23 and fails the save on any other answer.
TEST_F(VILostEventConfigTest, TheDeviceAnswersDecideTheSave)
{
    const struct
    {
        const char* what;
        int command;
        std::uint32_t error;
        bool saved;
    } cases[] = {
        {"written", 0, 0, true},
        {"holiday not supported (23)", kHolidayWrite, 23, true},
        {"holiday refused (17)", kHolidayWrite, 17, false},
        {"record refused (17)", 6180, 17, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        PutLoss("VIL-G", 1, DeviceLoss());
        ASSERT_TRUE(Load(kFront));
        if (c.command != 0)
            Site().Config().SetFault("VIL-G", c.command, simsite::ConfigFault{c.error, 0});
        m_form.m_pcheckBox_VideoLoss->setChecked(false);
        ClickSave();
        if (c.command != 0)
            Site().Config().ClearFault("VIL-G", c.command);
        EXPECT_EQ(Notices().contains(QStringLiteral("Save successful.")), c.saved) << Events().join('|').toStdString();
        EXPECT_EQ(Failed(kFront), !c.saved);
        EXPECT_EQ(m_pPage->IsChanged(), !c.saved) << "a failed save keeps the baseline";
    }
}

// The copy carries Enable (with bit 0x04), the schedule with the holiday
// schedule, and with the client actions the handle word; never the target's
// own output list. Client actions and camera alone write no device record.
TEST_F(VILostEventConfigTest, ACopyWritesOnlyTheChosenParts)
{
    NVX_VILOST_V40 source = DeviceLoss();
    source.dwHandleType = NVX_HANDLE_ENABLE | 0x200;
    source.struAlarmTime[2][1] = NVX_SCHEDTIME{20, 0, 22, 0};
    PutLoss("VIL-G", 1, source);
    tagNVX_HOLIDAY_HANDLE holiday{};
    holiday.dwSize = sizeof(holiday);
    holiday.struAlarmTime[0] = NVX_SCHEDTIME{9, 0, 12, 0};
    PutHoliday("VIL-G", 1, holiday);
    NVX_VILOST_V40 target = DeviceLoss();
    target.dwEnableVILostAlarm = 0;
    target.dwHandleType = 0x10;
    target.dwRelAlarmOut[1] = 0;
    PutLoss("VIL-L", 1, target);
    const tagNVX_HOLIDAY_HANDLE targetHoliday = Holiday("VIL-L", 1);
    ASSERT_TRUE(Load(kFront));

    const std::size_t writes = Writes();
    ChooseCopyTargets({{"Lane Recorder", kLane}}, false, false, true, true);
    ClickSave();
    EXPECT_EQ(Differences(Loss("VIL-L", 1), target), std::vector<std::size_t>());
    EXPECT_EQ(Writes(), writes) << "no device part chosen, nothing changed here";

    ChooseCopyTargets({{"Lane Recorder", kLane}}, true, false, true, false);
    ClickSave();
    NVX_VILOST_V40 expected = target;
    expected.dwEnableVILostAlarm = 1;
    expected.dwHandleType = source.dwHandleType;
    EXPECT_EQ(Differences(Loss("VIL-L", 1), expected), std::vector<std::size_t>()) << "enable and handle word";
    EXPECT_EQ(Differences(Holiday("VIL-L", 1), targetHoliday), std::vector<std::size_t>());

    Reset();
    ChooseCopyTargets({{"Lane Recorder", kLane}}, false, true, false, false);
    Site().Config().SetFault("VIL-L", kHolidayWrite, simsite::ConfigFault{17, 0});
    ClickSave();
    Site().Config().ClearFault("VIL-L", kHolidayWrite);
    std::memcpy(expected.struAlarmTime, source.struAlarmTime, sizeof expected.struAlarmTime);
    EXPECT_EQ(Differences(Loss("VIL-L", 1), expected), std::vector<std::size_t>()) << "the schedule";
    EXPECT_TRUE(Failed(kLane)) << "the refused holiday copy fails the target: " << Events().join('|').toStdString();

    Reset();
    ChooseCopyTargets({{"Lane Recorder", kLane}}, false, true, false, false);
    ClickSave();
    EXPECT_FALSE(Failed(kLane)) << Events().join('|').toStdString();
    EXPECT_EQ(Differences(Holiday("VIL-L", 1), holiday), std::vector<std::size_t>()) << "the holiday schedule";
}

// The records and the holiday plan are read and written on the worker; no
// configuration or capability call runs on the GUI thread.
TEST_F(VILostEventConfigTest, DeviceCallsRunOffTheGuiThread)
{
    PutLoss("VIL-G", 1, DeviceLoss());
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
    m_form.m_pcheckBox_VideoLoss->setChecked(false);
    ClickSave();
    Site().SetCallDelay(nullptr);
    EXPECT_TRUE(onGuiThread.isEmpty()) << onGuiThread.join(' ').toStdString();
    EXPECT_EQ(Loss("VIL-G", 1).dwEnableVILostAlarm, 0u);
}

// An alarm device lists the outputs its basic capability numbers, "A->1"
// on, 0-based in the record, and no IP outputs: ranges 1-4 and 1-2 make six.
TEST_F(VILostEventConfigTest, AnAlarmDeviceListsTheOutputsOfItsTwoRanges)
{
    AddSiteAlarmDevice({"VIL-A", "Alarm Station", 95, {"Yard"}, 1, {1, 2}, "VideoPicAbility", kAbility}, {1, 4},
                       {1, 2});
    Deliver();
    NVX_VILOST_V40 loss = DeviceLoss();
    loss.dwRelAlarmOut[0] = 4;  // A->5
    loss.dwRelAlarmOut[1] = NVX_EMPTY_ENTRY;
    PutLoss("VIL-A", 1, loss);
    ASSERT_TRUE(Load("Yard_Alarm Station"));
    EXPECT_EQ(RowTexts(*m_form.m_pTableWidget_VILost_Alarmout),
              (QStringList{"A->1", "A->2", "A->3", "A->4", "A->5", "A->6"}));
    EXPECT_EQ(CheckedRows(*m_form.m_pTableWidget_VILost_Alarmout), QStringList{"A->5"});

    m_form.m_pTableWidget_VILost_Alarmout->SetCheckState(5, 0, true);  // A->6
    ClickSave();
    const NVX_VILOST_V40 saved = Loss("VIL-A", 1);
    EXPECT_EQ(saved.dwRelAlarmOut[0], 4u);
    EXPECT_EQ(saved.dwRelAlarmOut[1], 5u);
    EXPECT_EQ(saved.dwRelAlarmOut[2], NVX_EMPTY_ENTRY);
}

// The page as the operator sees it.
TEST_F(VILostEventConfigTest, ThePageAsShown)
{
    PutLoss("VIL-G", 1, DeviceLoss());
    ASSERT_TRUE(Load(kFront));
    EXPECT_TRUE(m_form.pageVILost->isEnabled());
    EXPECT_TRUE(m_form.m_pcomboBox_VILostSchedule->isEnabled());
    EXPECT_EQ(m_form.m_pComboxVLostSound->itemText(0), QStringLiteral("Audio | Video Exception Sound"));
    const QString shot = qEnvironmentVariable("CORVANE_VILOST_PAGE_SHOT");
    if (!shot.isEmpty()) {
        m_pFrame->repaint();
        QCoreApplication::processEvents();
        const QImage page = m_pFrame->screen()->grabWindow(m_pFrame->winId()).toImage();
        EXPECT_TRUE(page.save(shot)) << shot.toStdString();
    }
}

}  // namespace vilost_event_config_test
