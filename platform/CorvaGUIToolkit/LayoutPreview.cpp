#include "CorvaGUIToolkit/LayoutPreview.h"

#include <QPainter>

#include "CorvaGUIToolkit/LayoutElementConfig.h"

namespace CorvaGUIToolkit {

QPixmap DrawLayoutPreview(const CLayoutElementConfig& layout, const QSize& size)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    if (!layout.IsValid() || size.isEmpty())
        return picture;
    QPainter painter(&picture);
    painter.setPen(QColor(0x9a, 0x9a, 0x9a));
    painter.setBrush(QColor(0x3c, 0x3c, 0x3c));
    const double cellWidth = double(size.width() - 1) / layout.GetColumnCount();
    const double cellHeight = double(size.height() - 1) / layout.GetRowCount();
    for (const CLayoutElementConfig::Cell& cell : layout.GetCells()) {
        const QRectF area(cell.column * cellWidth, cell.row * cellHeight, cell.columnSpan * cellWidth,
                          cell.rowSpan * cellHeight);
        painter.drawRect(area.toRect());
    }
    return picture;
}

}  // namespace CorvaGUIToolkit
