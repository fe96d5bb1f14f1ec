#include "Dataloom/InformationNotice.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace Dataloom {

namespace {

const int kWidth = 300;

}  // namespace

const char* const CInformationNotice::kObjectName = "InformationNotice";

CInformationNotice::CInformationNotice(const QString& text, bool warning)
    : QFrame(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_pLblText(new QLabel(text, this))
{
    setObjectName(QLatin1String(kObjectName));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setProperty("warning", warning);
    setFrameShape(QFrame::Box);
    m_pLblText->setObjectName(QStringLiteral("m_pLblText"));
    m_pLblText->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addWidget(m_pLblText);
    setFixedWidth(kWidth);
    // As tall as the wrapped text needs at this width: the size hint would
    // measure the text unwrapped, so a long first line hid the last ones.
    setFixedHeight(layout->totalHeightForWidth(kWidth));
}

QString CInformationNotice::GetText() const
{
    return m_pLblText->text();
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
