#include "CorvaPlayWindow/ui/EventPlayWindow/LiveViewEventTip.h"

#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

#include <QTextLayout>

using corvane::loggers::kPlayWindow;

namespace {

constexpr int kTipMinimumHeight = 24;
constexpr int kTipTextMargin = 3;

// The text broken into lines of at most width pixels, as many as fit in
// height; the last one kept is cut with an ellipsis when text is left over.
QStringList FitLines(const QString& text, const QFont& font, int width, int height)
{
    const QFontMetrics metrics(font);
    const int mostLines = qMax(1, height / qMax(1, metrics.lineSpacing()));
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() + 1 == mostLines) {
            lines << metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

}  // namespace

CLiveViewEventTip::CLiveViewEventTip(int margin, QWidget* parent) : QLabel(parent), m_iMargin(qMax(margin, 0))
{
    if (!parent)
        FOUNDRY_LOG_ERROR(kPlayWindow, "Live-view tip made without a window to lie over; it keeps its own size.");
    if (margin < 0)
        FOUNDRY_LOG_ERROR(kPlayWindow, "Live-view tip margin %d is negative; 0 is used.", margin);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setMinimumSize(0, kTipMinimumHeight);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setTextFormat(Qt::RichText);
    setAlignment(Qt::AlignCenter);
    setMargin(kTipTextMargin);
    hide();
}

void CLiveViewEventTip::SetInfo(const QString& text)
{
    m_strInfo = text;
    if (text.isEmpty())
        return;
    setToolTip(text);
    AdjustGeometry();
}

void CLiveViewEventTip::ClearInfo()
{
    m_strInfo.clear();
    clear();
    setToolTip(QString());
    hide();
}

void CLiveViewEventTip::AdjustGeometry()
{
    if (QWidget* window = parentWidget()) {
        setGeometry(m_iMargin, m_iMargin, window->width() - 2 * m_iMargin, window->height() - 2 * m_iMargin);
    }
    // The lines are fitted inside the label's text margin, so that the
    // ellipsis is drawn rather than clipped; the message is plain text,
    // escaped because the label reads rich text.
    const QRect text = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    QStringList lines = FitLines(m_strInfo, font(), text.width(), text.height());
    for (QString& line : lines)
        line = line.toHtmlEscaped();
    setText(lines.join(QStringLiteral("<br>")));
    if (m_strInfo.isEmpty())
        hide();
}
