// The help-call pane: its form, the alarm and camera it plays, its call
// states and the station commands behind its buttons.
#include <QDateTime>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/File.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/StandardItemModel.h"
#include "CorvaGUIToolkit/VolumeButton.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewController.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "CorvaPlayWindow/ui/PTZ/PlayWindowsPtzMgr.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/UserPermission.h"
#include "Featrix/AlarmForHelpIntercomStatus.h"
#include "Livecore/BasePreview.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/Permission.h"
#include "ui/AlarmEvent/AlarmForHelpDlg.h"
#include "ui/AlarmEvent/AlarmForHelpPreviewDlg.h"
#include "ui/AlarmEvent/AlarmLiveViewBasePlugin.h"
#include "ui/AlarmEvent/AlarmLiveViewPlaybackBasePlugin.h"
#include "ui/AlarmEvent/AlarmPreviewDlgShared.h"
#include "ui/AlarmEvent/CallListModel.h"

namespace Corvane {

namespace {

using namespace alarm_preview;

const char kPaneLogger[] = "AlarmForHelp";
const char kPaneImages[] = ":/Corvane/Images/AlarmForHelp/";
const int kPaneButtonSide = 30;
const int kPaneCameraIdRole = 676;
constexpr int kPaneAlarmHostCategory = 101;
constexpr int kPaneLiveStreamType = 100;

QString PaneImage(const char* name)
{
    return QString::fromLatin1(kPaneImages) + QString::fromLatin1(name);
}

QString PaneBorderImage(const char* name)
{
    return QStringLiteral("border-image: url(%1)").arg(PaneImage(name));
}

QString PaneVolumeSheet(const char* on, const char* off)
{
    const QString props = QStringLiteral("\n{\n    qproperty-m_iconOpen:url(%1); \n    qproperty-m_iconClose:url(%2); \n}")
                              .arg(PaneImage(on), PaneImage(off));
    return QStringLiteral("CorvaGUIToolkit--CVolumeButton") + props + QStringLiteral("\n\nCorvaGUIToolkit--CVolumeWidget") +
           props;
}

void SetPaneButton(CorvaGUIToolkit::CPushButton* button, const char* icon, const QString& tip)
{
    button->setIcon(QIcon(PaneImage(icon)));
    button->setToolTip(tip);
}

std::optional<unsigned int> PaneRowNumber(const QStandardItem* item, int role)
{
    bool ok = false;
    const unsigned int value = item->data(role).toString().toUInt(&ok);
    return ok ? std::optional<unsigned int>(value) : std::nullopt;
}

AlarmForHelpMgr& HelpMgr()
{
    return *AlarmForHelpMgr::Instance();
}

}  // namespace

void Ui_AlarmForHelpDlg::setupUi(QWidget* AlarmForHelpDlg)
{
    AlarmForHelpDlg->setObjectName(QStringLiteral("AlarmForHelpDlg"));
    AlarmForHelpDlg->resize(922, 761);
    AlarmForHelpDlg->setWindowTitle(QObject::tr("AlarmForHelpDlg"));
    verticalLayout = new QVBoxLayout(AlarmForHelpDlg);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    m_pFrameTitle = new QFrame(AlarmForHelpDlg);
    m_pFrameTitle->setFrameShape(QFrame::StyledPanel);
    m_pFrameTitle->setFrameShadow(QFrame::Raised);
    m_pFrameTitle->setMaximumHeight(40);
    horizontalLayout = new QHBoxLayout(m_pFrameTitle);
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout->addItem(new QSpacerItem(392, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pLabelState = new QLabel(m_pFrameTitle);
    horizontalLayout->addWidget(m_pLabelState);
    m_pLabelArea = new QLabel(m_pFrameTitle);
    QPalette palette = m_pLabelArea->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    m_pLabelArea->setPalette(palette);
    m_pLabelArea->setFont(QFont(QStringLiteral("宋体"), 10));
    m_pLabelArea->setAlignment(Qt::AlignCenter);
    horizontalLayout->addWidget(m_pLabelArea);
    horizontalLayout->addItem(new QSpacerItem(392, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(m_pFrameTitle, 1);
    m_pHorizontalLayout = new QHBoxLayout;
    m_pHorizontalLayout->setSpacing(6);
    verticalLayout->addLayout(m_pHorizontalLayout, 8);
    m_pFrameTool = new QFrame(AlarmForHelpDlg);
    m_pFrameTool->setFrameShape(QFrame::StyledPanel);
    m_pFrameTool->setFrameShadow(QFrame::Raised);
    m_pFrameTool->setMaximumHeight(40);
    m_pHorizontalLayoutFrameTool = new QHBoxLayout(m_pFrameTool);
    m_pHorizontalLayoutFrameTool->setSpacing(6);
    const QMargins styled = m_pHorizontalLayoutFrameTool->contentsMargins();
    m_pHorizontalLayoutFrameTool->setContentsMargins(styled.left(), 0, styled.right(), 0);
    const auto addSpacer = [this] {
        m_pHorizontalLayoutFrameTool->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    };
    addSpacer();
    for (CorvaGUIToolkit::CPushButton** button :
         {&m_pAnswerBtn, &m_pBtnRefuse, &m_pWaitBtn, &m_pElecLockerBtn, &m_pSirenBtn, &m_pAlarmLampBtn}) {
        *button = new CorvaGUIToolkit::CPushButton(m_pFrameTool);
        m_pHorizontalLayoutFrameTool->addWidget(*button);
        addSpacer();
    }
    for (CorvaGUIToolkit::CVolumeButton** button : {&m_pVolumnIn, &m_pVolumnOut}) {
        *button = new CorvaGUIToolkit::CVolumeButton(m_pFrameTool);
        m_pHorizontalLayoutFrameTool->addWidget(*button);
        addSpacer();
    }
    m_pVolumnIn->setStyleSheet(PaneVolumeSheet("microphone-on.png", "microphone-clo.png"));
    m_pVolumnOut->setStyleSheet(PaneVolumeSheet("Loudspeaker-on.png", "Loudspeaker-clo.png"));
    verticalLayout->addWidget(m_pFrameTool, 1);
    const std::pair<QObject*, const char*> names[] = {
        {verticalLayout, "verticalLayout"},   {m_pFrameTitle, "m_pFrameTitle"},
        {horizontalLayout, "horizontalLayout"}, {m_pLabelState, "m_pLabelState"},
        {m_pLabelArea, "m_pLabelArea"},       {m_pHorizontalLayout, "m_pHorizontalLayout"},
        {m_pFrameTool, "m_pFrameTool"},       {m_pHorizontalLayoutFrameTool, "m_pHorizontalLayoutFrameTool"},
        {m_pAnswerBtn, "m_pAnswerBtn"},       {m_pBtnRefuse, "m_pBtnRefuse"},
        {m_pWaitBtn, "m_pWaitBtn"},           {m_pElecLockerBtn, "m_pElecLockerBtn"},
        {m_pSirenBtn, "m_pSirenBtn"},         {m_pAlarmLampBtn, "m_pAlarmLampBtn"},
        {m_pVolumnIn, "m_pVolumnIn"},         {m_pVolumnOut, "m_pVolumnOut"},
    };
    for (const auto& [object, name] : names)
        object->setObjectName(QLatin1String(name));
}

AlarmForHelpDlg::AlarmForHelpDlg(CorvaGUIToolkit::CStandardItem* item, CAlarmModel* alarmModel, QWidget* parent)
    : QWidget(parent), m_pStandardItem(item), m_pAlarmModel(alarmModel)
{
    m_pSplitWidget = dynamic_cast<SplitWidget*>(parent);
    if (!m_pSplitWidget)
        return;
    ui.setupUi(this);
    if (!item)
        return;
    const std::optional<unsigned int> alarmIndex = PaneRowNumber(item, CallRoleAlarmIndex);
    if (!alarmIndex)
        return;
    m_uAlarmIndex = *alarmIndex;
    FOUNDRY_LOG_INFO(kPaneLogger, "AlarmForHelpDlg::AlarmForHelpDlg>>>AlarmIndex:%d", int(m_uAlarmIndex));
    if (item->data(CallRoleDeviceGUID).isValid()) {
        m_strDeviceGUID = item->data(CallRoleDeviceGUID).toString().toStdString();
        FOUNDRY_LOG_INFO(kPaneLogger, "AlarmForHelpDlg::AlarmForHelpDlg>>>DeviceGUID:%s", m_strDeviceGUID.c_str());
    }
    const QString source = item->data(CallRoleDeviceName).toString();
    const QString cid = item->data(CallRoleCIDCode).toString();
    if (cid == QString::fromStdString(kHelpCallCID1976))
        m_enumEmergenceType = AlarmForHelpMgr::Emergence1976;
    FOUNDRY_LOG_INFO(kPaneLogger, "AlarmForHelpDlg::AlarmForHelpDlg>>>AlarmSource:%s, CID Code:%s",
                     source.toUtf8().constData(), cid.toUtf8().constData());
    ui.m_pLabelArea->setText(source);
    InitForm();
    InitVideo();
    ConnectControls();
    UpdateState();
    BindStation();
}

AlarmForHelpDlg::~AlarmForHelpDlg()
{
    if ((m_iCallState == 0 || m_iCallState == 4) && HelpMgr().CompareCameraID(m_strDeviceGUID, m_uCameraID) &&
        MayCommandStation() && !HelpMgr().AlarmControl(m_lUserID, AlarmForHelpMgr::ControlRefuse, m_enumEmergenceType))
        ShowFailure(tr("Refuse operate failed!"), true);
    if (!m_pSplitWidget)
        return;
    m_pSplitWidget->RemoveFromAlarmForHelpDlgSet(this);
    if (m_pStreamPlayWindow) {
        m_pStreamPlayWindow->Uninit();
        delete m_pStreamPlayWindow;
        m_pStreamPlayWindow = nullptr;
    }
    delete m_pLiveViewPlugin;
    delete m_pPlaybackPlugin;
}

void AlarmForHelpDlg::InitForm()
{
    ui.m_pLabelState->setStyleSheet(PaneBorderImage("icon-alarmwait.png"));
    ui.m_pLabelState->setFixedSize(16, 16);
    ui.m_pLabelArea->setFixedHeight(16);
    const struct
    {
        CorvaGUIToolkit::CPushButton* button;
        const char* icon;
        QString tip;
    } buttons[] = {
        {ui.m_pAnswerBtn, "btn-answer.png", tr("Answer")},
        {ui.m_pBtnRefuse, "btn-refuse.png", tr("Refuse")},
        {ui.m_pWaitBtn, "btn-answerwait.png", tr("Calls wait")},
        {ui.m_pElecLockerBtn, "btn-alarmbox-on.png", tr("Open Elec")},
        {ui.m_pAlarmLampBtn, "btn-alarmlight-on.png", tr("Open Lamp")},
        {ui.m_pSirenBtn, "sirenopen.png", tr("Open Siren")},
    };
    for (const auto& b : buttons) {
        SetPaneButton(b.button, b.icon, b.tip);
        b.button->setFixedSize(kPaneButtonSide, kPaneButtonSide);
        b.button->setIconSize(QSize(kPaneButtonSide, kPaneButtonSide));
    }
    const std::pair<CorvaGUIToolkit::CVolumeButton*, QString> volumes[] = {{ui.m_pVolumnIn, tr("Volume In")},
                                                                            {ui.m_pVolumnOut, tr("Volume Out")}};
    for (const auto& [button, tip] : volumes) {
        button->setFixedSize(kPaneButtonSide, kPaneButtonSide);
        button->setIconSize(QSize(kPaneButtonSide, kPaneButtonSide));
        button->OpenSound();
        button->setToolTip(tip);
        button->SetVolumnRange(0, 10);
    }
    const QString dir = QStringLiteral(":/Corvane/Qss/Qss/Corvane/");
    setStyleSheet(CorvaGUIToolkit::CFile::ReadAll(dir + QStringLiteral("Corvane.qss")) +
                  CorvaGUIToolkit::CFile::ReadAll(dir + QStringLiteral("ControlPanel.qss")) +
                  CorvaGUIToolkit::CFile::ReadAll(QStringLiteral(":/Corvane/Qss/Qss/CorvaPlayWindow/CorvaPlayWindow.qss")));
}

void AlarmForHelpDlg::InitVideo()
{
    m_pLiveViewPlugin = new CAlarmLiveViewBasePlugin;
    m_pPlaybackPlugin = new CAlarmLiveViewPlaybackBasePlugin;
    QList<CLiveViewMenuMgr::LiveViewActionType> liveActions{CLiveViewMenuMgr::LiveViewActionType(4),
                                                            CLiveViewMenuMgr::LiveViewActionType(9),
                                                            CLiveViewMenuMgr::LiveViewActionType(10)};
    QList<CorvaPlayWindow::PlaybackMenuParam::PlaybackActionType> playbackActions{
        CorvaPlayWindow::PlaybackMenuParam::PlaybackActionType(0)};
    m_pStreamPlayWindow = new CStreamPlayWindow(liveActions, playbackActions, m_pLiveViewPlugin, m_pPlaybackPlugin,
                                                m_pSplitWidget, false, 1);
    m_pStreamPlayWindow->SetShowCloseBtnAllowed(false);
    m_pStreamPlayWindow->SetShowSelectBorder(false);
    m_pStreamPlayWindow->SetEnableDrag(false);
    ui.m_pHorizontalLayout->addWidget(m_pStreamPlayWindow);
    m_pPTZControlWnd = new CPTZControlWnd(this, false, false, false);
    m_pPTZControlWnd->hide();
    m_pPlayWindowsPtzMgr = new CPlayWindowsPtzMgr(this);
    m_pPlayWindowsPtzMgr->SetPtzControlWindow(m_pPTZControlWnd);
    QVector<CStreamPlayWindow*> windows{m_pStreamPlayWindow};
    m_pPlayWindowsPtzMgr->SetPlayWindows(windows);
    m_pCloseBtn = new CorvaGUIToolkit::CPushButton(this);
    m_pCloseBtn->setStyleSheet(
        QStringLiteral(":!hover{border-image: url(%1)}:hover{border-image: url(%2)}")
            .arg(PaneImage("CloseView.png"), PaneImage("CloseViewHover.png")));
    m_pCloseBtn->setFixedSize(16, 16);
    m_pCloseBtn->hide();
}

void AlarmForHelpDlg::ConnectControls()
{
    connect(m_pCloseBtn, &QPushButton::clicked, this, &AlarmForHelpDlg::OnCloseBtnClicked);
    connect(ui.m_pAnswerBtn, &QPushButton::clicked, this, &AlarmForHelpDlg::OnAnswerOrReject);
    connect(ui.m_pBtnRefuse, &QPushButton::clicked, this, &AlarmForHelpDlg::OnRefuse);
    connect(ui.m_pWaitBtn, &QPushButton::clicked, this, &AlarmForHelpDlg::OnWaitBtnClicked);
    connect(ui.m_pElecLockerBtn, &QPushButton::clicked, this, &AlarmForHelpDlg::OnElecLockerBtnClicked);
    connect(ui.m_pSirenBtn, &QPushButton::clicked, this, &AlarmForHelpDlg::OnSirenBtnClicked);
    connect(ui.m_pAlarmLampBtn, &QPushButton::clicked, this, &AlarmForHelpDlg::OnLampBtnClicked);
    connect(ui.m_pVolumnIn, &CorvaGUIToolkit::CVolumeButton::SignalVolumeValueChanged, this,
            &AlarmForHelpDlg::OnVolumnInSliderValueChanged);
    connect(ui.m_pVolumnOut, &CorvaGUIToolkit::CVolumeButton::SignalVolumeValueChanged, this,
            &AlarmForHelpDlg::OnVolumnOutSliderValueChanged);
    if (CPublicClientController* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance()) {
        if (QAbstractItemModel* tree = controller->GetEncodeGroupMgrModel())
            connect(tree, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                    &AlarmForHelpDlg::OnGroupRowsAboutToBeRemoved);
        connect(this, &AlarmForHelpDlg::SignalAlarmCameraTreeSelection, controller,
                &CPublicClientController::SignalAlarmCameraTreeSelection);
    }
    connect(m_pStreamPlayWindow, &CStreamPlayWindow::SignalRecordFinishFileState, this, &AlarmForHelpDlg::OnDestroy);
}

bool AlarmForHelpDlg::IsPreviewing() const
{
    const CLiveViewController* controller = m_pStreamPlayWindow ? m_pStreamPlayWindow->GetLiveViewController() : nullptr;
    const Livecore::CPreviewICamera* preview = controller ? controller->GetPreview() : nullptr;
    return preview && preview->IsPreview() && preview->GetPreviewCamera();
}

int AlarmForHelpDlg::PreviewLoginID() const
{
    return m_pStreamPlayWindow->GetLiveViewController()->GetPreview()->GetPreviewCamera()->GetUserID();
}

void AlarmForHelpDlg::BindStation()
{
    // Without the station's camera there is no login to command: video only.
    if (!IsPreviewing()) {
        ui.m_pFrameTool->hide();
        return;
    }
    m_lUserID = PreviewLoginID();
    if (!HelpMgr().CompareCameraID(m_strDeviceGUID, m_uCameraID)) {
        SetRowStatus(0, nullptr);
        ui.m_pFrameTool->hide();
        return;
    }
    CPublicClientController* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    corvane::IAbstractMarbDevice* device = controller ? controller->GetIDeviceByGUID(m_strDeviceGUID) : nullptr;
    if (device)
        ShowOfferedControls(*device);
}

void AlarmForHelpDlg::ShowOfferedControls(const corvane::IAbstractMarbDevice& device)
{
    corvane::AbstractMarbDeviceStruct record;
    if (device.GetDeviceStruct(record)) {
        const corvane::DeviceAbilityStruct::HelpCallNested& offered = record.Capabilities.HelpCall;
        const std::pair<QWidget*, std::uint8_t> controls[] = {
            {ui.m_pWaitBtn, offered.CallWait},        {ui.m_pBtnRefuse, offered.Refuse},
            {ui.m_pElecLockerBtn, offered.ElectricLock}, {ui.m_pSirenBtn, offered.Siren},
            {ui.m_pVolumnIn, offered.VolumeIn},      {ui.m_pVolumnOut, offered.VolumeOut},
            {ui.m_pAlarmLampBtn, offered.AlarmLamp},
        };
        for (const auto& [control, flag] : controls) {
            if (!flag)
                HideToolControl(control);
        }
    }
    Featrix::AlarmForHelpIntercomStatus status{std::string()};
    unsigned int error = 0;
    if (Featrix::AlarmForHelpIntercomStatus::GetAlarmForHelpIntercomStatus(status, error, m_lUserID, 0)) {
        const std::vector<int>& states = status.GetStatusList();
        if (std::find(states.begin(), states.end(), Featrix::AlarmForHelpIntercomStatus::kAnswerable) == states.end())
            ui.m_pAnswerBtn->setEnabled(false);
    }
}

// The control and the spacer after it leave the tool bar, so the others close up.
void AlarmForHelpDlg::HideToolControl(QWidget* control)
{
    QHBoxLayout* tools = ui.m_pHorizontalLayoutFrameTool;
    const int at = tools->indexOf(control);
    control->hide();
    if (at < 0)
        return;
    QLayoutItem* next = tools->itemAt(at + 1);
    if (next && next->spacerItem())
        delete tools->takeAt(at + 1);
}

void AlarmForHelpDlg::SetRowStatus(int iStatus, const char* icon)
{
    if (!m_pStandardItem)
        return;
    m_pStandardItem->setData(iStatus, CallRoleStatus);
    if (icon)
        m_pStandardItem->setData(QIcon(PaneImage(icon)), Qt::DecorationRole);
}

void AlarmForHelpDlg::ReInit(CorvaGUIToolkit::CStandardItem* item)
{
    if (!m_pStandardItem || !item)
        return;
    m_iCallState = 0;
    m_bWaitDestroy = m_bVoiceTalk = m_bAlarmLampOpen = m_bSirenOpen = m_bElecLockerOpen = false;
    m_pStandardItem = item;
    SetRowStatus(CallShown, "icon-alarmwait.png");
    item->SetEnabled(true);
    const std::optional<unsigned int> alarmIndex = PaneRowNumber(item, CallRoleAlarmIndex);
    if (!alarmIndex)
        return;
    m_uAlarmIndex = *alarmIndex;
    FOUNDRY_LOG_INFO(kPaneLogger, "AlarmForHelpDlg::ReInit>>>AlarmIndex:%d", int(m_uAlarmIndex));
    if (item->data(CallRoleDeviceGUID).isValid()) {
        m_strDeviceGUID = item->data(CallRoleDeviceGUID).toString().toStdString();
        FOUNDRY_LOG_INFO(kPaneLogger, "AlarmForHelpDlg::ReInit>>>DeviceGUID:%s", m_strDeviceGUID.c_str());
    }
    const QString source = item->data(CallRoleDeviceName).toString();
    FOUNDRY_LOG_INFO(kPaneLogger, "AlarmForHelpDlg::ReInit>>>AlarmSource:%s", source.toUtf8().constData());
    ui.m_pLabelArea->setText(source);
    ui.m_pLabelArea->setToolTip(QString());
    ui.m_pLabelState->setStyleSheet(PaneBorderImage("icon-alarmwait.png"));
    ui.m_pAnswerBtn->setIcon(QIcon(PaneImage("btn-answer.png")));
    ui.m_pBtnRefuse->setIcon(QIcon(PaneImage("btn-refuse.png")));
    ui.m_pWaitBtn->setIcon(QIcon(PaneImage("btn-answerwait.png")));
    ui.m_pWaitBtn->setEnabled(true);
    ui.m_pFrameTool->setEnabled(true);
    UpdateState();
    if (IsPreviewing()) {
        m_lUserID = PreviewLoginID();
        if (m_pSplitWidget)
            m_pSplitWidget->InsertIntoAlarmForHelpDlgSet(this);
    }
}

void AlarmForHelpDlg::SetTimeout()
{
    m_iCallState = 5;
    ui.m_pLabelState->setStyleSheet(PaneBorderImage("icon-alarmfinish.png"));
    ShowEndedTitle();
    ui.m_pFrameTool->setEnabled(false);
    if (!m_pStandardItem)
        return;
    SetRowStatus(CallTimedOut, "icon-alarmfinish.png");
    m_pStandardItem->SetEnabled(false);
}

// Greyed controls alone do not say why: the title says the station gave up
// on a call nobody took, as fully as the title bar has room for, so that no
// word of it is cut in a small slot.
void AlarmForHelpDlg::ShowEndedTitle()
{
    const QString source = GetAlarmSource();
    const QString titles[] = {tr("%1: the call ended unanswered").arg(source), tr("%1: unanswered").arg(source),
                              tr("Unanswered")};
    const int room = ui.m_pFrameTitle->contentsRect().width() - ui.m_pLabelState->width() -
                     3 * ui.horizontalLayout->spacing();
    for (const QString& title : titles) {
        ui.m_pLabelArea->setText(title);
        if (ui.m_pLabelArea->sizeHint().width() <= room)
            break;
    }
    ui.m_pLabelArea->setToolTip(titles[0]);
}

void AlarmForHelpDlg::SetAlarmId(unsigned int uAlarmIndex)
{
    m_uAlarmIndex = uAlarmIndex;
    UpdateState();
}

void AlarmForHelpDlg::UpdateState()
{
    FindAlarmAndStart(true);
}

void AlarmForHelpDlg::OnUpdateState()
{
    FindAlarmAndStart(false);
}

void AlarmForHelpDlg::FindAlarmAndStart(bool bLog)
{
    if (!m_pAlarmModel)
        return;
    const QModelIndexList items = m_pAlarmModel->GetValidPreviewIndexs();
    const auto found = std::find_if(items.begin(), items.end(),
                                    [this](const QModelIndex& mi) { return RowAlarmIndex(mi) == m_uAlarmIndex; });
    if (found == items.end())
        return;
    const unsigned int trigger = RowUInt(*found, AlarmRoleLinkCamera);
    if (bLog)
        FOUNDRY_LOG_INFO(kPaneLogger, "AlarmForHelpDlg::UpdateState>>>TriggerCameraID:%d", int(trigger));
    const std::int64_t alarmTime = RowUInt(*found, AlarmRoleTime);
    const std::int64_t end = AlarmPlaybackEndTime(*m_pAlarmModel, *found, QDateTime::currentSecsSinceEpoch());
    if (trigger == kNone)
        return;
    if (m_pPlaybackPlugin) {
        m_pPlaybackPlugin->m_tBegin = alarmTime;
        m_pPlaybackPlugin->m_tEnd = end;
        m_pPlaybackPlugin->m_tReference = alarmTime;
    }
    CPublicClientController* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    corvane::ICamera* camera = controller ? controller->GetICameraByID(trigger) : nullptr;
    std::optional<corvane::Stream::PreviewMode> kept;
    if (camera && int(camera->GetDeviceCategoty()) == kPaneAlarmHostCategory) {
        kept = camera->GetPreviewMode();
        camera->SetPreviewMode(corvane::Stream::PreviewMode(1));
    }
    if (bLog)
        FOUNDRY_LOG_INFO(kPaneLogger, "AlarmForHelpDlg::UpdateState>>>Set Stream TriggerCameraID:%d", int(trigger));
    SetStream(trigger);
    if (kept)
        camera->SetPreviewMode(*kept);
}

void AlarmForHelpDlg::SetStream(unsigned int uCameraID)
{
    if (!m_pStreamPlayWindow)
        return;
    m_uCameraID = uCameraID;
    if (IsPreviewing() &&
        m_pStreamPlayWindow->GetLiveViewController()->GetPreview()->GetPreviewCamera()->GetCameraID() == uCameraID) {
        FOUNDRY_LOG_INFO(kPaneLogger, "AlarmForHelpDlg::SetStream>>>Previewing the same camera.Camera ID:%d",
                         int(uCameraID));
        return;
    }
    FOUNDRY_LOG_INFO(kPaneLogger, "AlarmForHelpDlg::SetStream>>>Stop Live View:CameraID:%d", int(uCameraID));
    m_pStreamPlayWindow->StopLiveView();
    FOUNDRY_LOG_INFO(kPaneLogger, "AlarmForHelpDlg::SetStream>>>Start Live View:CameraID:%d", int(uCameraID));
    m_pStreamPlayWindow->StartLiveView(uCameraID, Livecore::CBasePreview::StreamType(kPaneLiveStreamType));
}

void AlarmForHelpDlg::StopPreview()
{
    if (!m_pStreamPlayWindow)
        return;
    m_bWaitDestroy = true;
    m_pStreamPlayWindow->OnCloseBtnClicked();
}

bool AlarmForHelpDlg::IsManualRecord() const
{
    const CLiveViewController* controller = m_pStreamPlayWindow ? m_pStreamPlayWindow->GetLiveViewController() : nullptr;
    return controller && controller->IsManualRecord();
}

QString AlarmForHelpDlg::GetAlarmSource() const
{
    return m_pStandardItem ? m_pStandardItem->data(CallRoleDeviceName).toString() : QString();
}

void AlarmForHelpDlg::OnDestroy()
{
    if (m_pSplitWidget && m_bWaitDestroy)
        m_pSplitWidget->DestroyAlarmForHelpDlg();
}

void AlarmForHelpDlg::OnGroupRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int /*iLast*/)
{
    CPublicClientController* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    QAbstractItemModel* tree = controller ? controller->GetEncodeGroupMgrModel() : nullptr;
    if (!tree)
        return;
    const QModelIndex first = tree->index(iFirst, 0, miParent);
    const QVariant id = first.isValid() ? first.data(kPaneCameraIdRole) : QVariant();
    if (!id.isValid() || id.toUInt() == kNone || id.toUInt() != m_uCameraID)
        return;
    if (IsPreviewing())
        m_pStreamPlayWindow->StopLiveView();
    m_uCameraID = kNone;
}

bool AlarmForHelpDlg::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (ui.m_pVolumnIn && m_lUserID >= 0) {
            ui.m_pVolumnIn->SetVolumeValue(GetVolumnIn());
            ui.m_pVolumnOut->SetVolumeValue(GetVolumnOut());
        }
        return true;
    case QEvent::Enter:
        if (m_pCloseBtn) {
            m_pCloseBtn->setGeometry(width() - 17, 1, 16, 16);
            m_pCloseBtn->show();
        }
        return true;
    case QEvent::Leave:
        if (m_pCloseBtn)
            m_pCloseBtn->hide();
        return true;
    case QEvent::Resize:
        // A change of split gives the title bar another width.
        if (m_iCallState == 5)
            ShowEndedTitle();
        return QWidget::event(event);
    default:
        return QWidget::event(event);
    }
}

void AlarmForHelpDlg::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setBrush(QColor(29, 29, 29));
    painter.drawRect(rect());
}

// ---- Controls ----

bool AlarmForHelpDlg::MayCommandStation() const
{
    if (m_lUserID < 0)
        return false;
    CPublicClientController* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    return controller && controller->CheckAlarmHostOperRight(UserPermission::AlarmHostControllerConfig,
                                                             corvane::Permission::CurrentAlarmHandling,
                                                             const_cast<AlarmForHelpDlg*>(this),
                                                             Dataloom::NoPrivilegeNotice);
}

void AlarmForHelpDlg::ShowFailure(const QString& qstrText, bool bWithError)
{
    CPublicClientController* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    const QString error = bWithError && controller ? controller->GetErrorInfo() : QString();
    // What went wrong during a call stays among the events, not only on screen.
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
        qstrText + error, this);
}

