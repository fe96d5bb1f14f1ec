#include "ui/MainWindow/ToolDialogs/BasePlayWnd.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/ToolButton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/SystemStatusMonitor.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/Loggers.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/MainWindow/MainWindow.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui_BasePlayWnd.h"

// Q_INIT_RESOURCE must be called outside any namespace.
static void InitBasePlayWndQrc()
{
    Q_INIT_RESOURCE(PlayerBar);
    Q_INIT_RESOURCE(LocalPlayer);
    Q_INIT_RESOURCE(TitleImages);
    Q_INIT_RESOURCE(AlarmPreviewDlg);
}

namespace {

using Corvane::CMainWindowManager;

const char kPlayerImages[] = ":/Corvane/Player/Images/Public/Component/Player/";
const char kDialogImages[] = ":/Corvane/Dialog/Images/Public/Control/Dialog/";
const char kZeroTime[] = "00:00:00/00:00:00";
constexpr int kRefreshMs = 1000;
const QSize kCifNormal(360, 408);
const QSize k4CifNormal(712, 696);
const QSize kCifPicture(352, 288);
const QSize k4CifPicture(704, 576);
// A window this large or larger shows the maximised title buttons.
const QSize kMaxedFrom(713, 697);

constexpr int kLogStartPlayback = 802;
constexpr int kLogStopPlayback = 803;
constexpr int kLogPlaybackSnapshot = 806;

QString PlayerImage(const char* name)
{
    return QString::fromLatin1(kPlayerImages) + QString::fromLatin1(name) + QStringLiteral(".png");
}

QString DialogImage(const char* name)
{
    return QString::fromLatin1(kDialogImages) + QString::fromLatin1(name) + QStringLiteral(".png");
}

// The button's border images: normal and hover, and the image when disabled.
void SetBorderImages(QWidget* button, const QString& normal, const QString& hover, const QString& disabled)
{
    const QString name = button->objectName();
    button->setStyleSheet(QStringLiteral("QToolButton#%1{border-image:url(%2);}"
                                         "QToolButton#%1:hover{border-image:url(%3);}"
                                         "QToolButton#%1:disabled{border-image:url(%4);}")
                              .arg(name, normal, hover, disabled));
}

void SetButtonState(QWidget* button, const char* image, bool enabled)
{
    button->setEnabled(enabled);
    const std::string name(image);
    SetBorderImages(button, PlayerImage(image), PlayerImage((name + "Hover").c_str()),
                    PlayerImage((name + "Dis").c_str()));
}

QString HourText(int seconds)
{
    return QTime(0, 0).addSecs(seconds).toString(QStringLiteral("HH:mm:ss"));
}

CPublicClientController* ClientController()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

const corvane::CSystemConfig* SystemConfig()
{
    return Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetSystemConfig();
}

Dataloom::CInformationMgr* Information()
{
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
}

// The B-frame level of the configured play performance.
unsigned BFrameLevel(int performance)
{
    switch (performance) {
        case corvane::ISystemConfig::kPlayPerformanceShortestDelay:
            return 2;
        case corvane::ISystemConfig::kPlayPerformanceBalanced:
        case corvane::ISystemConfig::kPlayPerformanceFluent:
            return 1;
        default:
            return 0;
    }
}

}  // namespace

