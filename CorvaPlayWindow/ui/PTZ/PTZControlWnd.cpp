// The PTZ panel's construction, camera binding and abilities; the control
// dispatch, auxiliary functions, presets and patrols are in the files beside.
#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"

#include <cstring>

#include <QHeaderView>
#include <QTimer>

#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/TabWidget.h"
#include "CorvaGUIToolkit/TableDelegate.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/ToolButton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WidgetChoosen.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControl.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlForm.h"
#include "CorvaPlayWindow/ui/PTZ/PTZMgr.h"
#include "CorvaPlayWindow/ui/PTZ/PTZShared.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Featrix/PlaybackCapability.h"
#include "Featrix/SmartCapability.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/ICamera.h"

static void InitPTZResources()
{
    Q_INIT_RESOURCE(PTZ);
}

namespace {

using ptz_panel::ErrorText;

constexpr unsigned int kNoSuchError = 23;
constexpr unsigned int kNoPTZAbility = 1000;
constexpr int kVantixDeviceType = 47;


// The capability cache's key of a camera.
struct CameraKey
{
    std::string serial;
    std::string version;
    int channel;
};

CameraKey KeyOf(corvane::ICamera* camera)
{
    return {camera->GetSN(), camera->GetSoftwareVersion(), camera->GetChannelNo()};
}

}  // namespace

CPTZControlWnd::CPTZControlWnd(QWidget* parent, bool bReducedPanel, bool bHostDrivenPtz, bool bUseAbilityCache)
    : QFrame(parent),
      m_pUi(new Ui_CPTZControlClass()),
      m_pUiAddPatrolPath(new Ui_CPTZAddPatrolPath()),
      m_bReducedPanel(bReducedPanel),
      m_bHostDrivenPtz(bHostDrivenPtz),
      m_bUseAbilityCache(bUseAbilityCache)
{
    InitPTZResources();
    qRegisterMetaType<CPTZControlWnd::PtzControlType>("CPTZControlWnd::PtzControlType");
    m_pUi->setupUi(this);
    m_pTimerLight = new QTimer(this);
    m_pTimerWiper = new QTimer(this);
    m_pTimerDeicing = new QTimer(this);
    std::memset(m_presetNames, 0, sizeof(m_presetNames));
    for (tagNVX_PRESET_NAME& record : m_presetNames)
        record.dwSize = sizeof(tagNVX_PRESET_NAME);
    InitPresetTable();
    InitPatrolTable();
    InitWidgetUi(bReducedPanel, bHostDrivenPtz);
    m_pPTZControl = new CPTZControl(parentWidget(), bHostDrivenPtz);
    SetBtnsTooltip();
    m_pUi->m_pGroupFrame->setLayoutDirection(Qt::LeftToRight);
    Connect();
    FillAuxiliaryStrip();
    for (QWidget* button : {m_pUi->m_pBtnUp, m_pUi->m_pBtnDown, m_pUi->m_pBtnLeft, m_pUi->m_pBtnRight,
                            m_pUi->m_pBtnLeftUp, m_pUi->m_pBtnRightUp, m_pUi->m_pBtnLeftDown, m_pUi->m_pBtnRightDown,
                            m_pUi->m_pBtnFocusDistanceAdd, m_pUi->m_pBtnFocusDistanceSub, m_pUi->m_pBtnFocusPointAdd,
                            m_pUi->m_pBtnFocusPointSub, m_pUi->m_pBtnApertureAdd, m_pUi->m_pBtnApertureSub})
        button->installEventFilter(this);
    m_pUi->combPatternID->addItem(QStringLiteral("1"), 1);
    m_pUi->combPatternID->setCurrentIndex(0);
    m_pPatrolTableDelegate = new CorvaGUIToolkit::CTableDelegate(m_pUi->m_pTreeViewPatrol);
    m_pUi->m_pTreeViewPatrol->setItemDelegate(m_pPatrolTableDelegate);
    m_pUi->m_pTreeViewPatrol->setColumnWidth(0, 30);
    m_pUi->m_pBtnManualTrack->hide();
    setFocusPolicy(Qt::StrongFocus);
}

