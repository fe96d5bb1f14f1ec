// The target-capture alarm page: construction, its life between the page
// descriptor's calls, the two video windows and the camera tree. The strips
// are in AlarmHumanSnapDlgStrips.cpp.
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmHumanSnapDlg.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "CorvaGUIToolkit/File.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/TabWidget.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControl.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "CorvaPlayWindow/ui/PlayWindow/CameraStateWindow.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/PublicClientController.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/AlarmEvent/AlarmLiveViewBasePlugin.h"
#include "ui/AlarmEvent/AlarmLiveViewPlaybackBasePlugin.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/HumanSnapAlarmModel.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/ui_AlarmHumanSnapDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmCardStrip.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmPageParts.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceComparisonAlarmResources.h"
#include "ui/Public/ClientObjects.h"

namespace Corvane {

namespace human_snap {

constexpr int kNoCamera = -1;
// Handed on to the live-view library: the stream the camera is set to.
constexpr int kConfiguredStream = 100;
const char kRightShow[] = "border-image: url(:/Corvane/Split/Images/Public/Control/Split/SepShow.png);";
const char kRightHidden[] = "border-image: url(:/Corvane/Split/Images/Public/Control/Split/SepHide.png);";
const char kBottomShown[] = "border-image: url(:/Corvane/Split/Images/Public/Control/Split/SepHideH.png);";
const char kBottomHidden[] = "border-image: url(:/Corvane/Split/Images/Public/Control/Split/SepShowH.png);";

}  // namespace human_snap

CAlarmHumanSnapDlg::CAlarmHumanSnapDlg(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui_AlarmHumanSnapDlg>()), m_queue("target capture", kQueueCapacity)
{
    InitFaceComparisonAlarmResources();
    m_pUi->setupUi(this);
    const int matchTab = 1;
    m_pUi->tabWidget->setTabText(matchTab, m_pUi->tabWidget->tabToolTip(matchTab).replace("&", "&&"));
    InitStyle();
    InitCameraTree();
    InitPlayWindows();
    InitPtz();
    InitStrips();
    if (m_pGroupModel) {
        connect(m_pGroupModel, SIGNAL(rowsAboutToBeRemoved(QModelIndex, int, int)), this,
                SLOT(OnGroupRowsAboutToBeRemoved(QModelIndex, int, int)));
    }
    m_pAlarmModel = new CHumanSnapAlarmModel(this);
    connect(m_pAlarmModel, SIGNAL(SignalNewAlarmToTable(Corvane::ObjectSnapAlarmInfo&)), this,
            SLOT(OnNewAlarmCome(Corvane::ObjectSnapAlarmInfo&)));
    m_pUi->tabWidget->setCurrentIndex(0);
    m_pUi->tabWidget_2->setCurrentIndex(0);
}

CAlarmHumanSnapDlg::~CAlarmHumanSnapDlg()
{
    m_pSnapStrip.reset();
    m_pMatchStrip.reset();
    for (CStreamPlayWindow* window : m_vecPlayWindows) {
        window->StopLiveView();
        window->Uninit();
    }
    delete m_pLiveViewPlugin;
    delete m_pPlaybackPlugin;
}

void CAlarmHumanSnapDlg::InitStyle()
{
    setStyleSheet(AlarmPageStyleSheet());
    m_pUi->pBtnShrink->setStyleSheet(QLatin1String(human_snap::kRightShow));
    m_pUi->pBtnShrinkBottom->setStyleSheet(QLatin1String(human_snap::kBottomShown));
}

void CAlarmHumanSnapDlg::InitCameraTree()
{
    m_pUi->pCameraTreeViewWidget->SetTitleVisible(false);
    m_pTreeFilter = ShowAlarmCameraTree(*m_pUi->pCameraTreeViewWidget, this, m_pGroupModel);
    connect(m_pUi->pBtnShrink, SIGNAL(clicked()), this, SLOT(OnBtnShrink()));
    connect(m_pUi->pBtnShrinkBottom, SIGNAL(clicked()), this, SLOT(OnBtnShrinkBottom()));
}

void CAlarmHumanSnapDlg::InitPlayWindows()
{
    m_pLiveViewPlugin = new CAlarmLiveViewBasePlugin;
    m_pPlaybackPlugin = new CAlarmLiveViewPlaybackBasePlugin;
    using M = CLiveViewMenuMgr;
    QList<M::LiveViewActionType> liveActions = {M::ActionStopPreview, M::ActionSnapshot,  M::ActionOtherSnapshot,
                                                M::ActionRecord,      M::ActionWindowPTZ, M::ActionEZoom,
                                                M::ActionSound,       M::ActionCameraState, M::ActionSyncTime};
    QList<CorvaPlayWindow::PlaybackMenuParam::PlaybackActionType> playbackActions = {
        CorvaPlayWindow::PlaybackMenuParam::Snapshot};
    CPublicClientController* controller = PublicController();
    const auto scale = corvane::ISystemConfig::DisplayScale(controller ? controller->GetPlayWindowScaleType() : 0);
    auto* layout = new QHBoxLayout;
    for (int index = 0; index < kPlayWindowCount; ++index) {
        auto* window =
            new CStreamPlayWindow(liveActions, playbackActions, m_pLiveViewPlugin, m_pPlaybackPlugin, nullptr, true, 1);
        connect(window, SIGNAL(SignalPlayWindowSelected()), this, SLOT(OnPlayWindowSelected()));
        connect(window, SIGNAL(SignalPlayClosedByBtn()), this, SLOT(OnPreviewClosedByBtn()));
        connect(window, SIGNAL(SignalShowStreamState(ID)), this, SLOT(OnGroupMenuShowState(ID)));
        connect(window, SIGNAL(SignalLiveViewPlayWindowDoubleClick(int, int, bool)), this,
                SLOT(OnWindowDoubleClicked()));
        window->SetEnableDrag(false);
        window->SetCheckBallLinkage(false);
        layout->addWidget(window);
        m_vecPlayWindows.append(window);
        window->SetWindowIndex(index);
        window->SetScaleType(scale);
    }
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    m_pUi->framePreview->setLayout(layout);
    m_pUi->framePreview->setFocus();
    InitNoCameraHint();
    m_pSelectedWindow = m_vecPlayWindows.first();
    m_pSelectedWindow->SetPlayWindowSelected(true);
}

// The windows stay dark until the operator picks a camera: the title row
// says so beside "Live View", taking no height from the windows.
void CAlarmHumanSnapDlg::InitNoCameraHint()
{
    m_pNoCameraHint = new QLabel(tr("Double-click a camera in the Camera tab to watch it."), m_pUi->widgetPreview);
    m_pNoCameraHint->setObjectName(QStringLiteral("m_pNoCameraHint"));
    m_pNoCameraHint->setMargin(5);
    m_pNoCameraHint->setFixedHeight(m_pUi->label->maximumHeight());
    m_pNoCameraHint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    QVBoxLayout* column = m_pUi->verticalLayout_5;
    const int at = column->indexOf(m_pUi->label);
    column->removeWidget(m_pUi->label);
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(0);
    titleRow->addWidget(m_pUi->label);
    titleRow->addWidget(m_pNoCameraHint, 1);
    column->insertLayout(at, titleRow);
}

void CAlarmHumanSnapDlg::InitPtz()
{
    const AlarmPagePtz ptz = MakeAlarmPagePtz(this, m_vecPlayWindows);
    m_pPTZControlWnd = ptz.panel;
    m_pPlayWindowsPtzMgr = ptz.manager;
}

void CAlarmHumanSnapDlg::EnableFunction(bool bEnable)
{
    m_bEnabled = bEnable;
    if (bEnable)
        m_pAlarmTimer->start();
    else
        m_pAlarmTimer->stop();
}

bool CAlarmHumanSnapDlg::IsWorking() const
{
    return std::any_of(m_vecPlayWindows.begin(), m_vecPlayWindows.end(), IsAlarmWindowLive);
}

void CAlarmHumanSnapDlg::ClosePreview()
{
    for (CStreamPlayWindow* window : m_vecPlayWindows) {
        if (IsAlarmWindowLive(window))
            window->StopLiveView();
    }
    m_nWindowCameras[0] = m_nWindowCameras[1] = human_snap::kNoCamera;
    SetPreviewCameraTitle();
}

void CAlarmHumanSnapDlg::SetPreviewCameraTitle()
{
    QStringList names;
    for (const CStreamPlayWindow* window : m_vecPlayWindows) {
        if (const corvane::ICamera* camera = AlarmWindowLiveCamera(window))
            names << CorvaGUIToolkit::ConvertToUnicode(camera->GetCameraName());
    }
    m_pUi->label->setText(names.isEmpty() ? tr("Live View") : tr("Live View") + ":" + names.join(","));
    m_pNoCameraHint->setVisible(names.isEmpty());
}

int CAlarmHumanSnapDlg::IndexOfWindow(const QObject* window) const
{
    for (int i = 0; i < m_vecPlayWindows.size(); ++i) {
        if (m_vecPlayWindows[i] == window)
            return i;
    }
    return -1;
}

void CAlarmHumanSnapDlg::OnCameraItemDClicked(QModelIndex miIndex)
{
    if (!miIndex.isValid() || !m_pSelectedWindow || !m_pGroupModel || !m_pTreeFilter)
        return;
    const QModelIndex source = miIndex.model() == m_pTreeFilter ? m_pTreeFilter->mapToSource(miIndex) : miIndex;
    corvane::ICamera* camera = m_pGroupModel->FindCameraByCameraIndex(source);
    if (!camera)
        return;
    const unsigned int cameraID = camera->GetCameraID();
    const corvane::ICamera* shown = AlarmWindowLiveCamera(m_pSelectedWindow);
    if (shown && shown->GetCameraID() == cameraID) {
        m_pSelectedWindow->StopLiveView();
        SetPreviewCameraTitle();
        return;
    }
    m_nWindowCameras[IndexOfWindow(m_pSelectedWindow) == 0 ? 0 : 1] = int(cameraID);
    m_pSelectedWindow->StopLiveView();
    m_pSelectedWindow->StartLiveView(cameraID, Livecore::CBasePreview::StreamType(human_snap::kConfiguredStream));
    SetPreviewCameraTitle();
}

void CAlarmHumanSnapDlg::OnPlayWindowSelected()
{
    auto* window = qobject_cast<CStreamPlayWindow*>(sender());
    if (IndexOfWindow(window) < 0)
        return;
    m_pSelectedWindow = window;
    const corvane::ICamera* camera = AlarmWindowLiveCamera(window);
    if (!camera || !m_pGroupModel || !m_pTreeFilter)
        return;
    const QModelIndex row = m_pGroupModel->GetCameraIndexByCameraID(camera->GetCameraID());
    m_pUi->pCameraTreeViewWidget->SetCurrentIndex(m_pTreeFilter->mapFromSource(row));
}

void CAlarmHumanSnapDlg::OnPreviewClosedByBtn()
{
    const int index = IndexOfWindow(sender());
    if (index >= 0) {
        m_pSelectedWindow = m_vecPlayWindows[index];
        m_nWindowCameras[index] = human_snap::kNoCamera;
    }
    SetPreviewCameraTitle();
}

// Every removed row counts, and the cameras below a removed group row.
void CAlarmHumanSnapDlg::OnGroupRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int iLast)
{
    if (!m_pGroupModel)
        return;
    for (int row = iFirst; row <= iLast; ++row) {
        const QModelIndex item = m_pGroupModel->index(row, 0, miParent);
        if (!item.isValid())
            continue;
        const QVariant id = item.data(CorvaGUIToolkit::CameraIDRole);
        if (id.isValid() && id.toInt() != human_snap::kNoCamera)
            StopCameraEverywhere(id.toUInt());
        const int children = m_pGroupModel->rowCount(item);
        if (children > 0)
            OnGroupRowsAboutToBeRemoved(item, 0, children - 1);
    }
}