void AlarmForHelpDlg::OnAnswerOrReject()
{
    if (m_bVoiceTalk)
        OnReject();
    else
        OnAnswer();
}

void AlarmForHelpDlg::OnAnswer()
{
    if (DeviceIsBroadcast()) {
        if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
                tr("Information"), tr("The device is broadcast, is need to close the broadcast?"), this, QPixmap()) != 1)
            return;
        if (!StopDeviceBroadcast()) {
            ShowFailure(tr("Stop broadcast failed."), false);
            return;
        }
    }
    emit SignalAnwserHelpAlarm();
    if (!StartVoiceTalk())
        return;
    SetRowStatus(CallAnswered, "icon-alarmwait2.png");
}

void AlarmForHelpDlg::OnReject()
{
    emit SignalAnwserHelpAlarm();
    if (!StopVoiceTalk())
        return;
    SetRowStatus(CallOver, "icon-alarmfinish.png");
    if (m_pSplitWidget)
        m_pSplitWidget->StopPreview();
}

bool AlarmForHelpDlg::StartVoiceTalk()
{
    if (!m_pStreamPlayWindow)
        return false;
    if (m_pStreamPlayWindow->IsVoiceTalk()) {
        m_bVoiceTalk = false;
        ShowFailure(tr("Start voice talk failed! The voice is talk."), false);
        return false;
    }
    m_pStreamPlayWindow->StartVoiceTalkCtrl();
    m_bVoiceTalk = m_pStreamPlayWindow->IsVoiceTalk();
    if (!m_bVoiceTalk)
        return false;
    m_iCallState = 1;
    SetPaneButton(ui.m_pAnswerBtn, "btn-reject.png", tr("Reject"));
    ui.m_pLabelState->setStyleSheet(PaneBorderImage("icon-alarmwait2.png"));
    ui.m_pBtnRefuse->setEnabled(false);
    ui.m_pWaitBtn->setEnabled(false);
    return true;
}

