#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPicturePlayWnd.h"

#include <QDateTime>
#include <QPushButton>
#include <QGridLayout>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QTimer>

#include "CorvaGUIToolkit/TextFit.h"
#include "CorvaPlayWindow/controller/Playback/BaseCameraPlaybackController.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackMenuManager.h"
#include "Rewindcore/PlaybackFile.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/MaxButtonStyle.h"
#include "ui_SmartPicturePlayWnd.h"

// Q_INIT_RESOURCE must be called outside any namespace.
static void InitSmartPicturePlayWndQrc()
{
    Q_INIT_RESOURCE(PlayerBar);
    Q_INIT_RESOURCE(SmartPicture);
}

namespace {

constexpr char kPlayWndZeroTime[] = "0000-00-00 00:00:00/0000-00-00 00:00:00";
constexpr int kPlayWndMaxButtonSize = 24;
// The smallest type the time label takes to show both times whole.
constexpr int kPlayWndLeastTimePointSize = 6;

QString PlayWndTimeText(std::time_t time)
{
    return QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

}  // namespace

CSmartPicturePlayWnd::CSmartPicturePlayWnd(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui_CSmartPicturePlayWnd>()), m_pParent(parent)
{
    static const bool registered = (InitSmartPicturePlayWndQrc(), true);
    Q_UNUSED(registered);
    m_pUi->setupUi(this);

    m_pController = new CorvaPlayWindow::CBaseCameraPlaybackController(this);
    m_pController->SetPlaybackWnd(m_pUi->m_pFramePlayWnd);
    using Action = CorvaPlayWindow::PlaybackMenuParam::PlaybackActionType;
    auto* menu = new CorvaPlayWindow::CPlaybackMenuManager(this);
    menu->CreateMenu(
        {Action::SequencePlay, Action::Pause, Action::Stop, Action::Slow, Action::Fast, Action::PlaySingleFrame});
    m_pController->SetPlaybackMenuManager(menu);

    ConnectControls();
    CreateMaxButton();

    m_pUi->m_pBtnPlay->setToolTip(tr("Play"));
    m_pUi->m_pBtnStop->setToolTip(tr("Stop"));
    m_pUi->m_pBtnSpeed->setToolTip(tr("Speed"));
    m_pUi->m_pBtnFrame->setToolTip(tr("Frame"));
    m_pUi->m_pBtnNormal->setToolTip(tr("Play"));
    m_pUi->m_pBtnPause->setToolTip(tr("Pause"));
    m_pUi->m_pBtnVolumnCtrl->setToolTip(tr("Open Sound"));
    m_pUi->m_pBtnSpeed->ReSetToNomarlStatus();
    m_pUi->m_pLabelState->setText(QString::fromLatin1(kPlayWndZeroTime));
    // The two times do not hold the window wider than its page has room
    // for: the label's type gets smaller instead (resizeEvent). The window
    // still asks for their width in the form's type, so that they show at
    // that size where the page has room.
    m_pUi->m_pLabelState->setMinimumWidth(1);
    m_iTimePointSize = m_pUi->m_pLabelState->font().pointSize();
    m_pUi->gridLayout->addItem(new QSpacerItem(m_pUi->m_pLabelState->sizeHint().width(), 0, QSizePolicy::Preferred,
                                               QSizePolicy::Fixed),
                               3, 0, 1, 2);

    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CSmartPicturePlayWnd::OnTimeOut);

    setObjectName(QStringLiteral("PlayWnd"));
    setStyleSheet(QStringLiteral("#PlayWnd{border-width:1px;border-style: solid;border-color: rgb(0,0,0);}"));
    m_pUi->pBottomFrame->setStyleSheet(QStringLiteral("background-color:rgb(213,213,213);"));

    m_pUi->m_pBtnPlay->setEnabled(false);
    InitPlayWnd();
    m_pBtnMax->raise();
}

// Out of line: the form's type is complete only here.
CSmartPicturePlayWnd::~CSmartPicturePlayWnd() = default;

