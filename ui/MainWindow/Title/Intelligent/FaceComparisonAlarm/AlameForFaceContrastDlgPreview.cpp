// The live-view side of the face-comparison alarm page: the camera tree, the
// 64 video windows and their splits, PTZ, full screen, stream types, and
// cameras that leave the tree.
#include <algorithm>
#include <vector>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/SelectCutNum.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WidgetLayoutMgr.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControl.h"
#include "CorvaPlayWindow/ui/PlayWindow/CameraStateWindow.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/AlarmEvent/AlarmLiveViewBasePlugin.h"
#include "ui/AlarmEvent/AlarmLiveViewPlaybackBasePlugin.h"
#include "ui/AlarmEvent/AlarmMWController.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlameForFaceContrastDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmPageParts.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/ui_AlarmForFaceContrast.h"
#include "ui/Public/ClientObjects.h"

namespace Corvane {

namespace {

constexpr int kFaceContrastNoCamera = -1;

const char kFaceContrastTreeHide[] = "border-image: url(:/Corvane/Split/Images/Public/Control/Split/SepHide.png);";
const char kFaceContrastTreeShow[] = "border-image: url(:/Corvane/Split/Images/Public/Control/Split/SepShow.png);";
const char kFaceContrastSnapHide[] = "border-image: url(:/Corvane/Split/Images/Public/Control/Split/SepHideH.png);";
const char kFaceContrastSnapShow[] = "border-image: url(:/Corvane/Split/Images/Public/Control/Split/SepShowH.png);";

QList<CLiveViewMenuMgr::LiveViewActionType> FaceContrastLiveActions()
{
    using M = CLiveViewMenuMgr;
    return {M::ActionStopPreview, M::ActionSnapshot, M::ActionOtherSnapshot, M::ActionRecord,  M::ActionWindowPTZ,
            M::ActionEZoom,       M::ActionSound,    M::ActionCameraState,   M::ActionSyncTime};
}

void ShowFaceContrastNotice(const QString& text, QWidget* parent)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, parent, false, false, false);
}

}  // namespace

// ---- Building ----

void CAlameForFaceContrastDlg::InitCameraTree()
{
    m_pUi->pCameraTreeViewWidget->SetTitle(tr("Camera"));
    m_pTreeFilter = ShowAlarmCameraTree(*m_pUi->pCameraTreeViewWidget, this, m_pGroupModel);
    connect(m_pUi->pBtnShrink, SIGNAL(clicked()), this, SLOT(OnBtnShrink()));
    connect(m_pUi->pBtnShrinkBottom, SIGNAL(clicked()), this, SLOT(OnBtnShrinkBottom()));
}

void CAlameForFaceContrastDlg::InitPlayWindows()
{
    m_pLiveViewPlugin = new CAlarmLiveViewBasePlugin;
    m_pPlaybackPlugin = new CAlarmLiveViewPlaybackBasePlugin;
    QList<CLiveViewMenuMgr::LiveViewActionType> liveActions = FaceContrastLiveActions();
    QList<CorvaPlayWindow::PlaybackMenuParam::PlaybackActionType> playbackActions = {
        CorvaPlayWindow::PlaybackMenuParam::Snapshot};
    CPublicClientController* controller = PublicController();
    const auto scale = corvane::ISystemConfig::DisplayScale(controller ? controller->GetPlayWindowScaleType() : 0);
    for (int index = 0; index < kPlayWindowCount; ++index) {
        auto* window =
            new CStreamPlayWindow(liveActions, playbackActions, m_pLiveViewPlugin, m_pPlaybackPlugin, nullptr, true, 1);
        connect(window, SIGNAL(SignalShowStreamState(ID)), this, SLOT(OnGroupMenuShowState(ID)));
        connect(window, SIGNAL(SignalPlayWindowSelected()), this, SLOT(OnPlayWindowSelected()));
        window->SetEnableDrag(false);
        window->SetWindowIndex(index);
        window->SetScaleType(scale);
        m_vecPlayWindows.append(window);
    }
}

