// The motion page over the simulated site: what a load shows of the device's
// motion record, what a save and a copy write back (only the page's own
// bytes, the expert part and unknown bytes as read), the holiday schedule's
// write results, the sensitivity scales, and the page as the operator sees it.
// With CORVANE_MOTION_PAGE_SHOT set to a file name the form with the motion
// page is saved there, for a look by eye.
#include "ui/EventManagement/MotionEventConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTime>
#include <QToolTip>

#include "CameraEventPageTest.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/FilterViewContainer.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/RankSlider.h"
#include "CorvaGUIToolkit/ScheduleWidget.h"
#include "CorvaPlayWindow/controller/RuleArea/MotionAreaExpertHandler.h"
#include "CorvaPlayWindow/ui/EventPlayWindow/EventPlayWindow.h"
#include "CorvaPlayWindow/ui/PublicWidget/GroupComboBox.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Livecore/RenderClock.h"
#include "NuvexSDK/EventRecords.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/ICamera.h"
#include "support/Screenshot.h"
#include "support/ShownTip.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/EventLiveViewControllerPlugin.h"
#include "ui/Public/PublicWidget/ModelRows.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"
#include "ui/RecordSchedule/ScheduleSlots.h"

namespace motion_event_config_test {

using CorvaGUIToolkit::CDialogScript;

constexpr int kGateLogin = 90;
constexpr int kLaneLogin = 91;
constexpr int kTowerLogin = 92;
constexpr int kMotionEvent = 11;
constexpr char kTitle[] = "Motion Detection Event Configuration Save failed! Error item:";
constexpr char kFront[] = "Front_Gate Recorder";
constexpr char kLane[] = "Lane_Lane Recorder";
constexpr char kTower[] = "Tower_Tower Recorder";

// The six-level scale: the normal mode only, no sensitivity range.
constexpr char kSixLevelAbility[] =
    "<VideoPicAbility><MotionDetection><isSupport>true</isSupport><ConfigurationModes>grid</ConfigurationModes>"
    "<isSupportHighlight>true</isSupportHighlight><maxSegmentsPerDay>8</maxSegmentsPerDay></MotionDetection>"
    "</VideoPicAbility>";
// Two modes: levels 0 to 5 shown as 0 to 100 in steps of 20.
constexpr char kTwoModeAbility[] =
    "<VideoPicAbility><MotionDetection><isSupport>true</isSupport><ConfigurationModes>grid,area</ConfigurationModes>"
    "<maxSegmentsPerDay>8</maxSegmentsPerDay><SensitivityLevel><min>0</min><max>5</max></SensitivityLevel>"
    "<Expert><isSupport>true</isSupport><maxAreaNo>8</maxAreaNo></Expert></MotionDetection></VideoPicAbility>";

bool GridCell(int row, int column)
{
    return (row + 2 * column) % 5 == 0;
}

// A motion part as a device keeps it: every byte the page does not own
// carries a pattern, so a save that touches one shows.
NVX_MOTION_V40 DeviceMotion()
{
    NVX_MOTION_V40 motion{};
    auto* bytes = reinterpret_cast<std::uint8_t*>(&motion);
    for (std::size_t i = 0; i < sizeof(motion); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    for (int row = 0; row < 18; ++row) {
        for (int column = 0; column < 22; ++column)
            motion.byMotionScope[row][column] = GridCell(row, column) ? 1 : 0;
    }
    motion.byMotionSensitive = 2;
    motion.byEnableHandleMotion = 1;
    motion.byEnableDisplay = 1;
    motion.byConfigurationMode = 0;
    motion.dwHandleType = NVX_HANDLE_ENABLE | NVX_HANDLE_ALARMOUT | 0x100;
    motion.dwMaxRelAlarmOutChanNum = 0;
    for (std::uint32_t& entry : motion.dwRelAlarmOut)
        entry = NVX_EMPTY_ENTRY;
    motion.dwRelAlarmOut[0] = 1;  // A->2, 0-based
    for (auto& day : motion.struAlarmTime) {
        for (NVX_SCHEDTIME& slot : day)
            slot = NVX_SCHEDTIME{0, 0, 0, 0};
        day[0] = NVX_SCHEDTIME{8, 0, 17, 30};
    }
    motion.dwMaxRecordChanNum = 0;
    for (std::uint32_t& entry : motion.dwRelRecordChan)
        entry = NVX_EMPTY_ENTRY;
    motion.dwRelRecordChan[0] = 1;  // Camera01, 1-based
    return motion;
}

// Three recorders logged in, "Gate Recorder" (two cameras, two local outputs),
// "Lane Recorder" and the two-mode "Tower Recorder" (one camera each), streaming at the rule space's size. The
// form is shown at the motion page.
class MotionEventConfigTest : public corvane::test::CameraEventPageTest<CMotionEventConfig>
{
protected:
    MotionEventConfigTest()
        : CameraEventPageTest({0,
                               kMotionEvent,
                               &Ui::CEventManagement::m_pTableWidget_Motion_Other,
                               &Ui::CEventManagement::m_pComboxMotionSound,
                               {{"Motion Sound", 1}},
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
        Pass(0);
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
        AddRecorder("MOT-G", "Gate Recorder", kGateLogin, {"Front", "Side"}, kSixLevelAbility);
        AddRecorder("MOT-L", "Lane Recorder", kLaneLogin, {"Lane"}, kSixLevelAbility);
        AddRecorder("MOT-T", "Tower Recorder", kTowerLogin, {"Tower"}, kTwoModeAbility);
    }

    void AddRecorder(const std::string& guid, const std::string& name, int login,
                     const std::vector<std::string>& channels, const char* ability)
    {
        AddSiteRecorder(
            {guid, name, login, channels, static_cast<int>(channels.size()), {1, 2}, "VideoPicAbility", ability});
    }

    static void Pass(int milliseconds)
    {
        Livecore::RenderClock::Advance(milliseconds);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    static std::vector<std::uint8_t> Picture(const std::string& guid, int channel)
    {
        return *Site().Config().Read(guid, simsite::kPictureBlock, channel);
    }
    static NVX_MOTION_V40 Motion(const std::string& guid, int channel)
    {
        NVX_MOTION_V40 motion{};
        std::memcpy(&motion, Picture(guid, channel).data() + simsite::kPictureMotionOffset, sizeof(motion));
        return motion;
    }
    static void PutMotion(const std::string& guid, int channel, const NVX_MOTION_V40& motion)
    {
        std::vector<std::uint8_t> picture = Picture(guid, channel);
        std::memcpy(picture.data() + simsite::kPictureMotionOffset, &motion, sizeof(motion));
        ASSERT_TRUE(Site().Config().Write(guid, simsite::kPictureBlock, channel, picture));
    }
    static tagNVX_HOLIDAY_HANDLE Holiday(const std::string& guid, int channel)
    {
        tagNVX_HOLIDAY_HANDLE holiday{};
        std::memcpy(&holiday, Site().Config().Read(guid, 1242, channel)->data(), sizeof(holiday));
        return holiday;
    }
    static void PutHoliday(const std::string& guid, int channel, const tagNVX_HOLIDAY_HANDLE& holiday)
    {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&holiday);
        ASSERT_TRUE(Site().Config().Write(guid, 1242, channel, {bytes, bytes + sizeof(holiday)}));
    }

    // The live view settles after each load.
    bool Load(const std::string& camera)
    {
        const bool loaded = CameraEventPageTest::Load(camera);
        Pass(0);
        return loaded;
    }
    QVector<bool> Cells() const
    {
        QVector<bool> cells;
        m_pPage->PlayWindow()->GetCellInfo(cells);
        return cells;
    }
    // A click on grid cell (row, column) of the live video.
    void ClickCell(int row, int column)
    {
        QTest::mouseClick(m_pPage->PlayWindow(), Qt::LeftButton, Qt::NoModifier, QPoint(column * 16 + 8, row * 16 + 8));
    }

    // Ticks the cameras in "Copy Settings to" and, of the five part boxes, the ones named.
    void ChooseCopyTargets(const std::vector<std::pair<std::string, std::string>>& cameras,
                           const std::vector<const char*>& checked)
    {
        std::vector<std::pair<const char*, bool>> parts;
        for (const char* box : {"m_pCheckBoxEnable", "m_pCheckBoxArmSchedule", "m_pCheckBoxArmRegions",
                                "m_pCheckBoxSensitivity", "m_pCheckBoxLocalLinkage"}) {
            const bool on = std::find_if(checked.begin(), checked.end(),
                                         [&](const char* c) { return std::strcmp(c, box) == 0; }) != checked.end();
            parts.emplace_back(box, on);
        }
        CameraEventPageTest::ChooseCopyTargets(cameras, parts);
    }
};

TEST_F(MotionEventConfigTest, ALoadShowsTheGridAndTheSensitivityTheDeviceKeeps)
{
    PutMotion("MOT-G", 1, DeviceMotion());
    ASSERT_TRUE(Load(kFront));

    EXPECT_TRUE(m_form.m_pcheckBox_Motion->isChecked());
    EXPECT_TRUE(m_form.m_pCBEnableDisplay->isChecked());
    ASSERT_EQ(m_form.m_pcomboBox_Configuration->count(), 1);
    EXPECT_EQ(m_form.m_pcomboBox_Configuration->currentText(), QStringLiteral("Normal"));
    EXPECT_EQ(m_form.m_pSlider_Motion_Sensitivity->value(), 3) << "stored 2 shows as 3 on the six-level scale";
    EXPECT_EQ(m_form.m_pLineEdit_Motion_Sensitivity->text(), QStringLiteral("3"));
    EXPECT_EQ(m_form.m_pSlider_Motion_Sensitivity->GetTickStrings(), (QStringList{"1", "2", "3", "4", "5", "6"}));
    EXPECT_TRUE(m_pPage->PlayWindow()->IsLiveViewWorking());
    EXPECT_EQ(m_form.m_pPreviewWnd_Motion->height(), 288);
    const QVector<bool> cells = Cells();
    ASSERT_EQ(cells.size(), 18 * 22);
    for (int row = 0; row < 18; ++row) {
        for (int column = 0; column < 22; ++column)
            EXPECT_EQ(cells[row * 22 + column], GridCell(row, column)) << row << "," << column;
    }
    EXPECT_FALSE(m_pPage->IsChanged()) << "what was shown reads back as read";
}

TEST_F(MotionEventConfigTest, TheNtscFormatGivesFifteenRowsAndA240PixelPreview)
{
    std::vector<std::uint8_t> output = *Site().Config().Read("MOT-G", 1028, -1);
    output[14] = 1;
    ASSERT_TRUE(Site().Config().Write("MOT-G", 1028, -1, output));
    PutMotion("MOT-G", 1, DeviceMotion());
    ASSERT_TRUE(Load(kFront));
    EXPECT_EQ(Cells().size(), 15 * 22);
    EXPECT_EQ(m_form.m_pPreviewWnd_Motion->height(), 240);
}

// The operator changes a cell and the sensitivity: the saved part differs in
// those bytes only; the expert part, the grid beyond 18 x 22 and every unknown
// byte go back as read, and so does the rest of the picture configuration.
TEST_F(MotionEventConfigTest, ASaveWritesOnlyTheBytesThePageOwns)
{
    const NVX_MOTION_V40 device = DeviceMotion();
    PutMotion("MOT-G", 1, device);
    const std::vector<std::uint8_t> pictureBefore = Picture("MOT-G", 1);
    ASSERT_TRUE(Load(kFront));

    ClickCell(0, 1);
    m_form.m_pSlider_Motion_Sensitivity->setValue(5);
    EXPECT_TRUE(m_pPage->IsChanged());
    ClickSave();

    EXPECT_TRUE(Notices().contains(QStringLiteral("Save successful."))) << Events().join('|').toStdString();
    NVX_MOTION_V40 expected = device;
    expected.byMotionScope[0][1] = GridCell(0, 1) ? 0 : 1;
    expected.byMotionSensitive = 4;
    const NVX_MOTION_V40 saved = Motion("MOT-G", 1);
    EXPECT_EQ(Differences(saved, expected), std::vector<std::size_t>());
    std::vector<std::uint8_t> pictureAfter = Picture("MOT-G", 1);
    std::memcpy(pictureAfter.data() + simsite::kPictureMotionOffset, &device, sizeof(device));
    EXPECT_TRUE(pictureAfter == pictureBefore) << "the other parts of the picture configuration as read";
    EXPECT_FALSE(m_pPage->IsChanged()) << "the save became the baseline";

    ASSERT_TRUE(Load(kFront));
    EXPECT_EQ(m_form.m_pSlider_Motion_Sensitivity->value(), 5) << "a new load shows what was saved";
    EXPECT_EQ(Cells()[1], !GridCell(0, 1));
}

// The holiday schedule is written with every save; a device that keeps none
// answers 23, which passes; any other refusal fails the save and keeps the
// change pending.
TEST_F(MotionEventConfigTest, TheHolidayWriteResultDecidesTheSave)
{
    const struct
    {
        const char* what;
        std::uint32_t error;
        bool saved;
    } cases[] = {{"written", 0, true}, {"not supported (23)", 23, true}, {"refused (17)", 17, false}};
    for (const auto& holiday : cases) {
        SCOPED_TRACE(holiday.what);
        Dataloom::CInformationMgr().CloseAllNotices();
        Dataloom::CInformationMgr().ClearEventList();
        PutMotion("MOT-G", 1, DeviceMotion());
        if (holiday.error != 0)
            Site().Config().SetFault("MOT-G", 1243, simsite::ConfigFault{holiday.error, 0});
        ASSERT_TRUE(Load(kFront));
        m_form.m_pSlider_Motion_Sensitivity->setValue(6);
        ClickSave();
        Site().Config().ClearFault("MOT-G", 1243);

        EXPECT_EQ(Motion("MOT-G", 1).byMotionSensitive, 5) << "the motion part is written first";
        if (holiday.saved) {
            EXPECT_TRUE(Notices().contains(QStringLiteral("Save successful.")));
            EXPECT_FALSE(m_pPage->IsChanged());
        } else {
            EXPECT_TRUE(Events().contains(QString::fromLatin1(kTitle) + "\n" + kFront))
                << Events().join('|').toStdString();
            EXPECT_FALSE(Notices().contains(QStringLiteral("Save successful.")));
            EXPECT_TRUE(m_pPage->IsChanged()) << "the baseline stays";
        }
    }
}

// The copy carries the parts ticked in the dialog, and with the arm schedule
// the holiday schedule, whose refusal (other than 23) fails the target.
TEST_F(MotionEventConfigTest, ACopyWritesOnlyTheChosenParts)
{
    NVX_MOTION_V40 source = DeviceMotion();
    source.byMotionSensitive = 4;
    source.struArea[3].struSet[1].bySensitivity = 77;
    source.struArea[3].fX = 0.5f;
    PutMotion("MOT-G", 1, source);
    tagNVX_HOLIDAY_HANDLE holiday{};
    holiday.dwSize = sizeof(holiday);
    holiday.struAlarmTime[0] = NVX_SCHEDTIME{9, 0, 12, 0};
    PutHoliday("MOT-G", 1, holiday);
    NVX_MOTION_V40 target = DeviceMotion();
    std::memset(target.byMotionScope, 0, sizeof target.byMotionScope);
    target.byMotionSensitive = 1;
    target.byEnableHandleMotion = 0;
    PutMotion("MOT-L", 1, target);
    const tagNVX_HOLIDAY_HANDLE targetHoliday = Holiday("MOT-L", 1);
    ASSERT_TRUE(Load(kFront));

    ChooseCopyTargets({{"Lane Recorder", kLane}}, {"m_pCheckBoxSensitivity"});
    ClickSave();
    EXPECT_TRUE(Notices().contains(QStringLiteral("Save successful."))) << Events().join('|').toStdString();
    NVX_MOTION_V40 expected = target;
    expected.byMotionSensitive = 4;
    expected.struArea[3].struSet[1].bySensitivity = 77;
    EXPECT_EQ(Differences(Motion("MOT-L", 1), expected), std::vector<std::size_t>())
        << "sensitivity only: grid, areas, enable and schedule as they were";
    EXPECT_EQ(Differences(Holiday("MOT-L", 1), targetHoliday), std::vector<std::size_t>());

    ChooseCopyTargets({{"Lane Recorder", kLane}}, {"m_pCheckBoxArmRegions", "m_pCheckBoxArmSchedule"});
    Site().Config().SetFault("MOT-L", 1243, simsite::ConfigFault{17, 0});
    ClickSave();
    Site().Config().ClearFault("MOT-L", 1243);
    expected.struArea[3].fX = 0.5f;
    std::memcpy(expected.byMotionScope, source.byMotionScope, sizeof expected.byMotionScope);
    EXPECT_EQ(Differences(Motion("MOT-L", 1), expected), std::vector<std::size_t>()) << "regions and schedule";
    EXPECT_TRUE(Events().contains(QString::fromLatin1(kTitle) + "\n" + kLane))
        << "the refused holiday copy fails the target: " << Events().join('|').toStdString();

    ChooseCopyTargets({{"Lane Recorder", kLane}}, {"m_pCheckBoxArmSchedule"});
    Site().Config().SetFault("MOT-L", 1243, simsite::ConfigFault{23, 0});
    Dataloom::CInformationMgr().ClearEventList();
    ClickSave();
    Site().Config().ClearFault("MOT-L", 1243);
    EXPECT_TRUE(Events().isEmpty()) << "23 passes: " << Events().join('|').toStdString();
}

// Sensitivity 0xFF is "detection off": the six-level scale unchecks Enable
// and checking it proposes 3; a two-mode device shows 0 on its 0-100 scale.
TEST_F(MotionEventConfigTest, SensitivityOffShowsByScale)
{
    NVX_MOTION_V40 motion = DeviceMotion();
    motion.byMotionSensitive = 0xFF;
    PutMotion("MOT-G", 1, motion);
    ASSERT_TRUE(Load(kFront));
    EXPECT_FALSE(m_form.m_pcheckBox_Motion->isChecked());
    ClickSave();
    EXPECT_EQ(Motion("MOT-G", 1).byMotionSensitive, 0xFF) << "an unchecked Enable keeps the stored sensitivity";
    EXPECT_EQ(Motion("MOT-G", 1).byEnableHandleMotion, 0);

    ASSERT_TRUE(Load(kFront));
    m_form.m_pcheckBox_Motion->setChecked(true);
    EXPECT_EQ(m_form.m_pSlider_Motion_Sensitivity->value(), 3);
    ClickSave();
    EXPECT_EQ(Motion("MOT-G", 1).byMotionSensitive, 2);
    EXPECT_EQ(Motion("MOT-G", 1).byEnableHandleMotion, 1);

    motion.byMotionSensitive = 0xFF;
    PutMotion("MOT-T", 1, motion);
    ASSERT_TRUE(Load(kTower));
    EXPECT_EQ(m_form.m_pSlider_Motion_Sensitivity->minimum(), 0);
    EXPECT_EQ(m_form.m_pSlider_Motion_Sensitivity->maximum(), 100);
    EXPECT_EQ(m_form.m_pSlider_Motion_Sensitivity->singleStep(), 20);
    EXPECT_EQ(m_form.m_pSlider_Motion_Sensitivity->value(), 0);
    EXPECT_EQ(m_form.m_pLineEdit_Motion_Sensitivity->text(), QStringLiteral("0"));
    EXPECT_EQ(m_form.m_pSlider_Motion_Sensitivity->GetTickStrings(), (QStringList{"0", "20", "40", "60", "80", "100"}));
    EXPECT_EQ(m_form.m_pcomboBox_Configuration->count(), 2);

    motion.byMotionSensitive = 3;
    PutMotion("MOT-T", 1, motion);
    ASSERT_TRUE(Load(kTower));
    EXPECT_EQ(m_form.m_pSlider_Motion_Sensitivity->value(), 60) << "20 x the stored level";
    m_form.m_pLineEdit_Motion_Sensitivity->setText(QStringLiteral("87"));
    m_pPage->OnSensitivityEditFinished(QStringLiteral("87"));
    EXPECT_EQ(m_form.m_pSlider_Motion_Sensitivity->value(), 80) << "rounded down to the step";
    EXPECT_EQ(m_form.m_pLineEdit_Motion_Sensitivity->text(), QStringLiteral("80"));
    ClickSave();
    EXPECT_EQ(Motion("MOT-T", 1).byMotionSensitive, 4);
}

// In the expert mode the expert part is only shown: a save writes it as read.
TEST_F(MotionEventConfigTest, TheExpertPartGoesBackAsRead)
{
    NVX_MOTION_V40 motion = DeviceMotion();
    motion.byConfigurationMode = 1;
    PutMotion("MOT-T", 1, motion);
    ASSERT_TRUE(Load(kTower));
    EXPECT_EQ(m_form.m_pcomboBox_Configuration->currentData().toInt(), 1);
    EXPECT_FALSE(m_form.m_pWidget_Expert->isHidden());
    EXPECT_TRUE(m_form.m_pSlider_Motion_Sensitivity->isHidden());
    EXPECT_FALSE(m_pPage->IsChanged());
    m_form.m_pTableWidget_Motion_Other->SetCheckState(1, 0, true);  // Email Linkage
    ClickSave();
    EXPECT_EQ(Differences(Motion("MOT-T", 1), motion), std::vector<std::size_t>());
}

// A rule that names no camera, or one the list lacks, shows none: not the
// camera the page showed before, nor the first one to arrive in the list;
// and a save writes none.
TEST_F(MotionEventConfigTest, ARuleWithoutALinkedCameraShowsNoneAndASaveWritesNone)
{
    const auto motionEvent = static_cast<corvane::Event::EventType>(kMotionEvent);
    CGroupComboBox& combo = *m_form.m_pCmb_Motion_TriggerCamera;
    const auto shown = [&combo] {
        return combo.GetCurrentIndex().isValid() ? combo.currentText().toStdString() : std::string("(none)");
    };
    for (const char* guid : {"MOT-G", "MOT-L"})
        PutMotion(guid, 1, DeviceMotion());
    corvane::TriggerActionStruct linked;
    linked.LinkCameraID = static_cast<std::int32_t>(CameraID(kTower));
    ASSERT_TRUE(Tree().FindCameraByID(CameraID(kFront))->SetEvent(motionEvent, linked));
    ASSERT_TRUE(Load(kFront));
    ASSERT_EQ(shown(), kTower);

    ASSERT_TRUE(Load(kLane));
    EXPECT_EQ(shown(), "(none)") << "the camera shown before";
    m_form.m_pTableWidget_Motion_Other->SetCheckState(1, 0, true);  // Email Linkage
    ClickSave();
    EXPECT_TRUE(Linkage(kLane).EmailLinkage);
    EXPECT_EQ(Linkage(kLane).LinkCameraID, -1);
    combo.SetCurrentIndex(corvane::test::Child(*combo.LocationModel(), "Tower Recorder", kTower));
    m_pPage->Restore();
    EXPECT_EQ(shown(), "(none)") << "a camera chosen and not saved";

    AddRecorder("MOT-N", "North Recorder", 93, {"North"}, kSixLevelAbility);
    Deliver();
    ASSERT_NE(CameraID("North_North Recorder"), static_cast<std::uint32_t>(-1));
    EXPECT_EQ(shown(), "(none)") << "the first camera to arrive";
    EXPECT_FALSE(m_pPage->IsChanged());
    m_form.m_pTableWidget_Motion_Other->SetCheckState(1, 0, false);
    ClickSave();
    EXPECT_FALSE(Linkage(kLane).EmailLinkage);
    EXPECT_EQ(Linkage(kLane).LinkCameraID, -1);

    linked.LinkCameraID = 4242;  // a camera no group holds
    ASSERT_TRUE(Tree().FindCameraByID(CameraID(kFront))->SetEvent(motionEvent, linked));
    ASSERT_TRUE(Load(kFront));
    EXPECT_EQ(shown(), "(none)") << "a camera the list lacks";
    EXPECT_FALSE(m_pPage->IsChanged()) << "as shown, the page holds what is stored";
}

// The device's holiday plan is read with the records on the worker: no
// configuration or capability call runs on the GUI thread. With a holiday in
// the plan the schedule carries it as day 7, and a save keeps it as read.
TEST_F(MotionEventConfigTest, TheHolidayPlanIsReadOnTheWorkerAndItsDayKept)
{
    std::vector<std::uint8_t> plan = *Site().Config().Read("MOT-G", 1240, -1);
    plan[4] = 1;
    ASSERT_TRUE(Site().Config().Write("MOT-G", 1240, -1, plan));
    tagNVX_HOLIDAY_HANDLE holiday{};
    holiday.dwSize = sizeof(holiday);
    holiday.struAlarmTime[0] = NVX_SCHEDTIME{9, 0, 12, 0};
    PutHoliday("MOT-G", 1, holiday);
    PutMotion("MOT-G", 1, DeviceMotion());
    std::mutex mutex;
    QStringList onGuiThread;
    QThread* gui = QThread::currentThread();
    Site().SetCallDelay([&](const std::string& function) {
        const QString name = QString::fromStdString(function);
        // The live view's own stream check (ChannelInfoAbility) is the preview's, not the page's.
        const bool pageCall = name.contains("Config") || name.contains("VideoPic") || name.contains("Basic");
        if (QThread::currentThread() == gui && pageCall) {
            std::lock_guard<std::mutex> lock(mutex);
            onGuiThread << name;
        }
    });

    ASSERT_TRUE(Load(kFront));
    m_form.m_pSlider_Motion_Sensitivity->setValue(4);
    ClickSave();
    Site().SetCallDelay(nullptr);

    EXPECT_TRUE(onGuiThread.isEmpty()) << onGuiThread.join(' ').toStdString();
    EXPECT_TRUE(Notices().contains(QStringLiteral("Save successful."))) << Events().join('|').toStdString();
    EXPECT_EQ(m_form.m_pcomboBox_MotionSchedule->currentData().toInt(), 1000);
    EXPECT_EQ(Differences(Holiday("MOT-G", 1), holiday), std::vector<std::size_t>()) << "day 7 as read";
    EXPECT_EQ(Motion("MOT-G", 1).byMotionSensitive, 3);
}

// With a holiday in the device's plan, "Templates Edit" and "Custom" open
// the editor with the holiday day 7, and what the operator sets there for
// day 7, or the template's day 7, goes into the holiday schedule.
TEST_F(MotionEventConfigTest, TheTemplateEditorCarriesTheHolidayDay)
{
    std::vector<std::uint8_t> plan = *Site().Config().Read("MOT-G", 1240, -1);
    plan[4] = 1;
    ASSERT_TRUE(Site().Config().Write("MOT-G", 1240, -1, plan));
    tagNVX_HOLIDAY_HANDLE holiday{};
    holiday.dwSize = sizeof(holiday);
    holiday.struAlarmTime[0] = NVX_SCHEDTIME{9, 0, 12, 0};
    PutHoliday("MOT-G", 1, holiday);
    PutMotion("MOT-G", 1, DeviceMotion());
    ASSERT_TRUE(Load(kFront));
    QComboBox* combo = m_form.m_pcomboBox_MotionSchedule;
    ASSERT_EQ(combo->currentData().toInt(), 1000);

    std::vector<CorvaGUIToolkit::ScheduleMap> shown;
    const auto remember = [&shown](CorvaGUIToolkit::CBaseDialog& editor) {
        shown.push_back(static_cast<CorvaGUIToolkit::ScheduleWidget&>(editor).GetShownSchedule());
    };
    CDialogScript::Push({QStringLiteral("CorvaGUIToolkit::ScheduleWidget"), QDialog::Rejected, remember});
    QTest::mouseClick(m_form.m_pBtnTemplate_Motion, Qt::LeftButton);
    const CorvaGUIToolkit::ScheduleData afternoon{QTime(13, 0), QTime(15, 0), CorvaGUIToolkit::kEventSegment, 0};
    CDialogScript::Push({QStringLiteral("CorvaGUIToolkit::ScheduleWidget"), QDialog::Accepted,
                         [&](CorvaGUIToolkit::CBaseDialog& editor) {
                             remember(editor);
                             auto& schedule = static_cast<CorvaGUIToolkit::ScheduleWidget&>(editor);
                             CorvaGUIToolkit::ScheduleMap edited = schedule.GetShownSchedule();
                             edited[7] = {afternoon};
                             schedule.SetTemplateData(edited);
                         }});
    emit combo->activated(combo->currentIndex());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0].contains(7)) << "template 0 with its holiday day";
    ASSERT_TRUE(shown[1].contains(7)) << "the custom schedule with the device's holiday day";
    ASSERT_FALSE(shown[1][7].empty());
    EXPECT_EQ(shown[1][7].front().startTime, QTime(9, 0));
    EXPECT_EQ(shown[1][7].front().endTime, QTime(12, 0));

    ClickSave();
    tagNVX_HOLIDAY_HANDLE expected = holiday;
    expected.struAlarmTime[0] = NVX_SCHEDTIME{13, 0, 15, 0};
    EXPECT_EQ(Differences(Holiday("MOT-G", 1), expected), std::vector<std::size_t>()) << "day 7 as edited";
    EXPECT_EQ(Motion("MOT-G", 1).struAlarmTime[3][0].byStartHour, 8) << "the week as it was";

    // A stored template's day 7 becomes the holiday schedule.
    combo->setCurrentIndex(0);
    ClickSave();
    const CorvaGUIToolkit::ScheduleMap stored =
        CScheduleDbMgr::Instance()->GetTemplateDataByType(CScheduleDbMgr::MotionDetection, 0, true);
    ASSERT_TRUE(stored.contains(7));
    const tagNVX_HOLIDAY_HANDLE written = Holiday("MOT-G", 1);
    for (int i = 0; i < 8; ++i) {
        const NVX_SCHEDTIME want = i < static_cast<int>(stored[7].size())
                                       ? Corvane::schedule_slots::ConvertScheduleDataToSchedTime(stored[7][i])
                                       : NVX_SCHEDTIME{0, 0, 0, 0};
        EXPECT_EQ(std::memcmp(&written.struAlarmTime[i], &want, sizeof(want)), 0) << "segment " << i;
    }
}

// A holiday schedule that could not be read is not written back as zeros.
TEST_F(MotionEventConfigTest, AnUnreadHolidayScheduleIsNotOverwritten)
{
    tagNVX_HOLIDAY_HANDLE holiday{};
    holiday.dwSize = sizeof(holiday);
    holiday.struAlarmTime[0] = NVX_SCHEDTIME{9, 0, 12, 0};
    PutHoliday("MOT-G", 1, holiday);
    PutMotion("MOT-G", 1, DeviceMotion());
    Site().Config().SetFault("MOT-G", 1242, simsite::ConfigFault{17, 0});
    ASSERT_TRUE(Load(kFront));
    Site().Config().ClearFault("MOT-G", 1242);
    m_form.m_pSlider_Motion_Sensitivity->setValue(6);
    ClickSave();

    EXPECT_TRUE(Notices().contains(QStringLiteral("Save successful."))) << Events().join('|').toStdString();
    EXPECT_EQ(Motion("MOT-G", 1).byMotionSensitive, 5);
    EXPECT_EQ(Differences(Holiday("MOT-G", 1), holiday), std::vector<std::size_t>());
}

// A camera taken out of the tree is no longer previewed nor saved.
TEST_F(MotionEventConfigTest, ARemovedCameraStopsItsPreview)
{
    PutMotion("MOT-L", 1, DeviceMotion());
    ASSERT_TRUE(Load(kLane));
    ASSERT_TRUE(m_pPage->PlayWindow()->IsLiveViewWorking());
    ASSERT_TRUE(Tree().DeleteGroup(GroupID("Lane Recorder")));
    Deliver();
    EXPECT_FALSE(m_pPage->PlayWindow()->IsLiveViewWorking());
    EXPECT_FALSE(m_pPage->IsChanged());
}

TEST(MotionTickLabels, TheTextsOfEachSliderPosition)
{
    const struct
    {
        int min, max, step;
        QStringList texts;
    } cases[] = {
        {1, 6, 1, {"1", "2", "3", "4", "5", "6"}},
        {0, 100, 20, {"0", "20", "40", "60", "80", "100"}},
        {0, 90, 20, {"0", "20", "40", "60", "80"}},
        {5, 5, 1, {"5"}},
        {6, 1, 1, {}},
        {1, 6, 0, {}},
        {1, 6, -1, {}},
    };
    for (const auto& ticks : cases) {
        SCOPED_TRACE(testing::Message() << ticks.min << ".." << ticks.max << " by " << ticks.step);
        EXPECT_EQ(CMotionEventConfig::ChangeToQStrings(ticks.min, ticks.max, ticks.step), ticks.texts);
    }
}

TEST_F(MotionEventConfigTest, ThePluginResolvesCamerasOfTheEncodeGroupModelOnly)
{
    CEventLiveViewControllerPlugin plugin;
    const unsigned int front = CameraID(kFront);
    corvane::ICamera* camera = plugin.ConverIdToPointer(front);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetCameraID(), front);
    EXPECT_EQ(plugin.ConverIdToPointer(987654), nullptr);

