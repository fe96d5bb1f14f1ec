#include "Dataloom/InformationNotice.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace Dataloom {

namespace {

const int kWidth = 300;
const int kMarginX = 12;
const QChar kBreakHere(0x200B);  // zero-width space: a place to wrap, not seen

// The label wraps only between words, so a path wider than the notice ran off
// its edge and lost its end (".jpg"). A word too wide for the notice gets a
// place to wrap after each path separator and "_"; other texts stay as they are.
QString WrappableText(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        QStringList words = line.split(QLatin1Char(' '));
        for (QString& word : words) {
            if (metrics.horizontalAdvance(word) <= width)
                continue;
            QString broken;
            for (const QChar c : word) {
                broken += c;
                if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('_'))
                    broken += kBreakHere;
            }
            word = broken;
        }
        line = words.join(QLatin1Char(' '));
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

const char* const CInformationNotice::kObjectName = "InformationNotice";

CInformationNotice::CInformationNotice(const QString& text, bool warning)
    : QFrame(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_strText(text),
      m_pLblText(new QLabel(this))
{
    setObjectName(QLatin1String(kObjectName));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // A notice raised while a page waits in a modal dialog (the "Searching..."
    // wait, a page that is a dialog) still takes its click: a group leader is
    // blocked only by modal dialogs of its own, and a notice has none.
    setAttribute(Qt::WA_GroupLeader);
    setProperty("warning", warning);
    setFrameShape(QFrame::Box);
    m_pLblText->setObjectName(QStringLiteral("m_pLblText"));
    m_pLblText->setWordWrap(true);
    // Camera and device names come from the devices: shown as they stand,
    // never read as markup.
    m_pLblText->setTextFormat(Qt::PlainText);
    m_pLblText->setText(WrappableText(text, m_pLblText->fontMetrics(), kWidth - 2 * kMarginX));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMarginX, 10, kMarginX, 10);
    layout->addWidget(m_pLblText);
    setFixedWidth(kWidth);
    // As tall as the wrapped text needs at this width: the size hint would
    // measure the text unwrapped, so a long first line hid the last ones.
    setFixedHeight(layout->totalHeightForWidth(kWidth));
}

QString CInformationNotice::GetText() const
{
    return m_strText;
}

void CInformationNotice::ShowFor(int displayTimeMs)
{
    if (displayTimeMs > 0)
        QTimer::singleShot(displayTimeMs, this, &QWidget::close);
    show();
}

void CInformationNotice::mousePressEvent(QMouseEvent* /*event*/)
{
    close();
}

}  // namespace Dataloom