CBasePlayWnd::CBasePlayWnd(QWidget* parent, bool canOpenFile)
    : CBaseDialog(parent), m_pUi(std::make_unique<Ui_CBasePlayerClass>()), m_bCanOpenFile(canOpenFile)
{
    static const bool registered = (InitBasePlayWndQrc(), true);
    Q_UNUSED(registered);
    // Dialog and popup bits together make a tool window over its parent.
    setWindowFlags(windowFlags() | Qt::Popup);
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Video Player"));
    SetCloseBtnVisible(true);
    setAcceptDrops(true);
    layout()->setContentsMargins(0, 0, 0, 0);
    SetTitleDoubleClickEnable(true);
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        m_ptRemembered = screen->availableGeometry().center() - QPoint(width() / 2, height() / 2);

    MakeTitleButtons();
    OnCifBtnClicked();
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(kRefreshMs);
    connect(m_pTimer, &QTimer::timeout, this, &CBasePlayWnd::OnTimer);
    ConnectControls();
    m_pUi->m_pBtnSpeed->ReSetToNomarlStatus();
    m_pUi->m_pBtnVolumnCtrl->CloseSound();

    m_pUi->m_pBtnPlay->setToolTip(tr("Play"));
    m_pUi->m_pBtnNormal->setToolTip(tr("Play"));
    m_pUi->m_pBtnPause->setToolTip(tr("Pause"));
    m_pUi->m_pBtnStop->setToolTip(tr("Stop"));
    m_pUi->m_pBtnSpeed->setToolTip(tr("Speed"));
    m_pUi->m_pBtnFrame->setToolTip(tr("Frame"));
    m_pUi->m_pBtnZoom->setToolTip(tr("Digital Zoom"));
    m_pUi->m_pBtnVolumnCtrl->setToolTip(tr("Open Sound"));
    m_pUi->m_pBtnSnapshot->setToolTip(tr("Snapshot"));
    m_pUi->m_pBtnPath->setToolTip(tr("Open file"));

    m_pUi->m_pBtnNormal->hide();
    m_pUi->m_pBtnPause->hide();
    SetStopBtnState(false);
    SetSpeedBtnState(false);
    SetFrameBtnState(false);
    SetSnapshotBtnState(false);
    SetVolumeBtnState(false);
    SetEZoomBtnState(false);
    m_pUi->m_pSlider->setEnabled(false);
    m_pUi->m_pBtnVolumnCtrl->show();
    m_pUi->m_pBtnToCloseSound->hide();
    m_pUi->m_pBtnVolumnCtrl->SetVolumeValue(m_player.GetVolume());
    m_pUi->m_pBtnVolumnCtrl->CloseSound();
    m_pUi->m_pFramePlayWnd->installEventFilter(this);
    installEventFilter(this);
    if (m_bCanOpenFile)
        connect(m_pUi->m_pBtnPath, &QToolButton::clicked, this, &CBasePlayWnd::OpenFile);
    else
        m_pUi->m_pBtnPath->hide();
    m_pUi->m_pLabelSpeed->setParent(m_pUi->frameContent);
    m_pUi->m_pLabelSpeed->raise();
    m_pUi->m_pLabelSpeed->hide();
    m_pUi->m_pLabelState->setText(QString::fromLatin1(kZeroTime));

    m_player.RegisterObserver(this);
    qRegisterMetaType<Avlink::StateType>("StateType");
    connect(this, &CBasePlayWnd::SignalStateChanged, this, &CBasePlayWnd::OnStateChanged);
    connect(m_pUi->m_pFramePlayWnd, &CPlayWndFrame::SignalEZoomCtrl, this, &CBasePlayWnd::OnEZoom);
}

CBasePlayWnd::~CBasePlayWnd()
{
    m_player.AsyncUnregisterObserver(this);
    // No draw call may reach the frame once this returns.
    m_player.StopPlay();
}

