#include "CorvaPlayWindow/ui/EventPlayWindow/LiveViewEventTip.h"

#include <gtest/gtest.h>

#include <QTextDocument>
#include <QWidget>

#include "support/LogCapture.h"

namespace live_view_event_tip_test {

using corvane::test::LogCapture;

const QString kLongMessage = QStringLiteral(
    "Front Gate Get stream failed, begin reconnect. The device did not answer within the connection time; "
    "check the network between the client and the device.");
const QChar kEllipsis(0x2026);

// What the label shows, as plain text: it reads rich text.
QString Shown(const CLiveViewEventTip& tip)
{
    QTextDocument document;
    document.setHtml(tip.text());
    return document.toPlainText();
}

// What the label shows, line by line.
QStringList ShownLines(const CLiveViewEventTip& tip)
{
    return Shown(tip).split(QLatin1Char('\n'));
}

// The width of the widest line shown.
int WidestLine(const CLiveViewEventTip& tip)
{
    int widest = 0;
    for (const QString& line : ShownLines(tip))
        widest = qMax(widest, tip.fontMetrics().horizontalAdvance(line));
    return widest;
}

// The bounding box of what is painted in a colour other than the background.
QRect InkOf(QWidget& widget, const QColor& background)
{
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() != background.rgb())
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

class LiveViewEventTipTest : public ::testing::Test
{
protected:
    LiveViewEventTipTest() { m_window.resize(400, 300); }

    // White text on black, so that the text's pixels can be found.
    static void PaintWhiteOnBlack(CLiveViewEventTip& tip)
    {
        QPalette palette = tip.palette();
        palette.setColor(QPalette::Window, Qt::black);
        palette.setColor(QPalette::WindowText, Qt::white);
        tip.setPalette(palette);
        tip.setAutoFillBackground(true);
    }

