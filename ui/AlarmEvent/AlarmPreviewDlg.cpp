// The alarm preview dialog: construction, the alarm on show and its
// information, read tracking, the show-current mode, paging, placement and
// closing. The video windows are in AlarmPreviewDlgVideo.cpp, the pictures in
// AlarmPreviewDlgPicture.cpp.
#include "ui/AlarmEvent/AlarmPreviewDlg.h"

#include <algorithm>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFormLayout>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>

#include "CorvaGUIToolkit/File.h"
#include "CorvaGUIToolkit/ToolButton.h"
#include "CorvaGUIToolkit/WidgetLayoutMgr.h"
#include "CorvaGUIToolkit/WidgetSizeFactory.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Featrix/ThermalFireSacanStart.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/AlarmEvent/AlarmMWController.h"
#include "ui/AlarmEvent/AlarmPicDisplayFrame.h"
#include "ui/AlarmEvent/AlarmPreviewDlgShared.h"
#include "ui/AlarmEvent/ui_AlarmPreviewDlg.h"
#include "ui/MainWindow/MainWindowManager.h"

// Outside any namespace, as Qt's resource initialisation requires.
static void InitAlarmPreviewResources()
{
    Q_INIT_RESOURCE(AlarmPreviewDlg);
    Q_INIT_RESOURCE(MainWindowStyle);
    Q_INIT_RESOURCE(TitleImages);
    Q_INIT_RESOURCE(StreamPlayWindow);
}