void CBasePlayWnd::MakeTitleButtons()
{
    const auto make = [this](const char* name, QSize size) {
        auto* button = new CorvaGUIToolkit::CToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setFixedSize(size);
        AddTitleWidget(button);
        return button;
    };
    // The title bar adds each left of those before it: added right to left.
    m_pNormalBtn = make("m_pNormalBtn", QSize(24, 23));
    m_pMaxBtn = make("m_pMaxBtn", QSize(24, 23));
    m_pBtn4CIF = make("m_pBtn4CIF", QSize(32, 20));
    m_pBtnCIF = make("m_pBtnCIF", QSize(32, 20));
    const QString hover =
        QStringLiteral("QToolButton:hover{background-image:url(%1);}").arg(DialogImage("DialogBtnHover"));
    for (auto [button, icon] : {std::pair{m_pMaxBtn, "FullScreen"}, std::pair{m_pNormalBtn, "Normal"}}) {
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::ClickFocus);
        button->setIcon(QIcon(DialogImage(icon)));
        button->setStyleSheet(hover);
    }
    m_pMaxBtn->setToolTip(tr("Maximize"));
    m_pNormalBtn->setToolTip(tr("Restore"));
    m_pBtnCIF->setToolTip(QStringLiteral("CIF"));
    m_pBtn4CIF->setToolTip(QStringLiteral("4CIF"));
    connect(m_pBtnCIF, &QToolButton::clicked, this, &CBasePlayWnd::OnCifBtnClicked);
    connect(m_pBtn4CIF, &QToolButton::clicked, this, &CBasePlayWnd::On4CifBtnClicked);
    connect(m_pMaxBtn, &QToolButton::clicked, this, &CBasePlayWnd::OnShowMax);
    connect(m_pNormalBtn, &QToolButton::clicked, this, &CBasePlayWnd::OnShowNormal);
}

void CBasePlayWnd::ConnectControls()
{
    connect(m_pUi->m_pBtnPlay, &QToolButton::clicked, this, &CBasePlayWnd::OnStartPlay);
    connect(m_pUi->m_pBtnStop, &QToolButton::clicked, this, &CBasePlayWnd::OnStopPlay);
    connect(this, &CBasePlayWnd::SignalFilePlayEnd, this, &CBasePlayWnd::OnStopPlay);
    connect(m_pUi->m_pBtnPause, &QToolButton::clicked, this, &CBasePlayWnd::OnPause);
    connect(m_pUi->m_pBtnNormal, &QToolButton::clicked, this, &CBasePlayWnd::OnNormal);
    connect(m_pUi->m_pBtnFrame, &QToolButton::clicked, this, &CBasePlayWnd::OnFrame);
    connect(m_pUi->m_pBtnZoom, &QToolButton::clicked, this, &CBasePlayWnd::OnEnableZoom);
    connect(m_pUi->m_pBtnSnapshot, &QToolButton::clicked, this, &CBasePlayWnd::OnSnapshot);
    connect(m_pUi->m_pBtnSpeed, &CPlayButton::SignalSlow, this, &CBasePlayWnd::OnSpeedSlow);
    connect(m_pUi->m_pBtnSpeed, &CPlayButton::SignalFast, this, &CBasePlayWnd::OnSpeedFast);
    connect(m_pUi->m_pBtnVolumnCtrl, &CorvaGUIToolkit::CVolumeButton::SignalVolumeValueChanged, this,
            &CBasePlayWnd::OnVolumeChanged);
    connect(m_pUi->m_pBtnVolumnCtrl, &CorvaGUIToolkit::CVolumeButton::SignalSoundOpened, this,
            &CBasePlayWnd::OnOpenVolumeStateChanged);
    connect(m_pUi->m_pSlider, &CorvaGUIToolkit::CSlider::SignalValueChangedReleased, this,
            &CBasePlayWnd::SliderChanged);
    connect(this, &CBasePlayWnd::SignalStateStopPlay, this, &CBasePlayWnd::OnStateStopPlayEvent);
}

void CBasePlayWnd::SetPlayFileName(const std::string& path)
{
    if (path.empty() || path.size() > kMaxPathLength)
        return;
    m_strFile = path;
}

void CBasePlayWnd::SetPlayFileNameQStr(const QString& path)
{
    SetPlayFileName(CorvaGUIToolkit::ConvertFromUnicode(path));
}

QSize CBasePlayWnd::GetPictureSize() const
{
    return m_eSizeLevel == kSize4Cif ? k4CifPicture : kCifPicture;
}

// Sizes and position.

void CBasePlayWnd::SetSizeButtons(bool cifActive, bool cif4Active)
{
    // The active size's button is disabled: it keeps its picture rather than
    // fading, so the operator sees which size he has.
    const auto show = [](QToolButton* button, const QString& image) {
        QIcon icon;
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
            icon.addPixmap(QPixmap(image), mode);
        button->setIcon(icon);
        button->setIconSize(button->size());
    };
    show(m_pBtnCIF, DialogImage(cifActive ? "CifHover" : "Cif"));
    show(m_pBtn4CIF, DialogImage(cif4Active ? "4CifHover" : "4Cif"));
}

