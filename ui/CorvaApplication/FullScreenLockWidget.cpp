#include "ui/CorvaApplication/FullScreenLockWidget.h"

#include <QCursor>
#include <QGridLayout>
#include <QKeyEvent>
#include <QSpacerItem>
#include <QTimer>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextFit.h"
#include "CorvaGUIToolkit/ToolPushButton.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "Dataloom/PublicClientController.h"
#include "logical/PublicInterface/SystemLogStruct.h"
#include "ui/CorvaApplication/LockWnd.h"
#include "ui/CorvaApplication/ScreenPlacement.h"
#include "ui/Public/ClientObjects.h"

namespace Corvane {

namespace {

constexpr int kHideAfterMs = 3000;

const char kButtonStyle[] =
    "border-image:url(:/CorvaGUIToolkit/Button/Images/Button/ButtonSelected.png) 4;border-width:4px;";
const char kLockIcon[] = ":/Corvane/Toolbar/Images/Public/Control/Toolbar/LockScreen.png";
const char kExitIcon[] = ":/Corvane/Toolbar/Images/Public/Control/Toolbar/ExitFullScreen.png";

CorvaGUIToolkit::CToolPushButton* MakeButton(QWidget* bar, const char* name, const QSize& size)
{
    auto* button = new CorvaGUIToolkit::CToolPushButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(size);
    button->setStyleSheet(QLatin1String(kButtonStyle));
    return button;
}

// The button's fixed width grows where its text and icon need more.
void SetTextAndIcon(CorvaGUIToolkit::CToolPushButton* button, const QString& text, const char* icon)
{
    button->setText(text);
    button->setIcon(QIcon(QLatin1String(icon)));
    CorvaGUIToolkit::WidenToSizeHint(*button);
}

void SetButton(CorvaGUIToolkit::CToolPushButton* button, const QString& text, const char* icon)
{
    SetTextAndIcon(button, text, icon);
    button->show();
}

// Shown only while the main view cycles through its pages.
void SetPageButton(CorvaGUIToolkit::CToolPushButton* button, const QString& text, const char* icon)
{
    button->setIconSize(QSize(16, 32));
    SetTextAndIcon(button, text, icon);
    button->hide();
}

}  // namespace

CFullScreenLockWidget::CFullScreenLockWidget(QWidget* parent) : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint)
{
    m_pLockBtn = MakeButton(this, "m_pLockBtn", QSize(80, 30));
    m_pExitBtn = MakeButton(this, "m_pExitBtn", QSize(120, 30));
    m_pNextBtn = MakeButton(this, "m_pNextBtn", QSize(100, 30));
    m_pPrevBtn = MakeButton(this, "m_pPrevBtn", QSize(100, 30));
    SetPageButton(m_pPrevBtn, tr("Previous"), ":/Corvane/Icon/Images/Public/Icon/PrevPage.png");
    SetPageButton(m_pNextBtn, tr("Next"), ":/Corvane/Icon/Images/Public/Icon/NextPage.png");

    m_pLayout = new QGridLayout(this);
    // The 30-pixel buttons fit the 45-pixel bar the application places.
    m_pLayout->setContentsMargins(9, 0, 9, 0);
    m_pLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    m_pLayout->addWidget(m_pLockBtn, 0, 1);
    m_pLayout->addWidget(m_pExitBtn, 0, 2);
    m_pLayout->addWidget(m_pPrevBtn, 0, 3);
    m_pLayout->addWidget(m_pNextBtn, 0, 4);
    m_pLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 5);

    connect(m_pLockBtn, &QToolButton::clicked, this, &CFullScreenLockWidget::OnFullScreenUnLock);
    connect(m_pExitBtn, &QToolButton::clicked, this, &CFullScreenLockWidget::OnExitFullScreen);
    if (CPublicClientController* controller = PublicController()) {
        connect(m_pPrevBtn, &QToolButton::clicked, controller, &CPublicClientController::SingalCyclePrevPage);
        connect(m_pNextBtn, &QToolButton::clicked, controller, &CPublicClientController::SingalCycleNextPage);
        connect(controller, &CPublicClientController::SingalCycleToFullScreen, this,
                &CFullScreenLockWidget::OnChangeCycleState);
    }

    m_pTmrHide = new QTimer(this);
    connect(m_pTmrHide, &QTimer::timeout, this, &CFullScreenLockWidget::OnTimeOut);
    m_pTmrHide->start(kHideAfterMs);

    // Its "UnLock" stays open to the operator: a modal dialog the client
    // opens by itself while locked, which takes no input, does not block it.
    setAttribute(Qt::WA_GroupLeader);
    SetLockState(SoftWare::Unlocked);
    setObjectName(QStringLiteral("_kelmar_FullScreenLockWidget"));
}

void CFullScreenLockWidget::SetLockState(const SoftWare::LockState& state)
{
    int screenNumber = 0;
    if (state == SoftWare::Unlocked) {
        SetButton(m_pLockBtn, tr("Lock"), kLockIcon);
        SetButton(m_pExitBtn, tr("Exit Full Screen"), kExitIcon);
        m_pPrevBtn->setVisible(m_bCycleState);
        m_pNextBtn->setVisible(m_bCycleState);
    } else {
        if (!HasScreens())
            return;
        screenNumber = ScreenNumberAt(QCursor::pos());
        SetButton(m_pLockBtn, tr("UnLock"), kLockIcon);
        m_pExitBtn->hide();
        m_pPrevBtn->hide();
        m_pNextBtn->hide();
    }
    CCorvaApplicationManager* manager = CCorvaApplicationManager::Instance();
    manager->SetLockState(state);
    manager->SetLockScreenIndex(screenNumber);
}

void CFullScreenLockWidget::OnFullScreenUnLock()
{
    if (CCorvaApplicationManager::Instance()->GetLockState() == SoftWare::Unlocked) {
        SetLockState(SoftWare::Locked);
        // Without a screen nothing was locked, so there is nothing to record.
        if (CCorvaApplicationManager::Instance()->GetLockState() == SoftWare::Locked && PublicController())
            PublicController()->WriteSystemLog(corvane::SystemLogStruct::Lock);
        return;
    }
    if (!HasScreens())
        return;
    CLockWnd unlock(this);
    unlock.move(CorvaGUIToolkit::CentredTopLeft(ScreenGeometryOf(*this), unlock.size()));
    if (unlock.exec() == QDialog::Accepted)
        SetLockState(SoftWare::Unlocked);
}

void CFullScreenLockWidget::OnExitFullScreen()
{
    hide();
    if (PublicController())
        PublicController()->MWExitFullScreen();
}

void CFullScreenLockWidget::OnTimeOut()
{
    if (rect().contains(mapFromGlobal(QCursor::pos()))) {
        m_pTmrHide->start(kHideAfterMs);
        return;
    }
    m_pTmrHide->stop();
    hide();
}

void CFullScreenLockWidget::OnChangeCycleState(bool bCycleState)
{
    m_pPrevBtn->setVisible(bCycleState);
    m_pNextBtn->setVisible(bCycleState);
    m_bCycleState = bCycleState;
}

void CFullScreenLockWidget::keyPressEvent(QKeyEvent* event)
{
    if (CCorvaApplicationManager::Instance()->GetLockState() == SoftWare::Unlocked &&
        event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Escape) {
        OnExitFullScreen();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CFullScreenLockWidget::showEvent(QShowEvent* event)
{
    m_pTmrHide->start(kHideAfterMs);
    QWidget::showEvent(event);
}

}  // namespace Corvane