namespace Corvane {

namespace {

using namespace alarm_preview;

const QSize kPreviewNormalSize(760, 550);
// Each caption of the alarm information stands this far below the line before
// it, over its value, which is indented under it.
constexpr int kInfoLineGap = 6;
constexpr int kInfoValueIndent = 12;
const char kPreviewTimeFormat[] = "yyyy-MM-dd hh:mm:ss";

corvane::CPrioritizeDisplayLatestAlarmCenter* PreviewCenter()
{
    return Foundry::CSingleton<corvane::CPrioritizeDisplayLatestAlarmCenter>::Instance();
}

}  // namespace

CAlarmPreviewDlg::CAlarmPreviewDlg(unsigned int uAlarmIndex, Corvane::CAlarmModel* pAlarmModel, QWidget* parent)
    : CorvaGUIToolkit::CBaseDialog(parent), m_pUi(new Ui_CAlarmPreviewDlgClass), m_uCurAlarmIndex(uAlarmIndex),
      m_pAlarmModel(pAlarmModel), m_clock([] { return std::time(nullptr); })
{
    InitAlarmPreviewResources();
    InitDialog();
    PreviewCenter()->InitCenter();
    PreviewCenter()->RegisterObserver(this);
    InitStyle();
    InitVideoPart();
    m_pUi->m_pCheckBoxShowCur->setCheckState(Qt::Unchecked);
    connect(m_pUi->m_pPictureWidget, &CAlarmPicDisplayFrame::SignalPictureDoubleClicked, this,
            &CAlarmPreviewDlg::OnAlarmPictureDoubleClicked);
    SetTitleDoubleClickEnable(true);
    InitTitleBar();
    InitConnections();
    m_pUi->m_pLabelLinkCamera->setText(tr("Link Camera:"));
    m_pUi->m_pAddrLable->setText(tr("Alarm Source") + QStringLiteral(":"));
    InitInfoForm();
    InitControllerConnections();
    InitSplit();
    InitReadMap();
    UpdateState();
}

CAlarmPreviewDlg::~CAlarmPreviewDlg()
{
    // Waits for a notification in progress, so none reaches a dialog being destroyed.
    PreviewCenter()->SyncUnregisterObserver(this);
    PreviewCenter()->UninitCenter();
    DestroyVideoPart();
    delete m_pUi;
}

void CAlarmPreviewDlg::InitDialog()
{
    setFixedSize(kPreviewNormalSize);
    SetCloseBtnVisible(true);
    // With the dialog's own type these bits make a tool window: it stays over
    // the main window without a task-bar entry of its own.
    setWindowFlags(windowFlags() | Qt::WindowType(0x9));
    SetTitle(tr("AlarmInfo"));
    m_pUi->setupUi(GetSetUpUiWidget());
}

void CAlarmPreviewDlg::InitStyle()
{
    const QString client =
        CorvaGUIToolkit::CFile::ReadAll({QStringLiteral("Corvane.qss"), QStringLiteral("ControlPanel.qss")},
                                        QStringLiteral(":/Corvane/Qss/Qss/Corvane/"));
    const QString playWindow =
        CorvaGUIToolkit::CFile::ReadAll(QStringLiteral(":/Corvane/Qss/Qss/CorvaPlayWindow/CorvaPlayWindow.qss"));
    setStyleSheet(client + QLatin1Char('\n') + playWindow);
}

void CAlarmPreviewDlg::InitTitleBar()
{
    m_pMaxNormalBtn = new CorvaGUIToolkit::CToolButton(this);
    m_pMaxNormalBtn->setObjectName(QStringLiteral("m_pMaxNormalBtn"));
    m_pMaxNormalBtn->setFocusPolicy(Qt::ClickFocus);
    AddTitleWidget(m_pMaxNormalBtn);
    UpdateMaxNormalBtnStyle(false);
}

void CAlarmPreviewDlg::InitConnections()
{
    connect(m_pMaxNormalBtn, &QToolButton::clicked, this, &CAlarmPreviewDlg::OnMaxNormalSwitch);
    connect(m_pUi->m_pPreBtn, &QPushButton::clicked, this, &CAlarmPreviewDlg::OnPreBtnClicked);
    connect(m_pUi->m_pNextBtn, &QPushButton::clicked, this, &CAlarmPreviewDlg::OnNextBtnClicked);
    connect(m_pUi->m_pExitBtn, &QPushButton::clicked, GetCloseBtn(), &QPushButton::clicked);
    connect(m_pUi->m_pBtnConfig, &QPushButton::clicked, this, &CAlarmPreviewDlg::OnConfigBtnClicked);
    connect(m_pUi->m_pCheckBoxShowCur, &QCheckBox::stateChanged, this, &CAlarmPreviewDlg::OnShowCurStateChanged);
    if (m_pAlarmModel) {
        connect(m_pAlarmModel, &CAlarmModel::SignalUpdateAlarm, this, &CAlarmPreviewDlg::OnUpdateState);
        connect(m_pAlarmModel, &CAlarmModel::SignalDeleteAlarmRead, this, &CAlarmPreviewDlg::OnAlarmReadUpdate);
    }
    // Closing only hides the dialog, after what OnClose does.
    disconnect(GetCloseBtn(), &QPushButton::clicked, this, nullptr);
    connect(GetCloseBtn(), &QPushButton::clicked, this, &CAlarmPreviewDlg::OnClose);
}

void CAlarmPreviewDlg::InitControllerConnections()
{
    // Queued when emitted on the center's thread.
    connect(this, &CAlarmPreviewDlg::SignalUpdateAlarmIndex, this, &CAlarmPreviewDlg::OnUpdateAlarmIndex);
    connect(m_pUi->m_pBtnDeal, &QPushButton::clicked, this, &CAlarmPreviewDlg::OnHandleBtnClicked);
    CPublicClientController* controller = Controller();
    if (!controller)
        return;
    if (Dataloom::CEncodeLogicModel* groupModel = controller->GetEncodeGroupMgrModel()) {
        connect(groupModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CAlarmPreviewDlg::OnGroupRowsAboutToBeRemoved);
    }
    connect(this, &CAlarmPreviewDlg::SignalAlarmCameraTreeSelection, controller,
            &CPublicClientController::SignalAlarmCameraTreeSelection);
}

// The form keeps no spacing of its own: the gap is the caption's, so the
// hidden camera line leaves none.
void CAlarmPreviewDlg::InitInfoForm()
{
    QFormLayout* form = m_pUi->formLayoutInfo;
    for (int row = 0; row < form->rowCount(); ++row) {
        form->itemAt(row, QFormLayout::LabelRole)->widget()->setContentsMargins(0, kInfoLineGap, 0, 0);
        QWidget* value = form->itemAt(row, QFormLayout::FieldRole)->widget();
        if (auto* area = qobject_cast<QScrollArea*>(value))
            value = area->widget();
        value->setContentsMargins(kInfoValueIndent, 0, 0, 0);
    }
    // A long detail scrolls in its own area instead of pushing the column's
    // height over the video and pictures beside it; the area is see-through.
    m_pUi->m_pDetailScrollArea->viewport()->setAutoFillBackground(false);
    m_pUi->m_pDetailScrollContents->setAutoFillBackground(false);
}

void CAlarmPreviewDlg::InitReadMap()
{
    m_mapAlarmRead.clear();
    for (const QModelIndex& miAlarm : ValidPreviewIndexs())
        m_mapAlarmRead.insert(RowAlarmIndex(miAlarm), false);
}

void CAlarmPreviewDlg::SetClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock([] { return std::time(nullptr); });
}