void CAlameForFaceContrastDlg::InitSplit()
{
    m_pWidgetLayoutMgr = new CorvaGUIToolkit::CWidgetLayoutMgr;
    m_pSelectCutNum = new CorvaGUIToolkit::CSelectCutNum(m_pWidgetLayoutMgr, m_pUi->framePreview);
    m_pSelectCutNum->setObjectName(QStringLiteral("m_pSelectCutNum"));
    connect(m_pUi->m_pBtnStopPreview, SIGNAL(clicked()), this, SLOT(OnStopPreviewBtnClicked()));
    connect(m_pUi->m_pBtnCutMore, SIGNAL(clicked()), this, SLOT(OnCutMoreBtnClicked()));
    connect(m_pUi->m_pBtnFullScreen, SIGNAL(clicked()), this, SLOT(OnFullScreenBtnClicked()));
    connect(m_pSelectCutNum, SIGNAL(SignalClickedBtn(int)), this, SLOT(OnCutBtnNumClicked(int)));
    connect(m_pSelectCutNum, SIGNAL(SignalClickedEditCustomBtn()), this, SLOT(OnEditCustomBtnClicked()));
    QVector<CorvaGUIToolkit::struSplitTypeData::SplitType> splitTypes;
    m_pSelectCutNum->GetSupportSplitType(splitTypes);
    m_pMWController = new CAlarmMWController(this, m_pUi->framePreview, m_pWidgetLayoutMgr, splitTypes);
    m_pMWController->SetPlayWindows(m_vecPlayWindows);
    m_pSelectCutNum->SetMaxWndNum(kPlayWindowCount, false);
}

void CAlameForFaceContrastDlg::InitPtz()
{
    const AlarmPagePtz ptz = MakeAlarmPagePtz(this, m_vecPlayWindows);
    m_pPTZControlWnd = ptz.panel;
    m_pPlayWindowsPtzMgr = ptz.manager;
}

// ---- Live view ----

bool CAlameForFaceContrastDlg::IsWorking() const
{
    return std::any_of(m_vecPlayWindows.begin(), m_vecPlayWindows.end(), IsAlarmWindowLive);
}

void CAlameForFaceContrastDlg::ClosePreview()
{
    for (CStreamPlayWindow* window : m_vecPlayWindows) {
        if (IsAlarmWindowLive(window))
            window->StopLiveView();
    }
    m_uLiveCamera = unsigned(kFaceContrastNoCamera);
}

void CAlameForFaceContrastDlg::OnStopPreviewBtnClicked()
{
    ClosePreview();
}

void CAlameForFaceContrastDlg::OnCameraItemDClicked(const QModelIndex& index)
{
    CStreamPlayWindow* window = m_pMWController ? m_pMWController->GetSelectedPlayWindow() : nullptr;
    if (!index.isValid() || !window || !m_pGroupModel || !m_pTreeFilter)
        return;
    const QModelIndex source = index.model() == m_pTreeFilter ? m_pTreeFilter->mapToSource(index) : index;
    corvane::ICamera* camera = m_pGroupModel->FindCameraByCameraIndex(source);
    CPublicClientController* controller = PublicController();
    if (!camera || !controller)
        return;
    const unsigned int cameraID = camera->GetCameraID();
    if (!controller->CheckCameraOperRight(UserPermission::LiveView, cameraID, camera->GetCameraName(), parentWidget(),
                                          Dataloom::NoPrivilegeNotice))
        return;
    const corvane::ICamera* shown = AlarmWindowLiveCamera(window);
    if (shown && shown->GetCameraID() == cameraID) {
        // A second double-click switches the view off.
        window->StopLiveView();
        return;
    }
    m_uLiveCamera = cameraID;
    window->StopLiveView();
    const auto streamType = Livecore::CBasePreview::StreamType(camera->GetStreamType());
    if (streamType == Livecore::CBasePreview::kMainStream || streamType == Livecore::CBasePreview::kSubStream)
        window->StartLiveView(cameraID, streamType);
}

void CAlameForFaceContrastDlg::OnPlayWindowSelected()
{
    const corvane::ICamera* camera = AlarmWindowLiveCamera(qobject_cast<CStreamPlayWindow*>(sender()));
    if (!camera || !m_pGroupModel || !m_pTreeFilter)
        return;
    const QModelIndex row = m_pGroupModel->GetCameraIndexByCameraID(camera->GetCameraID());
    m_pUi->pCameraTreeViewWidget->SetCurrentIndex(m_pTreeFilter->mapFromSource(row));
}