void CBasePlayWnd::OnCifBtnClicked()
{
    m_pBtnCIF->setEnabled(false);
    m_pBtn4CIF->setEnabled(true);
    AdjustPlayWndSize(kSizeCif);
}

void CBasePlayWnd::On4CifBtnClicked()
{
    m_pBtnCIF->setEnabled(true);
    m_pBtn4CIF->setEnabled(false);
    AdjustPlayWndSize(kSize4Cif);
}

void CBasePlayWnd::AdjustPlayWndSize(PlayWndSizeLevel level)
{
    m_eSizeLevel = level;
    m_pUi->m_pFramePlayWnd->SetFrameRectSize(GetPictureSize());
    OnShowNormal();
}

void CBasePlayWnd::OnShowNormal()
{
    SetWindowMaxed(false);
    ShowNormalSize();
    move(m_ptRemembered);
}

void CBasePlayWnd::OnShowMax()
{
    SetWindowMaxed(true);
    Maximize();
}

void CBasePlayWnd::ShowNormalSize()
{
    // Leaves the maximised state without showing a hidden dialog.
    if (IsMaximize())
        setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(m_eSizeLevel == kSize4Cif ? k4CifNormal : kCifNormal);
}

void CBasePlayWnd::SetWindowMaxed(bool maxed)
{
    m_pMaxBtn->setVisible(!maxed);
    m_pNormalBtn->setVisible(maxed);
    if (maxed) {
        m_pBtnCIF->setEnabled(true);
        m_pBtn4CIF->setEnabled(true);
        SetSizeButtons(false, false);
        return;
    }
    SetSizeButtons(m_eSizeLevel == kSizeCif, m_eSizeLevel == kSize4Cif);
}

void CBasePlayWnd::resizeEvent(QResizeEvent* event)
{
    const QSize size = event->size();
    SetWindowMaxed(size.width() >= kMaxedFrom.width() && size.height() >= kMaxedFrom.height());
    CBaseDialog::resizeEvent(event);
}

void CBasePlayWnd::moveEvent(QMoveEvent* event)
{
    if (event->pos() != QPoint(0, 0))
        m_ptRemembered = event->pos();
    CBaseDialog::moveEvent(event);
}

bool CBasePlayWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this) {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Hide:
                m_ptRemembered = frameGeometry().topLeft();
                SetWindowMaxed(false);
                ShowNormalSize();
                move(m_ptRemembered);
                break;
            case QEvent::Enter:
                if (m_player.IsPlay())
                    m_pUi->m_pLabelSpeed->show();
                break;
            case QEvent::Leave:
                m_pUi->m_pLabelSpeed->hide();
                break;
            default:
                break;
        }
    } else if (watched == m_pUi->m_pFramePlayWnd && event->type() == QEvent::Resize) {
        OnFrameResized();
    }
    return CBaseDialog::eventFilter(watched, event);
}

void CBasePlayWnd::OnFrameResized()
{
    CPlayWndFrame* frame = m_pUi->m_pFramePlayWnd;
    QLabel* speed = m_pUi->m_pLabelSpeed;
    speed->move(frame->width() - speed->width(), 0);
    m_player.SetDisplayRegion(0, 0, 0, 0);
    frame->SetFrameRectSize(frame->size());
}

// Choosing a file.

void CBasePlayWnd::OpenFile()
{
    const corvane::CSystemConfig* config = SystemConfig();
    const QString start = !m_strFile.empty() ? CorvaGUIToolkit::ConvertToUnicode(m_strFile)
                          : config           ? CorvaGUIToolkit::ConvertToUnicode(config->GetVideoSavedPath())
                                             : QString();
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Select Video File"), start,
                                                        tr("Video Files") + QStringLiteral(" (*.mp4)"));
    if (chosen.isEmpty())
        return;
    if (!IsPathTaken(chosen))
        return;
    SetPlayFileNameQStr(chosen);
    OnStartPlay();
}