// ---- Public operations ----

void CAlarmPreviewDlg::SetAlarmId(unsigned int uAlarmIndex)
{
    m_uCurAlarmIndex = uAlarmIndex;
    UpdateState();
}

void CAlarmPreviewDlg::SetAlarmShowCur(bool bShowCur)
{
    // A change of the box runs the slot itself; this covers a box that did not change.
    m_pUi->m_pCheckBoxShowCur->setCheckState(bShowCur ? Qt::Checked : Qt::Unchecked);
    const bool fourWindows = m_pWidgetLayoutMgr->GetSplitType() == CorvaGUIToolkit::struSplitTypeData::Split4;
    if (bShowCur && !fourWindows)
        OnShowCurStateChanged(Qt::Checked);
    else if (!bShowCur && fourWindows)
        OnShowCurStateChanged(Qt::Unchecked);
}

bool CAlarmPreviewDlg::GetAlarmShowCur() const
{
    return IsShowCurChecked();
}

void CAlarmPreviewDlg::SetWndNormal()
{
    CorvaGUIToolkit::CWidgetSizeFactory().ShowNormal(this, kPreviewNormalSize);
}

void CAlarmPreviewDlg::SetWndFullScreen()
{
    Maximize();
}

void CAlarmPreviewDlg::ClearAlarmHash()
{
    PreviewCenter()->ClearAlarm();
    m_mapAlarmRead.clear();
}

void CAlarmPreviewDlg::SaveInfo()
{
    // A hidden dialog kept its place when it closed, or never had one: its
    // unshown corner would open the next start's dialog there.
    if (isVisible())
        OnClose();
}

void CAlarmPreviewDlg::SetPreviewInfo(const QString& strSource, const QString& strLinkCamera, const QString& strType,
                                      const QString& strTime, const QString& strDetail)
{
    m_pUi->m_pInfoLable->SetFullText(strSource);
    // An alarm without a linked camera shows no camera line.
    m_pUi->m_pLabelLinkCamera->setVisible(!strLinkCamera.isEmpty());
    m_pUi->m_pLabelLinkNameInfo->setVisible(!strLinkCamera.isEmpty());
    m_pUi->m_pLabelLinkNameInfo->SetFullText(strLinkCamera);
    m_pUi->m_pTypeLable->SetFullText(strType);
    m_pUi->m_EditAlarmTime->SetFullText(strTime);
    m_pUi->m_pLabelDetailText->setText(strDetail);
    m_pUi->m_pLabelDetailText->setToolTip(strDetail);
}

void CAlarmPreviewDlg::UpdateFireAlarmBtn(corvane::Alarm::AlarmType enumAlarmType, unsigned int uFireScanWaitMode)
{
    m_pUi->m_pBtnDeal->setVisible(enumAlarmType == kFireDetectionAlarm && uFireScanWaitMode == kFireScanWaiting);
}