    m_pPage.reset();
    CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
    EXPECT_EQ(plugin.ConverIdToPointer(front), nullptr) << "after the client controller has gone";
}

// The page as the operator sees it: the form at the motion page, live video
// of the camera with some cells selected by the mouse.
TEST_F(MotionEventConfigTest, ThePageShowsTheSelectedCellsOverTheLiveVideo)
{
    NVX_MOTION_V40 motion = DeviceMotion();
    std::memset(motion.byMotionScope, 0, sizeof motion.byMotionScope);
    PutMotion("MOT-G", 1, motion);
    ASSERT_TRUE(Load(kFront));
    CEventPlayWindow* window = m_pPage->PlayWindow();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    QTest::mouseMove(window, QPoint(150, 130));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 130));
    Pass(80);

    const QVector<bool> cells = Cells();
    EXPECT_TRUE(cells[2 * 22 + 2]);
    EXPECT_TRUE(cells[8 * 22 + 9]);
    EXPECT_FALSE(cells[9 * 22 + 10]);
    // As on screen: QWidget::grab leaves out the picture, which the live-view
    // library paints while Qt does not paint the video label.
    const QImage page = m_pFrame->screen()->grabWindow(m_pFrame->winId()).toImage();
    const QString shot = qEnvironmentVariable("CORVANE_MOTION_PAGE_SHOT");
    if (!shot.isEmpty()) {
        EXPECT_TRUE(page.save(shot)) << shot.toStdString();
    }
    const QPoint origin = window->mapTo(m_pFrame.get(), QPoint(0, 0));
    const QRgb inside = page.pixel(origin + QPoint(72, 72));
    const QRgb outside = page.pixel(origin + QPoint(200, 250));
    EXPECT_GT(qBlue(inside), qRed(inside)) << "a selected cell is tinted blue";
    EXPECT_NE(inside, outside);
}

