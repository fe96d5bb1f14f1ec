// The expert motion rectangles: drawn into the selected slot, at most eight,
// moved when selected, resized by the current one's handles.
#include "CorvaPlayWindow/controller/RuleArea/MotionAreaExpertHandler.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace motion_area_expert_handler_test {

class MotionAreaExpertHandlerTest : public ::testing::Test
{
protected:
    MotionAreaExpertHandlerTest()
    {
        m_handler.SetAreaInfo(QRect(QPoint(0, 0), QPoint(351, 287)));
        QObject::connect(&m_handler, &CMotionAreaExpertHandler::SignalDrawRegin,
                         [this](const QVector<Avlink::Sharp>& shapes) { m_drawn.push_back(shapes); });
    }

    void Drag(QPoint from, QPoint to)
    {
        m_handler.DragBegin(from);
        m_handler.DragMove(to);
        m_handler.DragEnd(to);
    }

    QWidget m_widget;
    CMotionAreaExpertHandler m_handler{&m_widget};
    std::vector<QVector<Avlink::Sharp>> m_drawn;
};

TEST_F(MotionAreaExpertHandlerTest, ADrawingUpAndLeftIsStoredNormalisedInTheSelectedSlot)
{
    m_handler.SetRoiIndex(3);
    m_handler.DragBegin(QPoint(100, 100));
    m_handler.DragMove(QPoint(40, 60));
    ASSERT_FALSE(m_drawn.empty());
    const Avlink::Sharp drawing = m_drawn.back().at(0);
    EXPECT_EQ(drawing.points.at(0).x, 100) << "shown with its second corner above and left";
    EXPECT_EQ(drawing.points.at(1).x, 40);
    m_handler.DragEnd(QPoint(40, 60));
    EXPECT_EQ(m_handler.m_rcAreas[3], QRect(QPoint(40, 60), QPoint(100, 100)));
    EXPECT_EQ(m_drawn.back().at(0).color, 0xFF0000);
    EXPECT_EQ(m_drawn.back().at(0).extentX, 0);
}

TEST_F(MotionAreaExpertHandlerTest, NoNinthAreaAndNoDrawingOverAProperOne)
{
    for (int i = 0; i < CMotionAreaExpertHandler::kMaxDrawnAreas; ++i)
        m_handler.m_rcAreas[i] = QRect(QPoint(10 + 40 * i, 10), QPoint(30 + 40 * i, 30));
    m_handler.SetRoiIndex(12);
    Drag(QPoint(100, 200), QPoint(150, 250));
    EXPECT_TRUE(m_handler.m_rcAreas[12].isNull()) << "eight are proper already";
    m_handler.DeleteArea(0);
    m_handler.SetRoiIndex(1);
    Drag(QPoint(100, 200), QPoint(150, 250));
    EXPECT_EQ(m_handler.m_rcAreas[1], QRect(QPoint(50, 10), QPoint(70, 30))) << "the selected slot is taken";
    EXPECT_EQ(m_handler.GetValidRectCount(), 7);
}

TEST_F(MotionAreaExpertHandlerTest, OnlyTheSelectedAreaMovesAndItStopsAtTheEdge)
{
    m_handler.m_rcAreas[0] = QRect(QPoint(10, 10), QPoint(50, 50));
    m_handler.m_rcAreas[1] = QRect(QPoint(100, 100), QPoint(150, 150));
    m_handler.SetRoiIndex(0);
    Drag(QPoint(120, 120), QPoint(140, 140));
    EXPECT_EQ(m_handler.m_rcAreas[1], QRect(QPoint(100, 100), QPoint(150, 150))) << "not the selected one";
    EXPECT_EQ(m_handler.CurrentIndex(), 1) << "but it became current";
    Drag(QPoint(30, 30), QPoint(400, 30));
    EXPECT_EQ(m_handler.m_rcAreas[0], QRect(QPoint(312, 10), QPoint(352, 50))) << "its right at the width";
}

TEST_F(MotionAreaExpertHandlerTest, TheCurrentAreasHandlesResizeItQuietly)
{
    m_handler.m_rcAreas[0] = QRect(QPoint(100, 100), QPoint(200, 150));
    m_handler.SetRoiIndex(0);
    struct Case
    {
        QPoint point;
        int handle;
        const char* what;
    } cases[] = {
        {{97, 97}, 0, "top-left: left - 4 to left - 1"},
        {{96, 150}, 1, "bottom-left"},
        {{203, 96}, 2, "top-right: right to right + 3"},
        {{200, 153}, 3, "bottom-right"},
        {{96, 124}, 4, "left, around the middle 125"},
        {{148, 96}, 5, "top, around the middle 150"},
        {{120, 120}, -1, "inside is no handle"},
    };
    for (const Case& c : cases) {
        m_handler.DragMove(c.point);
        EXPECT_EQ(m_handler.HandleUnderPointer(), c.handle) << c.what;
    }
    m_handler.DragMove(QPoint(203, 153));
    const std::size_t shown = m_drawn.size();
    m_handler.DragBegin(QPoint(203, 153));
    m_handler.DragMove(QPoint(223, 163));
    EXPECT_EQ(m_drawn.size(), shown) << "nothing is shown while resizing";
    m_handler.DragEnd(QPoint(223, 163));
    EXPECT_EQ(m_handler.m_rcAreas[0], QRect(QPoint(100, 100), QPoint(220, 160)));
    m_handler.DeleteAll();
    EXPECT_TRUE(m_drawn.back().isEmpty());
    EXPECT_EQ(m_handler.GetValidRectCount(), 0);
}

}  // namespace motion_area_expert_handler_test