void CAlarmPreviewDlg::UpdateState(const corvane::CPrioritizeDisplayLatestAlarmObserver::Param& param)
{
    if (param.kind == corvane::CPrioritizeDisplayLatestAlarmObserver::kShowAlarm)
        emit SignalUpdateAlarmIndex(param.alarmIndex);
}

// ---- The alarm on show ----

QModelIndexList CAlarmPreviewDlg::ValidPreviewIndexs() const
{
    return m_pAlarmModel ? m_pAlarmModel->GetValidPreviewIndexs() : QModelIndexList();
}

int CAlarmPreviewDlg::FindAlarmPosition(const QModelIndexList& listIndexs, unsigned int uAlarmIndex)
{
    const auto found = std::find_if(listIndexs.cbegin(), listIndexs.cend(),
                                    [uAlarmIndex](const QModelIndex& mi) { return RowAlarmIndex(mi) == uAlarmIndex; });
    return found == listIndexs.cend() ? -1 : int(found - listIndexs.cbegin());
}

// Rows the model drops at its limit move every alarm after them up the
// list, so a position kept from before would skip alarms. The page is found
// by the alarm window 0 shows (else the alarm on show): its position, or
// that of the first alarm after it when it is not listed. An alarm not
// listed (gone, or one that cannot be previewed) takes no place in the list,
// so the alarms after the page then start one position earlier.
// The model counts the list as it changes, so that a new alarm costs no scan.
int CAlarmPreviewDlg::FollowPageStart()
{
    const unsigned int anchor = m_arrWndAlarm[0] != kNone ? m_arrWndAlarm[0] : m_uCurAlarmIndex;
    m_iPageStart = m_pAlarmModel ? m_pAlarmModel->PreviewablesBefore(anchor) : 0;
    const bool listed = m_pAlarmModel && m_pAlarmModel->IsPreviewable(anchor);
    return m_iPageStart + m_iWndCount - (listed ? 0 : 1);
}

int CAlarmPreviewDlg::PreviewableCount() const
{
    return m_pAlarmModel ? m_pAlarmModel->PreviewableCount() : 0;
}

bool CAlarmPreviewDlg::IsShowCurChecked() const
{
    return m_pUi->m_pCheckBoxShowCur->checkState() == Qt::Checked;
}

bool CAlarmPreviewDlg::IsShowCurUnchecked() const
{
    return m_pUi->m_pCheckBoxShowCur->checkState() == Qt::Unchecked;
}

int CAlarmPreviewDlg::GetSplitNum()
{
    const bool fourWindows =
        m_pWidgetLayoutMgr && m_pWidgetLayoutMgr->GetSplitType() == CorvaGUIToolkit::struSplitTypeData::Split4;
    m_iWndCount = fourWindows ? kWndNum : 1;
    return m_iWndCount;
}

void CAlarmPreviewDlg::SetPreBtnNextBtn(bool bPreEnabled, bool bNextEnabled)
{
    m_pUi->m_pPreBtn->setEnabled(bPreEnabled);
    m_pUi->m_pNextBtn->setEnabled(bNextEnabled);
}

void CAlarmPreviewDlg::UpdatePageButtons(int iNextPageStart, int iListSize)
{
    SetPreBtnNextBtn(m_iPageStart != 0, iNextPageStart < iListSize);
}

void CAlarmPreviewDlg::UpdateAlarmTip()
{
    const int unread = int(std::count(m_mapAlarmRead.cbegin(), m_mapAlarmRead.cend(), false));
    if (m_mapAlarmRead.isEmpty() || unread < 1) {
        m_pUi->m_pNextLable->hide();
        return;
    }
    m_pUi->m_pNextLable->setText(tr("You have %1 new alarm messages not to check, please click to view.")
                                     .arg(QStringLiteral("<font color=red>%1</font>").arg(unread)));
    m_pUi->m_pNextLable->show();
    m_pUi->m_pNextBtn->setFocus();
}