// Expert areas with the three day/night switch modes, each set with ranges.
constexpr char kExpertAbility[] =
    "<VideoPicAbility><MotionDetection><isSupport>true</isSupport><ConfigurationModes>grid,area</ConfigurationModes>"
    "<maxSegmentsPerDay>8</maxSegmentsPerDay><SensitivityLevel><min>0</min><max>5</max></SensitivityLevel>"
    "<Expert><isSupport>true</isSupport><maxAreaNo>8</maxAreaNo>"
    "<DayNightModes>off,autoSwitch,scheduleSwitch</DayNightModes>"
    "<Off><Proportion><min>0</min><max>100</max></Proportion><Sensitivity><min>0</min><max>100</max></Sensitivity>"
    "</Off><AutoSwitch><DayProportion><min>1</min><max>50</max></DayProportion><DaySensitivity><min>1</min>"
    "<max>60</max></DaySensitivity><NightProportion><min>2</min><max>70</max></NightProportion><NightSensitivity>"
    "<min>3</min><max>80</max></NightSensitivity><Options>day,night</Options></AutoSwitch>"
    "<ScheduleSwitch><DayProportion><min>1</min><max>50</max></DayProportion><DaySensitivity><min>1</min>"
    "<max>60</max></DaySensitivity><NightProportion><min>2</min><max>70</max></NightProportion><NightSensitivity>"
    "<min>3</min><max>80</max></NightSensitivity><Options>day,night</Options></ScheduleSwitch>"
    "</Expert></MotionDetection></VideoPicAbility>";

