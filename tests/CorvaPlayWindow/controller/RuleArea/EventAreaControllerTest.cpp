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

    m_controller.SetEventAreaType(Area::NoEventArea);
    click(QPoint(24, 24));
    EXPECT_TRUE(shapes.empty());
    EXPECT_EQ(cursor.shape(), Qt::CrossCursor);
    // The cover and expert kinds edit their own rectangles, never the grid.
    for (Area other : {Area::CoverArea, Area::MotionExpertArea}) {
        m_controller.SetEventAreaType(other);
        click(QPoint(24, 24));
    }
    m_controller.SetEventAreaType(Area::MotionGridArea);
    EXPECT_EQ(Cells(), QVector<bool>(396, false));
    shapes.clear();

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

// The operator's mouse on polygons and lines: what is stored, what is
// announced and what reaches the video.
class RuleDrawingTest : public EventAreaControllerTest
{
protected:
    RuleDrawingTest()
    {
        QObject::connect(&m_controller, &CEventAreaController::SignalDrawRegin,
                         [this](const QVector<Avlink::Sharp>& list) { m_shapes.push_back(list); });
        QObject::connect(&m_controller, &CEventAreaController::SignalSelectAreaID,
                         [this](int id) { m_selected.push_back(id); });
    }
    void Press(QPoint point)
    {
        m_controller.SetMouseType(CEventAreaController::MousePressed);
        m_controller.MouseLeftButtonPress(point, m_cursor);
    }
    void Move(QPoint point) { m_controller.MouseMove(point, m_cursor); }
    void Release(QPoint point)
    {
        m_controller.MouseLeftButtonRelease(point, m_cursor);
        m_controller.SetMouseType(CEventAreaController::MouseReleased);
    }
    void Click(QPoint point)
    {
        Press(point);
        Release(point);
    }
    void Draw(int slot, Area area)
    {
        m_controller.SetEventAreaType(area);
        m_controller.SetEventOperateID(slot);
        m_controller.SetEventOperateType(0);
    }
    static std::vector<QPoint> Points(const Avlink::Sharp& shape)
    {
        std::vector<QPoint> points;
        for (const Avlink::SharpPoint& point : shape.points)
            points.emplace_back(point.x, point.y);
        return points;
    }

    QCursor m_cursor;
    std::vector<QVector<Avlink::Sharp>> m_shapes;
    std::vector<int> m_selected;
};

TEST_F(RuleDrawingTest, FourClicksDrawAPolygonAndTheFifthEndsTheDrawing)
{
    Draw(1, Area::RegionPolygonArea);
    const std::vector<QPoint> corners = {{35, 28}, {176, 28}, {176, 144}, {35, 144}};
    for (std::size_t placed = 1; placed <= corners.size(); ++placed) {
        Move(corners[placed - 1]);
        Click(corners[placed - 1]);
        ASSERT_EQ(m_shapes.back().size(), 2);
        const Avlink::Sharp marker = m_shapes.back()[0], polygon = m_shapes.back()[1];
        EXPECT_EQ(marker.kind, 7);
        EXPECT_EQ(marker.color, 0x00FF00);
        EXPECT_EQ(Points(marker), std::vector<QPoint>{corners[0]});
        EXPECT_EQ(polygon.kind, 2);
        EXPECT_EQ(polygon.style, 2);
        EXPECT_EQ(Points(polygon), std::vector<QPoint>(corners.begin(), corners.begin() + placed));
    }
    const std::size_t emitted = m_shapes.size();
    Click(QPoint(300, 200));
    Click(QPoint(310, 210));
    EXPECT_EQ(m_shapes.size(), emitted) << "the fifth click ends the drawing and adds nothing";

    const tagCORVA_POLYGON_EX drawn = Polygons()[1];
    EXPECT_EQ(drawn.pointCount, 4u);
    EXPECT_FLOAT_EQ(drawn.points[2].x, 0.5f);
    EXPECT_FLOAT_EQ(drawn.points[2].y, 0.5f);
    EXPECT_FLOAT_EQ(drawn.points[0].y, 28.0f / 288.0f);
    EXPECT_EQ(Polygons()[0].pointCount, 0u) << "only the chosen slot is drawn";
}