void CAlarmPreviewDlg::OnUpdateState(uint uAlarmIndex)
{
    if (uAlarmIndex == 0 || !m_pAlarmModel) {
        SetPreBtnNextBtn(false, false);
        m_uCurAlarmIndex = kNone;
        return;
    }
    if (!m_mapAlarmRead.contains(uAlarmIndex))
        m_mapAlarmRead.insert(uAlarmIndex, false);
    UpdateAlarmTip();
    // The center hands the alarm back when a window is free for it.
    if (isVisible() && IsShowCurChecked())
        PreviewCenter()->PushAlarm(uAlarmIndex);
    if (!IsShowCurUnchecked()) {
        SetPreBtnNextBtn(false, false);
        return;
    }
    GetSplitNum();
    UpdatePageButtons(FollowPageStart(), PreviewableCount());
}

void CAlarmPreviewDlg::UpdateState()
{
    m_pUi->m_pBtnDeal->hide();
    if (!m_pAlarmModel || m_uCurAlarmIndex == kNone) {
        SetPreBtnNextBtn(false, false);
        m_uCurAlarmIndex = 0;
        return;
    }
    m_mapAlarmRead[m_uCurAlarmIndex] = true;
    UpdateAlarmTip();
    GetSplitNum();
    const bool unchecked = IsShowCurUnchecked();
    if (unchecked && m_iWndCount == kWndNum) {
        // Four windows show whole pages; a new current alarm only moves the buttons.
        UpdatePageButtons(FollowPageStart(), PreviewableCount());
        return;
    }
    const QModelIndexList listIndexs = ValidPreviewIndexs();
    if (!unchecked)
        SetPreBtnNextBtn(false, false);
    const int position = FindAlarmPosition(listIndexs, m_uCurAlarmIndex);
    if (position < 0) {
        // The buttons step from this alarm, not from the one shown before it.
        ShowAlarmWithoutVideo();
        if (unchecked)
            UpdatePageButtons(FollowPageStart(), PreviewableCount());
        return;
    }
    if (unchecked) {
        SetPreBtnNextBtn(RowAlarmIndex(listIndexs.first()) < m_uCurAlarmIndex,
                         m_uCurAlarmIndex < RowAlarmIndex(listIndexs.last()));
    }
    const bool newlyPlaced = UpdateAlarmLocation(0);
    m_iPageStart = position;
    const QModelIndex miAlarm = listIndexs.at(position);
    emit SignalUpdateCurAlarmFocus(miAlarm);
    ShowCurrentAlarmVideo(miAlarm, newlyPlaced);
}

// An alarm that cannot be previewed, such as one without a linked camera,
// still shows its own information and pictures, and no window goes on with
// the video of the alarm shown before. Without a camera the operator is told
// why the video stays dark (a camera in no group is linked to no alarm).
void CAlarmPreviewDlg::ShowAlarmWithoutVideo()
{
    const QModelIndexList rows = m_pAlarmModel->match(m_pAlarmModel->index(0, AlarmColumnPreview), AlarmRoleIndex,
                                                      m_uCurAlarmIndex, 1, Qt::MatchExactly);
    if (rows.isEmpty())
        return;
    const QModelIndex& miAlarm = rows.first();
    ClearWnd(m_iSelWnd);
    if (AlarmCameras(miAlarm).isEmpty())
        ShowNotice(tr("The alarm has no linked camera: there is no video to show."), this);
    FillPreviewInfo(miAlarm);
    ShowAlarmPictures(miAlarm, RowUInt(miAlarm, AlarmRoleLinkCamera));
    emit SignalUpdateCurAlarmFocus(miAlarm);
}

void CAlarmPreviewDlg::FillPreviewInfo(const QModelIndex& miAlarm)
{
    const QString time =
        QDateTime::fromSecsSinceEpoch(RowUInt(miAlarm, AlarmRoleTime)).toString(QLatin1String(kPreviewTimeFormat));
    SetPreviewInfo(RowText(miAlarm, AlarmRoleSourceText), RowText(miAlarm, AlarmRoleLinkCameraName),
                   RowText(miAlarm, AlarmRoleTypeText), time, RowText(miAlarm, AlarmRoleDetailText));
}

