// The audio level chart as the operator sees it: bars from the right edge,
// newest furthest left, coloured against the threshold line.
#include "ui/EventManagement/AudioShowWidget.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <QTest>

namespace audio_show_widget_test {

const QColor kAbove(QStringLiteral("#FD9F21"));
const QColor kBelow(QStringLiteral("#232522"));
const QColor kBackground(104, 110, 122);

// Counts the paints the chart gets.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

class AudioShowWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_chart.SetWidgetSize(480, 150);
        m_chart.installEventFilter(&m_counter);
        m_chart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_chart));
    }

    QColor At(int x, int y) { return QColor(m_chart.grab().toImage().pixel(x, y)); }
    // The antialiased line shares its colour with the row above it.
    bool LineAt(int y)
    {
        for (int row : {y - 1, y}) {
            const QColor colour = row >= 0 && row < m_chart.height() ? At(240, row) : QColor();
            if (colour.isValid() && colour.red() > colour.green() + 60)
                return true;
        }
        return false;
    }
    // The column in the middle of bar i, counted from the oldest.
    static int BarX(int i, int barWidth = 8, int width = 480) { return width - i * barWidth - barWidth / 2; }
    // The top pixel row a bar of the level fills.
    static int Top(int level, int height = 150) { return height - int(height * (level / 100.0f)); }

    CAudioShowWidget m_chart{nullptr};
    PaintCounter m_counter;
};

TEST_F(AudioShowWidgetTest, OnlyLevelsFromZeroToHundredAreDrawnAndRepainted)
{
    struct Case
    {
        const char* what;
        int level;
        bool drawn;
    } const cases[] = {
        {"below zero", -1, false},
        {"above a hundred", 101, false},
        {"a huge negative", -2147483647 - 1, false},
        {"zero", 0, true},
        {"a hundred", 100, true},
    };
    int bars = 0;
    for (const Case& c : cases) {
        const int before = m_counter.paints;
        m_chart.InsertData(c.level);
        EXPECT_EQ(m_counter.paints > before, c.drawn) << c.what;
        bars += c.drawn ? 1 : 0;
    }
    ASSERT_EQ(bars, 2);
    EXPECT_EQ(At(BarX(1), 100), kAbove) << "the hundred fills its bar";
    EXPECT_EQ(At(BarX(2), 100), kBackground) << "nothing beyond the two bars";
}

TEST_F(AudioShowWidgetTest, BarsTakeTheirHeightAndColourFromTheThreshold)
{
    struct Case
    {
        const char* what;
        int level;
        QColor colour;
    } const cases[] = {
        {"at the threshold", 50, kAbove},
        {"just below it", 49, kBelow},
        {"full", 100, kAbove},
        {"low", 10, kBelow},
    };
    m_chart.SetShowLine(false);
    for (const Case& c : cases)
        m_chart.InsertData(c.level);
    for (int i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        const int top = Top(c.level);
        EXPECT_EQ(At(BarX(i), top + 2), c.colour) << c.what;
        if (top >= 3) {
            EXPECT_EQ(At(BarX(i), top - 3), kBackground) << c.what << ": nothing above the bar";
        }
    }
    EXPECT_EQ(Top(50), 75);
    EXPECT_EQ(Top(49), 77) << "150 x 0.49 truncated is 73";
}

TEST_F(AudioShowWidgetTest, SixtyOneLevelsKeepTheLastSixty)
{
    m_chart.InsertData(100);
    for (int i = 0; i < 60; ++i)
        m_chart.InsertData(10);
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(At(BarX(i), 140), kBelow) << "bar " << i;
    EXPECT_NE(At(BarX(0), 20), kAbove) << "the first level dropped off the right edge";
}

TEST_F(AudioShowWidgetTest, TheLineFollowsValidThresholdsOnly)
{
    struct Case
    {
        const char* what;
        float threshold;
        int lineY;
    } const cases[] = {
        {"top", 1.0f, 0},
        {"too high", 1.5f, 0},
        {"half", 0.5f, 75},
        {"negative", -0.1f, 75},
        {"a quarter", 0.25f, 112},
    };
    for (const Case& c : cases) {
        m_chart.SetThreshold(c.threshold);
        EXPECT_TRUE(LineAt(c.lineY)) << c.what;
    }
    m_chart.SetThreshold(0.0f);
    EXPECT_FALSE(LineAt(112)) << "zero puts the line at y = height, the bottom edge";
}

TEST_F(AudioShowWidgetTest, ClearRemovesTheBarsAndKeepsTheLine)
{
    m_chart.InsertData(100);
    m_chart.InsertData(100);
    m_chart.Clear();
    EXPECT_EQ(At(BarX(0), 100), kBackground);
    EXPECT_EQ(At(BarX(1), 100), kBackground);
    EXPECT_TRUE(LineAt(75));
}

// Each level draws only its own bar over the picture of the others; the
// picture must stay what drawing every bar afresh gives.
TEST_F(AudioShowWidgetTest, LevelByLevelDrawingMatchesDrawingEveryBarAfresh)
{
    struct Case
    {
        const char* what;
        int width, height, levels;
    } const cases[] = {
        {"filling up", 480, 150, 37},
        {"full and moving", 480, 150, 133},
        {"bars narrower than the chart", 100, 50, 95},
        {"a width that is no multiple of 60", 500, 120, 200},
    };
    for (const Case& c : cases) {
        m_chart.Clear();
        m_chart.SetWidgetSize(c.width, c.height);
        m_chart.SetThreshold(0.5f);
        for (int i = 0; i < c.levels; ++i)
            m_chart.InsertData((i * 37) % 101);
        const QImage stepwise = m_chart.grab().toImage();
        m_chart.SetThreshold(0.5f);  // draws the whole picture again
        EXPECT_EQ(stepwise, m_chart.grab().toImage()) << c.what;
    }
}

TEST_F(AudioShowWidgetTest, ANarrowChartGivesOnePixelBars)
{
    m_chart.SetWidgetSize(100, 50);
    for (int i = 0; i < 60; ++i)
        m_chart.InsertData(100);
    EXPECT_EQ(m_chart.size(), QSize(100, 50));
    EXPECT_EQ(At(37, 30), kBackground) << "sixty one-pixel bars cover only the right 60 pixels";
    EXPECT_NE(At(70, 30), kBackground);
}

TEST_F(AudioShowWidgetTest, AChartOfItsOwnComputesWithTwoHundredPixels)
{
    CAudioShowWidget chart(nullptr);
    EXPECT_EQ(chart.size(), QSize(480, 200));
    chart.InsertData(50);
    const QImage image = chart.grab().toImage();
    EXPECT_EQ(QColor(image.pixel(BarX(0), 102)), kAbove) << "a half bar of 200 pixels";
    EXPECT_EQ(QColor(image.pixel(BarX(0), 97)), kBackground);
}

}  // namespace audio_show_widget_test