// ---- Cameras leaving the tree ----

// Every row of the range counts, and the cameras below a group row that goes.
void CAlameForFaceContrastDlg::CollectRemovedCameras(const QModelIndex& parent, int first, int last,
                                                     QVector<unsigned int>& cameras) const
{
    for (int row = first; row <= last; ++row) {
        const QModelIndex item = m_pGroupModel->index(row, 0, parent);
        if (!item.isValid())
            continue;
        const QVariant id = item.data(CorvaGUIToolkit::CameraIDRole);
        if (id.isValid() && id.toInt() != kFaceContrastNoCamera)
            cameras.append(id.toUInt());
        const int children = m_pGroupModel->rowCount(item);
        if (children > 0)
            CollectRemovedCameras(item, 0, children - 1, cameras);
    }
}

void CAlameForFaceContrastDlg::OnGroupRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (!m_pGroupModel)
        return;
    QVector<unsigned int> cameras;
    CollectRemovedCameras(parent, first, last, cameras);
    for (unsigned int cameraID : cameras) {
        if (m_pCameraStateWindow && m_pCameraStateWindow->GetCameraID() == cameraID)
            m_pCameraStateWindow->CloseCameraStateWindow();
        StopCameraEverywhere(cameraID);
        DropCameraAlarms(cameraID);
    }
}

void CAlameForFaceContrastDlg::StopCameraEverywhere(unsigned int cameraID)
{
    for (CStreamPlayWindow* window : m_vecPlayWindows) {
        const corvane::ICamera* shown = AlarmWindowLiveCamera(window);
        if (!shown || shown->GetCameraID() != cameraID)
            continue;
        window->StopLiveView();
        window->RemoveCamera(cameraID);
    }
    if (m_uLiveCamera == cameraID)
        m_uLiveCamera = unsigned(kFaceContrastNoCamera);
    const CPTZControl* ptz = m_pPTZControlWnd->m_pPTZControl;
    if (ptz && ptz->m_pCamera && ptz->IsCameraValid(ptz->m_pCamera) && ptz->GetCameraID() == cameraID)
        m_pPTZControlWnd->SetCamera(nullptr, std::string());
}

// ---- Stream types from the tree's menu ----

// Every row is a camera the operator may configure, or nothing is written.
bool CAlameForFaceContrastDlg::SetGroupStreamType(const QModelIndex& index, corvane::Stream::StreamType streamType)
{
    std::vector<corvane::ICamera*> cameras;
    const bool group = m_pGroupModel->index(0, 0, index).isValid();
    for (int row = 0;; ++row) {
        const QModelIndex item = group ? m_pGroupModel->index(row, 0, index) : (row == 0 ? index : QModelIndex());
        if (!item.isValid())
            break;
        corvane::ICamera* camera = m_pGroupModel->FindCameraByCameraIndex(item);
        if (!camera)
            return false;
        cameras.push_back(camera);
    }
    CPublicClientController* controller = PublicController();
    for (const corvane::ICamera* camera : cameras) {
        if (!controller || !controller->CheckCameraOperRight(UserPermission::CameraConfig, camera->GetCameraID(),
                                                             camera->GetCameraName(), this,
                                                             Dataloom::NoPrivilegeNotice))
            return false;
    }
    for (corvane::ICamera* camera : cameras)
        camera->SetStreamType(streamType);
    return !cameras.empty();
}

bool CAlameForFaceContrastDlg::OnSetStreamType(const QModelIndexList& indexes, corvane::Stream::StreamType streamType)
{
    if (indexes.size() != 1 || !m_pGroupModel || !m_pTreeFilter)
        return false;
    const QModelIndex index =
        indexes.first().model() == m_pTreeFilter ? m_pTreeFilter->mapToSource(indexes.first()) : indexes.first();
    if (!SetGroupStreamType(index, streamType))
        return false;
    ShowFaceContrastNotice(tr("Save successful. It will take effect after reconnecting."), this);
    return true;
}