void CAlarmPreviewDlg::ClearPreviewInfo()
{
    SetPreviewInfo(QString(), QString(), QString(), QString(), QString());
}

void CAlarmPreviewDlg::UpdateFireAlarmBtnOf(const QModelIndex& miAlarm)
{
    UpdateFireAlarmBtn(corvane::Alarm::AlarmType(RowUInt(miAlarm, AlarmRoleAlarmType)),
                       RowUInt(miAlarm, AlarmRoleFireScanWaitMode));
}

void CAlarmPreviewDlg::OnAlarmReadUpdate(uint idAlarm)
{
    m_mapAlarmRead.remove(idAlarm);
    UpdateAlarmTip();
}

// ---- Show-current mode ----

void CAlarmPreviewDlg::OnShowCurStateChanged(int iState)
{
    if (iState == Qt::Checked)
        EnterShowCurMode();
    else if (iState == Qt::Unchecked)
        LeaveShowCurMode();
}

void CAlarmPreviewDlg::EnterShowCurMode()
{
    SetPreBtnNextBtn(false, false);
    ClearPreviewInfo();
    m_pUi->m_pBtnConfig->show();
    m_pUi->m_pPictureWidget->ClearPicture(true);
    ClearAllWnd();
    m_pMWController->LayoutPlayWindow(CorvaGUIToolkit::struSplitTypeData::Split4);
    m_pUi->m_pPictureWidget->UpdateAlarmPicture(-1, {}, kNone, corvane::AlarmPictureUrlType::PictureBuffer);
}

void CAlarmPreviewDlg::LeaveShowCurMode()
{
    PreviewCenter()->ClearAlarm();
    m_pActivePlayWnd = m_pMWController->GetSelectedPlayWindow();
    const int position = WndPosition(m_pActivePlayWnd);
    const bool takeOver = position >= 0 && m_arrWndAlarm[position] != kNone;
    if (takeOver) {
        // Window 0 takes the selected window's place, so the alarm is placed there afresh.
        m_uCurAlarmIndex = m_arrWndAlarm[position];
        m_iPageStart = position;
        m_arrWndCamera[0] = m_arrWndCamera[position];
        m_arrWndTime[0] = m_arrWndTime[position];
        m_arrWndAlarm[0] = kNone;
    }
    for (int wnd = 1; wnd < kWndNum; ++wnd)
        ClearWnd(wnd);
    m_pMWController->LayoutPlayWindow(CorvaGUIToolkit::struSplitTypeData::Split1);
    if (takeOver) {
        UpdateState();
        return;
    }
    ClearWnd(0);
    ShowPlayWnd(true);
}

void CAlarmPreviewDlg::OnUpdateAlarmIndex(uint uAlarmID)
{
    if (uAlarmID == kNone || !IsShowCurChecked())
        return;
    m_uCurAlarmIndex = uAlarmID;
    if (m_mapAlarmRead.contains(uAlarmID))
        UpdateState();
}

// ---- Paging and windows ----

void CAlarmPreviewDlg::OnPreBtnClicked()
{
    GetSplitNum();
    FollowPageStart();
    m_iPageStart = std::max(0, m_iPageStart - m_iWndCount);
    ShowPlayWnd(false);
}

void CAlarmPreviewDlg::OnNextBtnClicked()
{
    GetSplitNum();
    const int nextPageStart = FollowPageStart();
    if (nextPageStart >= PreviewableCount())
        return;
    m_iPageStart = nextPageStart;
    ShowPlayWnd(false);
}

