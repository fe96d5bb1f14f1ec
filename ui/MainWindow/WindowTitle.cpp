#include "ui/MainWindow/WindowTitle.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QStyle>
#include <QToolButton>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/CustomConfigMgr.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/OutsidePicture.h"
#include "logical/Common/Loggers.h"
#include "logical/PublicInterface/SystemLogStruct.h"
#include "ui/CorvaApplication/CustomEvent.h"
#include "ui/CorvaApplication/LockDlg.h"
#include "ui/MainWindow/ResolutionMenu.h"
#include "ui/MainWindow/ToolDialogs/BasePlayWnd.h"

// The title's pictures and the tab bar's background; the lock button shows
// the login window's lock.
void InitTitleImagesResources()
{
    Q_INIT_RESOURCE(TitleImages);
    Q_INIT_RESOURCE(UserManage);
}

namespace Corvane {

const char* const CWindowTitle::kFullSizeButton = "m_pFullSizeBtn";
const char* const CWindowTitle::kNormalSizeButton = "m_pNormalSizeBtn";

namespace {

constexpr int kWindowTitleHeight = 30;
constexpr int kStripSpacer = 15;
const char kBrandedLogo[] = ":/Corvane/Title/Images/System/Title/Sentrymark.png";
const char kPlainLogo[] = ":/Corvane/Title/Images/System/Title/Eye.png";
const char kBlackRedSkin[] = "BlackRedSkin";

}  // namespace

CWindowTitle::CWindowTitle(QWidget* parent)
    : CFancyTitle(parent), m_pResolutionMenu(new CResolutionMenu(this)), m_pTitleLabel(new QLabel(this)),
      m_pExitAction(new QAction(QIcon(QStringLiteral(":/Corvane/Menu/Images/System/Menu/Exit.png")), tr("Exit"), this)),
      m_pLockAction(
          new QAction(QIcon(QStringLiteral(":/Corvane/Menu/Images/System/Menu/LockUser.png")), tr("Lock"), this))
{
    InitTitleImagesResources();
    SetOpenDoubleClickEnable(true);
    InitTitle();
    OnUpdateResolutionBtn();
    m_pTitleLabel->installEventFilter(this);
    connect(this, &CWindowTitle::SignalShowSize, m_pResolutionMenu, &CResolutionMenu::OnShowResolution);
    // Queued: the window's size state must have settled first.
    connect(this, &CFancyTitle::SignalWndSizeStatusChanged, this, &CWindowTitle::OnUpdateResolutionBtn,
            Qt::QueuedConnection);
    connect(this, &CFancyTitle::SignalWndSizeStatusChanged, m_pResolutionMenu, &CResolutionMenu::OnUpdateResolution,
            Qt::QueuedConnection);
}

CWindowTitle::~CWindowTitle() = default;

QToolButton* CWindowTitle::MakeButton(const char* objectName)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

void CWindowTitle::InitTitle()
{
    setFixedHeight(kWindowTitleHeight);
    ShowLogo(true);
    m_pLockBtn = MakeButton("m_pLockBtn");
    m_pLockBtn->setDefaultAction(m_pLockAction);
    m_pMinimizeBtn = MakeButton("m_pMinimizeBtn");
    m_pCloseBtn = MakeButton("m_pCloseBtn");
    m_pCloseBtn->setDefaultAction(m_pExitAction);
    m_pCloseBtn->setShortcut(QKeySequence(Qt::ALT + Qt::Key_F4));
    m_pResolutionBtn = MakeButton(kFullSizeButton);
    for (QToolButton* button : {m_pMinimizeBtn, m_pCloseBtn, m_pResolutionBtn})
        button->setFocusPolicy(Qt::ClickFocus);
    connect(m_pExitAction, &QAction::triggered, this, &CWindowTitle::OnCloseWindow);
    connect(m_pLockAction, &QAction::triggered, this, &CWindowTitle::OnLockUser);
    connect(m_pMinimizeBtn, &QToolButton::clicked, this, &CWindowTitle::OnShowSmall);
}

void CWindowTitle::ShowLogo(bool withCustomLogo)
{
    QPixmap logo;
    if (withCustomLogo) {
        const QVariant custom = CorvaGUIToolkit::CUiSingleton<Dataloom::CCustomConfigMgr>::Instance()->GetCustomValue(
            Dataloom::CCustomConfigMgr::TitleLogo);
        if (!custom.isNull())
            logo = QPixmap::fromImage(
                Foundry::OutsidePicture::Decode(custom.toByteArray(), corvane::loggers::kMainWindow));
    }
    if (logo.isNull()) {
        const bool branded =
            CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->GetVersionType();
        logo.load(QLatin1String(branded ? kBrandedLogo : kPlainLogo));
    }
    m_pTitleLabel->clear();
    m_pTitleLabel->setPixmap(logo);
}

QWidget* CWindowTitle::MakeButtonStrip() const
{
    auto* strip = new QWidget;
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pLockBtn);
    layout->addSpacerItem(new QSpacerItem(kStripSpacer, kStripSpacer, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(m_pMinimizeBtn);
    layout->addWidget(m_pResolutionBtn);
    layout->addWidget(m_pCloseBtn);
    return strip;
}

QWidget* CWindowTitle::IndependentWindow() const
{
    return TitledWindow();
}

void CWindowTitle::SetTitleName(const QString& name)
{
    QFont font = m_pTitleLabel->font();
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    font.setPointSizeF(10.0);
    font.setWeight(QFont::Bold);
    QPalette palette = m_pTitleLabel->palette();
    const auto skin = CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->GetClientConfig(
        Dataloom::CClientConfigManager::SkinName);
    if (skin)
        palette.setBrush(QPalette::All, QPalette::WindowText,
                         skin->Value == QLatin1String(kBlackRedSkin) ? Qt::white : Qt::black);
    m_pTitleLabel->clear();
    m_pTitleLabel->setFont(font);
    m_pTitleLabel->setPalette(palette);
    m_pTitleLabel->setText(name);
}

bool CWindowTitle::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pTitleLabel && event->type() == QEvent::MouseMove) {
        QWidget::mouseMoveEvent(static_cast<QMouseEvent*>(event));
        // Accepted, so that it does not go on to the title's drag handling either.
        event->accept();
        return true;
    }
    return CFancyTitle::eventFilter(watched, event);
}

