#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayStateBar.h"

#include <gtest/gtest.h>

#include <climits>

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QTranslator>

#include "support/BuildPaths.h"
#include "support/LogCapture.h"

namespace stream_play_state_bar_test {

using corvane::Alarm::AlarmType;
using corvane::test::LogCapture;
using corvane::test::TestTranslationDir;
using State = CStreamPlayStateBar::State;

const char* const kLabelsInOrder[] = {"m_pLabAlarmState", "m_pLabRecordState",   "m_pLabTalkState",
                                      "m_pLabVoiceState", "m_pLabPlaybackState", "m_pLabPlaybackSpeed"};

AlarmType Alarm(int type)
{
    return static_cast<AlarmType>(type);
}

// The picture a label's style sheet names.
QString ImageOf(const QLabel* label)
{
    static const QRegularExpression image(QStringLiteral("^QLabel\\{image: url\\((:/[^)]+)\\);\\}$"));
    return image.match(label->styleSheet()).captured(1);
}

bool HasVisiblePixels(const QString& path)
{
    const QImage image = QPixmap(path).toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() > 0)
                return true;
        }
    }
    return false;
}

class StreamPlayStateBarTest : public ::testing::Test
{
protected:
    StreamPlayStateBarTest() : m_bar(1, &m_window, 0) { m_window.resize(640, 360); }

    QLabel* Label(const char* name) const { return m_bar.findChild<QLabel*>(QLatin1String(name)); }
    // Shown among the bar's states, whether or not the bar itself shows.
    bool Shown(const char* name) const { return !Label(name)->isHidden(); }

    QWidget m_window;
    CStreamPlayStateBar m_bar;
};

TEST_F(StreamPlayStateBarTest, StartsHiddenWithItsLabelsLaidOutInOrder)
{
    EXPECT_TRUE(m_bar.isHidden());
    EXPECT_TRUE(m_bar.IsAllHide());
    EXPECT_EQ(m_bar.minimumHeight(), 18);
    EXPECT_EQ(m_bar.maximumHeight(), 18);
    EXPECT_EQ(m_bar.sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    EXPECT_EQ(m_bar.sizePolicy().verticalPolicy(), QSizePolicy::Minimum);

    const auto* layout = qobject_cast<QHBoxLayout*>(m_bar.layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->spacing(), 0);
    EXPECT_EQ(layout->contentsMargins(), QMargins());
    ASSERT_EQ(layout->count(), 6);
    for (int i = 0; i < layout->count(); ++i) {
        const QWidget* label = layout->itemAt(i)->widget();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->objectName(), QLatin1String(kLabelsInOrder[i]));
        EXPECT_TRUE(label->isHidden()) << kLabelsInOrder[i];
        const QSize size = i == 5 ? QSize(40, 16) : QSize(16, 16);
        EXPECT_EQ(label->minimumSize(), size) << kLabelsInOrder[i];
        EXPECT_EQ(label->maximumSize(), size) << kLabelsInOrder[i];
    }
    EXPECT_EQ(Label("m_pLabPlaybackSpeed")->text(), QStringLiteral("1/16x"));
    EXPECT_EQ(Label("m_pLabPlaybackSpeed")->alignment(), Qt::AlignCenter);
    EXPECT_EQ(ImageOf(Label("m_pLabRecordState")),
              QStringLiteral(":/Corvane/MainView/Images/MainView/ManualRecord.png"));
    EXPECT_EQ(ImageOf(Label("m_pLabAlarmState")), QStringLiteral(":/Corvane/MainView/Images/MainView/AlarmState.png"));
}

TEST_F(StreamPlayStateBarTest, EveryStateImageIsAVisiblePicture)
{
    QStringList images;
    for (const char* name : {"m_pLabAlarmState", "m_pLabTalkState", "m_pLabVoiceState", "m_pLabPlaybackState"})
        images << ImageOf(Label(name));
    for (int kind = CStreamPlayStateBar::ScheduleRecord; kind <= CStreamPlayStateBar::AlarmOrMotionRecord; ++kind) {
        m_bar.AddState(State(kind));
        images << ImageOf(Label("m_pLabRecordState"));
    }
    images.removeDuplicates();
    EXPECT_EQ(images.size(), 9) << images.join(' ').toStdString();
    for (const QString& image : images) {
        EXPECT_EQ(QPixmap(image).size(), QSize(16, 16)) << image.toStdString();
        EXPECT_TRUE(HasVisiblePixels(image)) << image.toStdString();
    }
}