void CAlarmPreviewDlg::OnUpdateAlarmInfo()
{
    m_pActivePlayWnd = m_pMWController->GetSelectedPlayWindow();
    const int position = WndPosition(m_pActivePlayWnd);
    if (position < 0)
        return;
    // The window's own camera: "Deal Fire" acts on what the operator sees selected.
    m_uActiveWndCamera = m_arrWndCamera[position];
    if (m_arrWndAlarm[position] == kNone) {
        ClearPreviewInfo();
        m_pUi->m_pPictureWidget->ClearPicture(true);
        return;
    }
    const QModelIndexList listIndexs = ValidPreviewIndexs();
    const int found = FindAlarmPosition(listIndexs, m_arrWndAlarm[position]);
    if (found < 0)
        return;
    const QModelIndex miAlarm = listIndexs.at(found);
    emit SignalUpdateCurAlarmFocus(miAlarm);
    FillPreviewInfo(miAlarm);
    UpdateFireAlarmBtnOf(miAlarm);
    ShowAlarmPictures(miAlarm, RowUInt(miAlarm, AlarmRoleLinkCamera));
    m_iSelWnd = position;
}

// ---- Buttons ----

void CAlarmPreviewDlg::OnConfigBtnClicked()
{
    CMainWindowManager::Instance()->ShowFrame(QStringLiteral("RecordSchedule"), QString());
    emit SignalAlarmCameraTreeSelection(m_arrWndCamera[m_iSelWnd]);
    ShowNotice(tr("Already open storage plan page to configure storage plan."), this);
}

void CAlarmPreviewDlg::OnHandleBtnClicked()
{
    DealFire();
}

void CAlarmPreviewDlg::DealFire()
{
    corvane::ICamera* camera = FindCamera(m_uActiveWndCamera);
    CPublicClientController* controller = Controller();
    if (!camera || !controller)
        return;
    // Restarting the scan commands the device: the operator needs the camera's control right.
    if (!controller->CheckCameraOperRight(UserPermission::PTZControl, camera->GetCameraID(), camera->GetCameraName(),
                                          this, Dataloom::NoPrivilegeNotice)) {
        return;
    }
    int errorCode = Featrix::ThermalFireSacanStart::kNoError;
    if (!Featrix::ThermalFireSacanStart::FireSacanStart(errorCode, camera->GetUserID(), camera->GetChannelNo()))
        ShowNotice(tr("Operating failed."), this);
}

// ---- Size, position and double clicks ----

void CAlarmPreviewDlg::OnMaxNormalSwitch()
{
    if (!IsMaximize()) {
        Maximize();
        return;
    }
    // Where the maximised dialog stands is the screen's corner, not a place
    // the operator chose; closing would keep it for every next opening.
    SetWndNormal();
    MoveToNormalPlace();
}

void CAlarmPreviewDlg::UpdateMaxNormalBtnStyle(bool bRestore)
{
    m_pMaxNormalBtn->setStyleSheet(MaxNormalBtnStyle(bRestore));
}

void CAlarmPreviewDlg::resizeEvent(QResizeEvent* pEvent)
{
    const QSize size = pEvent->size();
    const QSize oldSize = pEvent->oldSize();
    if (size.width() < 0 || size.height() < 0 || oldSize.width() < 0 || oldSize.height() < 0)
        return;
    UpdateMaxNormalBtnStyle(size.width() > oldSize.width() && size.height() > oldSize.height());
    CorvaGUIToolkit::CBaseDialog::resizeEvent(pEvent);
}

void CAlarmPreviewDlg::moveEvent(QMoveEvent* pEvent)
{
    // The active window's overlays stand on the screen and follow the dialog.
    if (m_pActivePlayWnd) {
        QWidget* video = m_pUi->m_pPreviewFrame;
        QCoreApplication::postEvent(m_pActivePlayWnd,
                                    new QMoveEvent(video->pos(), video->mapFrom(this, pEvent->oldPos())),
                                    Qt::HighEventPriority);
    }
    CorvaGUIToolkit::CBaseDialog::moveEvent(pEvent);
}

