// The console as the operator uses it: cameras picked for preview decide
// which alarms become cards (the site's captures among them), the cards go to their lists with their caps,
// bursts are coalesced, cameras that leave the client take their previews
// and cards along, and the saved settings and the screen shape the window.
#include <gtest/gtest.h>

#include <memory>

#include <QBuffer>
#include <QFrame>
#include <QImage>
#include <QPointer>
#include <QScopeGuard>
#include <QStringList>
#include <QTemporaryDir>
#include <QWindow>

#include "Dataloom/InformationMgr.h"
#include "Linkbay/IntelligentAlarmStream.h"
#include "MixedTargetConsoleFixture.h"
#include "support/Screenshot.h"
#include "support/ShownNotices.h"
#include "support/ThreadGate.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetCameraTreeWidget.h"
#include "ui/MainWindow/Title/Intelligent/SiteAlarmPump.h"

namespace mixed_target_console_test {

namespace {

QStringList ClassesOf(const QList<QWidget*>& cards)
{
    QStringList classes;
    for (const QWidget* card : cards)
        classes << QString::fromLatin1(card->metaObject()->className()).remove(QStringLiteral("Corvane::"));
    return classes;
}

// A small picture that differs from alarm to alarm.
QByteArray PngOf(int alarm)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(alarm % 256, 80, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void PointAt(corvane::AlarmPictureBufferInfo& picture, const QByteArray& bytes)
{
    picture.pPicBuffer = bytes.constData();
    picture.nPicLen = std::uint32_t(bytes.size());
}

// Counts the widgets made as children of an object.
class CChildCounter : public QObject
{
public:
    int m_nAdded = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded)
            ++m_nAdded;
        return false;
    }
};

}  // namespace

class MixedTargetDetectionAlarmDlgTest : public CMixedTargetConsoleFixture
{
protected:
    // An alarm with one target of each kind.
    static IntelAlarmInfoStruct OneOfEach()
    {
        IntelAlarmInfoStruct info = Alarm();
        info.vecFaceInfo = {Face()};
        info.vecHumanInfo = {Person(false)};
        info.vecRiderInfo = {Person(false)};
        info.vecVehicleInfo = {VehicleInfo()};
        return info;
    }

    void ExpectCounters(const char* faces, const char* humans, const char* twoWheels, const char* vehicles)
    {
        EXPECT_EQ(Counter("labelFace"), QLatin1String(faces));
        EXPECT_EQ(Counter("labelHuman"), QLatin1String(humans));
        EXPECT_EQ(Counter("labelTwoWheel"), QLatin1String(twoWheels));
        EXPECT_EQ(Counter("labelVehicle"), QLatin1String(vehicles));
        EXPECT_EQ(Counter("labelThreeWheel"), QLatin1String("0"));
    }

    void SelectRightWindow() { Windows()[1]->SetPlayWindowSelected(true); }

    void SetDual(bool dual)
    {
        Corvane::MixTargetBasicSetup basic = SettingsDialog().GetBasicSetup();
        basic.bDualLiveView = dual;
        SaveBasic(basic);
    }
};