TEST_F(StreamPlayStateBarTest, EachStateShowsItsLabel)
{
    const struct
    {
        State state;
        const char* label;
    } cases[] = {
        {CStreamPlayStateBar::InstantPlayback, "m_pLabPlaybackState"},
        {CStreamPlayStateBar::SoundOn, "m_pLabVoiceState"},
        {CStreamPlayStateBar::VoiceTalk, "m_pLabTalkState"},
        {CStreamPlayStateBar::ManualRecord, "m_pLabRecordState"},
    };
    for (const auto& c : cases) {
        m_bar.AddState(c.state);
        for (const char* name : kLabelsInOrder)
            EXPECT_EQ(Shown(name), qstrcmp(name, c.label) == 0) << c.label << " added, " << name;
        EXPECT_FALSE(m_bar.IsAllHide()) << c.label;
        m_bar.RemoveState(c.state);
        EXPECT_FALSE(Shown(c.label)) << c.label << " removed";
        EXPECT_TRUE(m_bar.IsAllHide()) << c.label << " removed";
    }
}

TEST_F(StreamPlayStateBarTest, TheRecordKindsShareOneLabel)
{
    const struct
    {
        State state;
        const char* image;
        const char* toolTip;
    } kinds[] = {
        {CStreamPlayStateBar::ScheduleRecord, "ScheduleRecord.png", "Schedule Record"},
        {CStreamPlayStateBar::MotionRecord, "MotionRecord.png", "Motion Record"},
        {CStreamPlayStateBar::AlarmRecord, "AlarmRecord.png", "Alarm Record"},
        {CStreamPlayStateBar::ManualRecord, "ManualRecord.png", "Manual Record"},
        {CStreamPlayStateBar::AlarmOrMotionRecord, "AlarmOrMotionRecord.png", "Event Record"},
    };
    for (const auto& shown : kinds) {
        for (const auto& removed : kinds) {
            m_bar.AddState(CStreamPlayStateBar::ManualRecord);
            m_bar.AddState(shown.state);
            const QLabel* record = Label("m_pLabRecordState");
            EXPECT_EQ(ImageOf(record), QStringLiteral(":/Corvane/MainView/Images/MainView/") + shown.image);
            EXPECT_EQ(record->toolTip(), QLatin1String(shown.toolTip));
            EXPECT_FALSE(record->isHidden()) << shown.toolTip;

            m_bar.RemoveState(removed.state);
            EXPECT_TRUE(record->isHidden()) << shown.toolTip << " removed as " << removed.toolTip;
            EXPECT_TRUE(m_bar.IsAllHide()) << shown.toolTip << " removed as " << removed.toolTip;
        }
    }
}

TEST_F(StreamPlayStateBarTest, RecordToolTipsAreTranslatedInTheBarsContext)
{
    QTranslator french;
    ASSERT_TRUE(french.load(QStringLiteral("StreamPlayStateBarTest.qm"), TestTranslationDir()));
    QCoreApplication::installTranslator(&french);
    m_bar.AddState(CStreamPlayStateBar::ScheduleRecord);
    const QString translated = Label("m_pLabRecordState")->toolTip();
    m_bar.AddState(CStreamPlayStateBar::AlarmOrMotionRecord);
    const QString untranslated = Label("m_pLabRecordState")->toolTip();
    QCoreApplication::removeTranslator(&french);

    EXPECT_EQ(translated, QStringLiteral("Enregistrement programmé"));
    EXPECT_EQ(untranslated, QStringLiteral("Event Record")) << "only the bar's own context counts";
}

