// The face-comparison alarm page as the operator meets it: alarms queue only
// while the page is enabled and only for the cameras chosen (cameras that
// come into the tree while the page is open among them), one alarm per
// queue reaches the strips at each tick, the strips fill and slide, the
// histories stop at 100 cards, a burst drops its oldest alarms rather than
// grow, and cameras that leave the tree, several in one change, stop their
// live views and take their alarms along.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTabWidget>

#include "FaceContrastAlarmPageFixture.h"
#include "CorvaPlayWindow/ui/PlayWindow/CameraStateWindow.h"
#include "Linkbay/AlarmReports.h"
#include "logical/Entity/GroupManager.h"
#include "support/ClientLook.h"
#include "support/CutTexts.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "support/ShownNotices.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmCardStrip.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmFilterCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmFilterDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FCtrastTreeView.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/SnapFaceWithTimeWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/TwoFacePicsWidget.h"
#include "ui/MainWindow/Title/Intelligent/SiteAlarmPump.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/ResultRowFit.h"

namespace face_contrast_page_test {

class AlameForFaceContrastDlgTest : public CFaceContrastPageFixture
{
protected:
    // Double-clicks the camera in the tree with the window selected.
    void StartLiveView(int window, const std::string& channel)
    {
        Page();
        Windows()[std::size_t(window)]->SetPlayWindowSelected(true);
        auto* tree = Page().findChild<CFCtrastTreeView*>(QStringLiteral("pCameraTreeViewWidget"));
        ASSERT_NE(tree, nullptr);
        auto* proxy = qobject_cast<QSortFilterProxyModel*>(tree->GetModel());
        ASSERT_NE(proxy, nullptr);
        const QModelIndex row = proxy->mapFromSource(CameraRow(Cam(channel)));
        ASSERT_TRUE(row.isValid()) << channel;
        emit tree->SignalItemDoubleClicked(row);
        Settle(kConnectDelayMs);
    }