TEST_F(MixedTargetDetectionAlarmDlgTest, OnlyAlarmsOfPreviewedCamerasWhileStartedBecomeCards)
{
    Console(false);
    DoubleClick("Roof");
    ASSERT_EQ(LiveCamera(Windows()[0]), Cam("Roof"));
    IntelAlarmInfoStruct invalid = OneOfEach();
    invalid.bValid = false;
    const struct
    {
        const char* name;
        bool started;
        unsigned int camera;
        IntelAlarmInfoStruct info;
        Dataloom::ClientAlarmEventRecord::Action action;
        int faceCards;
    } cases[] = {
        {"not started", false, Cam("Roof"), OneOfEach(), Dataloom::ClientAlarmEventRecord::AlarmPulse, 0},
        {"camera not previewed", true, Cam("Attic"), OneOfEach(), Dataloom::ClientAlarmEventRecord::AlarmPulse, 0},
        {"no camera", true, kNone, OneOfEach(), Dataloom::ClientAlarmEventRecord::AlarmPulse, 0},
        {"record not valid", true, Cam("Roof"), invalid, Dataloom::ClientAlarmEventRecord::AlarmPulse, 0},
        {"alarm start, not a pulse", true, Cam("Roof"), OneOfEach(), Dataloom::ClientAlarmEventRecord::AlarmStart, 0},
        {"previewed camera", true, Cam("Roof"), OneOfEach(), Dataloom::ClientAlarmEventRecord::AlarmPulse, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.started)
            Console().Start();
        Publish(c.camera, c.info, c.action);
        Settle(0);
        EXPECT_EQ(CardCount(kFaceCards), c.faceCards);
        EXPECT_EQ(CardCount(kHumanCards), 2 * c.faceCards);
        EXPECT_EQ(CardCount(kVehicleCards), c.faceCards);
        EXPECT_EQ(Counter("labelFace"), QString::number(c.faceCards));
    }
}

// What the site raises reaches the console as in the client: a capture of
// the demo's kind (bodies, riders, vehicles and faces of one scene) through
// the device layer and the alarm center. One of the camera shown live raises
// the counters; one of another camera leaves them alone.
TEST_F(MixedTargetDetectionAlarmDlgTest, ACaptureTheSiteRaisesForTheLiveCameraRaisesTheCounters)
{
    corvane::test::CSiteAlarmPump pump(*m_client, Host().GetIAbstractMarbDeviceManager());
    ASSERT_TRUE(pump.IsListening());
    DoubleClick("Roof");
    ASSERT_EQ(LiveCamera(Windows()[0]), Cam("Roof"));
    const auto counted = [this] {
        int total = 0;
        for (const char* label : {"labelFace", "labelHuman", "labelTwoWheel", "labelVehicle"})
            total += Counter(label).toInt();
        return total;
    };
    const struct
    {
        const char* camera;
        int channel;
        bool counted;
    } cases[] = {
        {"Attic, not shown", 3, false},
        {"Roof, shown live", 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.camera);
        lbx::sim::IntelligentAlarmStreamSettings settings;
        settings.device = "REC-9";
        settings.channels = {c.channel};
        settings.kinds = {lbx::sim::kHumanSnapKind};
        settings.seed = 2612;
        lbx::sim::CIntelligentAlarmStream stream(settings);
        ASSERT_EQ(stream.Step(1), 1u);
        pump.Deliver();
        Settle(0);
        EXPECT_EQ(counted() > 0, c.counted) << counted();
        EXPECT_EQ(CardCount(kFaceCards) + CardCount(kHumanCards) + CardCount(kVehicleCards) > 0, c.counted);
    }
}