void CSmartPicturePlayWnd::ConnectControls()
{
    connect(m_pUi->m_pBtnPlay, &QToolButton::clicked, this, &CSmartPicturePlayWnd::OnStartPlay);
    connect(m_pUi->m_pBtnStop, &QToolButton::clicked, this, &CSmartPicturePlayWnd::OnStopPlay);
    connect(m_pUi->m_pBtnFrame, &QToolButton::clicked, this, &CSmartPicturePlayWnd::OnFrame);
    connect(m_pUi->m_pBtnNormal, &QToolButton::clicked, this, &CSmartPicturePlayWnd::OnNormal);
    connect(m_pUi->m_pBtnPause, &QToolButton::clicked, this, &CSmartPicturePlayWnd::OnPause);
    connect(m_pUi->m_pBtnSpeed, &CPlayButton::SignalSlow, this, &CSmartPicturePlayWnd::OnSpeedSlow);
    connect(m_pUi->m_pBtnSpeed, &CPlayButton::SignalFast, this, &CSmartPicturePlayWnd::OnSpeedFast);
    connect(m_pUi->m_pBtnVolumnCtrl, &CorvaGUIToolkit::CVolumeButton::SignalVolumeValueChanged, this,
            &CSmartPicturePlayWnd::OnVolumeChanged);
    connect(m_pUi->m_pBtnVolumnCtrl, &CorvaGUIToolkit::CVolumeButton::SignalSoundOpened, this,
            &CSmartPicturePlayWnd::OnOpenVolumeStateChanged);
    connect(m_pUi->m_pFramePlayWnd, &CPlayWndFrame::SignalDoubleClicked, this,
            &CSmartPicturePlayWnd::SignalDoubleClicked);
}

void CSmartPicturePlayWnd::CreateMaxButton()
{
    m_pBtnMax = new QPushButton(m_pParent);
    m_pBtnMax->setObjectName(QStringLiteral("m_pBtnMax"));
    m_pBtnMax->setMaximumSize(kPlayWndMaxButtonSize, kPlayWndMaxButtonSize);
    m_pBtnMax->installEventFilter(this);
    m_pBtnMax->setMouseTracking(true);
    m_pBtnMax->show();
    SetMaxBtnStyle(false);
    connect(m_pBtnMax, &QPushButton::clicked, this, &CSmartPicturePlayWnd::SignalMaxBtnClicked);
}

void CSmartPicturePlayWnd::InitControls()
{
    m_pUi->m_pBtnPlay->setEnabled(false);
    InitPlayWnd();
}

bool CSmartPicturePlayWnd::SetPlaybackParams(const corvane::ICamera* camera,
                                             const std::vector<Rewindcore::CPlaybackFile*>& files)
{
    if (!camera || files.empty() || !files.front())
        return false;
    m_strEndTime = PlayWndTimeText(files.front()->GetFileEndTime());
    InitPlayWnd();
    // A clip the controller refused (it tells the operator why) offers no Play.
    const bool loaded = m_pController->SetPlaybackParams(camera, files, false);
    m_pUi->m_pBtnPlay->setEnabled(loaded);
    return loaded;
}

void CSmartPicturePlayWnd::InitPlayWnd()
{
    OnStopPlay();
    m_pUi->m_pBtnPlay->show();
    m_pUi->m_pBtnStop->show();
    m_pUi->m_pBtnNormal->hide();
    m_pUi->m_pBtnPause->hide();
    SetBtnStatus(false);
}

void CSmartPicturePlayWnd::StartPlay()
{
    OnStartPlay();
}

void CSmartPicturePlayWnd::SetBtnStatus(bool bEnable)
{
    for (QWidget* button : {static_cast<QWidget*>(m_pUi->m_pBtnStop), static_cast<QWidget*>(m_pUi->m_pBtnFrame),
                            static_cast<QWidget*>(m_pUi->m_pBtnNormal), static_cast<QWidget*>(m_pUi->m_pBtnPause),
                            static_cast<QWidget*>(m_pUi->m_pBtnSpeed), static_cast<QWidget*>(m_pUi->m_pBtnVolumnCtrl)})
        button->setEnabled(bEnable);
}

void CSmartPicturePlayWnd::SetCamera(corvane::ICamera* camera)
{
    m_pController->SetPlaybackCamera(camera);
}

void CSmartPicturePlayWnd::SetMaxBtnStyle(bool bMaximized)
{
    Corvane::ShowMaxButtonState(*m_pBtnMax, bMaximized, bMaximized ? tr("Restore") : tr("Enlarge"));
}

void CSmartPicturePlayWnd::SetRefreshInterval(int milliseconds)
{
    m_iRefreshInterval = milliseconds;
    if (m_pTimer->isActive())
        m_pTimer->start(m_iRefreshInterval);
}

void CSmartPicturePlayWnd::OnStartPlay()
{
    if (m_pController->IsPlayback())
        m_pController->StopPlayback();
    if (!m_pController->StartSequencePlayback(-1))
        return;
    m_pTimer->start(m_iRefreshInterval);
    ShowPlaying(true);
    SetBtnStatus(true);
}

