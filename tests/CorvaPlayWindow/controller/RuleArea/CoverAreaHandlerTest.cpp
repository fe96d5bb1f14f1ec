// The tamper rule's cover rectangle dragged out, moved and resized by its
// handles inside the rule space, with the cursor for each place.
#include "CorvaPlayWindow/controller/RuleArea/CoverAreaHandler.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QWidget>

namespace cover_area_handler_test {

const QRect kPal(QPoint(0, 0), QPoint(351, 287));

class CoverAreaHandlerTest : public ::testing::Test
{
protected:
    CoverAreaHandlerTest()
    {
        QObject::connect(&m_handler, &CCoverAreaHandler::SignalDrawRegin,
                         [this](const QVector<Avlink::Sharp>& shapes) { m_drawn.push_back(shapes); });
        m_handler.SetPlayArea(kPal);
    }

    Qt::CursorShape Drag(QPoint from, QPoint to)
    {
        QCursor cursor;
        m_handler.MouseLeftButtonPress(from, cursor);
        m_handler.MouseMove(to, cursor);
        m_handler.MouseLeftButtonRelease(to, cursor);
        return cursor.shape();
    }

    Qt::CursorShape Hover(QPoint point)
    {
        QCursor cursor;
        m_handler.MouseMove(point, cursor);
        return cursor.shape();
    }

