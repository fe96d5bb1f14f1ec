#include "CorvaGUIToolkit/InformationDlg.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QList>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace CorvaGUIToolkit {

namespace {

constexpr int kDefaultShownMs = 5000;
constexpr int kWidth = 300;
constexpr int kMargin = 8;

// The notices on screen, oldest first; each new one goes above them.
QList<QPointer<CInformationDlg>>& ShownNotices()
{
    static QList<QPointer<CInformationDlg>> notices;
    notices.removeAll(nullptr);
    return notices;
}

int& ShownMs()
{
    static int shownMs = kDefaultShownMs;
    return shownMs;
}

QScreen* ScreenOf(const QWidget* widget)
{
    QScreen* screen = widget && widget->window()->windowHandle() ? widget->window()->windowHandle()->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

CInformationDlg* CInformationDlg::ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent, bool isPath,
                                                                     bool /*reserved1*/, bool /*reserved2*/)
{
    auto* notice = new CInformationDlg(text, isPath);
    notice->PlaceOnScreenOf(parent);
    notice->show();
    ShownNotices().append(notice);
    if (ShownMs() > 0)
        QTimer::singleShot(ShownMs(), notice, &QWidget::close);
    return notice;
}

void CInformationDlg::SetShownTime(int milliseconds)
{
    ShownMs() = milliseconds;
}

CInformationDlg::CInformationDlg(const QString& text, bool isPath)
    : QFrame(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_strText(text)
{
    setObjectName(QStringLiteral("CInformationDlg"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameShape(QFrame::StyledPanel);
    setFixedWidth(kWidth);

    m_pTextLabel = new QLabel(this);
    m_pTextLabel->setObjectName(QStringLiteral("CInformationDlgText"));
    m_pTextLabel->setTextFormat(Qt::PlainText);
    if (isPath) {
        const int room = kWidth - 2 * kMargin;
        m_pTextLabel->setText(m_pTextLabel->fontMetrics().elidedText(text, Qt::ElideMiddle, room));
        setToolTip(text);
    } else {
        m_pTextLabel->setText(text);
        m_pTextLabel->setWordWrap(true);
    }

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(m_pTextLabel);
    adjustSize();
}

void CInformationDlg::PlaceOnScreenOf(const QWidget* parent)
{
    const QScreen* screen = ScreenOf(parent);
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    int bottom = available.bottom() - kMargin;
    for (const QPointer<CInformationDlg>& shown : ShownNotices()) {
        if (shown->isVisible() && available.contains(shown->geometry().center()))
            bottom = std::min(bottom, shown->geometry().top() - kMargin);
    }
    move(available.right() - kMargin - width() + 1, bottom - height() + 1);
}

void CInformationDlg::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    close();
}

}  // namespace CorvaGUIToolkit