CPTZControlWnd::~CPTZControlWnd()
{
    delete m_pPTZControl;
    m_pPTZControl = nullptr;
    CPTZMgr::Instance()->RemoveList(this);
    delete m_pUiAddPatrolPath;
    delete m_pUi;
}

void CPTZControlWnd::Connect()
{
    Ui_CPTZControlClass& ui = *m_pUi;
    connect(ui.m_pTabWidget, &QTabWidget::currentChanged, this, &CPTZControlWnd::OnTabChanged);
    connect(ui.m_pTreeViewPatrol, &CorvaGUIToolkit::CTableWidget::SignalClicked, this,
            [this](const QModelIndex& index, CorvaGUIToolkit::CItemDataRole role) {
                // Only the button cell edits the route.
                if (role == CorvaGUIToolkit::ActionIconRole)
                    OnPatrolTableClicked(index);
            });
    connect(ui.m_pTreeViewPatrol, &QAbstractItemView::doubleClicked, this, &CPTZControlWnd::OnDoubleClickedPatrol);
    connect(ui.m_pBtnPresetEdit, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPresetEdit);
    connect(ui.m_pBtnPresetRemove, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPresetRemove);
    connect(ui.m_pBtnPresetRun, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPresetRun);
    connect(ui.m_pBtnPresetAdd, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPresetAdd);
    connect(ui.m_pBtnPatternStart, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPatternStart);
    connect(ui.m_pBtnPatternEnd, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPatternEnd);
    connect(ui.m_pBtnPatternRun, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPatternRun);
    connect(ui.m_pBtnPatternStop, &QAbstractButton::clicked, this, &CPTZControlWnd::OnStopRunPattern);
    connect(ui.m_pBtnPatrolRun, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPatrolRun);
    connect(ui.m_pBtnPatrolStop, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPatrolStop);
    connect(ui.m_pBtnPatrolEdit, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPatrolEdit);
    connect(ui.m_pComboPatrol, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CPTZControlWnd::OnChangePatrolRoute);
    connect(ui.m_pBtnMiddle, &QAbstractButton::clicked, this, &CPTZControlWnd::OnAutoTurn);
    connect(ui.m_pBtn3D, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtn3D);
    connect(ui.m_pBtnKeyFocus, &QAbstractButton::clicked, this, &CPTZControlWnd::ClickBtnOneKeyFocus);
    connect(ui.m_pBtnResetPos, &QAbstractButton::clicked, this, &CPTZControlWnd::ClickBtnResetPosition);
    connect(ui.m_pBtnLight, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnLight);
    connect(ui.m_pBtnWiper, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnWiper);
    connect(ui.m_pBtnManualTrack, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickManualTrack);
    connect(ui.m_pBtnMenu, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnMenu);
    connect(ui.m_pBtnCurise, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnCurise);
    connect(ui.m_pBtnLighthouse, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnLightHouse);
    connect(ui.m_pBtnDeicing, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnDeicing);
    connect(ui.m_pBtnManualFaceSnap, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnManualFaceSnap);
    connect(this, &CPTZControlWnd::SignalPTZWndClosed, this, &CPTZControlWnd::OnClickBtn3D);
    connect(m_pTimerLight, &QTimer::timeout, this, &CPTZControlWnd::OnUpdateLightIcon);
    connect(m_pTimerWiper, &QTimer::timeout, this, &CPTZControlWnd::OnUpdateWiperIcon);
    connect(m_pTimerDeicing, &QTimer::timeout, this, &CPTZControlWnd::OnUpdateDeicingIcon);
    connect(ui.m_pTreeViewPreset, &QAbstractItemView::doubleClicked, this, &CPTZControlWnd::OnDoubleClickedPreset);
    connect(this, &CPTZControlWnd::UpdateBtnsStateSig, this, &CPTZControlWnd::OnUpdateBtnsState);
    connect(this, &CPTZControlWnd::UpdateTableSig, this, &CPTZControlWnd::OnUpdateTable);
    connect(this, &CPTZControlWnd::SetDefaultTableSig, this, &CPTZControlWnd::OnSetTablesDefault);
    connect(ui.btnClearCurrentPattern, &QAbstractButton::clicked, this, &CPTZControlWnd::ClearCurrentPattern);
    connect(ui.btnClearAllPattern, &QAbstractButton::clicked, this, &CPTZControlWnd::ClearAllPattern);
    connect(this, &CPTZControlWnd::SignalUpdateAbility, this, &CPTZControlWnd::OnUpdateAfterGetAbility);
    connect(this, &CPTZControlWnd::SignalShowLastErrorInfoGetAbilityFailed, this,
            &CPTZControlWnd::OnShowLastErrorInfoGetAbilityFailed);
}