bool AlarmForHelpDlg::StopVoiceTalk()
{
    if (!m_pStreamPlayWindow)
        return false;
    if (!m_pStreamPlayWindow->StopVoiceTalkCtrl()) {
        m_bVoiceTalk = true;
        ShowFailure(tr("Stop voice talk failed!"), false);
        return false;
    }
    m_bVoiceTalk = false;
    m_iCallState = 2;
    SetPaneButton(ui.m_pAnswerBtn, "btn-answer.png", tr("Answer"));
    ui.m_pBtnRefuse->setEnabled(true);
    ui.m_pBtnRefuse->setIcon(QIcon(PaneImage("btn-refuse.png")));
    ui.m_pWaitBtn->setEnabled(true);
    ui.m_pWaitBtn->setIcon(QIcon(PaneImage("btn-answerwait.png")));
    return true;
}

void AlarmForHelpDlg::OnRefuse()
{
    if (!MayCommandStation())
        return;
    if (!HelpMgr().AlarmControl(m_lUserID, AlarmForHelpMgr::ControlRefuse, m_enumEmergenceType)) {
        ShowFailure(tr("Refuse operate failed!"), true);
        return;
    }
    emit SignalAnwserHelpAlarm();
    m_iCallState = 3;
    OnCloseBtnClicked();
}