// A drawing left with fewer than three vertices is no region; a triangle is
// kept without the vertex that followed the pointer.
TEST_F(RuleDrawingTest, ADrawingEndedEarlyKeepsOnlyARealPolygon)
{
    struct Case
    {
        int clicks;
        std::uint32_t kept;
    };
    for (const Case& c : {Case{1, 0}, Case{2, 0}, Case{3, 3}}) {
        m_controller.SetEventOperateType(-1);
        Draw(0, Area::RegionPolygonArea);
        m_controller.DeleteAll();
        for (int i = 0; i < c.clicks; ++i)
            Click(QPoint(40 + 60 * i, 40 + 30 * (i % 2)));
        Move(QPoint(200, 200));
        m_controller.SetEventOperateType(1);
        const tagCORVA_POLYGON_EX kept = Polygons()[0];
        EXPECT_EQ(kept.pointCount, c.kept) << c.clicks << " clicks";
        EXPECT_EQ(kept.points[3].x, 0.0f) << c.clicks << " clicks";
        EXPECT_EQ(kept.points[c.clicks > 2 ? 3 : 0].y, 0.0f) << c.clicks << " clicks";
    }
}

TEST_F(RuleDrawingTest, ClicksOutsideTheRuleSpaceOrSlotsAreIgnored)
{
    Draw(0, Area::RegionPolygonArea);
    for (QPoint outside : {QPoint(352, 40), QPoint(-1, 40), QPoint(40, 288)})
        Click(outside);
    m_controller.SetEventOperateID(4);
    Click(QPoint(40, 40));
    Draw(7, Area::CrossingLineArea);
    Press(QPoint(40, 40));
    Move(QPoint(80, 80));
    Release(QPoint(80, 80));
    EXPECT_TRUE(m_shapes.empty());
    EXPECT_EQ(Polygons().size(), 0) << "the kind is now lines";
    m_controller.SetEventAreaType(Area::RegionPolygonArea);
    for (const tagCORVA_POLYGON_EX& polygon : Polygons())
        EXPECT_EQ(polygon.pointCount, 0u);
}

TEST_F(RuleDrawingTest, APressSelectsTheHighestPolygonUnderItAndADragMovesItInsideTheRuleSpace)
{
    m_controller.SetEventAreaType(Area::RegionPolygonArea);
    tagCORVA_POLYGON_EX square;
    square.pointCount = 4;
    const float l = 0.25f, t = 0.25f, r = 0.5f, b = 0.5f;
    square.points[0] = {l, t}, square.points[1] = {r, t}, square.points[2] = {r, b}, square.points[3] = {l, b};
    tagCORVA_POLYGON_EX triangle;
    triangle.pointCount = 3;
    triangle.points[0] = {0.3f, 0.3f}, triangle.points[1] = {0.7f, 0.3f}, triangle.points[2] = {0.3f, 0.7f};
    QVector<tagCORVA_POLYGON_EX> loaded = {tagCORVA_POLYGON_EX(), square, triangle};
    m_controller.SetPolygonArea(loaded);
    m_controller.SetEventOperateType(1);

    Press(QPoint(120, 100));  // in both
    EXPECT_EQ(m_selected, (std::vector<int>{1, 2}));
    Release(QPoint(120, 100));
    m_selected.clear();
    Press(QPoint(340, 280));  // in none
    EXPECT_TRUE(m_selected.empty());
    EXPECT_EQ(m_shapes.back()[1].points.size(), 3u) << "the selection stays and is shown";
    Release(QPoint(340, 280));

    Press(QPoint(100, 80));  // the square only
    EXPECT_EQ(m_selected, std::vector<int>{1});
    Move(QPoint(110, 85));
    QVector<tagCORVA_POLYGON_EX> read = Polygons();
    EXPECT_FLOAT_EQ(read[1].points[0].x, l + 10.0f / 352.0f);
    EXPECT_FLOAT_EQ(read[1].points[2].y, b + 5.0f / 288.0f);
    EXPECT_TRUE(SameBytes(read[2], triangle));
    EXPECT_EQ(Points(m_shapes.back()[1])[0], QPoint(98, 77));

    const std::size_t emitted = m_shapes.size();
    Move(QPoint(300, 250));
    EXPECT_EQ(m_shapes.size(), emitted) << "a move off the polygon moves nothing and shows nothing";
    Release(QPoint(110, 85));

    square = Polygons()[1];
    Press(QPoint(100, 80));
    Move(QPoint(0, 80));  // the left edge would go past x = 0
    EXPECT_TRUE(SameBytes(Polygons()[1], square));
}

