#include "CorvaPlayWindow/controller/RuleArea/DrawMethod.h"

#include <algorithm>
#include <cmath>

#include <QPoint>
#include <QString>

#include "CorvaGUIToolkit/DrawWithOpenGL.h"

namespace {

constexpr float kLeastSlope = 0.007f;
constexpr int kArrowLength = 30;

QPoint Pixels(const tagCORVA_POINT& point, int width, int height)
{
    return QPoint(int(point.x * width), int(point.y * height));
}

CorvaGUIToolkit::CDrawWithOpenGL RedDrawer()
{
    CorvaGUIToolkit::CDrawWithOpenGL drawer;
    drawer.SetColor(255, 0, 0);
    drawer.SetLineWidth(2);
    return drawer;
}

}  // namespace

void DrawMethod::DrawLine(void* pTarget, tagCORVA_LINE_EX& line, int width, int height, int direction,
                          int drawModeType)
{
    if (width == 0 || height == 0)
        return;
    const bool startLeft = line.end.x >= line.start.x;
    const tagCORVA_POINT left = startLeft ? line.start : line.end;
    tagCORVA_POINT right = startLeft ? line.end : line.start;
    const float across = std::fabs(left.x - right.x);
    const float rise = std::fabs(left.y - right.y);
    const float angle = across == 0 && rise == 0 ? float(M_PI / 2) : std::atan2(rise, across);
    // A flat line rises a little so its arrows have a side.
    if (rise < kLeastSlope)
        right.y = right.y - left.y > 0.000001f ? left.y + kLeastSlope : left.y - kLeastSlope;
    m_lineRange[0] = left;
    m_lineRange[1] = right;
    m_lineRange[2] = right;
    m_lineRange[3] = left;
    CorvaGUIToolkit::CDrawWithOpenGL drawer = RedDrawer();
    for (int i = 0; i < 4; ++i) {
        drawer.DrawLine(Pixels(m_lineRange[i], width, height), Pixels(m_lineRange[(i + 1) % 4], width, height), width,
                        height);
    }
    const tagCORVA_POINT middle{(left.x + right.x) / 2, (left.y + right.y) / 2};
    const float s = std::sin(angle);
    const float c = std::cos(angle);
    const float e = s == 1.0f ? 0.5f : 0.0f;
    const float ySign = right.y >= left.y ? 1.0f : -1.0f;
    tagCORVA_POINT tail1{middle.x + e * s / width, middle.y - ySign * e * c / height};
    tagCORVA_POINT tip1{middle.x + kArrowLength * s / width, middle.y - ySign * kArrowLength * c / height};
    tagCORVA_POINT tail2{middle.x - e * s / width, middle.y + ySign * e * c / height};
    tagCORVA_POINT tip2{middle.x - kArrowLength * s / width, middle.y + ySign * kArrowLength * c / height};
    bool first = false;
    bool second = false;
    if (direction == 0 && (drawModeType == 1 || drawModeType == 2)) {
        first = second = true;
    } else if (drawModeType == 2) {
        first = direction == 1;
        second = direction == 2;
    } else if (drawModeType == 1 && (direction == 1 || direction == 2)) {
        // The right-hand side of start -> end on a screen whose y grows downward.
        const float dx = line.end.x - line.start.x;
        const float dy = line.end.y - line.start.y;
        const auto rightHand = [&](const tagCORVA_POINT& tip) {
            return dx * (tip.y - line.start.y) - dy * (tip.x - line.start.x) > 0;
        };
        const bool firstOnRight = rightHand(tip1);
        first = (direction == 1) == firstOnRight;
        second = !first;
    }
    if (first)
        DrawArrow(pTarget, tail1, tip1, width, height);
    if (second)
        DrawArrow(pTarget, tail2, tip2, width, height);
}

void DrawMethod::DrawArrow(void* /*pTarget*/, tagCORVA_POINT& tail, tagCORVA_POINT& tip, int width, int height)
{
    const QPoint s = Pixels(tail, width, height);
    const QPoint e = Pixels(tip, width, height);
    if (s == e)
        return;
    const double theta = std::atan2(e.y() - s.y(), e.x() - s.x()) + 1.5707963;
    const QPoint q(int(4 * std::cos(theta)), int(4 * std::sin(theta)));
    const QPoint head(int(12 * std::cos(theta)), int(12 * std::sin(theta)));
    const double back = std::fabs(18 * std::sin(theta));
    const double up = std::fabs(18 * std::cos(theta));
    const QPoint h(int(e.x() <= s.x() ? e.x() + back : e.x() - back), int(e.y() < s.y() ? e.y() + up : e.y() - up));
    const QPoint outline[9] = {s, s + q, h + q, h + head, e, h - head, h - q, s - q, s};
    CorvaGUIToolkit::CDrawWithOpenGL drawer = RedDrawer();
    for (int i = 0; i < 8; ++i)
        drawer.DrawLine(outline[i], outline[i + 1], width, height);
}

void DrawMethod::DrawPolygon(void* /*pTarget*/, tagCORVA_POLYGON_EX& polygon, int width, int height)
{
    const int count = int(polygon.pointCount);
    if (count < 2 || count > 4)
        return;
    CorvaGUIToolkit::CDrawWithOpenGL drawer = RedDrawer();
    // Two points are one segment; more close back to the first.
    const int segments = count == 2 ? 1 : count;
    for (int i = 0; i < segments; ++i) {
        drawer.DrawLine(Pixels(polygon.points[i], width, height), Pixels(polygon.points[(i + 1) % count], width, height),
                        width, height);
    }
}

void DrawMethod::DrawString(void* /*pTarget*/, QString /*text*/, tagCORVA_VCA_RECT& /*rect*/, int /*width*/,
                            int /*height*/)
{
}

void DrawMethod::CreateDrawLabelRect(tagCORVA_POINT& point, tagCORVA_VCA_RECT& rect)
{
    rect.x = point.x;
    rect.y = point.x < 0.9f && point.y >= 0.9f ? point.y - 0.04f : point.y;
    rect.width = 0.08f;
    rect.height = 0.06f;
}

void DrawMethod::GetLineRange(QVector<tagCORVA_POINT>& points) const
{
    points.append(m_lineRange[0]);
    points.append(m_lineRange[1]);
    points.append(m_lineRange[2]);
    points.append(m_lineRange[3]);
}

void DrawMethod::CheckPointRange(QPoint& point, int width, int height)
{
    point.setX(std::clamp(point.x(), 0, std::max(width, 0)));
    point.setY(std::clamp(point.y(), 0, std::max(height, 0)));
}