bool CBasePlayWnd::IsPathTaken(const QString& path)
{
    // The operator's choice has the same bound as every other way a path comes in.
    const std::size_t bytes = CorvaGUIToolkit::ConvertFromUnicode(path).size();
    if (bytes <= kMaxPathLength)
        return true;
    FOUNDRY_LOG_WARN(corvane::loggers::kMainWindow,
                     "The player takes paths of at most %zu bytes; the chosen file of %zu is not played.",
                     kMaxPathLength, bytes);
    return false;
}

void CBasePlayWnd::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.front().isLocalFile() && urls.front().toLocalFile().endsWith(QStringLiteral(".mp4")))
        event->acceptProposedAction();
}

void CBasePlayWnd::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !IsPathTaken(urls.front().toLocalFile()))
        return;
    m_player.StopPlay();
    if (m_bZoomOn)
        OnEnableZoom();
    SetPlayFileNameQStr(urls.front().toLocalFile());
    OnStartPlay();
    event->acceptProposedAction();
}

// Playing.

int CBasePlayWnd::OnStartPlay()
{
    if (m_strFile.empty())
        return -1;
    const corvane::CSystemConfig* config = SystemConfig();
    const unsigned level = BFrameLevel(config ? config->GetPlayPerfor() : -1);
    void* window = reinterpret_cast<void*>(m_pUi->m_pFramePlayWnd->winId());
    if (!m_player.StartPlay(m_strFile, window, std::string())) {
        Information()->ShowInformationAtScreenRightBottom(tr("Start playback failed!"), this, false, false, false);
        return 0;
    }
    m_player.ThrowBFrame(level);
    m_player.RegisterDrawFun(&CBasePlayWnd::DrawFun, this);
    return 0;
}

void CBasePlayWnd::OnStopPlay()
{
    m_player.StopPlay();
    if (m_bZoomOn)
        OnEnableZoom();
}

void CBasePlayWnd::OnPause()
{
    m_player.Pause(true);
}

void CBasePlayWnd::OnNormal()
{
    if (m_player.IsPause())
        m_player.Pause(false);
    else
        m_player.Normal();
}

void CBasePlayWnd::OnFrame()
{
    m_player.Frame();
}

void CBasePlayWnd::OnSlow()
{
    m_player.Slow();
}

void CBasePlayWnd::OnFast()
{
    m_player.Fast();
}

void CBasePlayWnd::OnSpeedSlow(int steps)
{
    for (int i = 0; i < steps; ++i)
        m_player.Slow();
}

void CBasePlayWnd::OnSpeedFast(int steps)
{
    for (int i = 0; i < steps; ++i)
        m_player.Fast();
}

void CBasePlayWnd::DrawFun(int /*port*/, void* context, void* user)
{
    auto* self = static_cast<CBasePlayWnd*>(user);
    if (self->m_bZoomOn)
        self->m_pUi->m_pFramePlayWnd->DrawRect(context);
}

void CBasePlayWnd::paintEvent(QPaintEvent* event)
{
    m_player.RefreshPlay();
    CBaseDialog::paintEvent(event);
}

// States.

void CBasePlayWnd::UpdateLocalPlaybackState(StateType state)
{
    emit SignalStateChanged(state);
}

void CBasePlayWnd::ShowPlayingLook()
{
    m_pUi->m_pBtnPlay->hide();
    m_pUi->m_pBtnNormal->hide();
    m_pUi->m_pBtnPause->show();
    SetStopBtnState(true);
    SetSpeedBtnState(true);
    SetFrameBtnState(true);
    SetSnapshotBtnState(true);
}

