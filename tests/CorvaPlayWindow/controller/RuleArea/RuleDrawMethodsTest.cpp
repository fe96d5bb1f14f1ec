// The rule drawing's geometry: the line hit test and range test the editing
// asks, the arrows a crossing line is drawn with, and the two handlers that
// keep a copy of the polygons and lines.
#include "CorvaPlayWindow/controller/RuleArea/DrawRuleByGDI.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QWidget>

#include "CorvaGUIToolkit/DrawWithOpenGL.h"
#include "CorvaPlayWindow/controller/RuleArea/EnterRegionHandler.h"
#include "CorvaPlayWindow/controller/RuleArea/TraversePlaneHandler.h"

namespace rule_draw_methods_test {

constexpr int kWidth = 352;
constexpr int kHeight = 288;

tagCORVA_LINE_SEGMENT Segment(QPoint a, QPoint b)
{
    return {{float(a.x()) / kWidth, float(a.y()) / kHeight}, {float(b.x()) / kWidth, float(b.y()) / kHeight}};
}

TEST(RuleDrawMethodsTest, ThePointerHitsALineWithinAboutAPixel)
{
    struct Case
    {
        QPoint point;
        QPoint a;
        QPoint b;
        bool hit;
        const char* what;
    } cases[] = {
        {{176, 144}, {76, 144}, {276, 144}, true, "the middle of a long segment"},
        {{105, 104}, {100, 100}, {110, 100}, false, "4 pixels beside a 10-pixel segment"},
        {{110, 100}, {100, 100}, {110, 100}, true, "the end B is inside its box"},
        {{110, 100}, {110, 100}, {100, 100}, false, "A more than 4 right of B: the box ends at A.x - 1"},
        {{50, 50}, {100, 100}, {200, 200}, false, "outside the box"},
    };
    for (const Case& c : cases) {
        QPoint point = c.point;
        tagCORVA_LINE_SEGMENT segment = Segment(c.a, c.b);
        EXPECT_EQ(DrawRuleByGDI::CheckPointInLine(point, segment, kWidth, kHeight), c.hit) << c.what;
    }
}

TEST(RuleDrawMethodsTest, TheRuleSpaceIncludesItsFarEdgesAndNullTestsReadCoordinatesOnly)
{
    struct Case
    {
        QPoint point;
        bool inside;
    } cases[] = {{{0, 0}, true}, {{kWidth, kHeight}, true}, {{kWidth + 1, 0}, false}, {{-1, 0}, false}};
    for (const Case& c : cases) {
        QPoint point = c.point;
        EXPECT_EQ(DrawRuleByGDI::CheckCurPointRange(point, kWidth, kHeight), c.inside)
            << c.point.x() << ", " << c.point.y();
    }
    tagCORVA_POLYGON_EX polygon;
    polygon.pointCount = 3;
    EXPECT_TRUE(DrawRuleByGDI::CheckPolygonNull(polygon)) << "a count with no coordinates";
    tagCORVA_LINE_EX line;
    EXPECT_TRUE(DrawRuleByGDI::CheckLineNull(line));
    line.end.y = 0.5f;
    EXPECT_FALSE(DrawRuleByGDI::CheckLineNull(line));
    EXPECT_EQ(DrawRuleByGDI::det(2, 3, 4, 5), -2);
    polygon.pointCount = 5;
    EXPECT_FALSE(DrawRuleByGDI::CheckPolygonConvexity(polygon, kWidth, kHeight));
}

TEST(RuleDrawMethodsTest, AHorizontalVectorLineFromLeftToRightGetsOneArrowDown)
{
    tagCORVA_LINE_EX line;
    line.start = {0.2f, 0.5f};
    line.end = {0.8f, 0.5f};
    DrawRuleByGDI method;
    QVector<tagCORVA_POINT> range;
    method.GetLineRange(range);
    EXPECT_EQ(range.size(), 4);
    EXPECT_EQ(range[0].x, 0.0f) << "no line drawn yet";
    CorvaGUIToolkit::CDrawWithOpenGL::CSurface surface(nullptr);
    method.DrawLine(nullptr, line, kWidth, kHeight, 1, 1);
    const std::vector<CorvaGUIToolkit::DrawnLine>& lines = surface.Lines();
    ASSERT_EQ(lines.size(), 4u + 8u) << "the line's outline and one arrow";
    // The arrow's tip lies 30 pixels below the middle, less the line's tilt.
    const QPoint tip = lines[4 + 4].from;
    EXPECT_EQ(tip.x(), 176);
    EXPECT_GT(tip.y(), 144 + 25);
    EXPECT_EQ(lines[0].color, QColor(255, 0, 0));
    EXPECT_EQ(lines[0].lineWidth, 2);

    CorvaGUIToolkit::CDrawWithOpenGL::CSurface both(nullptr);
    method.DrawLine(nullptr, line, kWidth, kHeight, 0, 2);
    EXPECT_EQ(both.Lines().size(), 4u + 16u) << "both ways: two arrows";
    tagCORVA_POLYGON_EX five;
    five.pointCount = 5;
    CorvaGUIToolkit::CDrawWithOpenGL::CSurface none(nullptr);
    method.DrawPolygon(nullptr, five, kWidth, kHeight);
    EXPECT_TRUE(none.Lines().empty());
}

TEST(RuleDrawMethodsTest, HandlersKeepTheirCopyAndAnswerOnlyWithADrawMethod)
{
    QWidget widget;
    CTraversePlaneHandler lines(&widget);
    CEnterRegionHandler polygons(&widget);
    QPoint point(10, 10);
    tagCORVA_LINE_SEGMENT segment = Segment(QPoint(0, 10), QPoint(20, 10));
    EXPECT_FALSE(lines.CheckPointInLine(point, segment)) << "no draw method yet";
    EXPECT_FALSE(polygons.CheckCurPointRange(point));
    ASSERT_TRUE(lines.RegisterDrawMethod(kWidth, kHeight));
    ASSERT_TRUE(polygons.RegisterDrawMethod(kWidth, kHeight));
    EXPECT_TRUE(lines.CheckPointInLine(point, segment));
    EXPECT_TRUE(polygons.CheckCurPointRange(point));

    tagCORVA_LINE_EX one;
    one.start.x = 0.5f;
    lines.SetPoint(one);
    EXPECT_EQ(lines.Lines()[0].start.x, 0.0f) << "no rule number yet";
    lines.SetID(2);
    lines.SetID(-1);
    EXPECT_EQ(lines.GetID(), 2);
    lines.SetPoint(one);
    EXPECT_EQ(lines.Lines()[2].start.x, 0.5f);

    QVector<tagCORVA_POLYGON_EX> six(6);
    for (int i = 0; i < 6; ++i)
        six[i].pointCount = std::uint32_t(i);
    polygons.SetPoint(six);
    EXPECT_EQ(polygons.Polygons().size(), 4);
    EXPECT_EQ(polygons.Polygons()[3].pointCount, 3u);
    QVector<tagCORVA_POLYGON_EX> two(2);
    polygons.SetPoint(two);
    EXPECT_EQ(polygons.Polygons()[1].pointCount, 0u);
    EXPECT_EQ(polygons.Polygons()[3].pointCount, 3u) << "records past the list stay";
}

}  // namespace rule_draw_methods_test