    QWidget m_window;
};

TEST_F(LiveViewEventTipTest, StartsHiddenAsAnEmptyCentredRichTextLabel)
{
    m_window.show();
    CLiveViewEventTip tip(1, &m_window);
    EXPECT_EQ(tip.parentWidget(), &m_window);
    EXPECT_TRUE(tip.isHidden());
    EXPECT_TRUE(tip.text().isEmpty());
    EXPECT_TRUE(tip.toolTip().isEmpty());
    EXPECT_EQ(tip.sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    EXPECT_EQ(tip.sizePolicy().verticalPolicy(), QSizePolicy::Ignored);
    EXPECT_EQ(tip.minimumSize(), QSize(0, 24));
    EXPECT_EQ(tip.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_EQ(tip.textFormat(), Qt::RichText);
    EXPECT_EQ(tip.alignment(), Qt::AlignCenter);
    EXPECT_EQ(tip.margin(), 3);
}

TEST_F(LiveViewEventTipTest, CoversTheWindowLessTheMargin)
{
    const struct
    {
        const char* name;
        int margin;
        QRect geometry;
        bool logged;
    } cases[] = {
        {"video window", 1, QRect(1, 1, 398, 298), false},
        {"event play window", 0, QRect(0, 0, 400, 300), false},
        {"negative margin counts as none", -4, QRect(0, 0, 400, 300), true},
    };
    for (const auto& c : cases) {
        LogCapture log;
        CLiveViewEventTip tip(c.margin, &m_window);
        tip.AdjustGeometry();
        EXPECT_EQ(tip.geometry(), c.geometry) << c.name;
        EXPECT_EQ(log.Contains("ERROR PlayWindow Live-view tip margin"), c.logged) << c.name;
    }
}

TEST_F(LiveViewEventTipTest, ALongMessageShowsItsBeginningAndAnEllipsisWithTheWholeTextAsToolTip)
{
    m_window.resize(400, 30);  // room for one line
    CLiveViewEventTip tip(1, &m_window);
    tip.SetInfo(kLongMessage);

    const QString shown = Shown(tip);
    ASSERT_GT(shown.size(), 1);
    EXPECT_TRUE(shown.endsWith(kEllipsis)) << shown.toStdString();
    EXPECT_TRUE(kLongMessage.startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_EQ(tip.toolTip(), kLongMessage);
    EXPECT_TRUE(tip.isHidden()) << "the host decides when the tip shows";
}

TEST_F(LiveViewEventTipTest, TheCutMessageIsPaintedWholeInsideTheLabel)
{
    m_window.show();
    CLiveViewEventTip tip(1, &m_window);
    PaintWhiteOnBlack(tip);
    tip.SetInfo(kLongMessage);
    tip.show();

    // Whatever the size, every line fits inside the label's text margin.
    for (const int height : {30, 60}) {
        for (int width = 300; width < 340; ++width) {
            m_window.resize(width, height);
            tip.AdjustGeometry();
            const int room = tip.contentsRect().width() - 2 * tip.margin();
            EXPECT_LE(WidestLine(tip), room) << "the ellipsis is clipped at " << width << "x" << height;
        }
    }
    const QRect ink = InkOf(tip, Qt::black);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), tip.margin());
    EXPECT_LT(ink.right(), tip.width() - tip.margin());
}

TEST_F(LiveViewEventTipTest, AShortMessageIsShownWholeAndCentred)
{
    m_window.show();
    CLiveViewEventTip tip(0, &m_window);
    PaintWhiteOnBlack(tip);
    tip.SetInfo(QStringLiteral("Stopped"));
    tip.show();

    EXPECT_EQ(Shown(tip), QStringLiteral("Stopped"));
    const QRect ink = InkOf(tip, Qt::black);
    ASSERT_FALSE(ink.isNull());
    EXPECT_NEAR(ink.center().x(), tip.width() / 2, 3);
    EXPECT_NEAR(ink.center().y(), tip.height() / 2, 3);
}

TEST_F(LiveViewEventTipTest, GrowingTheWindowShowsMoreOfACutMessage)
{
    m_window.resize(200, 30);
    CLiveViewEventTip tip(1, &m_window);
    tip.SetInfo(kLongMessage);
    const QString narrow = Shown(tip);

    m_window.resize(600, 30);
    tip.AdjustGeometry();
    const QString wide = Shown(tip);

    EXPECT_GT(wide.size(), narrow.size());
    EXPECT_TRUE(kLongMessage.startsWith(wide.chopped(1))) << wide.toStdString();
    EXPECT_EQ(tip.width(), 598);
}

// A message too wide for one line is broken over the lines the window holds,
// as in a quarter of the Main View at 1024x768; where even those are too few,
// the last one ends in an ellipsis.
TEST_F(LiveViewEventTipTest, AMessageTooWideForOneLineTakesTheLinesTheWindowHolds)
{
    const QString why = QStringLiteral("connecting to device. The site has no channel of this camera.");
    const struct
    {
        const char* what;
        QString message;
        QSize window;
        bool whole;
    } cases[] = {
        {"a quarter of the Main View", why, QSize(282, 266), true},
        {"a ninth of it", why, QSize(188, 177), true},
        {"two lines for a long message", kLongMessage, QSize(300, 60), false},
    };
    m_window.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_window.resize(c.window);
        CLiveViewEventTip tip(1, &m_window);
        PaintWhiteOnBlack(tip);
        tip.SetInfo(c.message);
        tip.show();
        const QStringList lines = ShownLines(tip);
        EXPECT_GT(lines.size(), 1);
        EXPECT_LE(WidestLine(tip), tip.contentsRect().width() - 2 * tip.margin());
        EXPECT_LE(lines.size() * tip.fontMetrics().lineSpacing(), tip.contentsRect().height() - 2 * tip.margin());
        if (c.whole) {
            EXPECT_EQ(lines.join(QLatin1Char(' ')), c.message);
        } else {
            EXPECT_TRUE(lines.last().endsWith(kEllipsis)) << lines.last().toStdString();
            EXPECT_TRUE(c.message.startsWith(lines.join(QLatin1Char(' ')).chopped(1)));
        }
        const QRect ink = InkOf(tip, Qt::black);
        ASSERT_FALSE(ink.isNull());
        EXPECT_TRUE(QRect(QPoint(0, 0), tip.size()).adjusted(tip.margin(), tip.margin(), -tip.margin(), -tip.margin()).contains(ink));
        EXPECT_EQ(tip.toolTip(), c.message);
    }
}

TEST_F(LiveViewEventTipTest, AnEmptyMessageLeavesTheOldOneOnScreenUntilTheNextResizeHidesIt)
{
    m_window.show();
    CLiveViewEventTip tip(1, &m_window);
    tip.SetInfo(QStringLiteral("Connection failed"));
    tip.show();

    tip.SetInfo(QString());
    EXPECT_TRUE(tip.isVisible());
    EXPECT_EQ(Shown(tip), QStringLiteral("Connection failed"));

    tip.AdjustGeometry();
    EXPECT_TRUE(tip.isHidden());
    EXPECT_TRUE(Shown(tip).isEmpty());
    EXPECT_EQ(tip.toolTip(), QStringLiteral("Connection failed")) << "the tool tip keeps the last message";
}

TEST_F(LiveViewEventTipTest, ClearingForgetsTheMessageAndHides)
{
    m_window.show();
    CLiveViewEventTip tip(1, &m_window);
    tip.SetInfo(kLongMessage);
    tip.show();

    tip.ClearInfo();
    EXPECT_TRUE(tip.isHidden());
    EXPECT_TRUE(tip.text().isEmpty());
    EXPECT_TRUE(tip.toolTip().isEmpty());

    tip.AdjustGeometry();
    EXPECT_TRUE(tip.text().isEmpty()) << "a resize brings nothing back";
}

TEST_F(LiveViewEventTipTest, MarkupInAMessageIsShownAsItIs)
{
    CLiveViewEventTip tip(1, &m_window);
    const QString message = QStringLiteral("Camera <Hall> & Lobby: <b>failed</b>");
    tip.SetInfo(message);
    EXPECT_EQ(Shown(tip), message);
    EXPECT_EQ(tip.toolTip(), message);
}

TEST_F(LiveViewEventTipTest, WithoutAWindowTheTipKeepsItsSizeAndLogs)
{
    LogCapture log;
    CLiveViewEventTip tip(1, nullptr);
    EXPECT_TRUE(log.Contains("ERROR PlayWindow Live-view tip made without a window"));
    tip.resize(120, 30);
    tip.SetInfo(kLongMessage);
    EXPECT_EQ(tip.size(), QSize(120, 30));
    EXPECT_TRUE(Shown(tip).endsWith(kEllipsis));
}

}  // namespace live_view_event_tip_test
