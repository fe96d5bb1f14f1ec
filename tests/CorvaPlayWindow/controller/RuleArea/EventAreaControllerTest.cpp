// What an event page loads into the rule-area controller is what it reads
// back when it saves, per area kind, and no kind reads or changes another's.
#include "CorvaPlayWindow/controller/RuleArea/EventAreaController.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "support/LogCapture.h"

namespace event_area_controller_test {

using Area = CEventAreaController::EventAreaType;

const QRect kPal(QPoint(0, 0), QPoint(351, 287));
const QRect kNtsc(QPoint(0, 0), QPoint(351, 239));

tagCORVA_POLYGON_EX Polygon(std::uint32_t count, float x0, float y0, std::uint32_t reserved = 0)
{
    tagCORVA_POLYGON_EX polygon;
    polygon.reserved[1] = reserved;
    polygon.pointCount = count;
    for (std::uint32_t i = 0; i < tagCORVA_POLYGON_EX::kMaxPoints; ++i)
        polygon.points[i] = {x0 + 0.1f * i, y0 + 0.05f * i};
    return polygon;
}

tagCORVA_LINE_EX Line(float x, float y, int direction)
{
    tagCORVA_LINE_EX line;
    line.start = {x, y};
    line.end = {x + 0.2f, y + 0.1f};
    line.direction = direction;
    return line;
}

bool SameBytes(const tagCORVA_POLYGON_EX& a, const tagCORVA_POLYGON_EX& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameBytes(const tagCORVA_LINE_EX& a, const tagCORVA_LINE_EX& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class EventAreaControllerTest : public ::testing::Test
{
protected:
    EventAreaControllerTest() { m_controller.SetAreaInfo(kPal, 18, 22); }

    QVector<tagCORVA_POLYGON_EX> Polygons()
    {
        QVector<tagCORVA_POLYGON_EX> polygons;
        m_controller.GetPolygonArea(polygons);
        return polygons;
    }
    QVector<tagCORVA_LINE_EX> Lines()
    {
        QVector<tagCORVA_LINE_EX> lines;
        m_controller.GetPlaneArea(lines);
        return lines;
    }
    QVector<bool> Cells()
    {
        QVector<bool> cells;
        m_controller.GetCellInfo(cells);
        return cells;
    }

    QWidget m_window;
    CEventAreaController m_controller{&m_window};
};

TEST_F(EventAreaControllerTest, TheGridFollowsTheRuleSpaceAndStartsClear)
{
    m_controller.SetEventAreaType(Area::MotionGridArea);
    EXPECT_EQ(Cells(), QVector<bool>(396, false));

    QVector<bool> chosen(396, false);
    chosen[25] = chosen[395] = true;
    m_controller.SetCellInfo(chosen);
    EXPECT_EQ(Cells(), chosen);

    m_controller.SetAreaInfo(kNtsc, 15, 22);
    EXPECT_EQ(Cells(), QVector<bool>(330, false)) << "a new format clears the selection";

    m_controller.SetWholeAreaEnable(true);
    EXPECT_EQ(Cells(), QVector<bool>(330, true));
    m_controller.SetWholeAreaEnable(false);
    EXPECT_EQ(Cells(), QVector<bool>(330, false));
}

TEST_F(EventAreaControllerTest, AGridOfTheWrongSizeIsRefusedAndLogged)
{
    m_controller.SetEventAreaType(Area::MotionGridArea);
    QVector<bool> chosen(396, false);
    chosen[7] = true;
    m_controller.SetCellInfo(chosen);
    corvane::test::LogCapture capture;

    m_controller.SetCellInfo(QVector<bool>(330, true));

    EXPECT_EQ(Cells(), chosen) << "the selection stays as it was";
    EXPECT_TRUE(capture.Contains("Motion grid of 396 cells given 330 cell flags; the selection is kept."))
        << capture.Text();
}

TEST_F(EventAreaControllerTest, TheCoverAreaIsKeptAsGivenAndCoversTheWholeRuleSpaceOnRequest)
{
    m_controller.SetEventAreaType(Area::CoverArea);
    EXPECT_TRUE(m_controller.GetCoverArea().isNull());

    const QRect cover(QPoint(10, 20), QPoint(400, 30));  // kept unclamped
    m_controller.SetCoverArea(cover);
    EXPECT_EQ(m_controller.GetCoverArea(), cover);

    m_controller.SetAreaInfo(kNtsc, 15, 22);
    EXPECT_EQ(m_controller.GetCoverArea(), cover) << "a new rule space keeps the cover area";
    m_controller.SetWholeAreaEnable(true);
    EXPECT_EQ(m_controller.GetCoverArea(), kNtsc);
    m_controller.SetWholeAreaEnable(false);
    EXPECT_EQ(m_controller.GetCoverArea(), QRect(QPoint(0, 0), QPoint(-1, -1)));

    m_controller.SetCoverArea(cover);
    m_controller.DeleteCoverArea();
    EXPECT_TRUE(m_controller.GetCoverArea().isNull());
}

TEST_F(EventAreaControllerTest, PolygonsReadBackClampedInTheirSlotsWithTheirReservedWords)
{
    m_controller.SetEventAreaType(Area::RegionPolygonArea);
    tagCORVA_POLYGON_EX outside = Polygon(3, 0.8f, -0.2f, 77);  // vertices beyond 1 and below 0
    tagCORVA_POLYGON_EX empty = Polygon(0, 0.3f, 0.3f, 5);      // stale vertices behind a zero count
    QVector<tagCORVA_POLYGON_EX> loaded = {Polygon(4, 0.1f, 0.1f, 9), outside, empty, Polygon(2, 0.5f, 0.5f),
                                           Polygon(4, 0.2f, 0.2f)};
    m_controller.SetPolygonArea(loaded);

    QVector<tagCORVA_POLYGON_EX> read = {Polygon(1, 0.9f, 0.9f)};
    m_controller.GetPolygonArea(read);

    ASSERT_EQ(read.size(), 5) << "the four stored slots are appended to what the vector held";
    EXPECT_TRUE(SameBytes(read[1], loaded[0]));
    EXPECT_EQ(read[2].reserved[1], 77u);
    EXPECT_EQ(read[2].pointCount, 3u);
    EXPECT_FLOAT_EQ(read[2].points[0].x, 0.8f);
    EXPECT_EQ(read[2].points[0].y, 0.0f);
    EXPECT_FLOAT_EQ(read[2].points[3].x, 1.0f);
    EXPECT_EQ(read[2].points[3].y, 0.0f);
    EXPECT_EQ(read[3].reserved[1], 5u);
    EXPECT_EQ(read[3].points[2].x, 0.0f) << "a polygon without vertices reads back all zero";
    EXPECT_TRUE(SameBytes(read[4], loaded[3]));
}

TEST_F(EventAreaControllerTest, DeletingClearsTheSelectedOrEveryPolygon)
{
    m_controller.SetEventAreaType(Area::RegionPolygonArea);
    QVector<tagCORVA_POLYGON_EX> loaded = {Polygon(4, 0.1f, 0.1f), Polygon(4, 0.3f, 0.1f, 4), Polygon(3, 0.5f, 0.1f)};
    m_controller.SetPolygonArea(loaded);
    m_controller.SetEventOperateID(1);

    m_controller.Delete();
    QVector<tagCORVA_POLYGON_EX> read = Polygons();
    ASSERT_EQ(read.size(), 3) << "only the slots loaded are stored";
    EXPECT_TRUE(SameBytes(read[0], loaded[0]));
    EXPECT_EQ(read[1].pointCount, 0u);
    EXPECT_EQ(read[1].points[0].x, 0.0f);
    EXPECT_EQ(read[1].reserved[1], 4u);
    EXPECT_TRUE(SameBytes(read[2], loaded[2]));

    m_controller.SetEventOperateID(5);
    m_controller.Delete();
    EXPECT_TRUE(SameBytes(Polygons()[0], loaded[0])) << "a slot that is not stored deletes nothing";

    m_controller.DeleteAll();
    for (const tagCORVA_POLYGON_EX& polygon : Polygons()) {
        tagCORVA_POLYGON_EX cleared;
        std::copy(std::begin(polygon.reserved), std::end(polygon.reserved), cleared.reserved);
        EXPECT_TRUE(SameBytes(polygon, cleared)) << "every vertex cleared, the reserved words kept";
    }
}

TEST_F(EventAreaControllerTest, LinesKeepTheirDirectionWhenDeleted)
{
    m_controller.SetEventAreaType(Area::CrossingLineArea);
    QVector<tagCORVA_LINE_EX> loaded = {Line(0.1f, 0.1f, 0), Line(0.2f, 0.3f, 1), Line(0.3f, 0.5f, 2),
                                        Line(0.4f, 0.6f, 0), Line(0.5f, 0.7f, 1)};
    m_controller.SetPlaneArea(loaded);
    QVector<tagCORVA_LINE_EX> read = Lines();
    ASSERT_EQ(read.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(SameBytes(read[i], loaded[i])) << "line " << i;

    m_controller.SetEventOperateID(2);
    m_controller.SetPlaneDirect(0);
    m_controller.Delete();
    read = Lines();
    EXPECT_EQ(read[2].direction, 0);
    EXPECT_EQ(read[2].start.x, 0.0f);
    EXPECT_EQ(read[2].end.y, 0.0f);
    EXPECT_TRUE(SameBytes(read[1], loaded[1]));

    m_controller.SetEventOperateID(-1);
    m_controller.SetPlaneDirect(2);
    m_controller.DeleteAll();
    read = Lines();
    EXPECT_EQ(read[1].direction, 1) << "a direction without a selected line changes nothing";
    EXPECT_EQ(read[1].start.x, 0.0f);
    EXPECT_EQ(read[3].direction, 0);
    EXPECT_EQ(read[3].end.x, 0.0f);
}

// Each kind's calls act only while that kind is edited; the others read
// nothing back and change nothing.
TEST_F(EventAreaControllerTest, EachKindIgnoresTheCallsOfTheOthers)
{
    QVector<tagCORVA_POLYGON_EX> polygons = {Polygon(4, 0.1f, 0.1f)};
    QVector<tagCORVA_LINE_EX> lines = {Line(0.1f, 0.1f, 1)};
    QVector<bool> cells(396, true);
    const QRect cover(5, 5, 50, 50);

    m_controller.SetEventAreaType(Area::NoEventArea);
    m_controller.SetPolygonArea(polygons);
    m_controller.SetPlaneArea(lines);
    m_controller.SetCellInfo(cells);
    m_controller.SetCoverArea(cover);
    m_controller.SetWholeAreaEnable(true);
    m_controller.DeleteAll();
    EXPECT_TRUE(Polygons().isEmpty());
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_TRUE(Cells().isEmpty());
    EXPECT_TRUE(m_controller.GetCoverArea().isNull());

    m_controller.SetEventAreaType(Area::RegionPolygonArea);
    EXPECT_EQ(Polygons().size(), 4);
    EXPECT_EQ(Polygons()[0].pointCount, 0u) << "nothing was loaded before the kind was set";
    m_controller.SetEventAreaType(Area::MotionGridArea);
    EXPECT_EQ(Cells(), QVector<bool>(396, false));
    m_controller.SetEventAreaType(Area::CoverArea);
    EXPECT_TRUE(m_controller.GetCoverArea().isNull());
}

// The mouse edits the grid only while the grid is the kind edited, and its
// shapes reach the controller's own signal.
TEST_F(EventAreaControllerTest, TheMouseEditsTheGridOnlyInTheGridKind)
{
    std::vector<QVector<Avlink::Sharp>> shapes;
    QObject::connect(&m_controller, &CEventAreaController::SignalDrawRegin,
                     [&shapes](const QVector<Avlink::Sharp>& list) { shapes.push_back(list); });
    QCursor cursor(Qt::CrossCursor);
    const auto click = [&](QPoint point) {
        m_controller.SetMouseType(CEventAreaController::MousePressed);
        m_controller.MouseLeftButtonPress(point, cursor);
        m_controller.MouseMove(point, cursor);
        m_controller.MouseLeftButtonRelease(point, cursor);
        m_controller.SetMouseType(CEventAreaController::MouseReleased);
    };

    for (Area other : {Area::NoEventArea, Area::CoverArea, Area::RegionPolygonArea, Area::MotionExpertArea}) {
        m_controller.SetEventAreaType(other);
        click(QPoint(24, 24));
    }
    m_controller.SetEventAreaType(Area::MotionGridArea);
    EXPECT_EQ(Cells(), QVector<bool>(396, false));
    EXPECT_TRUE(shapes.empty());
    EXPECT_EQ(cursor.shape(), Qt::CrossCursor);

    click(QPoint(24, 24));
    QVector<bool> expected(396, false);
    expected[22 + 1] = true;
    EXPECT_EQ(Cells(), expected);
    EXPECT_EQ(cursor.shape(), Qt::ArrowCursor);
    ASSERT_FALSE(shapes.empty());
    const QVector<Avlink::Sharp> last = shapes.back();
    ASSERT_EQ(last.size(), 1);
    EXPECT_EQ(last[0].values[22 + 1], 1);

    m_controller.SetWholeAreaEnable(true);
    EXPECT_EQ(Cells(), QVector<bool>(396, true));
    EXPECT_EQ(shapes.back()[0].values, std::vector<std::int32_t>(396, 1));
    m_controller.SetWholeAreaEnable(false);
    EXPECT_TRUE(shapes.back().isEmpty());
}

// The motion page learns from the status that the expert rectangles were
// touched; only the page clears it.
TEST_F(EventAreaControllerTest, ThePressesOnTheExpertAreasSetTheMotionStatusUntilThePageClearsIt)
{
    QCursor cursor;
    EXPECT_FALSE(m_controller.GetMotionStatus());
    for (Area other : {Area::MotionGridArea, Area::CoverArea, Area::RegionPolygonArea, Area::CrossingLineArea}) {
        m_controller.SetEventAreaType(other);
        m_controller.MouseLeftButtonPress(QPoint(30, 30), cursor);
        m_controller.MouseLeftButtonRelease(QPoint(30, 30), cursor);
    }
    EXPECT_FALSE(m_controller.GetMotionStatus());

    m_controller.SetEventAreaType(Area::MotionExpertArea);
    m_controller.MouseLeftButtonPress(QPoint(30, 30), cursor);
    EXPECT_TRUE(m_controller.GetMotionStatus());
    m_controller.SetMotionStatus(false);
    m_controller.MouseLeftButtonRelease(QPoint(30, 30), cursor);
    EXPECT_TRUE(m_controller.GetMotionStatus()) << "the release sets it too";

    m_controller.SetEventAreaType(Area::MotionGridArea);
    m_controller.SetAreaInfo(kNtsc, 15, 22);
    EXPECT_TRUE(m_controller.GetMotionStatus()) << "kept until the page clears it";
    m_controller.SetMotionStatus(false);
    EXPECT_FALSE(m_controller.GetMotionStatus());
}

}  // namespace event_area_controller_test