// A polygon is hit within all four of its corners; those not placed lie at
// the origin, so a triangle or a two-corner polygon reaches into that corner.
TEST_F(RuleDrawingTest, APolygonIsHitWithinFourCornersTheUnplacedOnesAtTheOrigin)
{
    tagCORVA_POLYGON_EX square;  // (88, 72) to (176, 144)
    square.pointCount = 4;
    square.points[0] = {0.25f, 0.25f}, square.points[1] = {0.5f, 0.25f};
    square.points[2] = {0.5f, 0.5f}, square.points[3] = {0.25f, 0.5f};
    tagCORVA_POLYGON_EX triangle;  // (105, 86), (246, 86), (105, 201)
    triangle.pointCount = 3;
    triangle.points[0] = {0.3f, 0.3f}, triangle.points[1] = {0.7f, 0.3f}, triangle.points[2] = {0.3f, 0.7f};
    tagCORVA_POLYGON_EX twoCorners;  // (281, 28), (316, 259)
    twoCorners.pointCount = 2;
    twoCorners.points[0] = {0.8f, 0.1f}, twoCorners.points[1] = {0.9f, 0.9f};

    struct Case
    {
        const char* name;
        tagCORVA_POLYGON_EX polygon;
        QPoint press;
        std::vector<int> selected;
    };
    const Case cases[] = {
        {"inside the placed corners of a triangle", triangle, {130, 110}, {2}},
        {"between a triangle and the origin", triangle, {10, 10}, {2}},
        {"between two corners and the origin", twoCorners, {150, 60}, {2}},
        {"outside a triangle and its reach to the origin", triangle, {340, 280}, {}},
        {"between a full square and the origin", square, {60, 50}, {}},
        {"inside a full square", square, {100, 100}, {2}},
    };
    m_controller.SetEventAreaType(Area::RegionPolygonArea);
    for (const Case& c : cases) {
        QVector<tagCORVA_POLYGON_EX> loaded = {tagCORVA_POLYGON_EX(), tagCORVA_POLYGON_EX(), c.polygon};
        m_controller.SetPolygonArea(loaded);
        m_controller.SetEventOperateID(0);
        m_controller.SetEventOperateType(1);
        m_selected.clear();
        Click(c.press);
        EXPECT_EQ(m_selected, c.selected) << c.name;
    }

    // A drag from such a point moves the triangle's placed corners only.
    QVector<tagCORVA_POLYGON_EX> loaded = {triangle};
    m_controller.SetPolygonArea(loaded);
    Press(QPoint(10, 10));
    Move(QPoint(14, 12));
    const tagCORVA_POLYGON_EX moved = Polygons()[0];
    EXPECT_FLOAT_EQ(moved.points[0].x, 0.3f + 4.0f / 352.0f);
    EXPECT_FLOAT_EQ(moved.points[2].y, 0.7f + 2.0f / 288.0f);
    EXPECT_EQ(moved.points[3].x, 0.0f);
    EXPECT_EQ(moved.points[3].y, 0.0f);
}