void CBasePlayWnd::ShowPlayingStarted()
{
    ShowPlayingLook();
    SetVolumeBtnState(true);
    SetEZoomBtnState(true);
    m_pUi->m_pBtnVolumnCtrl->SetVolumeValue(m_player.GetVolume());
    // The library paints the frame; Qt must not paint over it.
    m_pUi->m_pFramePlayWnd->setUpdatesEnabled(false);
    m_pTimer->start();
    m_pUi->m_pSlider->setValue(0);
    m_pUi->m_pSlider->setEnabled(true);
    m_pUi->m_pLabelSpeed->setText(QStringLiteral("1x"));
    m_timeTotal = QTime(0, 0).addSecs(m_player.GetRecordTime());
    m_pUi->m_pLabelState->setText(QStringLiteral("00:00:00/") + m_timeTotal.toString(QStringLiteral("HH:mm:ss")));
    m_pUi->m_pLabelSpeed->show();
    WriteCameraLog(kLogStartPlayback);
}

void CBasePlayWnd::ShowSpeed()
{
    const int exponent = m_player.GetPlaySpeed();
    m_pUi->m_pLabelSpeed->setText(exponent >= 0 ? QStringLiteral("%1x").arg(1 << exponent)
                                                : QStringLiteral("1/%1x").arg(1 << -exponent));
}

void CBasePlayWnd::OnStateChanged(StateType state)
{
    switch (state) {
        case Avlink::kStateStartPlay:
            ShowPlayingStarted();
            break;
        case Avlink::kStateStopPlay:
            m_pUi->m_pLabelState->setText(QString::fromLatin1(kZeroTime));
            emit SignalStateStopPlay();
            WriteCameraLog(kLogStopPlayback);
            break;
        case Avlink::kStatePause:
            m_pUi->m_pBtnPlay->hide();
            m_pUi->m_pBtnPause->hide();
            m_pUi->m_pBtnNormal->show();
            SetStopBtnState(true);
            SetSpeedBtnState(false);
            SetFrameBtnState(false);
            break;
        case Avlink::kStateResume:
            m_pUi->m_pBtnPlay->hide();
            m_pUi->m_pBtnNormal->hide();
            m_pUi->m_pBtnPause->show();
            SetSpeedBtnState(true);
            SetFrameBtnState(true);
            break;
        case Avlink::kStateFrame:
            m_pUi->m_pBtnPlay->hide();
            m_pUi->m_pBtnPause->hide();
            m_pUi->m_pBtnNormal->show();
            SetStopBtnState(true);
            SetFrameBtnState(true);
            SetSpeedBtnState(false);
            m_pUi->m_pSlider->setValue(m_player.GetPlayPos());
            m_pUi->m_pBtnSpeed->ReSetToNomarlStatus();
            m_pUi->m_pLabelSpeed->setText(QStringLiteral("1x"));
            break;
        case Avlink::kStateFast:
        case Avlink::kStateSlow:
            ShowPlayingLook();
            ShowSpeed();
            break;
        case Avlink::kStateNormal:
            ShowPlayingLook();
            m_pUi->m_pLabelSpeed->setText(QStringLiteral("1x"));
            break;
        case Avlink::kStateOpenSound:
        case Avlink::kStateCloseSound:
            m_pUi->m_pBtnVolumnCtrl->SetVolumeValue(m_player.GetVolume());
            break;
        case Avlink::kStatePlayEnd:
            emit SignalFilePlayEnd();
            break;
        default:
            break;
    }
}

void CBasePlayWnd::OnStateStopPlayEvent()
{
    SetStopBtnState(false);
    SetSpeedBtnState(false);
    SetFrameBtnState(false);
    SetSnapshotBtnState(false);
    SetEZoomBtnState(false);
    m_pUi->m_pBtnSpeed->HideSliderFrame();
    m_pUi->m_pBtnSpeed->ReSetToNomarlStatus();
    SetVolumeBtnState(false);
    m_pUi->m_pBtnPause->hide();
    m_pUi->m_pBtnNormal->hide();
    m_pUi->m_pBtnPlay->show();
    m_pUi->m_pLabelSpeed->hide();
    m_pUi->m_pBtnVolumnCtrl->SetVolumeValue(m_player.GetVolume());
    m_pUi->m_pBtnVolumnCtrl->CloseSound();
    m_pUi->m_pFramePlayWnd->setUpdatesEnabled(true);
    m_pTimer->stop();
    m_pUi->m_pSlider->setValue(0);
    m_pUi->m_pSlider->setEnabled(false);
}