void CAlameForFaceContrastDlg::ReportGroupStreamType(const QModelIndex& group)
{
    bool same = true;
    corvane::Stream::StreamType first = corvane::Stream::StreamType(0);
    for (int row = 0;; ++row) {
        const QModelIndex child = m_pGroupModel->index(row, 0, group);
        if (!child.isValid())
            break;
        const corvane::ICamera* camera = m_pGroupModel->FindCameraByCameraIndex(child);
        if (!camera)
            return;
        if (row == 0)
            first = camera->GetStreamType();
        else if (camera->GetStreamType() != first)
            same = false;
    }
    m_pUi->pCameraTreeViewWidget->SetShowTpye(same, first);
}

bool CAlameForFaceContrastDlg::OnGetStreamType(const QModelIndexList& indexes)
{
    if (indexes.size() != 1 || !m_pGroupModel || !m_pTreeFilter)
        return false;
    const QModelIndex index =
        indexes.first().model() == m_pTreeFilter ? m_pTreeFilter->mapToSource(indexes.first()) : indexes.first();
    if (m_pGroupModel->index(0, 0, index).isValid()) {
        ReportGroupStreamType(index);
    } else if (const corvane::ICamera* camera = m_pGroupModel->FindCameraByCameraIndex(index)) {
        m_pUi->pCameraTreeViewWidget->SetShowTpye(true, camera->GetStreamType());
    }
    return true;
}

// ---- Splits, full screen, shrinking ----

void CAlameForFaceContrastDlg::OnCutMoreBtnClicked()
{
    ShowSplitChooserAbove(*m_pSelectCutNum, *m_pUi->m_pBtnCutMore);
}

void CAlameForFaceContrastDlg::OnCutBtnNumClicked(int iSplitType)
{
    m_pMWController->LayoutPlayWindow(CorvaGUIToolkit::struSplitTypeData::SplitType(iSplitType));
}

void CAlameForFaceContrastDlg::OnEditCustomBtnClicked()
{
    CPublicClientController* controller = PublicController();
    if (!controller ||
        !controller->CheckOtherOperRight(UserPermission::CustomSplitConfig, this, Dataloom::NoPrivilegeNotice))
        return;
    CorvaGUIToolkit::CCustomLayoutEdit editor(m_pWidgetLayoutMgr, this);
    connect(&editor,
            SIGNAL(SignalConfigChanged(CorvaGUIToolkit::CCustomLayoutEdit::ConfigChangedType,
                                       CorvaGUIToolkit::struSplitTypeData::SplitType, bool)),
            this,
            SLOT(OnCustomLayoutConfigChanged(CorvaGUIToolkit::CCustomLayoutEdit::ConfigChangedType,
                                             CorvaGUIToolkit::struSplitTypeData::SplitType)));
    editor.exec();
}

void CAlameForFaceContrastDlg::OnCustomLayoutConfigChanged(
    CorvaGUIToolkit::CCustomLayoutEdit::ConfigChangedType enumType,
    CorvaGUIToolkit::struSplitTypeData::SplitType enumSplitType)
{
    m_pMWController->OnCustomLayoutConfigChanged(enumType, enumSplitType, true);
}

void CAlameForFaceContrastDlg::OnFullScreenBtnClicked()
{
    m_bFullScreen = !m_bFullScreen;
    m_pUi->widgetFullScreen->SetFullScreen(m_bFullScreen);
    QVector<CStreamPlayWindow*> windows;
    m_pMWController->GetPlayWindows(windows);
    for (CStreamPlayWindow* window : windows)
        window->SetFullScreenState(m_bFullScreen);
}

void CAlameForFaceContrastDlg::OnBtnShrink()
{
    const bool show = !m_pUi->widgetCamera->isVisibleTo(this);
    m_pUi->widgetCamera->setVisible(show);
    m_pUi->pBtnShrink->setStyleSheet(QLatin1String(show ? kFaceContrastTreeHide : kFaceContrastTreeShow));
}

void CAlameForFaceContrastDlg::OnBtnShrinkBottom()
{
    const bool show = !m_pUi->widgetSnap->isVisibleTo(this);
    m_pUi->widgetSnap->setVisible(show);
    m_pUi->pBtnShrinkBottom->setStyleSheet(QLatin1String(show ? kFaceContrastSnapHide : kFaceContrastSnapShow));
}

void CAlameForFaceContrastDlg::OnGroupMenuShowState(ID idCamera)
{
    CCameraStateWindow::ShowForCamera(m_pCameraStateWindow, this, idCamera);
}

}  // namespace Corvane
