#include "Avlink/SharpShapes.h"

namespace Avlink {

simsite::FrameShape ToFrameShape(const Sharp& sharp)
{
    simsite::FrameShape shape;
    shape.kind = sharp.kind;
    shape.flag = sharp.flag;
    shape.colour = static_cast<std::uint32_t>(sharp.color);
    for (const SharpPoint& point : sharp.points)
        shape.points.emplace_back(point.x, point.y);
    // A crossing line names its space; every other shape lies in the rule space.
    const bool line = sharp.kind == 0 || (sharp.kind >= 4 && sharp.kind <= 6);
    if (line && sharp.extentX > 0 && sharp.extentY > 0) {
        shape.spaceWidth = sharp.extentX;
        shape.spaceHeight = sharp.extentY;
    }
    if (sharp.kind == 1 && !sharp.values.empty()) {
        shape.gridRows = sharp.extentY;
        shape.gridColumns = sharp.extentX;
        shape.cells.assign(sharp.values.begin(), sharp.values.end());
    }
    shape.text = sharp.text;
    return shape;
}

}  // namespace Avlink