    // The camera filter dialog, confirmed with these cameras unchecked.
    void UncheckInFilter(const std::vector<std::string>& channels)
    {
        CorvaGUIToolkit::CDialogScript::Answer answer;
        answer.Key = QStringLiteral("Corvane::CAlarmFilterDlg");
        answer.Fill = [this, channels](CorvaGUIToolkit::CBaseDialog& dialog) {
            QAbstractItemModel* model = static_cast<Corvane::CAlarmFilterDlg&>(dialog).GetCameraModel();
            for (const std::string& channel : channels) {
                const QModelIndexList rows = model->match(model->index(0, 0), CorvaGUIToolkit::CameraIDRole,
                                                          Cam(channel), 1, Qt::MatchExactly | Qt::MatchRecursive);
                ASSERT_EQ(rows.size(), 1) << channel;
                model->setData(rows.first(), int(Qt::Unchecked), Qt::CheckStateRole);
            }
            static_cast<Corvane::CAlarmFilterDlg&>(dialog).GetConfirmBtn()->click();
        };
        answer.Result = QDialog::Accepted;
        CorvaGUIToolkit::CDialogScript::Push(answer);
        Page().findChild<QPushButton*>(QStringLiteral("btnAlarmFilter"))->click();
    }
};

TEST_F(AlameForFaceContrastDlgTest, AlarmsQueueOnlyWhileThePageIsEnabled)
{
    const struct
    {
        const char* what;
        std::vector<bool> enables;
        int queued;
        bool timerRuns;
    } cases[] = {
        {"never enabled", {}, 0, false},
        {"enabled", {true}, 1, true},
        {"disabled again", {true, false}, 0, false},
        {"enabled again", {true, false, true}, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_page.reset();
        for (bool enable : c.enables)
            Page().EnableFunction(enable);
        Emit(Pulse(kFaceComparison, Cam("Roof"), 2));
        EXPECT_EQ(Page().ContrastQueueSize(), c.queued);
        EXPECT_EQ(AlarmTimer()->isActive(), c.timerRuns);
    }
}

TEST_F(AlameForFaceContrastDlgTest, QueuedAlarmsWaitWhileThePageIsDisabledAndShowAfterwards)
{
    Page().EnableFunction(true);
    Emit(Pulse(kFaceComparison, Cam("Roof"), 2, Qt::red));
    Emit(Pulse(kFaceComparison, Cam("Attic"), 2, Qt::green));
    Page().EnableFunction(false);
    Emit(Pulse(kFaceComparison, Cam("Stairs"), 2));
    EXPECT_EQ(Page().ContrastQueueSize(), 2) << "queued alarms stay, new ones are dropped";

    Page().EnableFunction(true);
    ShowAllQueued();
    EXPECT_EQ(Page().SnapStrip().Filled(), 2);
    EXPECT_EQ(Page().ContrastStrip().Filled(), 2);
    // The events and their bytes went long ago: the queue kept copies.
    const QColor colours[] = {Qt::red, Qt::green};
    for (int card = 0; card < 2; ++card) {
        char* bytes = nullptr;
        unsigned int length = 0;
        auto* snap = static_cast<Corvane::CSnapFaceWithTimeWidget*>(Page().SnapStrip().RealCards().at(card));
        ASSERT_TRUE(snap->GetImgBuffer(&bytes, length));
        EXPECT_EQ(QByteArray(bytes, int(length)), face_alarm_test::FaceJpeg(QSize(40, 48), colours[card]));
    }
}

TEST_F(AlameForFaceContrastDlgTest, OnlyAlarmsOfTheChosenCamerasEnterTheComparisonQueue)
{
    Page().EnableFunction(true);
    UncheckInFilter({"Attic"});
    Emit(Pulse(kFaceComparison, Cam("Roof"), 2));
    Emit(Pulse(kFaceComparison, Cam("Attic"), 2));
    Emit(Pulse(kStranger, Cam("Attic"), 1));
    Emit(Pulse(kFaceComparison, 4242, 2));
    EXPECT_EQ(Page().ContrastQueueSize(), 1) << "only Roof's alarm";
}

// The operator opens the page during a run and only then makes the group of
// the cameras whose alarms come (as on a new data directory): the page shows
// the alarms the site raises for them from then on, through the alarm center,
// without a restart. A camera the operator did not want shown stays hidden
// when its group moves, and one that moves along with its group stays shown.
TEST_F(AlameForFaceContrastDlgTest, APageOpenedDuringARunShowsTheAlarmsOfCamerasGroupedAfterIt)
{
    constexpr int kGateHouseLogin = 31;
    corvane::test::CSiteAlarmPump pump(*m_client, Host().GetIAbstractMarbDeviceManager());
    ASSERT_TRUE(pump.IsListening());
    Page().EnableFunction(true);
    UncheckInFilter({"Attic"});

    simsite::DeviceInfo gateHouse;
    gateHouse.guid = "REC-31";
    gateHouse.name = "Gate House Recorder";
    gateHouse.loginID = kGateHouseLogin;
    gateHouse.channels = {{"", 1, "Gate House"}};
    ASSERT_TRUE(Site().AddDevice(gateHouse));
    ASSERT_TRUE(ImportMarb(gateHouse.guid));
    ASSERT_TRUE(Tree().ChangeGroupOrder(GroupID("Roof Recorder"), 0));
    Deliver();

    const struct
    {
        const char* camera;
        int login;
        int channel;
        int queued;
    } cases[] = {
        {"grouped after the page opened", kGateHouseLogin, 1, 1},
        {"moved with its group", kRoofLogin, 2, 1},
        {"not wanted, moved with its group", kRoofLogin, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.camera);
        ASSERT_TRUE(lbx::sim::RaiseAlarm("faceComparison", c.login, c.channel));
        pump.Deliver();
        EXPECT_EQ(Page().ContrastQueueSize(), c.queued);
        ShowAllQueued();
    }
    EXPECT_EQ(Page().ContrastStrip().Filled(), 2);
    EXPECT_EQ(Page().SnapStrip().Filled(), 2);
}

TEST_F(AlameForFaceContrastDlgTest, EachTickShowsAtMostOneAlarmOfEachQueue)
{
    SetLanguage(1);
    Page().EnableFunction(true);
    for (const char* channel : {"Roof", "Attic", "Stairs"})
        Emit(Pulse(kFaceComparison, Cam(channel), 2));
    Emit(Pulse(kFrequentPerson, Cam("Lift"), 1));
    Emit(Pulse(kFrequentPerson, Cam("Lift"), 1));
    ASSERT_EQ(Page().ContrastQueueSize(), 3);
    ASSERT_EQ(Page().HFPDQueueSize(), 2);

    Tick();
    EXPECT_EQ(Page().ContrastQueueSize(), 2);
    EXPECT_EQ(Page().HFPDQueueSize(), 1);
    EXPECT_EQ(Page().SnapStrip().Filled(), 2) << "both alarms also show their captured face";
    EXPECT_EQ(Page().ContrastStrip().Filled(), 1);
    EXPECT_EQ(Page().HFPDStrip().Filled(), 1);
}

TEST_F(AlameForFaceContrastDlgTest, WhichAlarmsCountAsComparisonResults)
{
    const struct
    {
        const char* what;
        int type;
        int pictures;
        std::uint8_t strangerFlag;
        int snapCards;
        int comparisonCards;
    } cases[] = {
        {"comparison with a library face", kFaceComparison, 2, 0, 1, 1},
        {"comparison without a library face", kFaceComparison, 1, 0, 1, 0},
        {"stranger compared", kStranger, 1, 0, 1, 1},
        {"stranger not compared", kStranger, 1, 1, 1, 0},
        {"no picture at all: never shown", kFaceComparison, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_page.reset();
        Page().EnableFunction(true);
        ClientAlarmEventRecord pulse = Pulse(c.type, Cam("Roof"), c.pictures);
        pulse.intelInfo.byOtherFlag1 = c.strangerFlag;
        Emit(pulse);
        Tick();
        EXPECT_EQ(Page().ContrastQueueSize(), 0);
        EXPECT_EQ(Page().SnapStrip().Filled(), c.snapCards);
        EXPECT_EQ(Page().SnapStrip().HistoryCards().size(), c.snapCards);
        EXPECT_EQ(Page().ContrastStrip().Filled(), c.comparisonCards);
        EXPECT_EQ(Page().ContrastStrip().HistoryCards().size(), c.comparisonCards);
    }
}

TEST_F(AlameForFaceContrastDlgTest, StripsFillThenSlideAndHistoriesStopAtAHundred)
{
    Page().EnableFunction(true);
    for (int i = 0; i < 5; ++i)
        Emit(Pulse(kFaceComparison, Cam("Roof"), 2));
    ShowAllQueued();
    EXPECT_EQ(Page().SnapStrip().Filled(), 5);
    EXPECT_EQ(Page().ContrastStrip().Filled(), 2);

    Emit(Pulse(kFaceComparison, Cam("Roof"), 2));
    Emit(Pulse(kFaceComparison, Cam("Roof"), 2));
    Tick();
    EXPECT_TRUE(Page().SnapStrip().IsSliding());
    Tick();
    EXPECT_EQ(Page().ContrastQueueSize(), 1) << "nothing goes on a card still sliding in";
    EndSlides();
    Tick();
    EXPECT_EQ(Page().ContrastQueueSize(), 0);

    for (int i = 0; i < 100; ++i)
        Emit(Pulse(kFaceComparison, Cam("Attic"), 2));
    ShowAllQueued();
    EXPECT_EQ(Page().SnapStrip().HistoryCards().size(), Corvane::CAlarmCardStrip::kHistoryCap);
    EXPECT_EQ(Page().ContrastStrip().HistoryCards().size(), Corvane::CAlarmCardStrip::kHistoryCap);
    EXPECT_EQ(Page().ContrastQueueDrops(), 0u);
}

TEST_F(AlameForFaceContrastDlgTest, ABurstDropsItsOldestAlarmsAndLogsTheCount)
{
    Page().EnableFunction(true);
    Page().SetQueueCapacity(3);
    corvane::test::LogCapture log;
    for (int i = 0; i < 5; ++i)
        Emit(Pulse(kFaceComparison, Cam("Roof"), 2));
    EXPECT_EQ(Page().ContrastQueueSize(), 3);
    EXPECT_EQ(Page().ContrastQueueDrops(), 2u);
    EXPECT_TRUE(log.Contains("the oldest alarm is dropped, 1 dropped so far")) << log.Text();
}

TEST_F(AlameForFaceContrastDlgTest, CamerasLeavingTheTreeInOneChangeStopTheirViewsAndTakeTheirAlarms)
{
    Page().EnableFunction(true);
    StartLiveView(0, "Roof");
    StartLiveView(1, "Attic");
    StartLiveView(2, "Door");
    ASSERT_EQ(LiveCamera(Windows()[0]), Cam("Roof"));
    ASSERT_EQ(LiveCamera(Windows()[1]), Cam("Attic"));
    ASSERT_EQ(LiveCamera(Windows()[2]), Cam("Door"));
    EXPECT_TRUE(Page().IsWorking());
    Emit(Pulse(kFaceComparison, Cam("Stairs"), 2));
    Emit(Pulse(kFaceComparison, Cam("Door"), 2));
    Tick();
    Emit(Pulse(kFaceComparison, Cam("Lift"), 2));
    Emit(Pulse(kFaceComparison, Cam("Door"), 2));
    ASSERT_EQ(Page().ContrastQueueSize(), 3);

    // The recorder's group goes with its four cameras in one removal.
    ASSERT_TRUE(Tree().DeleteGroup(GroupID("Roof Recorder")));
    Deliver();
    Settle(0);

    EXPECT_EQ(LiveCamera(Windows()[0]), kNone);
    EXPECT_EQ(LiveCamera(Windows()[1]), kNone);
    EXPECT_EQ(LiveCamera(Windows()[2]), Cam("Door"));
    EXPECT_EQ(Page().ContrastQueueSize(), 2) << "only Door's alarms wait";
    EXPECT_EQ(Page().SnapStrip().HistoryCards().size(), 0) << "Stairs' card went";
    ShowAllQueued();
    EXPECT_EQ(Page().SnapStrip().HistoryCards().size(), 2);
}

// The tree may announce several rows in one removal, or a group row whose
// cameras go with it: every camera of the change counts.
TEST_F(AlameForFaceContrastDlgTest, EveryCameraOfOneRemovalStopsAndLosesItsAlarms)
{
    const struct
    {
        const char* what;
        bool groupRow;
    } cases[] = {{"the range of camera rows Roof to Lift", false}, {"the recorder's group row", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_page.reset();
        Page().EnableFunction(true);
        StartLiveView(0, "Roof");
        StartLiveView(1, "Lift");
        StartLiveView(2, "Door");
        for (const char* channel : {"Roof", "Lift", "Door", "Stairs"})
            Emit(Pulse(kFaceComparison, Cam(channel), 2));
        const QModelIndex roof = CameraRow(Cam("Roof"));
        const QModelIndex lift = CameraRow(Cam("Lift"));
        ASSERT_EQ(roof.parent(), lift.parent());
        const QModelIndex group = roof.parent();
        const QModelIndex parent = c.groupRow ? group.parent() : group;
        const int first = c.groupRow ? group.row() : std::min(roof.row(), lift.row());
        const int last = c.groupRow ? group.row() : std::max(roof.row(), lift.row());

        ASSERT_TRUE(QMetaObject::invokeMethod(&Page(), "OnGroupRowsAboutToBeRemoved", Q_ARG(QModelIndex, parent),
                                              Q_ARG(int, first), Q_ARG(int, last)));

        EXPECT_EQ(LiveCamera(Windows()[0]), kNone);
        EXPECT_EQ(LiveCamera(Windows()[1]), kNone);
        EXPECT_EQ(LiveCamera(Windows()[2]), Cam("Door"));
        EXPECT_EQ(Page().ContrastQueueSize(), 1) << "only Door's alarm waits";
    }
}

TEST_F(AlameForFaceContrastDlgTest, HistoryButtonsSwitchPagesAndHeaderTexts)
{
    SetLanguage(1);
    const struct
    {
        const char* button;
        const char* label;
        const char* stack;
        const char* historyPage;
        QString historyTexts[2];
        QString realTexts[2];
    } cases[] = {
        {"btnSnap",
         "labelSnap",
         "stackedWidgetSnap",
         "pageHistSnap",
         {"Real Face Capture", "Historical Face Capture"},
         {"Historical Face Capture", "Real Face Capture"}},
        {"btnContrastHistorty",
         "labelContrast",
         "stackedWidgetContrast",
         "pageHistContrast",
         {"Face Picture Compare", "Historical Face Picture Compare"},
         {"Historical Face Picture Compare", "Face Picture Compare"}},
        {"m_pBtnHFPDHistorty",
         "m_pLabelHFPD",
         "stackedWidgetHFPD",
         "pageHistHFPD",
         {"Frequently Appeared Person (Real-Time)", "Frequently Appeared Person (Historical)"},
         {"Frequently Appeared Person (Historical)", "Frequently Appeared Person (Real-Time)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto* button = Page().findChild<QAbstractButton*>(QLatin1String(c.button));
        auto* label = Page().findChild<QLabel*>(QLatin1String(c.label));
        auto* stack = Page().findChild<QStackedWidget*>(QLatin1String(c.stack));
        ASSERT_TRUE(button && label && stack);
        button->click();
        EXPECT_EQ(stack->currentWidget()->objectName(), QLatin1String(c.historyPage));
        EXPECT_EQ(button->text(), c.historyTexts[0]);
        EXPECT_EQ(label->text(), c.historyTexts[1]);
        button->click();
        EXPECT_NE(stack->currentWidget()->objectName(), QLatin1String(c.historyPage));
        EXPECT_EQ(button->text(), c.realTexts[0]);
        EXPECT_EQ(label->text(), c.realTexts[1]);
    }
}

// In the room the main window gives a page at its first-start size and at
// 1440 by 900, in the client's look, the page stands without scroll bars: the
// comparison column beside the live view lies inside it with the texts of its
// header and of a comparison card whole, on the real-time page and on the
// history page, and where the room allows the comparison strip keeps its 600
// pixels of height.
TEST_F(AlameForFaceContrastDlgTest, ThePageFitsTheWindowAtTheFirstStartSizeAndAt1440By900)
{
    const corvane::test::ClientLook look;
    CAlameForFaceContrastDlg& page = Page();
    corvane::test::CPageHost host(page);
    page.EnableFunction(true);
    ClientAlarmEventRecord match = Pulse(kFaceComparison, Cam("Roof"), 2);
    match.intelInfo.strSimilarity = "83";
    match.intelInfo.strName = "Jia Abbott";
    match.intelInfo.strLibraryName = "Staff";
    Emit(match);
    Tick();
    EndSlides();
    auto* column = page.findChild<QWidget*>(QStringLiteral("tabWidget"));
    auto* contrast = page.findChild<QWidget*>(QStringLiteral("widgetContrast"));
    auto* filter = page.findChild<QAbstractButton*>(QStringLiteral("btnAlarmFilter"));
    auto* history = page.findChild<QAbstractButton*>(QStringLiteral("btnContrastHistorty"));
    auto* strip = page.findChild<QWidget*>(QStringLiteral("stackedWidgetContrast"));
    ASSERT_TRUE(column && contrast && filter && history && strip);
    for (const QSize room : {corvane::test::FirstStartPageArea(), corvane::test::LargePageArea()}) {
        SCOPED_TRACE(testing::Message() << room.width() << " x " << room.height());
        for (const char* shown : {"real time", "history"}) {
            SCOPED_TRACE(shown);
            host.Area().resize(room);
            host.Area().show();
            for (int round = 0; round < 3; ++round)
                QApplication::processEvents();
            EXPECT_FALSE(host.Area().horizontalScrollBar()->isVisible());
            EXPECT_FALSE(host.Area().verticalScrollBar()->isVisible());
            EXPECT_EQ(page.size(), room);
            EXPECT_TRUE(QRect(QPoint(), room).contains(QRect(column->mapTo(&page, QPoint()), column->size())));
            EXPECT_EQ(corvane::test::CutTexts(*contrast), "");
            for (const QWidget* button : {filter, history}) {
                EXPECT_EQ(button->mapTo(contrast, QPoint(button->width(), 0)).x(), contrast->width())
                    << button->objectName().toStdString() << " stands at the column's right edge";
            }
            const auto cards = page.findChildren<Corvane::CTwoFacePicsWidget*>();
            EXPECT_EQ(std::count_if(cards.begin(), cards.end(),
                                    [&page](const auto* card) { return card->isVisibleTo(&page) && card->IsAlarmPics(); }),
                      1)
                << "the alarm's card is among them";
            if (room == corvane::test::LargePageArea()) {
                EXPECT_GE(strip->height(), 600);
            }
            corvane::test::Screenshot(QStringLiteral("face-comparison-%1x%2").arg(room.width()).arg(room.height()),
                                      &host.Area());
            history->click();
        }
    }
}

TEST_F(AlameForFaceContrastDlgTest, TheCaptureHistoryWaitsForTheScrollTimerToShowItsNewestCard)
{
    Page().findChild<QAbstractButton*>(QStringLiteral("btnSnap"))->click();
    EXPECT_EQ(Page().cursor().shape(), Qt::WaitCursor);
    auto* scroll = Page().findChild<QTimer*>(QStringLiteral("m_pScrollTimer"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->isActive());
    ASSERT_TRUE(QMetaObject::invokeMethod(scroll, "timeout", Qt::DirectConnection));
    EXPECT_FALSE(scroll->isActive()) << "one tick only";
    EXPECT_EQ(Page().cursor().shape(), Qt::ArrowCursor);
}

TEST_F(AlameForFaceContrastDlgTest, ASecondDoubleClickOnTheShownCameraStopsItsView)
{
    StartLiveView(0, "Roof");
    EXPECT_EQ(LiveCamera(Windows()[0]), Cam("Roof"));
    StartLiveView(0, "Roof");
    EXPECT_EQ(LiveCamera(Windows()[0]), kNone);
    EXPECT_FALSE(Page().IsWorking());
    StartLiveView(0, "Roof");
    EXPECT_EQ(LiveCamera(Windows()[0]), Cam("Roof"));
    Page().findChild<QAbstractButton*>(QStringLiteral("m_pBtnStopPreview"))->click();
    EXPECT_FALSE(Page().IsWorking()) << "the stop button closes every view";
}

TEST_F(AlameForFaceContrastDlgTest, AStreamTypeChosenForAGroupSetsEveryCameraAndSaysSoOnce)
{
    auto* tree = Page().findChild<CFCtrastTreeView*>(QStringLiteral("pCameraTreeViewWidget"));
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(tree->GetModel());
    ASSERT_NE(proxy, nullptr);
    const QModelIndex group = proxy->mapFromSource(CameraRow(Cam("Roof")).parent());
    ASSERT_TRUE(group.isValid());
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();

    emit tree->SignelModelIndexList({group}, corvane::Stream::StreamType(1));

    for (const char* channel : {"Roof", "Attic", "Stairs", "Lift"}) {
        const corvane::ICamera* camera = m_client->GetICameraByID(Cam(channel));
        ASSERT_NE(camera, nullptr) << channel;
        EXPECT_EQ(int(camera->GetStreamType()), 1) << channel;
    }
    EXPECT_EQ(corvane::test::ShownNotices(),
              QStringList({QStringLiteral("Save successful. It will take effect after reconnecting.")}));
}

TEST_F(AlameForFaceContrastDlgTest, ShrinkButtonsHideAndShowTheirPanels)
{
    const struct
    {
        const char* button;
        const char* panel;
        const char* hiddenImage;
        const char* shownImage;
    } cases[] = {
        {"pBtnShrink", "widgetCamera", "SepShow.png", "SepHide.png"},
        {"pBtnShrinkBottom", "widgetSnap", "SepShowH.png", "SepHideH.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto* button = Page().findChild<QAbstractButton*>(QLatin1String(c.button));
        auto* panel = Page().findChild<QWidget*>(QLatin1String(c.panel));
        ASSERT_TRUE(button && panel);
        button->click();
        EXPECT_FALSE(panel->isVisibleTo(&Page()));
        EXPECT_TRUE(button->styleSheet().endsWith(QLatin1String(c.hiddenImage) + ");"))
            << button->styleSheet().toStdString();
        button->click();
        EXPECT_TRUE(panel->isVisibleTo(&Page()));
        EXPECT_TRUE(button->styleSheet().endsWith(QLatin1String(c.shownImage) + ");"))
            << button->styleSheet().toStdString();
    }
}

TEST_F(AlameForFaceContrastDlgTest, TheFrequentPersonTabExistsOnlyInTheChineseInterface)
{
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        m_page.reset();
        SetLanguage(language);
        auto* tabs = Page().findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->count(), language == 1 ? 2 : 1);
        // A frequent-person alarm still reaches the capture strip.
        Page().EnableFunction(true);
        Emit(Pulse(kFrequentPerson, Cam("Lift"), 1));
        Tick();
        EXPECT_EQ(Page().SnapStrip().Filled(), 1);
    }
}

// "Camera State" of a view opens the dialog of its camera; the camera's
// group leaving the tree closes it.
TEST_F(AlameForFaceContrastDlgTest, CameraStateShowsTheViewsCameraUntilItLeavesTheTree)
{
    StartLiveView(0, "Roof");
    Windows()[0]->OnLiveViewActionTriggered(CLiveViewMenuMgr::ActionCameraState, -1, 1);
    auto* dialog = Page().findChild<CCameraStateWindow*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetCameraID(), Cam("Roof"));
    EXPECT_TRUE(dialog->isVisible());
    corvane::test::Screenshot(QStringLiteral("face-comparison-camera-state"), dialog);

    ASSERT_TRUE(Tree().DeleteGroup(GroupID("Roof Recorder")));
    Deliver();
    Settle(0);
    EXPECT_EQ(dialog->GetCamera(), nullptr);
    EXPECT_FALSE(dialog->isVisible());
}

}  // namespace face_contrast_page_test