TEST_F(RuleDrawingTest, DeletingAPolygonRepaintsTheOthersAndDeletingAllClearsTheVideo)
{
    m_controller.SetEventAreaType(Area::RegionPolygonArea);
    QVector<tagCORVA_POLYGON_EX> loaded = {Polygon(4, 0.1f, 0.1f), Polygon(3, 0.3f, 0.2f), Polygon(4, 0.5f, 0.3f)};
    m_controller.SetPolygonArea(loaded);
    m_controller.SetEventOperateID(1);
    m_controller.Delete();

    const QVector<Avlink::Sharp> shown = m_shapes.back();
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown[0].kind, 7);
    EXPECT_EQ(shown[0].color, 0x00FF00);
    EXPECT_EQ(shown[1].color, 0xFF0000);
    EXPECT_EQ(shown[2].kind, 2) << "the deleted polygon: no marker, no points";
    EXPECT_TRUE(shown[2].points.empty());
    EXPECT_EQ(shown[2].color, 0x00FF00);
    EXPECT_EQ(shown[4].color, 0xFF0000);
    EXPECT_EQ(shown[4].points.size(), 4u);

    m_controller.DeleteAll();
    EXPECT_TRUE(m_shapes.back().isEmpty());
}

TEST_F(RuleDrawingTest, ALoadedPolygonNeverCountsMoreThanFourVertices)
{
    m_controller.SetEventAreaType(Area::RegionPolygonArea);
    QVector<tagCORVA_POLYGON_EX> loaded = {Polygon(9, 0.1f, 0.1f)};
    m_controller.SetPolygonArea(loaded);
    EXPECT_EQ(Polygons()[0].pointCount, 4u);
    EXPECT_EQ(m_shapes.back()[1].points.size(), 4u);
}

TEST_F(RuleDrawingTest, ADragDrawsOneLineWithItsDirectionAndStyle)
{
    m_controller.SetModeType(1);
    Draw(2, Area::CrossingLineArea);
    Press(QPoint(100, 50));
    Move(QPoint(150, 80));
    EXPECT_EQ(Points(m_shapes.back()[1]), (std::vector<QPoint>{{100, 50}, {150, 80}}));
    Release(QPoint(200, 120));

    ASSERT_EQ(m_shapes.back().size(), 2);
    const Avlink::Sharp marker = m_shapes.back()[0], line = m_shapes.back()[1];
    EXPECT_EQ(marker.kind, 7);
    EXPECT_EQ(Points(marker), std::vector<QPoint>{QPoint(100, 50)});
    EXPECT_EQ(line.kind, 6) << "both ways until a direction is chosen";
    EXPECT_EQ(line.color, 0x00FF00);
    EXPECT_EQ(line.extentX, 352);
    EXPECT_EQ(line.extentY, 288);
    EXPECT_EQ(line.style, 1);
    const tagCORVA_LINE_EX stored = Lines()[2];
    EXPECT_FLOAT_EQ(stored.end.x, 200.0f / 352.0f);
    EXPECT_FLOAT_EQ(stored.end.y, 120.0f / 288.0f);

    for (int direction : {1, 2, 7}) {
        m_controller.SetPlaneDirect(direction);
        EXPECT_EQ(m_shapes.back()[1].kind, direction == 1 ? 4 : direction == 2 ? 5 : 0);
    }
    const std::size_t emitted = m_shapes.size();
    Press(QPoint(10, 10));
    Release(QPoint(20, 20));
    EXPECT_EQ(m_shapes.size(), emitted) << "one drag draws one line";
}

// A line flatter than 0.007 of the picture's height is tilted upward, unless
// its end already lies lower than its start; the top rows are no exception.
TEST_F(RuleDrawingTest, AFlatLineIsTiltedUpwardUnlessItFallsAndAClickDrawsNone)
{
    struct Case
    {
        const char* name;
        QPoint from, to;
        float endY;
    };
    const Case cases[] = {
        {"flat, mid-picture", {100, 50}, {200, 50}, 50.0f / 288.0f - 0.007f},
        {"falling a little", {100, 50}, {200, 51}, 50.0f / 288.0f + 0.007f},
        {"rising a little", {100, 50}, {200, 49}, 50.0f / 288.0f - 0.007f},
        {"steep enough, kept", {100, 50}, {200, 53}, 53.0f / 288.0f},
        {"flat, in the top rows", {100, 1}, {200, 1}, 1.0f / 288.0f - 0.007f},
        {"rising, in the top rows", {100, 2}, {200, 1}, 2.0f / 288.0f - 0.007f},
        {"falling, in the top rows", {100, 1}, {200, 2}, 1.0f / 288.0f + 0.007f},
    };
    for (const Case& c : cases) {
        Draw(0, Area::CrossingLineArea);
        Press(c.from);
        Release(c.to);
        EXPECT_FLOAT_EQ(Lines()[0].end.y, c.endY) << c.name;
        EXPECT_FLOAT_EQ(Lines()[0].start.y, c.from.y() / 288.0f) << c.name;
    }

    Draw(1, Area::CrossingLineArea);
    Press(QPoint(60, 60));
    const std::size_t emitted = m_shapes.size();
    Release(QPoint(60, 60));
    EXPECT_EQ(m_shapes.size(), emitted);
    EXPECT_EQ(Lines()[1].start.x, 0.0f);
    EXPECT_EQ(Lines()[1].end.y, 0.0f);
}