    QWidget m_widget;
    CCoverAreaHandler m_handler{&m_widget};
    std::vector<QVector<Avlink::Sharp>> m_drawn;
};

TEST_F(CoverAreaHandlerTest, ADragOutDrawsTheRectangleWithItsGridExtents)
{
    ASSERT_EQ(m_drawn.size(), 1u);
    EXPECT_TRUE(m_drawn.back().isEmpty()) << "no cover area yet";
    Drag(QPoint(100, 50), QPoint(20, 10));
    EXPECT_EQ(m_handler.GetCoverArea(), QRect(QPoint(20, 10), QPoint(100, 50))) << "normalised";
    ASSERT_EQ(m_drawn.back().size(), 1);
    const Avlink::Sharp shape = m_drawn.back()[0];
    EXPECT_EQ(shape.kind, 1);
    EXPECT_EQ(shape.color, 0x0000FF);
    EXPECT_EQ(shape.extentX, 81 / 16);
    EXPECT_EQ(shape.extentY, 41 / 16);

    const std::size_t before = m_drawn.size();
    Drag(QPoint(300, 200), QPoint(330, 250));
    EXPECT_EQ(m_handler.GetCoverArea(), QRect(QPoint(20, 10), QPoint(100, 50)))
        << "a press beside a proper rectangle starts nothing";
    EXPECT_EQ(m_drawn.size(), before);
    QCursor cursor(Qt::CrossCursor);
    m_handler.MouseLeftButtonPress(QPoint(400, 100), cursor);
    EXPECT_EQ(cursor.shape(), Qt::CrossCursor) << "outside the play area: the cursor as passed";
}

TEST_F(CoverAreaHandlerTest, HandlesSitOutsideTheRectangleAndMoveInAtTheEdges)
{
    m_handler.SetCoverArea(QRect(QPoint(20, 10), QPoint(100, 50)));
    struct Case
    {
        CCoverAreaHandler::CoverCorner corner;
        QRect handle;
        const char* what;
    } cases[] = {
        {CCoverAreaHandler::TopLeft, QRect(QPoint(16, 6), QPoint(20, 10)), "4 pixels outside the corner"},
        {CCoverAreaHandler::Top, QRect(QPoint(58, 6), QPoint(62, 10)), "the centre is 20 + 81 / 2"},
        {CCoverAreaHandler::BottomRight, QRect(QPoint(100, 50), QPoint(104, 54)), "outside the far corner"},
        {CCoverAreaHandler::Left, QRect(QPoint(16, 28), QPoint(20, 32)), "the left edge's middle"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_handler.CornerRect(c.corner), c.handle) << c.what;

    m_handler.SetCoverArea(QRect(QPoint(0, 0), QPoint(50, 50)));
    EXPECT_EQ(m_handler.CornerRect(CCoverAreaHandler::TopLeft), QRect(QPoint(0, 0), QPoint(4, 4)))
        << "against the play area's edge the handle lies inside";
    m_handler.SetCoverArea(QRect(QPoint(10, 10), QPoint(11, 11)));
    EXPECT_FALSE(m_handler.CornerRect(CCoverAreaHandler::Top).isNull()) << "a 2 x 2 rectangle has handles";
}

TEST_F(CoverAreaHandlerTest, TheCursorTellsWhatAPressWouldDo)
{
    m_handler.SetCoverArea(QRect(QPoint(20, 10), QPoint(100, 50)));
    struct Case
    {
        QPoint point;
        Qt::CursorShape cursor;
        const char* what;
    } cases[] = {
        {{18, 8}, Qt::SizeFDiagCursor, "the top-left handle"},
        {{60, 8}, Qt::SizeVerCursor, "the top handle"},
        {{102, 8}, Qt::SizeBDiagCursor, "the top-right handle"},
        {{102, 30}, Qt::SizeHorCursor, "the right handle"},
        {{60, 30}, Qt::OpenHandCursor, "inside"},
        {{200, 200}, Qt::ArrowCursor, "elsewhere"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hover(c.point), c.cursor) << c.what;
    EXPECT_EQ(Drag(QPoint(60, 30), QPoint(70, 30)), Qt::ClosedHandCursor) << "inside after a drag";
}

TEST_F(CoverAreaHandlerTest, MovingStopsAtTheEdgeAtFullSizeAndResizingFlipsPastTheOppositeEdge)
{
    m_handler.SetCoverArea(QRect(QPoint(20, 10), QPoint(100, 50)));
    Drag(QPoint(60, 30), QPoint(0, 30));
    EXPECT_EQ(m_handler.GetCoverArea(), QRect(QPoint(0, 10), QPoint(80, 50))) << "slid against the left edge";

    // The top-left handle dragged past the bottom-right corner.
    m_handler.SetCoverArea(QRect(QPoint(20, 10), QPoint(100, 50)));
    QCursor cursor;
    m_handler.MouseMove(QPoint(18, 8), cursor);
    m_handler.MouseLeftButtonPress(QPoint(18, 8), cursor);
    m_handler.MouseMove(QPoint(150, 100), cursor);
    EXPECT_EQ(m_handler.GetCoverArea(), QRect(QPoint(100, 50), QPoint(152, 102)));
    m_handler.MouseMove(QPoint(500, 400), cursor);
    EXPECT_EQ(m_handler.GetCoverArea(), QRect(QPoint(100, 50), QPoint(351, 287))) << "only the dragged corner clamps";
    m_handler.MouseLeftButtonRelease(QPoint(500, 400), cursor);
}

TEST_F(CoverAreaHandlerTest, AClickWithoutAMoveLeavesNoArea)
{
    Drag(QPoint(40, 40), QPoint(40, 40));
    EXPECT_EQ(m_handler.GetCoverArea(), QRect(QPoint(40, 40), QPoint(40, 40))) << "the move made one pixel";
    EXPECT_TRUE(m_handler.CornerRect(CCoverAreaHandler::TopLeft).isNull()) << "with no handles";
    Drag(QPoint(10, 10), QPoint(30, 30));
    EXPECT_EQ(m_handler.GetCoverArea(), QRect(QPoint(10, 10), QPoint(30, 30))) << "a new one takes its place";
    m_handler.DeleteCoverArea();
    EXPECT_TRUE(m_drawn.back().isEmpty());
    m_handler.SetWholeAreaEnable(true);
    EXPECT_EQ(m_handler.GetCoverArea(), kPal);
}

}  // namespace cover_area_handler_test