void CAlarmHumanSnapDlg::StopCameraEverywhere(unsigned int cameraID)
{
    for (int i = 0; i < m_vecPlayWindows.size(); ++i) {
        CStreamPlayWindow* window = m_vecPlayWindows[i];
        const corvane::ICamera* shown = AlarmWindowLiveCamera(window);
        if (shown && shown->GetCameraID() == cameraID)
            window->StopLiveView();
        if (m_nWindowCameras[i] == int(cameraID))
            m_nWindowCameras[i] = human_snap::kNoCamera;
    }
    const CPTZControl* ptz = m_pPTZControlWnd->m_pPTZControl;
    if (ptz && ptz->m_pCamera && ptz->IsCameraValid(ptz->m_pCamera) && ptz->GetCameraID() == cameraID)
        m_pPTZControlWnd->SetCamera(nullptr, std::string());
    if (m_pCameraStateWindow && m_pCameraStateWindow->GetCameraID() == cameraID)
        m_pCameraStateWindow->CloseCameraStateWindow();
}

void CAlarmHumanSnapDlg::OnWindowDoubleClicked()
{
    const int index = IndexOfWindow(sender());
    if (index < 0)
        return;
    CStreamPlayWindow* other = m_vecPlayWindows[index == 0 ? 1 : 0];
    other->setVisible(m_bSingleWindow);
    m_bSingleWindow = !m_bSingleWindow;
}

void CAlarmHumanSnapDlg::OnGroupMenuShowState(ID idCamera)
{
    CCameraStateWindow::ShowForCamera(m_pCameraStateWindow, this, idCamera);
}

void CAlarmHumanSnapDlg::OnBtnShrink()
{
    const bool show = !m_pUi->tabWidget->isVisibleTo(this);
    m_pUi->tabWidget->setVisible(show);
    m_pUi->pBtnShrink->setStyleSheet(QLatin1String(show ? human_snap::kRightShow : human_snap::kRightHidden));
}

void CAlarmHumanSnapDlg::OnBtnShrinkBottom()
{
    const bool show = !m_pUi->tabWidget_2->isVisibleTo(this);
    m_pUi->tabWidget_2->setVisible(show);
    m_pUi->pBtnShrinkBottom->setStyleSheet(QLatin1String(show ? human_snap::kBottomShown : human_snap::kBottomHidden));
}

}  // namespace Corvane