void AlarmForHelpDlg::OnCloseBtnClicked()
{
    SetRowStatus(CallOver, "icon-alarmfinish.png");
    emit SignalAnwserHelpAlarm();
    if (m_pSplitWidget)
        m_pSplitWidget->StopPreview();
}

void AlarmForHelpDlg::OnWaitBtnClicked()
{
    if (!MayCommandStation())
        return;
    if (!HelpMgr().AlarmControl(m_lUserID, AlarmForHelpMgr::ControlCallWait, m_enumEmergenceType)) {
        ShowFailure(tr("Call wait operate failed!"), true);
        return;
    }
    m_iCallState = 4;
    ui.m_pWaitBtn->setEnabled(false);
    ui.m_pWaitBtn->setIcon(QIcon(PaneImage("btn-answerwait-dis.png")));
}

void AlarmForHelpDlg::SwitchOutput(CorvaGUIToolkit::CPushButton* button, AlarmForHelpMgr::EnumAssistantControl control,
                                   bool& bFlag)
{
    struct Look
    {
        const char* icon;
        const char* tip;
        const char* failure;
    };
    // By the output's state before the click: what the button offers next.
    const auto look = [control](bool bWasOpen) -> Look {
        switch (control) {
        case AlarmForHelpMgr::AssistantElectricLock:
            return bWasOpen ? Look{"btn-alarmbox-on.png", "Open Elec", "Close elec locker failed!"}
                            : Look{"btn-alarmbox-close.png", "Close Elec", "Open elec locker failed!"};
        case AlarmForHelpMgr::AssistantSiren:
            return bWasOpen ? Look{"sirenopen.png", "Open Siren", "Close siren failed!"}
                            : Look{"sirenclose.png", "Close Siren", "Open siren failed!"};
        default:
            return bWasOpen ? Look{"btn-alarmlight-on.png", "Open Lamp", "Close alarm lamp failed!"}
                            : Look{"btn-alarmlight-close.png", "Close Lamp", "Open alarm lamp failed!"};
        }
    }(bFlag);
    if (!MayCommandStation())
        return;
    if (!HelpMgr().AssistantControl(m_lUserID, control, !bFlag)) {
        ShowFailure(tr(look.failure), true);
        return;
    }
    SetPaneButton(button, look.icon, tr(look.tip));
    bFlag = !bFlag;
}

