#include "CorvaPlayWindow/controller/RuleArea/DrawRuleByGDI.h"

#include <algorithm>
#include <cmath>

#include <QPoint>

namespace {

float Distance(float ax, float ay, float bx, float by)
{
    return std::hypot(ax - bx, ay - by);
}

}  // namespace

bool DrawRuleByGDI::CheckCurPointRange(QPoint& point, int width, int height)
{
    return point.x() >= 0 && point.x() <= width && point.y() >= 0 && point.y() <= height;
}

// A box a few pixels around the segment, then a thin ellipse with the ends as
// foci: about a pixel beside the ends, a little more in the middle.
bool DrawRuleByGDI::CheckPointInLine(QPoint& point, tagCORVA_LINE_SEGMENT& segment, int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    const QPoint a(int(segment.start.x * width), int(segment.start.y * height));
    const QPoint b(int(segment.end.x * width), int(segment.end.y * height));
    if (point.x() < std::min(a.x(), b.x() - 4) || point.x() > std::max(a.x(), b.x() + 4) - 1 ||
        point.y() < std::min(a.y(), b.y() - 4) || point.y() > std::max(a.y(), b.y() + 4) - 1)
        return false;
    const float w = float(width);
    const float h = float(height);
    const float ax = segment.start.x * w, ay = segment.start.y * h;
    const float bx = segment.end.x * w, by = segment.end.y * h;
    const float px = float(point.x()), py = float(point.y());
    return std::fabs(Distance(px, py, bx, by) + Distance(px, py, ax, ay) - Distance(ax, ay, bx, by)) <= 1.0f;
}

bool DrawRuleByGDI::CheckPointNull(tagCORVA_POINT& point)
{
    return point.x == 0 && point.y == 0;
}

bool DrawRuleByGDI::CheckLineNull(tagCORVA_LINE_EX& line)
{
    return CheckPointNull(line.start) && CheckPointNull(line.end);
}

bool DrawRuleByGDI::CheckPolygonNull(tagCORVA_POLYGON_EX& polygon)
{
    return std::all_of(std::begin(polygon.points), std::end(polygon.points), CheckPointNull);
}

bool DrawRuleByGDI::CheckPolygonConvexity(tagCORVA_POLYGON_EX& polygon, int width, int height)
{
    const int count = int(polygon.pointCount);
    if (count > int(tagCORVA_POLYGON_EX::kMaxPoints))
        return false;
    int sense = 0;
    for (int i = 0; i < count; ++i) {
        const tagCORVA_POINT& a = polygon.points[i];
        const tagCORVA_POINT& b = polygon.points[(i + 1) % count];
        const tagCORVA_POINT& c = polygon.points[(i + 2) % count];
        const int turn = det(int((b.x - a.x) * width), int((b.y - a.y) * height), int((c.x - b.x) * width),
                             int((c.y - b.y) * height));
        if (turn == 0)
            continue;
        const int now = turn > 0 ? 1 : -1;
        if (sense != 0 && now != sense)
            return false;
        sense = now;
    }
    return true;
}

int DrawRuleByGDI::det(int a, int b, int c, int d)
{
    return a * d - b * c;
}