void CPTZControlWnd::FillAuxiliaryStrip()
{
    Ui_CPTZControlClass& ui = *m_pUi;
    const std::pair<CorvaGUIToolkit::CPushButton*, const char*> strip[] = {
        {ui.m_pBtn3D, "3D Positioning"},       {ui.m_pBtnKeyFocus, "One-Touch Focus"},
        {ui.m_pBtnResetPos, "Lens Initialization"}, {ui.m_pBtnLight, "Light"},
        {ui.m_pBtnWiper, "Wiper"},             {ui.m_pBtnMenu, "Menu"},
        {ui.m_pBtnCurise, "One-touch Patrol"}, {ui.m_pBtnLighthouse, "One-touch Park"},
        {ui.m_pBtnDeicing, "Deicing"},         {ui.m_pBtnManualFaceSnap, "Manual Face Snap"}};
    for (const auto& [button, tip] : strip) {
        ui.pChoosenWidget->AddWidget(button);
        button->setToolTip(tr(tip));
    }
    ui.m_pBtnManualTrack->setToolTip(tr("Manual Track"));
    ui.m_pBtnFocusDistanceAdd->setToolTip(tr("Zoom In"));
    ui.m_pBtnFocusDistanceSub->setToolTip(tr("Zoom Out"));
    ui.m_pBtnFocusPointAdd->setToolTip(tr("Focus Near"));
    ui.m_pBtnFocusPointSub->setToolTip(tr("Focus Far"));
    ui.m_pBtnApertureAdd->setToolTip(tr("Iris Open"));
    ui.m_pBtnApertureSub->setToolTip(tr("Iris Close"));
}

void CPTZControlWnd::InitWidgetUi(bool bReducedPanel, bool bHostDrivenPtz)
{
    Ui_CPTZControlClass& ui = *m_pUi;
    if (bReducedPanel) {
        for (QWidget* widget : {ui.m_pBtnFocusPointAdd, ui.m_pBtnFocusPointSub, ui.m_pBtnApertureAdd,
                                ui.m_pBtnApertureSub, ui.m_pBtnApertureSub_4, ui.m_pBtnApertureSub_3})
            widget->hide();
        ui.pChoosenWidget->hide();
        ui.m_pTabWidget->removeTab(ui.m_pTabWidget->indexOf(ui.tab_2));
        ui.m_pTreeViewPatrol->setColumnHidden(4, true);
    }
    for (QWidget* diagonal : {ui.m_pBtnLeftUp, ui.m_pBtnRightUp, ui.m_pBtnLeftDown, ui.m_pBtnRightDown})
        diagonal->setVisible(!bHostDrivenPtz);
}

