// The PC watcher fed by hand: value text, lit cells and curve as drawn.
#include "ui/CorvaApplication/SystemStatus/PCWatcher.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>

#include "ui/CorvaApplication/SystemStatus/CurveLabel.h"
#include "ui/CorvaApplication/SystemStatus/GraphicLabel.h"

namespace corvane::test {
namespace pc_watcher_test {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kGrid(0, 91, 0);

class PCWatcherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_watcher.move(100, 100);
        m_watcher.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_watcher));
        m_pBar = m_watcher.findChild<CGraphicLabel*>("pLblGraphic");
        m_pCurve = m_watcher.findChild<CCurveLabel*>("pLblCurve");
        ASSERT_TRUE(m_pBar && m_pCurve);
    }

    QString Value() const { return m_watcher.findChild<QLabel*>("pLblValue")->text(); }

    // The colour at the middle of each cell, bottom cell first, and then
    // of the top row, above the cells, where an eleventh cell would show.
    std::vector<QColor> Cells() const
    {
        const QImage image = m_pBar->grab().toImage();
        const int a = m_pBar->height() / 10;
        std::vector<QColor> cells;
        for (int i = 0; i < CGraphicLabel::kCellCount; ++i)
            cells.push_back(image.pixelColor(m_pBar->width() / 2, (21 * a - 7) / 2 - i * a));
        cells.push_back(image.pixelColor(m_pBar->width() / 2, 0));
        return cells;
    }

    int LitCells() const
    {
        const std::vector<QColor> cells = Cells();
        EXPECT_EQ(cells.back(), QColor(0, 0, 0)) << "nothing drawn above the ten cells";
        int lit = 0;
        while (lit < CGraphicLabel::kCellCount && cells[lit] == kRed)
            ++lit;
        for (int i = lit; i < CGraphicLabel::kCellCount; ++i)
            EXPECT_EQ(cells[i], kGreen) << "cell " << i << " above the lit ones";
        return lit;
    }

    CPCWatcher m_watcher;
    CGraphicLabel* m_pBar = nullptr;
    CCurveLabel* m_pCurve = nullptr;
};

TEST_F(PCWatcherTest, ShowsTitleAndTheFormsTextsUntilTheFirstValue)
{
    EXPECT_EQ(m_watcher.windowType(), Qt::ToolTip);
    EXPECT_EQ(m_watcher.findChild<QLabel*>("pInfo")->text(), "TextLabel");
    EXPECT_EQ(Value(), "1 %");
    m_watcher.SetTitle("CPU");
    EXPECT_EQ(m_watcher.findChild<QLabel*>("pInfo")->text(), "CPU");
    EXPECT_EQ(m_pCurve->size(), QSize(CCurveLabel::kWidth, CCurveLabel::kHeight));
    EXPECT_GE(m_pBar->height() / 10, 5) << "cells a few rows high, the bar as tall as the panel allows";
    EXPECT_EQ(LitCells(), 1);
}

TEST_F(PCWatcherTest, FiveShowsPaddedTextOneLitCellAndTheCurveEndAtSeventyTwo)
{
    m_watcher.SetUsage(5);
    EXPECT_EQ(Value(), "  5 %");
    EXPECT_EQ(LitCells(), 1);
    EXPECT_EQ(m_pCurve->CurvePoints().back(), QPoint(200, 72));

    const QImage curve = m_pCurve->grab().toImage();
    EXPECT_EQ(curve.pixelColor(200, 72), kRed);
    EXPECT_EQ(curve.pixelColor(100, 70), kGrid) << "a grid line";
    EXPECT_EQ(curve.pixelColor(20, 30), kGrid) << "a grid column";
    EXPECT_EQ(curve.pixelColor(110, 30), QColor(0, 0, 0)) << "the black background";

    // Cells as drawn, bottom first, a tenth of the height apart.
    const int a = m_pBar->height() / 10;
    for (int i = 0; i < CGraphicLabel::kCellCount; ++i)
        EXPECT_EQ(m_pBar->CellOrigins()[i], QPoint(0, 10 * a - i * a)) << "cell " << i;
    m_pBar->Init();
    EXPECT_EQ(m_pBar->CellOrigins()[0], QPoint(-1, -1));
}

TEST_F(PCWatcherTest, LitCellsFollowTheUsageUpToTheTen)
{
    struct Case
    {
        int usage;
        int lit;
    };
    const Case cases[] = {
        {-20, 0}, {-10, 0}, {-9, 1}, {-1, 1}, {0, 1}, {9, 1}, {10, 2},
        {55, 6},  {89, 9},  {90, 10}, {99, 10}, {100, 10}, {130, 10},  // no eleventh cell
    };
    for (const Case& c : cases) {
        m_watcher.SetUsage(c.usage);
        EXPECT_EQ(LitCells(), c.lit) << "usage " << c.usage;
    }
    m_watcher.SetUsage(100);
    EXPECT_EQ(Value(), "100 %");
    m_watcher.SetUsage(-7);
    EXPECT_EQ(Value(), " -7 %");
}

TEST_F(PCWatcherTest, TheCurveScrollsLeftAndDrawsANegativeValueAsZero)
{
    const std::array<QPoint, CCurveLabel::kPointCount>& points = m_pCurve->CurvePoints();
    for (int i = 0; i < CCurveLabel::kPointCount; ++i)
        ASSERT_EQ(points[i], QPoint(2 * i, 77)) << "all at the bottom at first";

    for (int usage : {10, -4, 90})
        m_watcher.SetUsage(usage);
    EXPECT_EQ(points[97].y(), 77);
    EXPECT_EQ(points[98].y(), 67);
    EXPECT_EQ(points[99].y(), 77) << "a negative value counts as 0";
    EXPECT_EQ(points[100].y(), -13) << "above 77 % the curve leaves the top edge";
    EXPECT_EQ(points[100].x(), 200);

    m_pCurve->MoveAhead();
    EXPECT_EQ(points[97].y(), 67);
    EXPECT_EQ(points[99].y(), -13);
    EXPECT_EQ(points[100].y(), -13) << "the newest point keeps its height";

    m_pCurve->Init();
    EXPECT_EQ(points[100], QPoint(200, 77));
    EXPECT_EQ(points[99], QPoint(198, 77));
}

TEST_F(PCWatcherTest, AHundredValuesFillTheCurveAndTheOldestLeave)
{
    for (int i = 1; i <= 120; ++i)
        m_pCurve->SetUsage(i % 50);
    const std::array<QPoint, CCurveLabel::kPointCount>& points = m_pCurve->CurvePoints();
    // The last 101 values were 20..120; point k holds value 20 + k.
    for (int k = 0; k < CCurveLabel::kPointCount; ++k)
        ASSERT_EQ(points[k].y(), 77 - (20 + k) % 50) << "point " << k;
}

}  // namespace pc_watcher_test
}  // namespace corvane::test
