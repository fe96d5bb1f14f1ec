#pragma once

#include <QVector>

#include "CorvaPlayWindow/controller/RuleArea/RuleAreaRecords.h"

class QPoint;

// A label's place next to a rule's point, normalised like the rules.
struct tagCORVA_VCA_RECT
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// The geometry of drawing behaviour-analysis rules: a crossing line with its
// direction arrows, an arrow and a polygon, drawn with the toolkit's line
// drawer onto the current drawing surface in pixels of a width x height rule
// space. The opaque target is not used. Keeps the band around the last line drawn.
class DrawMethod
{
public:
    // direction: 0 both sides, 1 "A->B", 2 "B->A"; drawModeType: 1 vector, 2 slope mode.
    void DrawLine(void* pTarget, tagCORVA_LINE_EX& line, int width, int height, int direction, int drawModeType);
    void DrawArrow(void* pTarget, tagCORVA_POINT& tail, tagCORVA_POINT& tip, int width, int height);
    void DrawPolygon(void* pTarget, tagCORVA_POLYGON_EX& polygon, int width, int height);
    void DrawString(void* pTarget, QString text, tagCORVA_VCA_RECT& rect, int width, int height);
    static void CreateDrawLabelRect(tagCORVA_POINT& point, tagCORVA_VCA_RECT& rect);
    void GetLineRange(QVector<tagCORVA_POINT>& points) const;
    static void CheckPointRange(QPoint& point, int width, int height);

private:
    tagCORVA_POINT m_lineRange[4];
};
