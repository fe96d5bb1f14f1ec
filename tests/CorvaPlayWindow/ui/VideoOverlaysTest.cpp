// The tip and the state bar laid over a dark video picture in the client's own
// style, as a video window stacks them. With CORVANE_OVERLAY_SHOT set to a
// file name the picture is also saved there, for a look by eye.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>

#include "CorvaPlayWindow/ui/EventPlayWindow/LiveViewEventTip.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayStateBar.h"
#include "support/BuildPaths.h"

namespace video_overlays_test {

using corvane::test::SourcePath;

const QColor kVideoColour(16, 20, 24);

// The bounding box of the pixels inside area, outside left out, that differ
// from the video.
QRect InkIn(const QImage& image, const QRect& area, const QRect& leftOut = QRect())
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!leftOut.contains(x, y) && image.pixelColor(x, y).rgb() != kVideoColour.rgb())
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

class VideoOverlaysTest : public ::testing::Test
{
protected:
    VideoOverlaysTest() : m_tip(1, &m_video), m_bar(1, &m_video, 0)
    {
        QFile style(SourcePath(QStringLiteral("ui/MainWindow/Qss/Corvane/Corvane.qss")));
        EXPECT_TRUE(style.open(QIODevice::ReadOnly)) << style.fileName().toStdString();
        m_video.setStyleSheet(QString::fromUtf8(style.readAll()));
        m_video.resize(640, 360);
        QPalette palette = m_video.palette();
        palette.setColor(QPalette::Window, kVideoColour);
        m_video.setPalette(palette);
        m_video.setAutoFillBackground(true);
        m_video.show();
        // The window raises the tip first, then the bar.
        m_tip.raise();
        m_bar.raise();
    }

    void ShowEveryState()
    {
        m_tip.SetInfo(
            QStringLiteral("Front Gate Get stream failed, begin reconnect. Connecting to the device "
                           "timed out; check the network between the client and the device."));
        m_tip.show();
        m_bar.setCanbeShowed(true);
        m_bar.AddAlarmState(static_cast<corvane::Alarm::AlarmType>(1), QStringLiteral("Motion Detection"));
        m_bar.AddState(CStreamPlayStateBar::ManualRecord);
        m_bar.AddState(CStreamPlayStateBar::VoiceTalk);
        m_bar.AddState(CStreamPlayStateBar::SoundOn);
        m_bar.AddState(CStreamPlayStateBar::InstantPlayback);
        m_bar.SetSpeed(-4);
    }

    QWidget m_video;
    CLiveViewEventTip m_tip;
    CStreamPlayStateBar m_bar;
};

TEST_F(VideoOverlaysTest, TheTipAndTheStateBarShowWholeAndApart)
{
    ShowEveryState();
    const QImage picture = m_video.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString shot = qEnvironmentVariable("CORVANE_OVERLAY_SHOT");
    if (!shot.isEmpty()) {
        EXPECT_TRUE(picture.save(shot)) << shot.toStdString();
    }

    const QRect bar = m_bar.geometry();
    EXPECT_EQ(bar, QRect(640 - 1 - 1 - (5 * 16 + 40), 1, 5 * 16 + 40, 18));
    EXPECT_TRUE(m_video.rect().contains(bar));

    // Every icon and the speed text are painted in their own place.
    for (QLabel* label : m_bar.findChildren<QLabel*>()) {
        const QRect place = label->geometry().translated(bar.topLeft());
        EXPECT_FALSE(InkIn(picture, place).isNull()) << label->objectName().toStdString();
    }
    const QLabel* speed = m_bar.findChild<QLabel*>(QStringLiteral("m_pLabPlaybackSpeed"));
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->text(), QStringLiteral("1/16x"));
    EXPECT_LE(speed->fontMetrics().horizontalAdvance(speed->text()), speed->width()) << "the speed is not clipped";
    EXPECT_LE(speed->fontMetrics().height(), speed->height()) << "the speed is not clipped";
    EXPECT_EQ(speed->palette().color(QPalette::WindowText), QColor(Qt::white)) << "light on the video";

    // The message lies clear of the bar and inside the tip's text margin.
    const QRect tip = m_tip.geometry();
    const QRect message = InkIn(picture, tip, bar);
    ASSERT_FALSE(message.isNull());
    EXPECT_FALSE(message.intersects(bar));
    EXPECT_GE(message.left(), tip.left() + m_tip.margin());
    EXPECT_LE(message.right(), tip.right() - m_tip.margin());
    EXPECT_EQ(m_tip.palette().color(QPalette::WindowText), QColor(Qt::white)) << "light on the video";
}

}  // namespace video_overlays_test
