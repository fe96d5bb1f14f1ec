#pragma once

// A point of the rule space as a point of a shape painted over the video.

#include <QPoint>

#include "Avlink/AvlinkRecords.h"

namespace rule_area {

inline Avlink::SharpPoint ToSharpPoint(QPoint point)
{
    return {point.x(), point.y()};
}

}  // namespace rule_area
