#pragma once

#include "CorvaPlayWindow/controller/RuleArea/DrawMethod.h"

struct tagCORVA_LINE_SEGMENT
{
    tagCORVA_POINT start;
    tagCORVA_POINT end;
};

// The rule drawing, and the tests the rule editing asks of it in pixels of
// a width x height rule space.
class DrawRuleByGDI : public DrawMethod
{
public:
    // 0 <= x <= width and 0 <= y <= height.
    static bool CheckCurPointRange(QPoint& point, int width, int height);
    // Whether the point lies on the segment, within about a pixel.
    static bool CheckPointInLine(QPoint& point, tagCORVA_LINE_SEGMENT& segment, int width, int height);
    static bool CheckPointNull(tagCORVA_POINT& point);
    static bool CheckLineNull(tagCORVA_LINE_EX& line);
    // Every vertex at (0, 0), whatever the count.
    static bool CheckPolygonNull(tagCORVA_POLYGON_EX& polygon);
    // Whether every turn of the closed polygon, in pixels, has the same sense;
    // an empty polygon passes, more than four points never do.
    static bool CheckPolygonConvexity(tagCORVA_POLYGON_EX& polygon, int width, int height);
    static int det(int a, int b, int c, int d);
};