void CAlarmPreviewDlg::showEvent(QShowEvent* pEvent)
{
    SetVideoAndInfoVisible(true);
    m_pUi->m_pAlarmPictureFrame->setVisible(true);
    m_pMWController->LayoutPlayWindow(m_pWidgetLayoutMgr->GetSplitType());
    CorvaGUIToolkit::CBaseDialog::showEvent(pEvent);
}

void CAlarmPreviewDlg::closeEvent(QCloseEvent* pEvent)
{
    CorvaGUIToolkit::CBaseDialog::closeEvent(pEvent);
}

void CAlarmPreviewDlg::SetVideoAndInfoVisible(bool bVisible)
{
    m_pUi->m_pPreviewFrame->setVisible(bVisible);
    m_pUi->m_pAlarmInfoFrame->setVisible(bVisible);
    m_pUi->m_pSettingFrame->setVisible(bVisible);
}

void CAlarmPreviewDlg::OnAlarmPictureDoubleClicked()
{
    SetVideoAndInfoVisible(m_pUi->m_pPreviewFrame->isHidden());
}

void CAlarmPreviewDlg::OnPlayWndDoubleClicked(int, int, bool)
{
    const bool pictureShown = !m_pUi->m_pAlarmPictureFrame->isHidden();
    bool showPicture = !pictureShown;
    if (GetSplitNum() != 1) {
        const bool maximized = std::any_of(m_vecPlayWnd.cbegin(), m_vecPlayWnd.cend(), [this](CStreamPlayWindow* wnd) {
            return wnd && m_pWidgetLayoutMgr->Maximized(wnd);
        });
        // The split controller maximises or restores the window after this slot.
        if (maximized == pictureShown)
            return;
        showPicture = maximized;
    }
    m_pUi->m_pAlarmPictureFrame->setVisible(showPicture);
    m_pUi->m_pAlarmInfoFrame->setVisible(showPicture);
    m_pUi->m_pSettingFrame->setVisible(showPicture);
}

// ---- Closing ----

void CAlarmPreviewDlg::OnClose()
{
    if (!m_pUi->m_pBtnDeal->isHidden())
        DealFire();
    PreviewCenter()->ClearAlarm();
    ClearAllWnd();
    m_iPageStart = 0;
    m_pUi->m_pPictureWidget->ClearPicture(true);
    emit SignalSetWindowLocation(WindowLocation());
    m_pUi->m_pPictureWidget->ExitFullScreen();
    close();
}

corvane::AlarmWindowStruct CAlarmPreviewDlg::WindowLocation()
{
    QScreen* dialogScreen = screen();
    corvane::AlarmWindowStruct location;
    location.iSplitNum = GetSplitNum();
    location.bShowCur = IsShowCurChecked();
    const QRect screenRect = dialogScreen ? dialogScreen->geometry() : QRect();
    location.iX = screenRect.x();
    location.iY = screenRect.y();
    location.iWidth = width();
    location.iHeight = height();
    location.iScreen = std::max(0, int(QGuiApplication::screens().indexOf(dialogScreen)));
    location.bMaximized = IsMaximize();
    return location;
}

}  // namespace Corvane

namespace Corvane::alarm_preview {

// Both pictures are dark: the button has a light face on the dark title bar.
QString MaxNormalBtnStyle(bool bRestore)
{
    const char* icon = bRestore ? ":/Corvane/Dialog/Images/Public/Control/Dialog/Normal.png"
                                : ":/Corvane/Dialog/Images/Public/Control/Dialog/FullScreen.png";
    return QStringLiteral(
               "CorvaGUIToolkit--CToolButton { min-width: 24px; min-height: 23px; max-width: 24px;"
               " max-height: 23px; qproperty-iconSize: 24px 23px; qproperty-autoRaise: true;"
               " qproperty-icon: url(%1); border: none; border-radius: 3px; background-color: #dfe2e6; }"
               "CorvaGUIToolkit--CToolButton:hover {"
               " border-image: url(:/Corvane/Dialog/Images/Public/Control/Dialog/DialogBtnHover.png); }")
        .arg(QLatin1String(icon));
}

}  // namespace Corvane::alarm_preview