TEST_F(RuleDrawingTest, APressSelectsTheLineUnderItAndADragMovesItInsideTheRuleSpace)
{
    m_controller.SetEventAreaType(Area::CrossingLineArea);
    tagCORVA_LINE_EX flat;
    flat.start = {0.25f, 0.5f};
    flat.end = {0.75f, 0.5f};
    tagCORVA_LINE_EX edge;
    edge.start = {0.5f, 0.25f};
    edge.end = {1.0f, 0.25f};
    tagCORVA_LINE_EX atZero;
    atZero.start = {0.0f, 0.75f};
    atZero.end = {0.5f, 0.75f};
    QVector<tagCORVA_LINE_EX> loaded = {tagCORVA_LINE_EX(), flat, edge, atZero};
    m_controller.SetPlaneArea(loaded);
    m_controller.SetEventOperateType(1);

    Press(QPoint(176, 144));
    EXPECT_EQ(m_selected, std::vector<int>{1});
    Move(QPoint(180, 144));
    EXPECT_FLOAT_EQ(Lines()[1].start.x, 0.25f + 4.0f / 352.0f);
    EXPECT_FLOAT_EQ(Lines()[1].end.x, 0.75f + 4.0f / 352.0f);
    const std::size_t emitted = m_shapes.size();
    Move(QPoint(180, 160));
    EXPECT_EQ(m_shapes.size(), emitted) << "a move off the line moves nothing";
    Release(QPoint(180, 144));

    m_selected.clear();
    Press(QPoint(88, 216));  // on the line starting at x = 0, which cannot be picked
    Release(QPoint(88, 216));
    Press(QPoint(300, 10));
    Release(QPoint(300, 10));
    EXPECT_EQ(m_selected, (std::vector<int>{1, 1})) << "a miss repeats the selection";

    Press(QPoint(264, 72));
    EXPECT_EQ(m_selected.back(), 2);
    Move(QPoint(270, 72));
    EXPECT_FLOAT_EQ(Lines()[2].end.x, 1.0f) << "the end would leave the rule space";
    EXPECT_FLOAT_EQ(Lines()[2].start.x, 0.5f);
}

TEST_F(RuleDrawingTest, LoadedLinesShowInTheDefaultStyleAndALineAtZeroShowsNothing)
{
    m_controller.SetModeType(1);
    m_controller.SetEventAreaType(Area::CrossingLineArea);
    QVector<tagCORVA_LINE_EX> loaded = {Line(0.1f, 0.1f, 1)};
    m_controller.SetPlaneArea(loaded);
    ASSERT_EQ(m_shapes.back().size(), 2);
    EXPECT_EQ(m_shapes.back()[1].style, 2);
    EXPECT_EQ(m_shapes.back()[1].kind, 4);

    QVector<tagCORVA_LINE_EX> none;
    const std::size_t emitted = m_shapes.size();
    m_controller.SetPlaneArea(none);
    EXPECT_EQ(m_shapes.size(), emitted) << "no line stored, nothing emitted";

    loaded = {Line(0.0f, 0.1f, 1)};
    m_controller.SetPlaneArea(loaded);
    EXPECT_TRUE(m_shapes.back().isEmpty());
}

}  // namespace event_area_controller_test