// In the expert mode; area 1 over x 0.5 to 0.75 and the whole height, area
// 2 a quarter; the switch off; each set of each area its own values.
NVX_MOTION_V40 ExpertMotion(std::uint8_t dayNight)
{
    NVX_MOTION_V40 motion = DeviceMotion();
    motion.byConfigurationMode = 1;
    motion.byDayNightCtrl = dayNight;
    motion.struBeginTime = NVX_DAYNIGHT_TIME{8, 0, 0, {}};
    motion.struEndTime = NVX_DAYNIGHT_TIME{20, 30, 0, {}};
    for (int i = 0; i < NVX_MAX_MOTION_AREAS; ++i) {
        NVX_MOTION_AREA& area = motion.struArea[i];
        area.fX = area.fY = area.fWidth = area.fHeight = 0;
        for (int set = 0; set < 3; ++set) {
            area.struSet[set].byObjectSize = static_cast<std::uint8_t>(10 * set + i + 5);
            area.struSet[set].bySensitivity = static_cast<std::uint8_t>(10 * set + i + 6);
        }
    }
    motion.struArea[0].fX = 0.5f;
    motion.struArea[0].fWidth = 0.25f;
    motion.struArea[0].fHeight = 1.0f;
    motion.struArea[1].fWidth = 0.25f;
    motion.struArea[1].fHeight = 0.25f;
    return motion;
}