void CPTZControlWnd::SetBtnsTooltip()
{
    Ui_CPTZControlClass& ui = *m_pUi;
    const QString presetInfo = tr("Preset Position Information and Name");
    ui.m_pBtnPresetRun->setToolTip(tr("Call Preset"));
    ui.m_pBtnPresetAdd->setToolTip(tr("Add") + QLatin1Char(' ') + presetInfo);
    ui.m_pBtnPresetEdit->setToolTip(tr("Setting") + QLatin1Char(' ') + presetInfo);
    ui.m_pBtnPresetRemove->setToolTip(tr("Remove") + QLatin1Char(' ') + presetInfo);
    ui.m_pBtnPatternRun->setToolTip(tr("Call Pattern"));
    ui.m_pBtnPatternStop->setToolTip(tr("Stop Pattern"));
    ui.m_pBtnPatternStart->setToolTip(tr("Start Recording Pattern"));
    ui.m_pBtnPatternEnd->setToolTip(tr("Stop Recording Pattern"));
    ui.btnClearCurrentPattern->setToolTip(tr("Clear current pattern"));
    ui.btnClearAllPattern->setToolTip(tr("Clear all patterns"));
    ui.m_pBtnPatrolRun->setToolTip(tr("Call Patrol"));
    ui.m_pBtnPatrolStop->setToolTip(tr("Stop Patrol"));
    ui.m_pBtnPatrolEdit->setToolTip(tr("Modify patrol point"));
}

void CPTZControlWnd::SetIsAutoScan(bool on)
{
    SetPressed(m_pUi->m_pBtnMiddle, on);
}

void CPTZControlWnd::SetIsPTZScan(bool running)
{
    m_pUi->m_pBtnPatrolRun->setEnabled(!running);
    m_pUi->m_pBtnPatrolStop->setEnabled(running);
}

void CPTZControlWnd::InitPTZTables()
{
    InitPresetTable();
    InitPatrolTable();
}

bool CPTZControlWnd::HasValidCamera() const
{
    return m_pPTZControl && m_pPTZControl->HasUsableCamera();
}

bool CPTZControlWnd::IsUsable() const
{
    return m_bHostDrivenPtz || HasValidCamera();
}

bool CPTZControlWnd::IsCloudCamera() const
{
    return HasValidCamera() &&
           int(m_pPTZControl->m_pCamera->GetDeviceCategoty()) == int(corvane::Device::CloudDevice);
}

bool CPTZControlWnd::SetCamera(corvane::ICamera* pCamera, const std::string& cloudSession)
{
    m_strCloudSession = cloudSession;
    const bool valid = pCamera && pCamera->GetCameraID() != CPTZControl::kNoCamera;
    if (valid) {
        if (HasValidCamera() && m_pPTZControl->GetCameraID() == pCamera->GetCameraID())
            return true;
    } else {
        if (!m_bHostDrivenPtz)
            m_pUi->m_pTabWidget->setCurrentIndex(0);
        m_pUi->m_pContentFrame->setEnabled(m_bHostDrivenPtz);
        if (!pCamera && m_bHostDrivenPtz)
            return true;
    }
    if (pCamera) {
        corvane::ICamera& camera = *pCamera;
        Featrix::ChannelInfoAbility channelInfo{std::string()};
        Featrix::CapabilityError error;
        m_bVantixEye = int(camera.GetDeviceType()) == kVantixDeviceType ||
                       (Featrix::ChannelInfoAbility::GetChannelInfoAbility(channelInfo, error, camera.GetUserID(),
                                                                           camera.GetChannelNo(), std::string()) &&
                        channelInfo.bVantix);
    } else {
        m_bVantixEye = false;
    }
    m_pUi->m_pTabWidget->setCurrentIndex(0);
    m_pPTZControl->SetControlHandle(pCamera);
    m_bNoPtz = false;
    if (valid && HasValidCamera()) {
        m_bCloudCamera = int(pCamera->GetDeviceCategoty()) == int(corvane::Device::CloudDevice);
        m_pUi->m_pBtnPresetAdd->setVisible(m_bCloudCamera);
        if (m_bCloudCamera) {
            GetPresetInfo();
        } else if (!m_bUseAbilityCache) {
            GetAbilityFromDevice(pCamera);
        } else if (IsNeedGetAbilityFromDevice(pCamera)) {
            emit SignalNeedGetAbilityFromDevice();
        } else {
            GetAbilityFromCache(pCamera);
        }
        CPTZMgr::Instance()->RemoveList(this);
        CPTZMgr::Instance()->AddList(this);
    } else {
        CPTZMgr::Instance()->RemoveList(this);
        emit SetDefaultTableSig();
    }
    return true;
}

