#include "ui/MainWindow/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/PublicClientController.h"
#include "ui/CorvaApplication/ScreenPlacement.h"
#include "ui/MainWindow/MainWindowManager.h"

namespace Corvane {

namespace {

constexpr std::int32_t kUserLogout = 1;

CPublicClientController* Controller()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

}  // namespace

CMainWindow::CMainWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("CMainWindow"));
    CMainWindowManager::Instance()->SetMainWindow(this);
    setWindowTitle(GetWindowTitle());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("MainTabWidget"));
    layout->addWidget(m_pTabWidget);
}

CMainWindow::~CMainWindow() = default;

void CMainWindow::InitTabOnceAfterShow()
{
    if (m_bTabsInitialised)
        return;
    m_bTabsInitialised = true;
    m_pTabWidget->addTab(MakeControlPanelPage(), tr("Control Panel"));
    resize(kDefaultWidth, kDefaultHeight);
    MoveToScreenCentre();
}

QWidget* CMainWindow::MakeControlPanelPage()
{
    auto* page = new QFrame;
    page->setObjectName(QStringLiteral("ControlPanel"));
    auto* layout = new QVBoxLayout(page);
    auto* title = new QLabel(GetWindowTitle(), page);
    title->setObjectName(QStringLiteral("ControlPanelTitle"));
    QFont font = title->font();
    font.setPointSize(font.pointSize() * 2);
    title->setFont(font);
    auto* text = new QLabel(tr("Control panel"), page);
    text->setObjectName(QStringLiteral("ControlPanelText"));
    layout->addStretch();
    for (QLabel* label : {title, text}) {
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    layout->addStretch();
    return page;
}

void CMainWindow::MoveToScreenCentre()
{
    const QRect screen = ScreenGeometryOf(*this);
    if (!screen.isEmpty())
        move(screen.left() + (screen.width() - kDefaultWidth) / 2,
             screen.top() + (screen.height() - kDefaultHeight) / 2);
}

void CMainWindow::closeEvent(QCloseEvent* event)
{
    CPublicClientController* controller = Controller();
    if (controller &&
        !controller->CheckOtherOperRight(UserPermission::CloseSoftware, this, Dataloom::NoPrivilegeNotice)) {
        event->ignore();
        return;
    }
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Exit"), tr("Are you sure you want to exit?"), this) != 1) {
        event->ignore();
        return;
    }
    event->accept();
    OnCloseWindowImmediately();
}

void CMainWindow::OnCloseWindowImmediately()
{
    hide();
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    if (CPublicClientController* controller = Controller())
        controller->WriteSystemLog(kUserLogout);
}

}  // namespace Corvane