void AlarmForHelpDlg::OnElecLockerBtnClicked()
{
    SwitchOutput(ui.m_pElecLockerBtn, AlarmForHelpMgr::AssistantElectricLock, m_bElecLockerOpen);
}

void AlarmForHelpDlg::OnSirenBtnClicked()
{
    SwitchOutput(ui.m_pSirenBtn, AlarmForHelpMgr::AssistantSiren, m_bSirenOpen);
}

void AlarmForHelpDlg::OnLampBtnClicked()
{
    SwitchOutput(ui.m_pAlarmLampBtn, AlarmForHelpMgr::AssistantAlarmLamp, m_bAlarmLampOpen);
}

void AlarmForHelpDlg::SetOtherStatus(AlarmForHelpMgr::EnumOtherStatus status, bool bOpen)
{
    switch (status) {
    case AlarmForHelpMgr::StatusAlarmLamp:
        SetPaneButton(ui.m_pAlarmLampBtn, bOpen ? "btn-alarmlight-close.png" : "btn-alarmlight-on.png",
                  bOpen ? tr("Close Alarm Lamp") : tr("Open Alarm Lamp"));
        m_bAlarmLampOpen = bOpen;
        break;
    case AlarmForHelpMgr::StatusElectricLock:
        SetPaneButton(ui.m_pElecLockerBtn, bOpen ? "btn-alarmbox-close.png" : "btn-alarmbox-on.png",
                  bOpen ? tr("Close Elec") : tr("Open Elec"));
        m_bElecLockerOpen = bOpen;
        break;
    case AlarmForHelpMgr::StatusSiren:
        SetPaneButton(ui.m_pSirenBtn, bOpen ? "sirenclose.png" : "sirenopen.png",
                  bOpen ? tr("Close Siren") : tr("Open Siren"));
        m_bSirenOpen = bOpen;
        break;
    }
}