void CBasePlayWnd::SetStopBtnState(bool enabled)
{
    SetButtonState(m_pUi->m_pBtnStop, "Stop", enabled);
}

void CBasePlayWnd::SetSpeedBtnState(bool enabled)
{
    SetButtonState(m_pUi->m_pBtnSpeed, "PlaySpeed", enabled);
}

void CBasePlayWnd::SetFrameBtnState(bool enabled)
{
    SetButtonState(m_pUi->m_pBtnFrame, "Frame", enabled);
}

void CBasePlayWnd::SetSnapshotBtnState(bool enabled)
{
    SetButtonState(m_pUi->m_pBtnSnapshot, "Snapshot", enabled);
}

void CBasePlayWnd::SetEZoomBtnState(bool enabled)
{
    SetButtonState(m_pUi->m_pBtnZoom, "Zoom", enabled);
}

void CBasePlayWnd::SetVolumeBtnState(bool enabled)
{
    m_pUi->m_pBtnVolumnCtrl->setEnabled(enabled);
}

// Position, time and sound.

void CBasePlayWnd::ShowTime()
{
    m_pUi->m_pLabelState->setText(HourText(m_player.GetPlayedTime()) + QLatin1Char('/') +
                                  m_timeTotal.toString(QStringLiteral("HH:mm:ss")));
}

void CBasePlayWnd::OnTimer()
{
    if (m_pUi->m_pSlider->isSliderDown())
        return;
    if (!m_player.IsPause() && !m_player.IsFrame())
        m_pUi->m_pSlider->setValue(m_player.GetPlayPos());
    if (m_player.IsPlay())
        ShowTime();
}

void CBasePlayWnd::SliderChanged(int value)
{
    if (m_player.IsPlay() && m_player.SetPlayPos(value))
        ShowTime();
}

void CBasePlayWnd::OnVolumeChanged(int value)
{
    m_player.SetVolume(static_cast<unsigned short>(std::max(value, 0)));
    m_pUi->m_pBtnVolumnCtrl->SetVolumeValue(value);
}

void CBasePlayWnd::OnOpenVolumeStateChanged(bool open)
{
    if (!open) {
        m_player.CloseSound();
        m_pUi->m_pBtnVolumnCtrl->setToolTip(tr("Open Sound"));
        m_pUi->m_pBtnVolumnCtrl->CloseSound();
        return;
    }
    if (!m_player.OpenSound()) {
        Information()->ShowInformationAtScreenRightBottom(tr("The video file does not support voice."), this, false,
                                                          false, false);
        return;
    }
    m_pUi->m_pBtnVolumnCtrl->setToolTip(tr("Close Sound"));
    m_pUi->m_pBtnVolumnCtrl->OpenSound();
}

// Snapshot and logs.

std::string CBasePlayWnd::SnapshotPath(const std::string& clipPath, std::time_t pictureTime, long ticks, bool bmp)
{
    const std::string::size_type dot = clipPath.rfind('.');
    const std::string stem = dot == std::string::npos ? clipPath : clipPath.substr(0, dot);
    const QString time = QDateTime::fromSecsSinceEpoch(pictureTime).toString(QStringLiteral("yyyyMMddhhmmss"));
    return stem + "_" + time.toStdString() + "_" + std::to_string(ticks) + (bmp ? ".bmp" : ".jpg");
}