class MotionExpertTest : public MotionEventConfigTest
{
protected:
    void LoadExpert(std::uint8_t dayNight)
    {
        AddRecorder("MOT-E", "Expert Recorder", 93, {"Hall"}, kExpertAbility);
        Deliver();
        PutMotion("MOT-E", 1, ExpertMotion(dayNight));
        ASSERT_TRUE(Load("Hall_Expert Recorder"));
        ASSERT_TRUE(m_pPage->PlayWindow()->IsLiveViewWorking());
    }
    CMotionAreaExpertHandler& Handler() const
    {
        return *m_pPage->PlayWindow()->GetEventAreaController()->GetMotionExpertHandler();
    }
};

// The record's areas are drawn as pixels of the 352 x 288 drawing area, and
// without a press in the drawing a save keeps them exactly as loaded, even
// after the delete buttons.
TEST_F(MotionExpertTest, TheAreasAreDrawnAndOnlyADrawingChangesThem)
{
    LoadExpert(0);
    EXPECT_FALSE(m_form.m_pWidget_Expert->isHidden());
    ASSERT_EQ(m_form.m_pcomboBox_RegionID->count(), 8);
    EXPECT_EQ(m_form.m_pcomboBox_RegionID->itemText(0), QStringLiteral("Area1"));
    EXPECT_EQ(m_form.m_pcomboBox_SwitchDayNight->count(), 3);
    EXPECT_EQ(Handler().m_rcAreas[0], QRect(QPoint(176, 0), QPoint(263, 287)));
    EXPECT_EQ(Handler().m_rcAreas[1], QRect(QPoint(0, 0), QPoint(87, 71)));
    EXPECT_FALSE(m_pPage->IsChanged()) << "what was shown reads back as read";
    corvane::test::Screenshot(QStringLiteral("event-expert-areas"), m_pFrame.get());

    m_form.m_pBtnDelete->click();
    EXPECT_FALSE(m_pPage->IsChanged()) << "a deletion without a press in the drawing is not saved";

    // A press on area 2 in the drawing: the drawn rectangles now count, the
    // deleted one as none.
    m_form.m_pcomboBox_RegionID->setCurrentIndex(1);
    QTest::mouseClick(m_pPage->PlayWindow(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    ASSERT_TRUE(m_pPage->IsChanged());
    ClickSave();
    const NVX_MOTION_V40 saved = Motion("MOT-E", 1);
    EXPECT_EQ(saved.struArea[0].fWidth, 0.0f);
    EXPECT_EQ(saved.struArea[0].fHeight, 0.0f);
    EXPECT_FLOAT_EQ(saved.struArea[1].fWidth, 88.0f / 352);
    EXPECT_FLOAT_EQ(saved.struArea[1].fHeight, 72.0f / 288);
    EXPECT_FALSE(m_pPage->PlayWindow()->GetEventAreaController()->GetMotionStatus()) << "a save clears it";
}

// The sliders edit the selected area's set of the switch mode in use: the
// off set, or the day or night set; filling them writes nothing.
TEST_F(MotionExpertTest, TheSlidersEditTheSelectedAreasSetOfTheModeInUse)
{
    LoadExpert(0);
    EXPECT_EQ(m_form.m_pSlider_Sensitivity_Expert->maximum(), 100);
    EXPECT_EQ(m_form.m_pSlider_Sensitivity_Expert->value(), 6) << "area 1, off set";
    EXPECT_TRUE(m_form.m_pcomboBox_DayAndNight->isHidden());
    m_form.m_pSlider_Sensitivity_Expert->setValue(40);
    EXPECT_EQ(m_form.m_pSensitivityLineEdit->text(), QStringLiteral("40"));

    m_form.m_pcomboBox_SwitchDayNight->setCurrentIndex(1);  // autoSwitch
    EXPECT_FALSE(m_form.m_pcomboBox_DayAndNight->isHidden());
    EXPECT_TRUE(m_form.m_ptimeEdit_Schedule_start->isHidden());
    m_form.m_pcomboBox_DayAndNight->setCurrentIndex(1);  // night
    EXPECT_EQ(m_form.m_pSlider_Proportion->minimum(), 2);
    EXPECT_EQ(m_form.m_pSlider_Proportion->maximum(), 70);
    m_form.m_pcomboBox_RegionID->setCurrentIndex(1);  // Area2
    EXPECT_EQ(m_form.m_pSlider_Proportion->value(), 26) << "area 2, night set";
    m_form.m_pSlider_Proportion->setValue(33);
    m_pPage->OnSenLineEditChanged(QStringLiteral("44"));
    EXPECT_EQ(m_form.m_pSlider_Sensitivity_Expert->value(), 44);
    ClickSave();

    NVX_MOTION_V40 expected = ExpertMotion(0);
    expected.byDayNightCtrl = 1;
    expected.struArea[0].struSet[NVX_MOTION_SET_OFF].bySensitivity = 40;
    expected.struArea[1].struSet[NVX_MOTION_SET_NIGHT].byObjectSize = 33;
    expected.struArea[1].struSet[NVX_MOTION_SET_NIGHT].bySensitivity = 44;
    EXPECT_EQ(Differences(Motion("MOT-E", 1), expected), std::vector<std::size_t>());
}

// A scheduled switch starting at or after its end is refused with a tip;
// an earlier start is saved with the times.
TEST_F(MotionExpertTest, TheScheduledSwitchMustStartBeforeItEnds)
{
    const struct
    {
        const char* what;
        QTime start, end;
        bool saved;
    } cases[] = {
        {"08:00 to 08:00", QTime(8, 0), QTime(8, 0), false},
        {"08:00 to 08:01", QTime(8, 0), QTime(8, 1), true},
    };
    LoadExpert(2);
    EXPECT_FALSE(m_form.m_ptimeEdit_Schedule_start->isHidden());
    EXPECT_EQ(m_form.m_ptimeEdit_Schedule_end->time(), QTime(20, 30));
    for (const auto& c : cases) {
        m_form.m_ptimeEdit_Schedule_start->setTime(c.start);
        m_form.m_ptimeEdit_Schedule_end->setTime(c.end);
        ClickSave();
        QLabel* tip = corvane::test::ShownTip();
        EXPECT_EQ(tip && tip->text() == QStringLiteral("The start time should be earlier than end time."), !c.saved)
            << c.what;
        QToolTip::hideText();
        const NVX_MOTION_V40 saved = Motion("MOT-E", 1);
        EXPECT_EQ(saved.struBeginTime.byHour, 8) << c.what;
        EXPECT_EQ(saved.struEndTime.byHour, c.saved ? 8 : 20) << c.what;
        EXPECT_EQ(saved.struEndTime.byMinute, c.saved ? 1 : 30) << c.what;
    }
}

}  // namespace motion_event_config_test
