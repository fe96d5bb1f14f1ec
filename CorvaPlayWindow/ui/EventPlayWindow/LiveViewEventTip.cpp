#include "CorvaPlayWindow/ui/EventPlayWindow/LiveViewEventTip.h"

#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

using corvane::loggers::kPlayWindow;

namespace {

constexpr int kTipMinimumHeight = 24;
constexpr int kTipTextMargin = 3;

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
    // The cut is made inside the label's text margin, so that the ellipsis is
    // drawn rather than clipped; the message is plain text, escaped because
    // the label reads rich text.
    const int textWidth = contentsRect().width() - 2 * margin();
    setText(fontMetrics().elidedText(m_strInfo, Qt::ElideRight, textWidth).toHtmlEscaped());
    if (m_strInfo.isEmpty())
        hide();
}