void CWindowTitle::OnUpdateResolutionBtn()
{
    const QWidget* window = IndependentWindow();
    if (!window)
        return;
    const bool large = window->isFullScreen() || window->isMaximized();
    m_pResolutionBtn->setObjectName(QLatin1String(large ? kNormalSizeButton : kFullSizeButton));
    // The style sheet picks the icon by object name.
    m_pResolutionBtn->style()->unpolish(m_pResolutionBtn);
    m_pResolutionBtn->style()->polish(m_pResolutionBtn);
    m_pResolutionBtn->update();
}

void CWindowTitle::OnLockUser()
{
    if (auto* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance())
        controller->WriteSystemLog(corvane::SystemLogStruct::Lock);
    CLockDlg lock(window());
    // Flush with the title's right end, one pixel below its top.
    lock.move(mapToGlobal(QPoint(width() - lock.width() - 1, 1)));
    lock.exec();
}

void CWindowTitle::OnShowSmall()
{
    QWidget* window = IndependentWindow();
    if (!window)
        return;
    window->showMinimized();
    emit SignalShowMinSize();
}

void CWindowTitle::OnCloseWindow()
{
    QWidget* window = IndependentWindow();
    if (!window)
        return;
    window->close();
    emit SignalCloseApp();
}

void CWindowTitle::OnOpenPlayer()
{
    if (!m_pPlayer)
        m_pPlayer = new CBasePlayWnd(IndependentWindow(), true);
    m_pPlayer->show();
}

void CWindowTitle::OnShowActiveStatus()
{
    QWidget* window = IndependentWindow();
    if (!window)
        return;
    CCustomEvent event(CCustomEvent::ShowActiveStatus);
    QCoreApplication::sendEvent(window, &event);
    QApplication::alert(window, 0);
}

}  // namespace Corvane