void CPTZControlWnd::SetEnableControl(bool bEnable)
{
    if (!bEnable)
        m_pUi->m_pTabWidget->setCurrentIndex(0);
    m_pUi->m_pContentFrame->setEnabled(bEnable && !m_bNoPtz);
}

bool CPTZControlWnd::IsEnableControl() const
{
    return m_pUi->m_pContentFrame->isEnabled();
}

bool CPTZControlWnd::GetAbilityFromDevice(corvane::ICamera* pCamera)
{
    if (!pCamera)
        return false;
    const CameraKey key = KeyOf(pCamera);
    const int login = pCamera->GetUserID();
    bool result = false;
    if (m_bUseAbilityCache &&
        Featrix::EventAbility::GetTrackAbility(m_trackAbility, key.serial, key.version, key.channel)) {
        result = true;
    } else {
        m_trackAbility = Featrix::Track();
        Featrix::EventAbility event{std::string()};
        unsigned int code = 0;
        if (Featrix::EventAbility::GetEventAbility(event, code, login, key.channel)) {
            m_trackAbility = event.track;
            result = true;
            Featrix::EventAbility::SaveTrackAbility(m_trackAbility, key.serial, key.version, key.channel);
        } else if (code == kNoSuchError) {
            Featrix::EventAbility::SaveTrackAbility(event.track, key.serial, key.version, key.channel);
        } else {
            emit SignalShowLastErrorInfoGetAbilityFailed(ErrorText(1, std::int32_t(code)),
                                                         tr("Failed to get event ability."));
        }
    }
    const bool cached = m_bUseAbilityCache &&
                        Featrix::PTZAbility::GetPresetAbility(m_presetAbility, key.serial, key.version, key.channel) &&
                        Featrix::PTZAbility::GetPatrolAbility(m_patrolAbility, key.serial, key.version, key.channel) &&
                        Featrix::PTZAbility::GetPatternAbility(m_patternAbility, key.serial, key.version,
                                                               key.channel) &&
                        Featrix::PTZAbility::GetRemoveWiperStatusAbility(m_wiperStatusAbility, key.serial,
                                                                         key.version, key.channel);
    if (!cached) {
        m_presetAbility = Featrix::Preset();
        m_patrolAbility = Featrix::Patrol();
        m_patternAbility = Featrix::Pattern();
        m_wiperStatusAbility = Featrix::OptElement<std::string>();
        Featrix::PTZAbility ptz{std::string()};
        unsigned int code = 0;
        const bool answered = Featrix::PTZAbility::GetPTZAbility(ptz, code, login, key.channel);
        // The camera's own word decides: a document that says no PTZ is no PTZ.
        m_bNoPtz = answered ? !ptz.bPtz : code == kNoSuchError || code == kNoPTZAbility;
        if (m_bNoPtz)
            SetEnableControl(false);
        if (answered) {
            m_presetAbility = ptz.preset;
            m_patrolAbility = ptz.patrol;
            m_patternAbility = ptz.pattern;
            m_wiperStatusAbility = ptz.removeWiperStatus;
        } else {
            result = false;
            if (code != kNoSuchError && code != kNoPTZAbility)
                emit SignalShowLastErrorInfoGetAbilityFailed(ErrorText(1, std::int32_t(code)),
                                                             tr("Failed to get PTZ ability."));
        }
        if (m_bUseAbilityCache && (result || (!answered && (code == kNoPTZAbility || code == kNoSuchError)))) {
            Featrix::PTZAbility::SavePresetAbility(ptz.preset, key.serial, key.version, key.channel);
            Featrix::PTZAbility::SavePatrolAbility(ptz.patrol, key.serial, key.version, key.channel);
            Featrix::PTZAbility::SavePatternAbility(ptz.pattern, key.serial, key.version, key.channel);
            Featrix::PTZAbility::SaveRemoveWiperStatusAbility(ptz.removeWiperStatus, key.serial, key.version,
                                                              key.channel);
        }
    }
    emit SignalUpdateAbility();
    return result;
}