unsigned short AlarmForHelpDlg::GetVolumnIn()
{
    unsigned short volume = 65535;
    if (!HelpMgr().GetVolumnIn(m_lUserID, volume)) {
        ShowFailure(tr("Get volumn in failed!"), true);
        return 65535;
    }
    return volume;
}

unsigned short AlarmForHelpDlg::GetVolumnOut()
{
    unsigned short volume = 65535;
    if (!HelpMgr().GetVolumnOut(m_lUserID, volume)) {
        ShowFailure(tr("Get volumn out failed!"), true);
        return 65535;
    }
    return volume;
}

bool AlarmForHelpDlg::SetVolumnIn(unsigned short volume)
{
    return HelpMgr().SetVolumnIn(m_lUserID, volume);
}

bool AlarmForHelpDlg::SetVolumnOut(unsigned short volume)
{
    return HelpMgr().SetVolumnOut(m_lUserID, volume);
}

void AlarmForHelpDlg::OnVolumnInSliderValueChanged(int value)
{
    if (MayCommandStation() && !SetVolumnIn((unsigned short)value))
        ShowFailure(tr("Set volumn in failed!"), true);
}

void AlarmForHelpDlg::OnVolumnOutSliderValueChanged(int value)
{
    if (MayCommandStation() && !SetVolumnOut((unsigned short)value))
        ShowFailure(tr("Set volumn out failed!"), true);
}

bool AlarmForHelpDlg::DeviceIsBroadcast() const
{
    CPublicClientController* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    corvane::IAbstractMarbDevice* device = controller ? controller->GetIDeviceByGUID(m_strDeviceGUID) : nullptr;
    return device && HelpMgr().DeviceIsBroadcast(device, 1);
}

bool AlarmForHelpDlg::StopDeviceBroadcast() const
{
    CPublicClientController* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    corvane::IAbstractMarbDevice* device = controller ? controller->GetIDeviceByGUID(m_strDeviceGUID) : nullptr;
    return device && HelpMgr().StopDeviceBroadcast(device, 1);
}

}  // namespace Corvane
