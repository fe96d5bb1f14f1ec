#include "CorvaGUIToolkit/TextFit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QTextLayout>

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

}  // namespace

int TextWidth(const QWidget& widget, const QString& text)
{
    return widget.fontMetrics().horizontalAdvance(text);
}

int WidenToText(QWidget& widget, const QString& text, int margin)
{
    return WidenTo(widget, TextWidth(widget, text) + margin);
}

int WidenToSizeHint(QWidget& widget)
{
    return WidenTo(widget, widget.sizeHint().width());
}

void SetElidedText(QLabel& label, const QString& text)
{
    const QString shown = label.fontMetrics().elidedText(text, Qt::ElideRight, label.contentsRect().width());
    label.setText(shown);
    label.setToolTip(shown == text ? QString() : text);
}

QString WrapText(const QFont& font, const QString& text, int width)
{
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n')))
        AppendWrapped(font, paragraph, width, lines);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace CorvaGUIToolkit
