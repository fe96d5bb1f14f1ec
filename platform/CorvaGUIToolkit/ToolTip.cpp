#include "CorvaGUIToolkit/ToolTip.h"

#include <algorithm>

#include <QFontMetrics>
#include <QToolTip>
#include <QWidget>

#include "CorvaGUIToolkit/TextFit.h"

namespace CorvaGUIToolkit {

namespace {

// A line of about this many characters of average width still reads at a glance.
constexpr int kReadableTipCharacters = 45;
// What Qt's tip adds around its text, about.
constexpr int kTipPadding = 10;
// Qt puts a tip this far right of and below the point it is given.
const QPoint kQtTipOffset(2, 16);
constexpr int kGapUnderField = 2;

}  // namespace

void CToolTip::ShowText(const QPoint& globalPos, const QString& text, QWidget* widget)
{
    QToolTip::showText(globalPos, text, widget);
}

void CToolTip::ShowUnder(QWidget& field, const QString& text)
{
    const QFont font = QToolTip::font();
    const QFontMetrics metrics(font);
    const QRect window = field.window()->frameGeometry();
    const int lineWidth = std::min(metrics.averageCharWidth() * kReadableTipCharacters, window.width() - kTipPadding);
    const QString lines = WrapText(font, text, lineWidth);
    const int tipWidth = metrics.size(0, lines).width() + kTipPadding;

    // Under the field's left edge, moved left as far as needed to stay inside the window.
    QPoint at = field.mapToGlobal(QPoint(0, field.height() + kGapUnderField));
    at.setX(std::max(window.left(), std::min(at.x(), window.left() + window.width() - tipWidth)));
    ShowText(at - kQtTipOffset, lines, &field);
}

}  // namespace CorvaGUIToolkit