void CBasePlayWnd::OnSnapshot()
{
    if (!m_player.IsPlay())
        return;
    // Without a status monitor nobody knows the space: the snapshot is tried,
    // and a full disk then fails it with the library's error.
    auto* monitor = CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::ExistingInstance();
    if (!monitor) {
        FOUNDRY_LOG_WARN(corvane::loggers::kMainWindow, "No status monitor: the snapshot's free space is not checked.");
    } else if (!monitor->IsSnapshotSpaceEnough()) {
        Information()->ShowInformationAtScreenRightBottom(tr("Space is not enough."), this, false, false, false);
        return;
    }
    const corvane::CSystemConfig* config = SystemConfig();
    if (!config || m_strFile.empty())
        return;
    const bool bmp = config->GetSnapshotPicType() == corvane::ISystemConfig::kSnapshotBMP;
    const std::string path = SnapshotPath(m_strFile, m_player.GetOSDTime(), static_cast<long>(std::clock()), bmp);
    if (!m_player.Snapshot(path, bmp ? Avlink::kSnapshotBMP : Avlink::kSnapshotJPEG)) {
        CPublicClientController* controller = ClientController();
        Information()->ShowLastErrorInfo(controller ? controller->GetErrorInfo() : QString(), QString(),
                                         tr("Snapshot failed!"), this);
        return;
    }
    QWidget* main = CorvaGUIToolkit::CUiSingleton<CMainWindowManager>::Instance()->GetMainWidow();
    if (!qobject_cast<Corvane::CMainWindow*>(main))
        return;
    const std::string written = m_player.GetLastSnapshotPath();
    Information()->ShowSnapshotAtScreenRightBottom(CorvaGUIToolkit::ConvertToUnicode(written), this);
    WriteCameraLog(kLogPlaybackSnapshot, written);
}

void CBasePlayWnd::WriteCameraLog(int logType, const std::string& picturePath)
{
    CPublicClientController* controller = ClientController();
    if (m_iCameraID < 0 || !controller)
        return;
    const corvane::ICamera* camera = controller->GetICameraByID(static_cast<unsigned int>(m_iCameraID));
    if (!camera)
        return;
    if (logType == kLogPlaybackSnapshot)
        controller->WriteSnapshotLog(logType, camera->ToStruct(), picturePath);
    else
        controller->WritePlaybackLog(logType, camera->ToStruct());
}

// Digital zoom.

void CBasePlayWnd::OnEnableZoom()
{
    QToolButton* zoom = m_pUi->m_pBtnZoom;
    if (!m_bZoomOn) {
        SetBorderImages(zoom, PlayerImage("ZoomHover"), PlayerImage("ZoomHover"), PlayerImage("ZoomDis"));
        // Drags while zoom was off moved the frame's region, not the picture:
        // the first zoom selects within the whole picture shown.
        m_pUi->m_pFramePlayWnd->SetFrameRectSize(m_pUi->m_pFramePlayWnd->size());
        m_pUi->m_pFramePlayWnd->SetZoomCursor(true);
        m_bZoomOn = true;
        return;
    }
    SetBorderImages(zoom, PlayerImage("Zoom"), PlayerImage("ZoomHover"), PlayerImage("ZoomDis"));
    m_bZoomOn = false;
    m_player.SetDisplayRegion(0, 0, 0, 0);
    m_pUi->m_pFramePlayWnd->SetZoomCursor(false);
}

void CBasePlayWnd::OnEZoom(float left, float top, float right, float bottom)
{
    if (!m_bZoomOn || m_player.SetDisplayRegion(left, top, right, bottom))
        return;
    CPublicClientController* controller = ClientController();
    Information()->ShowInfoAtRightBottomANDAddEvent(controller ? controller->GetErrorInfo() : QString(), nullptr);
    // The whole picture refused as well ends here rather than restoring again.
    if (m_bRestoringZoom)
        return;
    m_bRestoringZoom = true;
    m_pUi->m_pFramePlayWnd->RestoreDigitalZoom();
    m_bRestoringZoom = false;
}

// Closing.

void CBasePlayWnd::closeEvent(QCloseEvent* event)
{
    m_player.StopPlay();
    if (m_bZoomOn)
        OnEnableZoom();
    m_strFile.clear();
    OnCifBtnClicked();
    CBaseDialog::closeEvent(event);
}
