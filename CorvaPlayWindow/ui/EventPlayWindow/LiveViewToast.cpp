#include "CorvaPlayWindow/ui/EventPlayWindow/LiveViewToast.h"

#include <QEvent>

#include "Dataloom/InformationMgr.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

using corvane::loggers::kPlayWindow;

namespace {

// The window's top bar (its states, the close button) and its tool bar keep
// their bands; the notice keeps a margin from the sides.
constexpr int kTopBand = 20;
constexpr int kBottomBand = 30;
constexpr int kSideMargin = 6;
constexpr int kTextMarginX = 8;
constexpr int kTextMarginY = 3;

int g_closeIntervalMs = CLiveViewToast::kDefaultCloseIntervalMs;

}  // namespace

CLiveViewToast::CLiveViewToast(QWidget* window) : QLabel(window)
{
    setObjectName(QStringLiteral("m_pLiveViewToast"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setContentsMargins(kTextMarginX, kTextMarginY, kTextMarginX, kTextMarginY);
    setStyleSheet(QStringLiteral("CLiveViewToast { background-color: rgba(20, 20, 20, 200); color: white; "
                                 "border-radius: 3px; }"));
    m_closeTimer.setSingleShot(true);
    connect(&m_closeTimer, &QTimer::timeout, this, &QWidget::hide);
    window->installEventFilter(this);
    hide();
}

CLiveViewToast* CLiveViewToast::Of(const QWidget* window)
{
    return window ? window->findChild<CLiveViewToast*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void CLiveViewToast::Show(const QString& text, QWidget* window)
{
    if (!window) {
        Dataloom::CInformationMgr().ShowInformationAtScreenRightBottom(text, nullptr, false, false, false);
        return;
    }
    FOUNDRY_LOG_INFO(kPlayWindow, "Notice over a video window: %s", qUtf8Printable(text));
    CLiveViewToast* toast = Of(window);
    if (!toast)
        toast = new CLiveViewToast(window);
    toast->ShowText(text);
}

void CLiveViewToast::SetCloseInterval(int milliseconds)
{
    g_closeIntervalMs = qMax(0, milliseconds);
}

int CLiveViewToast::CloseInterval()
{
    return g_closeIntervalMs;
}

void CLiveViewToast::ShowText(const QString& text)
{
    m_strText = text;
    Place();
    raise();
    show();
    m_closeTimer.start(CloseInterval());
}

void CLiveViewToast::Place()
{
    const QWidget* window = parentWidget();
    const int widest = qMax(0, window->width() - 2 * kSideMargin);
    const int oneLine = fontMetrics().height() + 2 * kTextMarginY;
    const int bandBottom = window->height() - qMin(kBottomBand, window->height() / 4);
    // Below the window's state text, which stands on its centre line, while
    // the window is tall enough for one line there.
    const int belowState = window->height() / 2 + fontMetrics().height();
    const int bandTop = qMax(0, qMin(qMax(qMin(kTopBand, window->height() / 4), belowState), bandBottom - oneLine));
    const int margins = 2 * kTextMarginX;
    setText(m_strText);
    setToolTip(QString());
    int width = qMin(widest, fontMetrics().horizontalAdvance(m_strText) + margins + 1);
    int height = heightForWidth(width);
    if (height > bandBottom - bandTop) {
        setText(fontMetrics().elidedText(m_strText, Qt::ElideRight, qMax(0, widest - margins)));
        setToolTip(m_strText);
        width = widest;
        height = oneLine;
    }
    setGeometry((window->width() - width) / 2, qMax(0, bandBottom - height), width, height);
}

bool CLiveViewToast::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && !m_strText.isEmpty())
        Place();
    return QLabel::eventFilter(watched, event);
}