TEST_F(StreamPlayStateBarTest, UnknownStatesChangeNoLabelAndAreLogged)
{
    m_bar.AddState(CStreamPlayStateBar::SoundOn);
    for (const int unknown : {-1, 8, 100}) {
        LogCapture log;
        m_bar.AddState(State(unknown));
        m_bar.RemoveState(State(unknown));
        for (const char* name : kLabelsInOrder)
            EXPECT_EQ(Shown(name), qstrcmp(name, "m_pLabVoiceState") == 0) << unknown << " " << name;
        EXPECT_TRUE(
            log.Contains("ERROR PlayWindow Unknown video-window state " + std::to_string(unknown) + " not added"));
        EXPECT_TRUE(
            log.Contains("ERROR PlayWindow Unknown video-window state " + std::to_string(unknown) + " not removed"));
    }
}

TEST(StreamPlayStateBarSpeedTest, EachSpeedStepHasItsText)
{
    const struct
    {
        int speed;
        const char* text;
    } cases[] = {
        {-4, "1/16x"}, {-3, "1/8x"}, {-2, "1/4x"}, {-1, "1/2x"}, {0, "1x"},     {1, "2x"},     {2, "4x"},
        {3, "8x"},     {4, "16x"},   {5, ""},      {-5, ""},     {INT_MAX, ""}, {INT_MIN, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CStreamPlayStateBar::GetSpeedSting(c.speed), QLatin1String(c.text)) << c.speed;
}

TEST_F(StreamPlayStateBarTest, TheSpeedShowsOnlyWithInstantPlayback)
{
    m_bar.SetSpeed(1);
    EXPECT_EQ(Label("m_pLabPlaybackSpeed")->text(), QStringLiteral("2x"));
    EXPECT_FALSE(Shown("m_pLabPlaybackSpeed")) << "no instant playback shown";

    m_bar.AddState(CStreamPlayStateBar::InstantPlayback);
    m_bar.SetSpeed(-2);
    EXPECT_EQ(Label("m_pLabPlaybackSpeed")->text(), QStringLiteral("1/4x"));
    EXPECT_TRUE(Shown("m_pLabPlaybackSpeed")) << "shown although the bar may not show yet";

    m_bar.SetSpeed(5);
    EXPECT_FALSE(Shown("m_pLabPlaybackSpeed"));
    EXPECT_EQ(Label("m_pLabPlaybackSpeed")->text(), QStringLiteral("1/4x")) << "an empty text is not set";

    m_bar.SetSpeed(0);
    ASSERT_TRUE(Shown("m_pLabPlaybackSpeed"));
    m_bar.RemoveState(CStreamPlayStateBar::InstantPlayback);
    EXPECT_FALSE(Shown("m_pLabPlaybackSpeed")) << "ending instant playback hides its speed";
    EXPECT_FALSE(Shown("m_pLabPlaybackState"));
    EXPECT_TRUE(m_bar.IsAllHide());
}

TEST_F(StreamPlayStateBarTest, SettingTheSpeedNeitherShowsNorHidesTheBar)
{
    m_window.show();
    m_bar.setCanbeShowed(true);
    m_bar.AddState(CStreamPlayStateBar::InstantPlayback);
    ASSERT_TRUE(m_bar.isVisible());
    m_bar.SetSpeed(2);
    EXPECT_TRUE(m_bar.isVisible());

    m_bar.setCanbeShowed(false);
    m_bar.UpdateStateBar(true);
    ASSERT_TRUE(m_bar.isHidden());
    m_bar.SetSpeed(3);
    EXPECT_TRUE(m_bar.isHidden());
}

TEST_F(StreamPlayStateBarTest, AlarmTextsMakeOneToolTipLineEachInTypeOrder)
{
    m_bar.AddAlarmState(Alarm(30), QStringLiteral("Video Loss"));
    m_bar.AddAlarmState(Alarm(7), QStringLiteral("Motion Detection"));
    m_bar.AddAlarmState(Alarm(12), QStringLiteral("Video Loss"));
    const QLabel* alarm = Label("m_pLabAlarmState");
    EXPECT_EQ(alarm->toolTip(), QStringLiteral("Motion Detection\nVideo Loss"));
    EXPECT_FALSE(alarm->isHidden());
    EXPECT_TRUE(m_bar.IsShowAlarm());

    m_bar.RemoveAlarmState(Alarm(12));
    EXPECT_EQ(alarm->toolTip(), QStringLiteral("Motion Detection\nVideo Loss")) << "type 30 still has the text";
    m_bar.RemoveAlarmState(Alarm(7));
    EXPECT_EQ(alarm->toolTip(), QStringLiteral("Video Loss"));
    EXPECT_FALSE(alarm->isHidden());

    m_bar.AddAlarmState(Alarm(30), QString());
    EXPECT_TRUE(alarm->isHidden()) << "an empty text ends the alarm";
    EXPECT_TRUE(alarm->toolTip().isEmpty());
    EXPECT_FALSE(m_bar.IsShowAlarm());
    EXPECT_TRUE(m_bar.IsAllHide());
}

TEST_F(StreamPlayStateBarTest, RemovingEverythingForgetsStatesAndAlarms)
{
    m_window.show();
    m_bar.setCanbeShowed(true);
    m_bar.AddAlarmState(Alarm(3), QStringLiteral("Tampering"));
    for (const State state : {CStreamPlayStateBar::InstantPlayback, CStreamPlayStateBar::SoundOn,
                              CStreamPlayStateBar::VoiceTalk, CStreamPlayStateBar::AlarmRecord})
        m_bar.AddState(state);
    m_bar.SetSpeed(1);
    ASSERT_TRUE(m_bar.isVisible());

    m_bar.RemoveAllState();
    EXPECT_TRUE(m_bar.isHidden());
    EXPECT_TRUE(m_bar.IsAllHide());
    EXPECT_FALSE(m_bar.IsShowAlarm());
    EXPECT_TRUE(Label("m_pLabAlarmState")->toolTip().isEmpty());
    for (const char* name : kLabelsInOrder)
        EXPECT_FALSE(Shown(name)) << name;

    m_bar.RemoveAlarmState(Alarm(4));
    EXPECT_TRUE(Label("m_pLabAlarmState")->toolTip().isEmpty()) << "the old alarm text is gone";
}

TEST_F(StreamPlayStateBarTest, StatesGatheredBeforeTheWindowAllowsShowingAppearAtTheNextUpdate)
{
    m_window.show();
    m_bar.AddState(CStreamPlayStateBar::SoundOn);
    EXPECT_TRUE(m_bar.isHidden());

    m_bar.setCanbeShowed(true);
    EXPECT_TRUE(m_bar.isHidden()) << "allowing alone does not show";
    m_bar.UpdateStateBar(false);
    EXPECT_TRUE(m_bar.isVisible()) << "the sound state is to be seen";

    m_bar.RemoveState(CStreamPlayStateBar::SoundOn);
    EXPECT_TRUE(m_bar.isHidden()) << "nothing left to be seen";
    m_bar.UpdateStateBar(true);
    EXPECT_TRUE(m_bar.isVisible()) << "with nothing to be seen the caller decides";
    m_bar.UpdateStateBar(false);
    EXPECT_TRUE(m_bar.isHidden());
}

TEST_F(StreamPlayStateBarTest, TheBarGrowsWithItsShownLabels)
{
    m_window.show();
    m_bar.setCanbeShowed(true);
    m_bar.AddState(CStreamPlayStateBar::SoundOn);
    EXPECT_EQ(m_bar.size(), QSize(16, 18));
    m_bar.AddAlarmState(Alarm(1), QStringLiteral("Alarm Input"));
    m_bar.AddState(CStreamPlayStateBar::InstantPlayback);
    m_bar.SetSpeed(-1);
    EXPECT_EQ(m_bar.size(), QSize(3 * 16 + 40, 18));
    m_bar.RemoveState(CStreamPlayStateBar::InstantPlayback);
    EXPECT_EQ(m_bar.size(), QSize(2 * 16, 18));
}

// Floating over the video as a window of its own, the bar has the video
// nowhere behind it: in the client's style its white speed text must stand
// on a dark strip, not on the style's light window colour.
TEST_F(StreamPlayStateBarTest, TheSpeedReadsWhiteOnTheBarsDarkStrip)
{
    QFile style(corvane::test::SourcePath(QStringLiteral("ui/MainWindow/Qss/Corvane/Corvane.qss")));
    ASSERT_TRUE(style.open(QIODevice::ReadOnly)) << style.fileName().toStdString();
    m_window.setStyleSheet(QString::fromUtf8(style.readAll()));
    m_bar.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_window.show();
    m_bar.setCanbeShowed(true);
    m_bar.AddState(CStreamPlayStateBar::InstantPlayback);
    m_bar.SetSpeed(0);

    const QImage shot = m_bar.grab().toImage();
    const QRect speed = Label("m_pLabPlaybackSpeed")->geometry();
    int light = 0;
    int dark = 0;
    for (int y = speed.top(); y <= speed.bottom(); ++y) {
        for (int x = speed.left(); x <= speed.right(); ++x) {
            const int lightness = shot.pixelColor(x, y).lightness();
            light += lightness > 200 ? 1 : 0;
            dark += lightness < 60 ? 1 : 0;
        }
    }
    EXPECT_GT(light, 0) << "the text";
    EXPECT_GT(dark, speed.width() * speed.height() / 2) << "the strip behind it";
}

// The bar keeps its right edge at the window's top-right corner, less the
// margin and the room kept free at the right; inside the window while it is a
// child, on the screen when the window made it a top-level window.
TEST(StreamPlayStateBarPlacementTest, TheBarFollowsTheWindowsTopRightCorner)
{
    const struct
    {
        const char* name;
        bool topLevel;
        int margin;
        int topOffset;
        int rightSpace;
        int expectedRightSpace;
    } cases[] = {
        {"child of a video window", false, 1, 0, 0, 0},       {"child with room kept free", false, 1, 0, 30, 30},
        {"negative room counts as none", false, 1, 0, -5, 0}, {"wider margin, lower", false, 4, 6, 0, 0},
        {"floating over the video", true, 1, 0, 0, 0},        {"floating with room kept free", true, 1, 2, 12, 12},
    };
    for (const auto& c : cases) {
        QWidget window;
        window.setGeometry(100, 80, 640, 360);
        window.show();
        CStreamPlayStateBar bar(c.margin, &window, c.topOffset);
        if (c.topLevel)
            bar.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        bar.setCanbeShowed(true);
        bar.SetRightSpace(c.rightSpace);
        bar.AddState(CStreamPlayStateBar::ManualRecord);
        bar.AddState(CStreamPlayStateBar::SoundOn);

        QPoint corner(639, 0);
        if (c.topLevel)
            corner = window.mapToGlobal(corner);
        const QRect expected(corner.x() - c.margin - c.expectedRightSpace - 32, corner.y() + c.margin + c.topOffset, 32,
                             18);
        EXPECT_EQ(bar.geometry(), expected) << c.name;

        window.move(window.pos() + QPoint(50, 40));
        window.resize(800, 450);
        bar.AdjustGeometry();
        corner = QPoint(799, 0);
        if (c.topLevel)
            corner = window.mapToGlobal(corner);
        EXPECT_EQ(bar.pos(),
                  QPoint(corner.x() - c.margin - c.expectedRightSpace - 32, corner.y() + c.margin + c.topOffset))
            << c.name << " after the window moved and grew";
    }
}

TEST(StreamPlayStateBarPlacementTest, WithoutAWindowTheBarIsNotPlacedAndLogs)
{
    LogCapture log;
    CStreamPlayStateBar bar(1, nullptr, 0);
    EXPECT_TRUE(log.Contains("ERROR PlayWindow Video-window state bar made without a window"));
    bar.setCanbeShowed(true);
    bar.AddState(CStreamPlayStateBar::VoiceTalk);
    bar.AdjustGeometry();
    EXPECT_EQ(bar.size(), QSize(16, 18));
}

}  // namespace stream_play_state_bar_test
