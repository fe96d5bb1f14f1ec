#include "CorvaGUIToolkit/BaseDialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/WindowUtil.h"

namespace CorvaGUIToolkit {

namespace {

constexpr int kTitleBarHeight = 30;

}  // namespace

void CBaseDialog::SetContentWnd(QWidget* content)
{
    auto* layout = qobject_cast<QVBoxLayout*>(m_pSetUpUiWidget->layout());
    if (!layout) {
        delete m_pSetUpUiWidget->layout();
        layout = new QVBoxLayout(m_pSetUpUiWidget);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    content->setParent(m_pSetUpUiWidget);
    layout->addWidget(content);
    content->show();
}

CBaseDialog::CBaseDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    m_pTitleBar = new QWidget(this);
    m_pTitleBar->setObjectName(QStringLiteral("CBaseDialogTitleBar"));
    m_pTitleBar->setFixedHeight(kTitleBarHeight);
    m_pTitleBar->installEventFilter(this);

    m_pTitleLabel = new QLabel(m_pTitleBar);
    m_pTitleLabel->setObjectName(QStringLiteral("CBaseDialogTitle"));

    m_pCloseBtn = new CPushButton(m_pTitleBar);
    m_pCloseBtn->setObjectName(QStringLiteral("CBaseDialogCloseBtn"));
    m_pCloseBtn->setText(QStringLiteral("\u00D7"));
    m_pCloseBtn->setFixedSize(24, 24);
    m_pCloseBtn->setAutoDefault(false);
    m_pCloseBtn->setFocusPolicy(Qt::NoFocus);
    m_pCloseBtn->hide();
    connect(m_pCloseBtn, &QPushButton::clicked, this, &QDialog::reject);

    m_pTitleLayout = new QHBoxLayout(m_pTitleBar);
    m_pTitleLayout->setContentsMargins(8, 0, 4, 0);
    m_pTitleLayout->addWidget(m_pTitleLabel, 1);
    m_pTitleLayout->addWidget(m_pCloseBtn);

    m_pSetUpUiWidget = new QWidget(this);
    m_pSetUpUiWidget->setObjectName(QStringLiteral("CBaseDialogSetUpUi"));

    m_pFrameLayout = new QVBoxLayout(this);
    m_pFrameLayout->setContentsMargins(1, 1, 1, 1);
    m_pFrameLayout->setSpacing(0);
    m_pFrameLayout->addWidget(m_pTitleBar);
    m_pFrameLayout->addWidget(m_pSetUpUiWidget, 1);
}

void CBaseDialog::SetTitle(const QString& title)
{
    m_pTitleLabel->setText(title);
    setWindowTitle(title);
}

QString CBaseDialog::GetTitle() const
{
    return m_pTitleLabel->text();
}

void CBaseDialog::SetCloseBtnVisible(bool visible)
{
    m_pCloseBtn->setVisible(visible);
}

void CBaseDialog::AddTitleWidget(QWidget* widget)
{
    if (!widget)
        return;
    m_pTitleLayout->insertWidget(m_pTitleLayout->indexOf(m_pTitleLabel) + 1, widget);
}

void CBaseDialog::Maximize()
{
    if (!IsMaximize())
        m_rcNormal = geometry();
    // A fixed size would keep the dialog small; without a window manager the
    // maximised state alone does not resize it.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QScreen* screen = QGuiApplication::screenAt(geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
}

bool CBaseDialog::IsMaximize() const
{
    return windowState().testFlag(Qt::WindowMaximized);
}

void CBaseDialog::MoveToNormalPlace()
{
    if (m_rcNormal.isValid())
        move(m_rcNormal.topLeft());
}

void CBaseDialog::OnTitleDoubleClicked()
{
    if (!IsMaximize()) {
        Maximize();
        return;
    }
    showNormal();
    if (m_rcNormal.isValid())
        setGeometry(m_rcNormal);
}

int CBaseDialog::exec()
{
    const std::optional<CDialogScript::Answer> answer = CDialogScript::Take(*this);
    return answer ? CDialogScript::RunScripted(*this, *answer) : QDialog::exec();
}

void CBaseDialog::showEvent(QShowEvent* event)
{
    const bool bPlaced = testAttribute(Qt::WA_Moved);
    QDialog::showEvent(event);
    if (!bPlaced && !event->spontaneous())
        CentreOnWindow(this, parentWidget() ? parentWidget()->window() : nullptr);
    KeepOnScreen(this);
    // These moves place the dialog for this showing only: the next one centres
    // it again on its window as that window is then. A place its caller or the
    // operator gave it is kept.
    setAttribute(Qt::WA_Moved, bPlaced);
}

bool CBaseDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pTitleBar)
        return QDialog::eventFilter(watched, event);
    // The dialog has no system frame, so its title bar moves it.
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            m_bDragging = mouse->button() == Qt::LeftButton;
            m_ptDragOffset = mouse->globalPos() - frameGeometry().topLeft();
            break;
        }
        case QEvent::MouseMove:
            if (m_bDragging) {
                const QPoint cursor = static_cast<QMouseEvent*>(event)->globalPos();
                DragWindowTo(this, *m_pTitleBar, cursor - m_ptDragOffset, cursor);
            }
            break;
        case QEvent::MouseButtonRelease:
            m_bDragging = false;
            break;
        case QEvent::MouseButtonDblClick:
            m_bDragging = false;
            if (m_bTitleDoubleClick && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                OnTitleDoubleClicked();
            break;
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace CorvaGUIToolkit
