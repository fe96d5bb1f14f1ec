#pragma once

// A point of the rule space as a point of a shape painted over the video, and
// the two tests of the areas drawn there.

#include <QPoint>
#include <QRect>

#include "Avlink/AvlinkRecords.h"

namespace rule_area {

inline Avlink::SharpPoint ToSharpPoint(QPoint point)
{
    return {point.x(), point.y()};
}

// No rectangle: right one left of left and bottom one above top.
inline bool IsNullRect(const QRect& rect)
{
    return rect.right() == rect.left() - 1 && rect.bottom() == rect.top() - 1;
}

// A rectangle of some area, its corners in order.
inline bool IsProperRect(const QRect& rect)
{
    return rect.left() < rect.right() && rect.top() < rect.bottom();
}

}  // namespace rule_area
