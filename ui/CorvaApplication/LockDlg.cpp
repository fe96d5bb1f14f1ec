#include "ui/CorvaApplication/LockDlg.h"

#include <QCloseEvent>

#include "CorvaGUIToolkit/TextFit.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "ui/CorvaApplication/ConfirmKey.h"
#include "ui/CorvaApplication/CorvaApplicationManager.h"
#include "ui/CorvaApplication/LockWnd.h"
#include "ui/CorvaApplication/ScreenPlacement.h"
#include "ui_LockDlg.h"

namespace {

// Centred on the window that holds the lock dialog, or on its screen when it
// would not fit there entirely.
QPoint UnlockWindowPosition(const QWidget& window, const QSize& size)
{
    const QPoint overWindow = CorvaGUIToolkit::CentredTopLeft(window.geometry(), size);
    const QRect screen = Corvane::ScreenGeometryOf(window);
    return screen.contains(QRect(overWindow, size)) ? overWindow : CorvaGUIToolkit::CentredTopLeft(screen, size);
}

}  // namespace

CLockDlg::CLockDlg(QWidget* parent) : QDialog(parent), m_pUi(std::make_unique<Ui::CLockDlgUi>())
{
    m_pUi->setupUi(this);
    m_pUi->pInfoLbl->setText(tr("Software currently be locked."));
    // The form's 60-pixel button grows where the installed font needs more
    // for "UnLock", and the dialog with it.
    const int wider = CorvaGUIToolkit::WidenToSizeHint(*m_pUi->pBtnUnlock);
    setFixedSize(m_pUi->pInfoLbl->sizeHint().width() + 130 + wider, 70);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The unlock path stays open to the operator: a modal dialog the client
    // opens by itself while locked, which takes no input, does not block it.
    setAttribute(Qt::WA_GroupLeader);
    connect(m_pUi->pBtnUnlock, &QPushButton::clicked, this, &CLockDlg::OnUnLock);
    setObjectName(QStringLiteral("_kelmar_lockwnd"));
    Corvane::CCorvaApplicationManager::Instance()->SetLockState(Corvane::SoftWare::Locked);
}

CLockDlg::~CLockDlg() = default;

void CLockDlg::OnUnLock()
{
    const QWidget* window = CorvaGUIToolkit::GetIndependentWindow(this);
    if (!window || !Corvane::HasScreens())
        return;
    CLockWnd unlock(this);
    unlock.move(UnlockWindowPosition(*window, unlock.size()));
    if (unlock.exec() != QDialog::Accepted)
        return;
    Corvane::CCorvaApplicationManager::Instance()->SetLockState(Corvane::SoftWare::Unlocked);
    accept();
}

void CLockDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    if (Corvane::IsConfirmKey(*event))
        OnUnLock();
    else
        QDialog::keyPressEvent(event);
}

void CLockDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
}