TEST_F(MixedTargetDetectionAlarmDlgTest, EachTargetGoesToItsListAsTheSettingsSay)
{
    struct ShownKinds
    {
        bool face, human, car;
    };
    struct Features
    {
        bool face, human, car, nonMotor;
    };
    struct Case
    {
        const char* name;
        std::vector<FaceInfo> faces;
        std::vector<HumanInfo> humans;
        std::vector<HumanInfo> riders;
        int vehicles;
        ShownKinds shown;
        Features features;
        QStringList faceCards, humanCards, vehicleCards;
        const char* counters[4];  // faces, humans, two-wheeled, vehicles
    };
    const Case cases[] = {
        {"faces of bodies are shown with the bodies only",
         {Face(true), Face(true)},
         {Person(true), Person(true)},
         {},
         0,
         {true, true, true},
         {false, false, false, false},
         {"CFaceNoPropWid", "CFaceNoPropWid"},
         {},
         {},
         {"2", "2", "0", "0"}},
        {"a body with a face and faces hidden gives nothing",
         {},
         {Person(true)},
         {},
         0,
         {false, true, true},
         {false, false, false, false},
         {},
         {},
         {},
         {"0", "0", "0", "0"}},
        {"a three-wheeled rider counts as two-wheeled",
         {},
         {},
         {Person(false, true)},
         0,
         {true, true, true},
         {false, false, false, false},
         {},
         {"CObjNoPropWid"},
         {},
         {"0", "0", "1", "0"}},
        {"the face features decide the card of a body with a face",
         {},
         {Person(true)},
         {},
         0,
         {true, true, true},
         {false, true, true, true},
         {"CFaceNoPropWid"},
         {},
         {},
         {"1", "1", "0", "0"}},
        {"features on give every kind its attribute card",
         {Face()},
         {Person(false)},
         {Person(false)},
         1,
         {true, true, true},
         {true, true, true, true},
         {"CFacePropertyWid"},
         {"CObjectPropertyWid", "CObjectPropertyWid"},
         {"CVehiclePropertyWid"},
         {"1", "1", "1", "1"}},
        {"features off give plain cards",
         {Face()},
         {Person(false)},
         {Person(false)},
         1,
         {true, true, true},
         {false, false, false, false},
         {"CFaceNoPropWid"},
         {"CObjNoPropWid", "CObjNoPropWid"},
         {"CObjNoPropWid"},
         {"1", "1", "1", "1"}},
        {"nothing shown still refreshes the counters",
         {Face()},
         {Person(false), Person(true)},
         {Person(false)},
         2,
         {false, false, false},
         {true, true, true, true},
         {},
         {},
         {},
         {"0", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_console.reset();
        Console();
        DoubleClick("Roof");
        Corvane::MixTargetBasicSetup basic;
        basic.bShowFace = c.shown.face;
        basic.bShowHuman = c.shown.human;
        basic.bShowCar = c.shown.car;
        SaveBasic(basic);
        SaveDisplayFeatures(c.features.face, c.features.human, c.features.car, c.features.nonMotor);
        IntelAlarmInfoStruct info = Alarm();
        info.vecFaceInfo = c.faces;
        info.vecHumanInfo = c.humans;
        info.vecRiderInfo = c.riders;
        info.vecVehicleInfo.resize(std::size_t(c.vehicles));
        HandOn(Cam("Roof"), info);
        Settle(0);
        EXPECT_EQ(ClassesOf(Cards(kFaceCards)), c.faceCards);
        EXPECT_EQ(ClassesOf(Cards(kHumanCards)), c.humanCards);
        EXPECT_EQ(ClassesOf(Cards(kVehicleCards)), c.vehicleCards);
        ExpectCounters(c.counters[0], c.counters[1], c.counters[2], c.counters[3]);
        EXPECT_EQ(Shown("labelFaceNoData"), c.faceCards.isEmpty());
        EXPECT_EQ(Shown("labelBottomNoData"), c.humanCards.isEmpty() && c.vehicleCards.isEmpty());
    }
}

// The live video makes the console's children native windows, the cards
// among them. A card window that asked for an alpha channel is drawn black
// by an X server without a compositor: the faces and bodies stayed dark while
// their counters rose. Every card, with or without attributes, is an opaque
// window whose panel paints the see-through look itself.
TEST_F(MixedTargetDetectionAlarmDlgTest, EveryCardOverTheLiveVideoIsAnOpaqueWindow)
{
    DoubleClick("Roof");
    ASSERT_EQ(LiveCamera(Windows()[0]), Cam("Roof"));
    for (bool features : {true, false}) {
        SCOPED_TRACE(features ? "cards with attributes" : "plain cards");
        SaveDisplayFeatures(features, features, features, features);
        IntelAlarmInfoStruct info = OneOfEach();
        info.vecHumanInfo.push_back(Person(true));
        HandOn(Cam("Roof"), info);
        Settle(0);
        QList<QWidget*> cards = Cards(kFaceCards) + Cards(kHumanCards) + Cards(kVehicleCards);
        ASSERT_EQ(cards.size(), features ? 5 : 10);
        for (QWidget* card : cards) {
            SCOPED_TRACE(card->metaObject()->className());
            ASSERT_NE(card->windowHandle(), nullptr) << "the live video makes the console's children native";
            EXPECT_FALSE(card->windowHandle()->requestedFormat().hasAlpha());
        }
    }
}

TEST_F(MixedTargetDetectionAlarmDlgTest, EachListKeepsItsNewestFiftyCardsWhileTheCountersGoOn)
{
    DoubleClick("Roof");
    HandOn(Cam("Roof"), OneOfEach());
    Settle(0);
    const QPointer<QWidget> firstFace = Cards(kFaceCards).value(0);
    const QPointer<QWidget> firstVehicle = Cards(kVehicleCards).value(0);
    ASSERT_TRUE(firstFace && firstVehicle);
    for (int alarm = 2; alarm <= 60; ++alarm) {
        HandOn(Cam("Roof"), OneOfEach());
        Settle(0);
    }
    EXPECT_EQ(CardCount(kFaceCards), CMixedTargetDetectionAlarmDlg::kMaxCards);
    EXPECT_EQ(CardCount(kHumanCards), CMixedTargetDetectionAlarmDlg::kMaxCards);
    EXPECT_EQ(CardCount(kVehicleCards), CMixedTargetDetectionAlarmDlg::kMaxCards);
    EXPECT_TRUE(firstFace.isNull()) << "the oldest card goes first";
    EXPECT_TRUE(firstVehicle.isNull());
    ExpectCounters("60", "60", "60", "60");
}

TEST_F(MixedTargetDetectionAlarmDlgTest, ABurstBuildsNoMoreCardsThanTheListsShow)
{
    DoubleClick("Roof");
    CChildCounter made;
    Console().installEventFilter(&made);
    for (int alarm = 0; alarm < 200; ++alarm) {
        // The alarm layer's bytes are gone before any card is built: the
        // cards must show the record's own copy (AddressSanitizer checks it).
        auto picture = std::make_unique<QByteArray>(PngOf(alarm));
        IntelAlarmInfoStruct info = OneOfEach();
        PointAt(info.vecFaceInfo[0].struFacePic, *picture);
        PointAt(info.vecHumanInfo[0].struHumanPic, *picture);
        PointAt(info.vecVehicleInfo[0].struVehiclePic, *picture);
        Publish(Cam("Roof"), info);
    }
    EXPECT_EQ(made.m_nAdded, 0) << "no card is built inside an alarm's emission";
    ExpectCounters("200", "200", "200", "200");
    Settle(0);
    EXPECT_EQ(made.m_nAdded, 3 * CMixedTargetDetectionAlarmDlg::kMaxCards);
    EXPECT_EQ(CardCount(kFaceCards), CMixedTargetDetectionAlarmDlg::kMaxCards);
    EXPECT_EQ(CardCount(kHumanCards), CMixedTargetDetectionAlarmDlg::kMaxCards);
    EXPECT_EQ(CardCount(kVehicleCards), CMixedTargetDetectionAlarmDlg::kMaxCards);
    Console().removeEventFilter(&made);
}

TEST_F(MixedTargetDetectionAlarmDlgTest, CamerasLeavingTheTreeTakeTheirPreviewsAndCardsAlong)
{
    Console();
    SetDual(true);
    DoubleClick("Roof");
    SelectRightWindow();
    DoubleClick("Attic");
    ASSERT_EQ(LiveCamera(Windows()[0]), Cam("Roof"));
    ASSERT_EQ(LiveCamera(Windows()[1]), Cam("Attic"));
    for (const char* camera : {"Roof", "Attic", "Roof", "Attic"})
        HandOn(Cam(camera), OneOfEach());
    Settle(0);
    HandOn(Cam("Attic"), OneOfEach());  // still queued when its camera goes
    ASSERT_EQ(CardCount(kFaceCards), 4);

    // One camera: its window stops, its cards and queued cards go.
    ASSERT_TRUE(Tree().DeleteCamera(Cam("Attic")));
    ResourceSiteTest::Deliver();
    Settle(0);
    EXPECT_EQ(LiveCamera(Windows()[0]), Cam("Roof"));
    EXPECT_EQ(LiveCamera(Windows()[1]), kNone);
    EXPECT_EQ(CardCount(kFaceCards), 2);
    EXPECT_EQ(CardCount(kVehicleCards), 2);

    // The group with all its cameras in one change of the tree.
    const unsigned int roof = Cam("Roof");
    ASSERT_TRUE(Tree().DeleteGroup(GroupID("Roof Recorder")));
    ResourceSiteTest::Deliver();
    Settle(0);
    EXPECT_EQ(LiveCamera(Windows()[0]), kNone);
    EXPECT_FALSE(Console().IsWorking());
    EXPECT_EQ(CardCount(kFaceCards), 0);
    EXPECT_EQ(CardCount(kHumanCards), 0);
    EXPECT_EQ(CardCount(kVehicleCards), 0);
    HandOn(roof, OneOfEach());
    Settle(0);
    EXPECT_EQ(CardCount(kFaceCards), 0) << "a gone camera is previewed no more";
}

TEST_F(MixedTargetDetectionAlarmDlgTest, DoubleClicksSwitchPreviewsAndASingleChannelStartsAFreshHistory)
{
    DoubleClick("Roof");
    HandOn(Cam("Roof"), OneOfEach());
    Settle(0);
    DoubleClick("Roof");
    EXPECT_EQ(LiveCamera(Windows()[0]), kNone) << "a second double-click stops it";
    EXPECT_EQ(CardCount(kFaceCards), 1);
    DoubleClick("Roof");
    EXPECT_EQ(LiveCamera(Windows()[0]), Cam("Roof"));
    HandOn(Cam("Roof"), OneOfEach());
    Settle(0);
    DoubleClick("Attic");
    EXPECT_EQ(LiveCamera(Windows()[0]), Cam("Attic"));
    EXPECT_EQ(CardCount(kFaceCards), 0) << "single channel: a new camera clears the cards";
    ExpectCounters("0", "0", "0", "0");

    SetDual(true);
    HandOn(Cam("Attic"), OneOfEach());
    SelectRightWindow();
    DoubleClick("Stairs");
    EXPECT_EQ(LiveCamera(Windows()[1]), Cam("Stairs"));
    Settle(0);
    EXPECT_EQ(CardCount(kFaceCards), 1) << "dual channels keep the cards";
}

// Pictures come faster than the saver writes them: the console tells the
// operator once, however many are dropped.
TEST_F(MixedTargetDetectionAlarmDlgTest, PicturesTheSaverDropsAreToldOnce)
{
    Console();
    Corvane::MixTargetSavePicMgr* saver =
        CorvaGUIToolkit::CObjectSingleton<Corvane::MixTargetSavePicMgr>::ExistingInstance();
    ASSERT_NE(saver, nullptr);
    QTemporaryDir folder;
    corvane::test::CThreadGate gate;
    saver->SetPicPath(folder.path());
    saver->SetSavePic(true);
    saver->SetFreeSpaceProbe([&gate](const QString&) {
        gate.Pass();
        return std::optional<std::int64_t>(std::int64_t(1) << 40);
    });
    const auto release = qScopeGuard([&] {
        gate.Open();
        saver->Flush();
    });
    const QByteArray bytes = PngOf(1);
    Corvane::MixTargetSavePicParam picture;
    picture.strFolderName = QStringLiteral("Roof");
    picture.pPicBuf = reinterpret_cast<const unsigned char*>(bytes.constData());
    picture.dwPicLen = std::uint32_t(bytes.size());
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();
    for (int n = 0; n < 110; ++n) {
        picture.strFileName = QStringLiteral("face%1").arg(n);
        saver->AddItem(picture);
        if (n == 0)
            gate.WaitArrived(1);
    }
    EXPECT_EQ(corvane::test::ShownNotices(),
              QStringList{QStringLiteral("Saving pictures cannot keep up: some pictures were not saved.")});
    // The notice in front of the full-screen console, as it comes up.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<Dataloom::CInformationNotice*>(window) && window->isVisible())
            corvane::test::Screenshot(QStringLiteral("mixed-target-pictures-dropped"), window);
    }
}

TEST_F(MixedTargetDetectionAlarmDlgTest, SavedSettingsShowAndHideTheAreas)
{
    Console();
    SetDual(true);
    DoubleClick("Roof");
    SelectRightWindow();
    DoubleClick("Attic");
    HandOn(Cam("Roof"), OneOfEach());
    Settle(0);
    auto* right = Console().findChild<QFrame*>(QStringLiteral("framePreviewRight"));
    auto* bottom = Console().findChild<QWidget*>(QStringLiteral("scrollAreaBottom"));

    Corvane::MixTargetBasicSetup basic = SettingsDialog().GetBasicSetup();
    basic.bShowFace = false;
    basic.bDualLiveView = false;
    SaveBasic(basic);
    EXPECT_EQ(CardCount(kFaceCards), 0);
    EXPECT_EQ(CardCount(kHumanCards), 2) << "the other lists keep theirs";
    EXPECT_TRUE(right->isHidden());
    EXPECT_EQ(LiveCamera(Windows()[1]), kNone);
    DoubleClick("Stairs");
    EXPECT_EQ(LiveCamera(Windows()[0]), Cam("Stairs")) << "the visible window takes the next camera";

    basic.bShowFace = true;
    basic.bShowHuman = false;
    basic.bShowCar = false;
    SaveBasic(basic);
    EXPECT_TRUE(bottom->isHidden());
    EXPECT_EQ(CardCount(kHumanCards), 0);
    EXPECT_EQ(CardCount(kVehicleCards), 0);
    EXPECT_EQ(CardCount(kFaceCards), 0) << "faces start again from an empty list";
    ExpectCounters("0", "0", "0", "0");
}

TEST_F(MixedTargetDetectionAlarmDlgTest, TheScreenSetsTheCounterFontAndThePanelPlace)
{
    const struct
    {
        QRect screen;
        int screenClass;
        int points;
    } cases[] = {
        {QRect(0, 0, 1366, 768), 0, 12},  {QRect(0, 0, 1600, 900), 1, 18},  {QRect(0, 0, 1920, 1080), 2, 26},
        {QRect(0, 0, 3840, 2160), 3, 36}, {QRect(0, 0, 5120, 2880), 4, 44},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.width());
        EXPECT_EQ(int(CMixedTargetDetectionAlarmDlg::ScreenClassOf(c.screen.width())), c.screenClass);
        Console().SetGeometry(c.screen, c.screen.adjusted(0, 0, 0, -40));
        EXPECT_EQ(Console().findChild<QLabel*>(QStringLiteral("labelFace"))->font().pointSize(), c.points);
    }
    Console().SetGeometry(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080));
    const auto* panel = Console().findChild<Corvane::CMixTargetCameraTreeWidget*>();
    EXPECT_EQ(panel->width(), 347);
    EXPECT_EQ(panel->x(), -323) << "a collapsed panel leaves its 24-pixel strip";
    Console().OnBtnShrinkCamera();
    EXPECT_EQ(panel->x(), 1);
    Console().OnBtnShrinkCamera();
    EXPECT_EQ(panel->x(), -323);
}

}  // namespace mixed_target_console_test
