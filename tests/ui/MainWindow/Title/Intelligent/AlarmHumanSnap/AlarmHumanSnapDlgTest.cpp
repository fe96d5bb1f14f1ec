// The target-capture page as the operator meets it: only the window
// cameras' alarms are taken, each picture goes to the strip its flag names,
// histories stop at 100 cards, the queue is bounded and owns its bytes (the
// alarm's go with its event), and every camera of a removal leaves the
// windows. The model takes target-capture pulses only.
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmHumanSnapDlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTabWidget>

#include "AlarmHumanSnapPageFixture.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/HumanSnapAlarmModel.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/SnapObjWithTimeWidget.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/TwoObjPicsWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmCardStrip.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"

namespace face_contrast_page_test {

class AlarmHumanSnapDlgTest : public CAlarmHumanSnapPageFixture
{
};

TEST_F(AlarmHumanSnapDlgTest, OnlyTheWindowCamerasPicturesReachTheStripTheirFlagNames)
{
    Snap().EnableFunction(true);
    Watch(0, "Roof");
    EXPECT_EQ(Snap().WindowCamera(0), int(Cam("Roof")));
    Emit(Capture(Cam("Attic"), {false, true}));  // no window shows Attic
    EXPECT_EQ(Snap().QueueSize(), 0);
    Emit(Capture(Cam("Roof"), {false, true, false}));
    EXPECT_EQ(Snap().QueueSize(), 3);
    Tick(3);
    EXPECT_EQ(Snap().SnapStrip().Filled(), 2);
    EXPECT_EQ(Snap().MatchStrip().Filled(), 1);
    auto* card = static_cast<Corvane::CSnapObjWithTimeWidget*>(Snap().SnapStrip().RealCards()[0]);
    EXPECT_TRUE(card->IsAlarmPics()) << "the queue's own bytes were shown, the event's are gone";
    auto* match = static_cast<Corvane::CTwoObjPicsWidget*>(Snap().MatchStrip().RealCards()[0]);
    EXPECT_TRUE(match->IsAlarmPics());

    Snap().EnableFunction(false);
    Emit(Capture(Cam("Roof"), {false}));
    EXPECT_EQ(Snap().QueueSize(), 0) << "a disabled page drops alarms";
}

// Each capture card, real-time and history, carries the camera of its own
// alarm, whichever window shows that camera.
TEST_F(AlarmHumanSnapDlgTest, EachCardCarriesTheCameraOfItsAlarm)
{
    Snap().EnableFunction(true);
    Watch(0, "Roof");
    Watch(1, "Lift");
    Emit(Capture(Cam("Lift"), {false}));
    Emit(Capture(Cam("Roof"), {false}));
    Tick(2);
    const Corvane::CAlarmCardStrip& strip = Snap().SnapStrip();
    ASSERT_EQ(strip.Filled(), 2);
    const auto camera = [](QWidget* card) {
        return static_cast<Corvane::CSnapObjWithTimeWidget*>(card)->GetPicCameraID();
    };
    EXPECT_EQ(camera(strip.RealCards()[0]), int(Cam("Lift")));
    EXPECT_EQ(camera(strip.RealCards()[1]), int(Cam("Roof")));
    ASSERT_EQ(strip.HistoryCards().size(), 2);
    EXPECT_EQ(camera(strip.HistoryCards()[0]), int(Cam("Lift")));
    EXPECT_EQ(camera(strip.HistoryCards()[1]), int(Cam("Roof")));
}

TEST_F(AlarmHumanSnapDlgTest, AnAlarmWithoutPicturesIsLoggedWhateverItsCamera)
{
    Snap().EnableFunction(true);
    corvane::test::LogCapture log;
    Emit(Pulse(kTargetCapture, Cam("Lift"), 0));
    EXPECT_TRUE(log.Contains("Object Snap Alarm alarmInfo.vsPicBufferInfo.empty"));
    EXPECT_EQ(Snap().QueueSize(), 0);
}

TEST_F(AlarmHumanSnapDlgTest, StripsFillThenSlideAndHistoriesStopAtAHundred)
{
    Snap().EnableFunction(true);
    Watch(1, "Stairs");
    for (int i = 0; i < 210; ++i)
        Emit(Capture(Cam("Stairs"), {i % 2 == 0}));
    Tick(210);
    EXPECT_EQ(Snap().QueueSize(), 0);
    EXPECT_EQ(Snap().SnapStrip().Filled(), 5);
    EXPECT_EQ(Snap().MatchStrip().Filled(), 3);
    EXPECT_EQ(Snap().SnapStrip().HistoryCards().size(), Corvane::CAlarmCardStrip::kHistoryCap);
    EXPECT_EQ(Snap().MatchStrip().HistoryCards().size(), Corvane::CAlarmCardStrip::kHistoryCap);
}

TEST_F(AlarmHumanSnapDlgTest, TheQueueIsBoundedDroppingTheOldestWithACountedLogLine)
{
    Snap().EnableFunction(true);
    Watch(0, "Roof");
    Snap().SetQueueCapacity(5);
    corvane::test::LogCapture log;
    Emit(Capture(Cam("Roof"), {false, false, false, false, false, false, false, false}));
    EXPECT_EQ(Snap().QueueSize(), 5);
    EXPECT_EQ(Snap().QueueDrops(), 3u);
    EXPECT_TRUE(log.Contains("target capture queue is full")) << log.Text();
}

TEST_F(AlarmHumanSnapDlgTest, EveryCameraOfOneRemovalLeavesTheWindows)
{
    Snap().EnableFunction(true);
    Watch(0, "Roof");
    Watch(1, "Lift");
    const QModelIndex roof = CameraRow(Cam("Roof"));
    const QModelIndex lift = CameraRow(Cam("Lift"));
    const struct
    {
        const char* what;
        QModelIndex parent;
        int first;
        int last;
    } cases[] = {
        {"the range of camera rows", roof.parent(), std::min(roof.row(), lift.row()), std::max(roof.row(), lift.row())},
        {"the group row", roof.parent().parent(), roof.parent().row(), roof.parent().row()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Watch(0, "Roof");
        Watch(1, "Lift");
        ASSERT_EQ(Snap().WindowCamera(1), int(Cam("Lift")));
        ASSERT_TRUE(QMetaObject::invokeMethod(&Snap(), "OnGroupRowsAboutToBeRemoved", Q_ARG(QModelIndex, c.parent),
                                              Q_ARG(int, c.first), Q_ARG(int, c.last)));
        EXPECT_EQ(Snap().WindowCamera(0), -1);
        EXPECT_EQ(Snap().WindowCamera(1), -1) << "not the first row only";
        EXPECT_FALSE(Snap().IsWorking());
    }
}

TEST_F(AlarmHumanSnapDlgTest, TheMatchTabShowsOneAmpersandAndTheTitleNamesTheViews)
{
    auto* tabs = Snap().findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Human && Face Match"));
    Watch(0, "Roof");
    Watch(1, "Lift");
    EXPECT_EQ(Snap().findChild<QLabel*>(QStringLiteral("label"))->text(),
              QStringLiteral("Live View:Roof_Roof Recorder,Lift_Roof Recorder"));
    Snap().EnableFunction(true);
    for (int i = 0; i < 8; ++i)
        Emit(Capture(i % 2 ? Cam("Roof") : Cam("Lift"), {false, true}, i % 2 ? Qt::red : Qt::blue));
    Tick(16);
    tabs->setCurrentIndex(1);
    EXPECT_EQ(Snap().MatchStrip().Filled(), 3);
    corvane::test::Screenshot(QStringLiteral("target-capture-page"), &Snap());
    Snap().ClosePreview();
    EXPECT_EQ(Snap().findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Live View"));
}

// The two windows stay dark until the operator picks a camera; while no
// window shows one, a hint under the title says how.
TEST_F(AlarmHumanSnapDlgTest, TheDarkWindowsSayHowToStartACameraUntilOneIsShown)
{
    Snap().show();
    auto* hint = Snap().findChild<QLabel*>(QStringLiteral("m_pNoCameraHint"));
    ASSERT_NE(hint, nullptr);
    const auto title = [this] { return Snap().findChild<QLabel*>(QStringLiteral("label"))->text(); };
    EXPECT_TRUE(hint->isVisible()) << "a fresh page shows no camera";
    EXPECT_EQ(hint->text(), "Double-click a camera in the Camera tab to watch it.");
    EXPECT_EQ(hint->y(), Snap().findChild<QLabel*>(QStringLiteral("label"))->y()) << "beside the title";
    Watch(0, "Roof");
    EXPECT_FALSE(hint->isVisible());
    Watch(0, "Roof");
    EXPECT_EQ(title(), QStringLiteral("Live View")) << "a second double-click stopped the view";
    EXPECT_TRUE(hint->isVisible());
    Watch(1, "Lift");
    EXPECT_FALSE(hint->isVisible());
    Snap().ClosePreview();
    EXPECT_TRUE(hint->isVisible());
}

TEST_F(AlarmHumanSnapDlgTest, OnlyTargetCapturePulsesBecomeRecords)
{
    Corvane::CHumanSnapAlarmModel model(nullptr);
    std::vector<std::pair<QString, QString>> times;
    std::vector<std::size_t> pictures;
    QObject::connect(&model, &Corvane::CHumanSnapAlarmModel::SignalNewAlarmToTable,
                     [&](Corvane::ObjectSnapAlarmInfo& info) {
                         times.emplace_back(info.strTime, info.strDateTime);
                         pictures.push_back(info.vsPicBufferInfo.size());
                     });
    const struct
    {
        const char* what;
        ClientAlarmEventRecord::Action action;
        int type;
        int pictures;
        bool taken;
    } cases[] = {
        {"a pulse", ClientAlarmEventRecord::AlarmPulse, kTargetCapture, 2, true},
        {"a pulse without pictures", ClientAlarmEventRecord::AlarmPulse, kTargetCapture, 0, true},
        {"the begin", ClientAlarmEventRecord::AlarmStart, kTargetCapture, 1, false},
        {"the end", ClientAlarmEventRecord::AlarmStop, kTargetCapture, 1, false},
        {"another type", ClientAlarmEventRecord::AlarmPulse, kFaceComparison, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        times.clear();
        pictures.clear();
        ClientAlarmEventRecord record = Pulse(c.type, Cam("Roof"), c.pictures);
        record.action = c.action;
        record.pulseTime = QDateTime(QDate(2024, 2, 29), QTime(7, 5, 9)).toSecsSinceEpoch();
        Emit(record);
        ASSERT_EQ(times.size(), c.taken ? 1u : 0u);
        if (c.taken) {
            EXPECT_EQ(times[0].first, QStringLiteral("07:05:09"));
            EXPECT_EQ(times[0].second, QStringLiteral("2024.02.29 07:05:09"));
            EXPECT_EQ(pictures[0], std::size_t(c.pictures));
        }
    }
}

}  // namespace face_contrast_page_test