void CSmartPicturePlayWnd::OnStopPlay()
{
    if (!m_pController->IsPlayback())
        return;
    m_pController->StopPlayback();
    ResetBar();
}

void CSmartPicturePlayWnd::OnFrame()
{
    m_pController->Frame();
    ShowPlaying(false);
    m_pUi->m_pBtnSpeed->setEnabled(false);
    m_pUi->m_pBtnSpeed->ReSetToNomarlStatus();
}

void CSmartPicturePlayWnd::OnNormal()
{
    if (m_pController->IsPause())
        m_pController->Pause(false);
    else
        m_pController->Normal();
    ShowPlaying(true);
    m_pUi->m_pBtnSpeed->setEnabled(true);
    m_pUi->m_pBtnFrame->setEnabled(true);
}

void CSmartPicturePlayWnd::OnPause()
{
    m_pController->Pause(true);
    ShowPlaying(false);
    m_pUi->m_pBtnFrame->setEnabled(false);
    m_pUi->m_pBtnSpeed->setEnabled(false);
}

void CSmartPicturePlayWnd::OnSpeedSlow(int iPos)
{
    for (int step = 0; step < iPos; ++step)
        m_pController->Slow();
}

void CSmartPicturePlayWnd::OnSpeedFast(int iPos)
{
    for (int step = 0; step < iPos; ++step)
        m_pController->Fast();
}

void CSmartPicturePlayWnd::OnTimeOut()
{
    if (m_pController->IsPlayback() || m_pController->IsAbortToPlayback()) {
        m_pUi->m_pLabelState->setText(
            QStringLiteral("%1/%2").arg(PlayWndTimeText(m_pController->GetOSDTime()), m_strEndTime));
        return;
    }
    // The clip ended or broke off.
    ResetBar();
}

void CSmartPicturePlayWnd::OnVolumeChanged(int iValue)
{
    m_pController->SetVolume(static_cast<unsigned short>(iValue));
    m_pUi->m_pBtnVolumnCtrl->SetVolumeValue(iValue);
}

void CSmartPicturePlayWnd::OnOpenVolumeStateChanged(bool bState)
{
    if (bState) {
        if (!m_pController->OpenSound())
            return;
        m_pUi->m_pBtnVolumnCtrl->setToolTip(tr("Close Sound"));
        m_pUi->m_pBtnVolumnCtrl->OpenSound();
        return;
    }
    m_pController->CloseSound();
    m_pUi->m_pBtnVolumnCtrl->setToolTip(tr("Open Sound"));
    m_pUi->m_pBtnVolumnCtrl->CloseSound();
}

void CSmartPicturePlayWnd::ResetBar()
{
    m_pTimer->stop();
    m_pUi->m_pLabelState->setText(QString::fromLatin1(kPlayWndZeroTime));
    m_pUi->m_pBtnPlay->show();
    m_pUi->m_pBtnStop->show();
    m_pUi->m_pBtnNormal->hide();
    m_pUi->m_pBtnPause->hide();
    SetBtnStatus(false);
    m_pUi->m_pBtnSpeed->ReSetToNomarlStatus();
    m_pUi->m_pBtnSpeed->HideSliderFrame();
    m_pUi->m_pBtnVolumnCtrl->CloseSound();
}

void CSmartPicturePlayWnd::ShowPlaying(bool bPlaying)
{
    // Playing offers Pause; paused or stepping offers Normal in its place.
    m_pUi->m_pBtnPlay->hide();
    m_pUi->m_pBtnStop->show();
    m_pUi->m_pBtnNormal->setVisible(!bPlaying);
    m_pUi->m_pBtnPause->setVisible(bPlaying);
}

void CSmartPicturePlayWnd::resizeEvent(QResizeEvent* event)
{
    m_pBtnMax->setGeometry(m_pParent->width() - kPlayWndMaxButtonSize, geometry().top(), kPlayWndMaxButtonSize,
                           kPlayWndMaxButtonSize);
    m_pBtnMax->raise();
    if (m_iTimePointSize > 0)
        CorvaGUIToolkit::FitFontToWidth(*m_pUi->m_pLabelState, m_iTimePointSize, kPlayWndLeastTimePointSize);
    QFrame::resizeEvent(event);
}

void CSmartPicturePlayWnd::showEvent(QShowEvent* event)
{
    m_pBtnMax->show();
    QFrame::showEvent(event);
}

void CSmartPicturePlayWnd::hideEvent(QHideEvent* event)
{
    m_pBtnMax->hide();
    QFrame::hideEvent(event);
}
