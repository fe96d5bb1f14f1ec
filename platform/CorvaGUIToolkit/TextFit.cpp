#include "CorvaGUIToolkit/TextFit.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMargins>
#include <QRect>
#include <QScrollBar>
#include <QStringList>
#include <QTextLayout>
#include <QTreeView>
#include <QWidget>

namespace CorvaGUIToolkit {

namespace {

int WidenTo(QWidget& widget, int needed)
{
    const int before = widget.minimumWidth();
    if (before >= needed)
        return 0;
    const bool fixed = before == widget.maximumWidth();
    if (fixed)
        widget.setFixedWidth(needed);
    else
        widget.setMinimumWidth(needed);
    return needed - before;
}

QString WithoutTrailingSpaces(QString line)
{
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    return line;
}

void AppendWrapped(const QFont& font, const QString& paragraph, int width, QStringList& lines)
{
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(WithoutTrailingSpaces(paragraph.mid(line.textStart(), line.textLength())));
    }
    layout.endLayout();
}

// The label's font at pointSize, or at the largest smaller size down to
// minimumPointSize at which fits(metrics, room) holds; room is the label's
// contents rectangle inside its margin.
template <class Fits>
void FitFont(QLabel& label, int pointSize, int minimumPointSize, Fits fits)
{
    QFont font = label.font();
    const QRect room = label.contentsRect().marginsRemoved(QMargins(label.margin(), label.margin(), label.margin(),
                                                                    label.margin()));
    int size = pointSize;
    for (; size > minimumPointSize; --size) {
        font.setPointSize(size);
        if (fits(QFontMetrics(font), room))
            break;
    }
    font.setPointSize(size);
    label.setFont(font);
}

}  // namespace

int WidenToSizeHint(QWidget& widget)
{
    return WidenTo(widget, widget.sizeHint().width());
}

int WidenToItems(QAbstractItemView& view)
{
    const int scrollBar =
        view.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : view.verticalScrollBar()->sizeHint().width();
    return WidenTo(view, view.sizeHintForColumn(0) + 2 * view.frameWidth() + scrollBar);
}

void WidenColumnsToCells(QTreeView& view, std::initializer_list<int> columns, int firstRow, int lastRow)
{
    if (!view.model())
        return;
    for (const int column : columns) {
        const int needed = ColumnWidthNeeded(view, column, firstRow, lastRow);
        if (needed > view.columnWidth(column))
            view.setColumnWidth(column, needed);
    }
}

int ColumnWidthNeeded(const QTreeView& view, int column, int firstRow, int lastRow)
{
    int needed = view.header()->sectionSizeHint(column);
    const QAbstractItemModel* model = view.model();
    if (!model)
        return needed;
    lastRow = std::min(lastRow, model->rowCount() - 1);
    for (int row = std::max(firstRow, 0); row <= lastRow; ++row)
        needed = std::max(needed, view.sizeHintForIndex(model->index(row, column)).width());
    return needed;
}

int WidenToLayout(QWidget& panel)
{
    panel.ensurePolished();
    return WidenTo(panel, panel.minimumSizeHint().width());
}

QString WrapText(const QFont& font, const QString& text, int width)
{
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n')))
        AppendWrapped(font, paragraph, width, lines);
    return lines.join(QLatin1Char('\n'));
}

void FitFontToWidth(QLabel& label, int pointSize, int minimumPointSize)
{
    FitFont(label, pointSize, minimumPointSize, [&label](const QFontMetrics& metrics, const QRect& room) {
        return metrics.horizontalAdvance(label.text()) <= room.width();
    });
}

void FitFontToBox(QLabel& label, int pointSize, int minimumPointSize)
{
    FitFont(label, pointSize, minimumPointSize, [&label](const QFontMetrics& metrics, const QRect& room) {
        const QRect needed = metrics.boundingRect(room, int(label.alignment()) | Qt::TextWordWrap, label.text());
        return needed.width() <= room.width() && needed.height() <= room.height();
    });
}

}  // namespace CorvaGUIToolkit
