#include "LiveViewApp/LiveViewView.h"

#include <QButtonGroup>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "CorvaPlayWindow/ui/PTZ/PlayWindowsPtzMgr.h"
#include "CorvaPlayWindow/ui/PlayWindow/CameraStateWindow.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "LiveViewApp/CameraTree.h"
#include "LiveViewApp/CameraTreeModel.h"
#include "LiveViewApp/HostCameras.h"
#include "LiveViewApp/PageConstants.h"
#include "LiveViewApp/StoredView.h"
#include "LiveViewApp/VideoGrid.h"
#include "Livecore/BasePreview.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"
#include "ui/ResourceManage/CameraRemoteConfig.h"

namespace LiveViewApp {

namespace {

constexpr int kFirstLayout = 4;
constexpr int kPtzPanelWidth = 250;
// On a page narrower than this (the first-start window's) the panel takes the
// PTZ dialog's width.
constexpr int kNarrowPageWidth = 1200;
constexpr int kNarrowPtzPanelWidth = 215;

using LiveAction = CLiveViewMenuMgr::LiveViewActionType;
using PlaybackAction = CorvaPlayWindow::PlaybackMenuParam::PlaybackActionType;

// What the page's windows offer on their context menus and tool bars.
QList<LiveAction> LiveActions()
{
    return {CLiveViewMenuMgr::ActionStopPreview,   CLiveViewMenuMgr::ActionSnapshot,
            CLiveViewMenuMgr::ActionOtherSnapshot, CLiveViewMenuMgr::ActionCustomSnapshot,
            CLiveViewMenuMgr::ActionPrintSnapshot, CLiveViewMenuMgr::ActionEmailSnapshot,
            CLiveViewMenuMgr::ActionRecord,        CLiveViewMenuMgr::ActionEZoom,
            CLiveViewMenuMgr::ActionPlayback,      CLiveViewMenuMgr::ActionSound,
            CLiveViewMenuMgr::ActionCameraState,   CLiveViewMenuMgr::ActionRemoteConfig,
            CLiveViewMenuMgr::ActionSyncTime};
}

QList<PlaybackAction> PlaybackActions()
{
    using P = CorvaPlayWindow::PlaybackMenuParam;
    return {P::Pause,       P::Stop,     P::Fast,   P::Slow,  P::PlaySingleFrame,
            P::DigitalZoom, P::Snapshot, P::Record, P::Sound, P::Preview};
}

// Small windows show the sub stream: the grid would scale the main one down anyway.
Livecore::CBasePreview::StreamType StreamFor(int windowCount)
{
    return windowCount == 1 ? Livecore::CBasePreview::kMainStream : Livecore::CBasePreview::kSubStream;
}

// The selection borders of the windows, by the object names the windows take.
const char kVideoWindowBorders[] =
    "CStreamPlayWindow#m_pStreamPlayWindow_NotSelected { border: 1px solid #3a414a; }"
    "CStreamPlayWindow#m_pStreamPlayWindow_Selected { border: 1px solid #f2b233; }"
    "CStreamPlayWindow#m_pStreamPlayWindow_SelectedAndNoFocused { border: 1px solid #a07c36; }";

QString LayoutTip(int count)
{
    return count == 1 ? CLiveViewView::tr("1 Window") : CLiveViewView::tr("%1 Windows").arg(count);
}

}  // namespace

CLiveViewView::CLiveViewView(CHostCameras& cameras, corvane::IGroupManager* groupManager,
                             corvane::IViewManager* viewManager, QWidget* parent)
    : QWidget(parent), m_cameras(cameras),
      m_pStored(std::make_unique<CStoredView>(viewManager, tr("Main View").toStdString(), kFirstLayout)),
      m_vecCameras(m_pStored->Cameras())
{
    setObjectName(QStringLiteral("m_pLiveViewPage"));
    m_pTree = MakeCameraTree(groupManager, this);
    m_pModel = ModelOf(*m_pTree);
    CameraView()->setDragEnabled(true);
    CameraView()->setDragDropMode(QAbstractItemView::DragOnly);
    connect(m_pTree, &CTreeViewWidget::SignalItemDoubleClicked, this, &CLiveViewView::OnCameraDoubleClicked);

    m_pGrid = new CVideoGrid([this](int index, QWidget* gridParent) { return MakeWindow(index, gridParent); }, this);
    m_pGrid->setObjectName(QStringLiteral("m_pVideoGrid"));
    m_pGrid->setStyleSheet(QString::fromLatin1(kVideoWindowBorders));
    connect(m_pGrid, &CVideoGrid::SignalWindowLeaving, this, &CLiveViewView::OnWindowLeaving);

    auto* videoSide = new QVBoxLayout;
    videoSide->setContentsMargins(0, 0, 0, 0);
    videoSide->setSpacing(4);
    videoSide->addWidget(MakeLayoutBar());
    videoSide->addWidget(m_pGrid, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(m_pTree);
    layout->addLayout(videoSide, 1);
    m_pPtzPanel = new CPTZControlWnd(this, false, false, false);
    m_pPtzPanel->setObjectName(QStringLiteral("m_pPtzPanel"));
    m_pPtzPanel->setFixedWidth(kPtzPanelWidth);
    m_pPtzPanel->SetEnableControl(false);
    m_pPtzBinder = new CPlayWindowsPtzMgr(this);
    m_pPtzBinder->SetPtzControlWindow(m_pPtzPanel);
    layout->addWidget(m_pPtzPanel);
    // A stored layout the page does not offer stays stored until the operator picks one.
    const int stored = m_pStored->WindowCount();
    ShowLayout(stored ? stored : kFirstLayout);
}

CLiveViewView::~CLiveViewView()
{
    StopWorking();
}

QWidget* CLiveViewView::MakeLayoutBar()
{
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_pLayoutButtons = new QButtonGroup(bar);
    for (int count : CVideoGrid::WindowCounts()) {
        auto* button = new QToolButton(bar);
        button->setObjectName(QStringLiteral("m_pBtnLayout%1").arg(count));
        button->setText(QString::number(count));
        button->setToolTip(LayoutTip(count));
        button->setCheckable(true);
        button->setMinimumWidth(32);
        m_pLayoutButtons->addButton(button, count);
        layout->addWidget(button);
    }
    connect(m_pLayoutButtons, &QButtonGroup::idClicked, this, &CLiveViewView::SetWindowCount);
    layout->addStretch(1);
    auto* stopAll = new QPushButton(tr("Stop All"), bar);
    stopAll->setObjectName(QStringLiteral("m_pBtnStopAll"));
    connect(stopAll, &QPushButton::clicked, this, &CLiveViewView::StopAll);
    layout->addWidget(stopAll);
    return bar;
}

QWidget* CLiveViewView::MakeWindow(int index, QWidget* parent)
{
    QList<LiveAction> liveActions = LiveActions();
    QList<PlaybackAction> playbackActions = PlaybackActions();
    auto* window = new CStreamPlayWindow(liveActions, playbackActions, &m_cameras, nullptr, parent);
    window->SetWindowIndex(index);
    window->SetExchangeGroup(this);
    // The page shows the windows' state bars: recording, sound, instant playback.
    window->setMainViewMultiShow(true);
    QList<QWidget*> dropSources{CameraView()};
    window->SetAcceptDropWindow(dropSources);
    connect(window, &CStreamPlayWindow::SignalPlayWindowSelected, this, &CLiveViewView::OnWindowSelected);
    connect(window, &CStreamPlayWindow::SignalDropEvent, this, &CLiveViewView::OnWindowDrop);
    connect(window, &CStreamPlayWindow::SignalExchangePlayWindow, this, &CLiveViewView::OnExchangeWindows);
    connect(window, &CStreamPlayWindow::SignalPlayClosedByBtn, this, &CLiveViewView::OnWindowClosed);
    connect(window, &CStreamPlayWindow::SignalShowStreamState, this, &CLiveViewView::OnShowStreamState);
    // The device's remote configuration is one window, whichever entry of
    // the Config menu asked for it.
    for (auto signal : {&CStreamPlayWindow::SignalShowStreamConfig, &CStreamPlayWindow::SignalProxyWebConfig,
                        &CStreamPlayWindow::SignalMoreRemConfig})
        connect(window, signal, this, &CLiveViewView::OnShowStreamConfig);
    return window;
}

void CLiveViewView::resizeEvent(QResizeEvent* event)
{
    m_pPtzPanel->setFixedWidth(width() < kNarrowPageWidth ? kNarrowPtzPanelWidth : kPtzPanelWidth);
    QWidget::resizeEvent(event);
}

void CLiveViewView::OnShowStreamState(unsigned int cameraID)
{
    CCameraStateWindow::ShowForCamera(m_pCameraStateWindow, this, cameraID);
}

void CLiveViewView::OnShowStreamConfig(unsigned int cameraID)
{
    if (const corvane::ICamera* camera = m_cameras.ConverIdToPointer(cameraID))
        Corvane::ShowCameraRemoteConfig(*camera, this);
}

QTreeView* CLiveViewView::CameraView() const
{
    return ViewOf(*m_pTree);
}

bool CLiveViewView::SetWindowCount(int count)
{
    if (!ShowLayout(count))
        return false;
    m_pStored->SetWindowCount(count);
    return true;
}

bool CLiveViewView::ShowLayout(int count)
{
    if (!m_pGrid->SetWindowCount(count)) {
        if (QAbstractButton* current = m_pLayoutButtons->button(m_pGrid->WindowCount()))
            current->setChecked(true);
        return false;
    }
    m_pLayoutButtons->button(count)->setChecked(true);
    BindPtzPanel();
    SelectWindow(m_nSelected < count ? m_nSelected : 0);
    PlayKeptCameras();
    return true;
}

// Windows back in the layout, or on a page shown again, play the camera they
// keep; a hidden page starts nothing.
void CLiveViewView::PlayKeptCameras()
{
    if (!isVisible())
        return;
    for (int index = 0; index < WindowCount(); ++index) {
        const unsigned int camera = m_vecCameras[index];
        if (camera != kNoCamera && PlayingCamera(index) != camera)
            Window(index)->StartLiveView(camera, StreamFor(WindowCount()));
    }
}

void CLiveViewView::BindPtzPanel()
{
    if (!m_pPtzBinder)
        return;
    QVector<CStreamPlayWindow*> windows;
    for (int index = 0; index < WindowCount(); ++index)
        windows.append(Window(index));
    m_pPtzBinder->SetPlayWindows(windows);
}

void CLiveViewView::KeepCamera(int index, unsigned int cameraID)
{
    m_vecCameras[index] = cameraID;
    m_pStored->SetCamera(index, cameraID);
}

void CLiveViewView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    PlayKeptCameras();
}

int CLiveViewView::WindowCount() const
{
    return m_pGrid->WindowCount();
}

CStreamPlayWindow* CLiveViewView::Window(int index) const
{
    return static_cast<CStreamPlayWindow*>(m_pGrid->Window(index));
}

void CLiveViewView::SelectWindow(int index)
{
    if (CStreamPlayWindow* window = Window(index))
        window->SetPlayWindowSelected(true);
}

bool CLiveViewView::StartLiveView(unsigned int cameraID, int index)
{
    const int target = index < 0 ? m_nSelected : index;
    if (!Window(target)) {
        FOUNDRY_LOG_ERROR(kLogger, "No window %d in a layout of %d to show camera %u.", target, WindowCount(),
                          cameraID);
        return false;
    }
    const bool started = PlayInWindow(target, cameraID);
    SelectWindow((target + 1) % WindowCount());
    return started;
}

bool CLiveViewView::PlayInWindow(int index, unsigned int cameraID)
{
    CStreamPlayWindow* window = Window(index);
    window->StopLiveView();
    const bool started = cameraID != kNoCamera && window->StartLiveView(cameraID, StreamFor(WindowCount()));
    KeepCamera(index, started ? cameraID : kNoCamera);
    return started;
}

void CLiveViewView::StopWorking()
{
    for (int index = 0; index < WindowCount(); ++index)
        Window(index)->StopLiveView();
}

void CLiveViewView::StopAll()
{
    StopWorking();
    for (int index = 0; index < static_cast<int>(m_vecCameras.size()); ++index) {
        if (m_vecCameras[index] != kNoCamera)
            KeepCamera(index, kNoCamera);
    }
}

unsigned int CLiveViewView::PlayingCamera(int index) const
{
    const CStreamPlayWindow* window = Window(index);
    const CLiveViewController* controller = window ? window->GetLiveViewController() : nullptr;
    const Livecore::CPreviewICamera* preview = controller ? controller->GetPreview() : nullptr;
    const corvane::ICamera* camera = preview && preview->IsPreview() ? preview->GetPreviewCamera() : nullptr;
    return camera ? camera->GetCameraID() : kNoCamera;
}

bool CLiveViewView::IsWorking() const
{
    for (int index = 0; index < WindowCount(); ++index) {
        if (PlayingCamera(index) != kNoCamera)
            return true;
    }
    return false;
}

void CLiveViewView::OnCameraDoubleClicked(const QModelIndex& index)
{
    if (CCameraTreeModel::IsCamera(index))
        StartLiveView(CCameraTreeModel::CameraID(index));
}

int CLiveViewView::IndexOfSender() const
{
    return m_pGrid->IndexOf(sender());
}

// The window the operator chose is the one selected; the others let go.
void CLiveViewView::OnWindowSelected()
{
    const int selected = IndexOfSender();
    if (selected < 0)
        return;
    m_nSelected = selected;
    m_pGrid->SetSelectedWindow(selected);
    for (int index = 0; index < WindowCount(); ++index) {
        if (index != selected)
            Window(index)->SetPlayWindowSelected(false);
    }
}

// Several cameras dropped at once fill the windows from the one they fell on.
void CLiveViewView::OnWindowDrop(QDropEvent* event)
{
    int index = IndexOfSender();
    if (index < 0 || !event)
        return;
    for (unsigned int cameraID : CCameraTreeModel::DraggedCameras(event->mimeData())) {
        StartLiveView(cameraID, index);
        index = (index + 1) % WindowCount();
    }
}

void CLiveViewView::OnExchangeWindows(int from, int to)
{
    if (!Window(from) || !Window(to) || from == to)
        return;
    const unsigned int fromCamera = m_vecCameras[from];
    const unsigned int toCamera = m_vecCameras[to];
    // Both stop first, so that no camera plays twice.
    Window(from)->StopLiveView();
    Window(to)->StopLiveView();
    PlayInWindow(to, fromCamera);
    PlayInWindow(from, toCamera);
    SelectWindow(to);
}

// The window stops; its camera stays with it for the next larger layout.
void CLiveViewView::OnWindowLeaving(QWidget* window)
{
    static_cast<CStreamPlayWindow*>(window)->StopLiveView();
}

// The operator closed the window's video: the window keeps no camera.
void CLiveViewView::OnWindowClosed()
{
    const int index = IndexOfSender();
    if (index >= 0)
        KeepCamera(index, kNoCamera);
}

}  // namespace LiveViewApp