bool CPTZControlWnd::IsNeedGetAbilityFromDevice(corvane::ICamera* pCamera)
{
    if (!pCamera)
        return false;
    if (!m_bUseAbilityCache)
        return true;
    if (int(pCamera->GetDeviceCategoty()) == int(corvane::Device::CloudDevice))
        return false;
    const CameraKey key = KeyOf(pCamera);
    Featrix::Track track;
    Featrix::Preset preset;
    Featrix::Patrol patrol;
    Featrix::Pattern pattern;
    Featrix::OptElement<std::string> wiper;
    return !(Featrix::EventAbility::GetTrackAbility(track, key.serial, key.version, key.channel) &&
             Featrix::PTZAbility::GetPresetAbility(preset, key.serial, key.version, key.channel) &&
             Featrix::PTZAbility::GetPatrolAbility(patrol, key.serial, key.version, key.channel) &&
             Featrix::PTZAbility::GetPatternAbility(pattern, key.serial, key.version, key.channel) &&
             Featrix::PTZAbility::GetRemoveWiperStatusAbility(wiper, key.serial, key.version, key.channel));
}

bool CPTZControlWnd::GetAbilityFromCache(corvane::ICamera* pCamera)
{
    if (!pCamera || !m_bUseAbilityCache)
        return false;
    const CameraKey key = KeyOf(pCamera);
    m_trackAbility = Featrix::Track();
    m_presetAbility = Featrix::Preset();
    m_patrolAbility = Featrix::Patrol();
    m_patternAbility = Featrix::Pattern();
    m_wiperStatusAbility = Featrix::OptElement<std::string>();
    // Every part is looked up, found or not.
    const bool found[] = {
        Featrix::EventAbility::GetTrackAbility(m_trackAbility, key.serial, key.version, key.channel),
        Featrix::PTZAbility::GetPresetAbility(m_presetAbility, key.serial, key.version, key.channel),
        Featrix::PTZAbility::GetPatrolAbility(m_patrolAbility, key.serial, key.version, key.channel),
        Featrix::PTZAbility::GetPatternAbility(m_patternAbility, key.serial, key.version, key.channel),
        Featrix::PTZAbility::GetRemoveWiperStatusAbility(m_wiperStatusAbility, key.serial, key.version,
                                                         key.channel)};
    emit SignalUpdateAbility();
    return std::all_of(std::begin(found), std::end(found), [](bool part) { return part; });
}

void CPTZControlWnd::OnUpdateAfterGetAbility()
{
    AddPatternID();
    DisplayPatrolPreset();
    emit UpdateTableSig();
    bool on = false;
    m_bManualFaceSnap = HasValidCamera() && m_pPTZControl->GetManualFaceSnap(on) && on;
    emit UpdateBtnsStateSig();
}

void CPTZControlWnd::OnShowLastErrorInfoGetAbilityFailed(QString strErrorInfo, QString strUiInfo)
{
    if (!HasValidCamera())
        return;
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowLastErrorInfo(
        strErrorInfo, CorvaGUIToolkit::ConvertToUnicode(m_pPTZControl->m_pCamera->GetCameraName()), strUiInfo, this);
}
