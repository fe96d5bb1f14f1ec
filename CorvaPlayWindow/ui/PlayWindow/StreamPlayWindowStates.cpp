// The video window's answer to its live view's states and to the live-view
// menu: the bars, the tip and the stream-key panel follow the states; the
// menu's actions run on the controller, the host or the device. The device's
// lock, siren and doors, and the camera's door link, run only with the
// operator's right.
#include <algorithm>
#include <cstring>
#include <iterator>

#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>
#include <QVariant>

#include "Avlink/PlayLocalFile.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewControllerPlugin.h"
#include "CorvaPlayWindow/ui/EventPlayWindow/LiveViewEventTip.h"
#include "CorvaPlayWindow/ui/EventPlayWindow/LiveViewToast.h"
#include "CorvaPlayWindow/ui/PlayWindow/LinkageAccessPoint.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamKeyConfigWindow.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayStateBar.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayStateBarSupportTimeSlider.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindowShared.h"
#include "CorvaPlayWindow/ui/Playback/InstantPlaybackDisplayWnd.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Livecore/BasePreview.h"
#include "NuvexSDK/AlarmHostControl.h"
#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/ISkyletCamera.h"
#include "logical/PublicInterface/Permission.h"

using stream_play_window::ClientController;
using stream_play_window::kNoID;
using stream_play_window::kPlayWindow;
using State = Livecore::CPreviewObserver::State;
using PtzMode = COnScreenPtzController::LiveViewWindowPTZType;

namespace {

constexpr int kStreamKeyErrorModule = 19;
constexpr int kStreamKeyErrorCode = 104;
constexpr int kCloudChannelType = 4;
constexpr int kDoorStationType1 = 603;
constexpr int kDoorStationType2 = 605;
// The device's alarm-host status record and the bytes of its two outputs.
constexpr std::uint32_t kAlarmHostStatusCommand = 1191;
constexpr std::uint32_t kAlarmHostStatusSize = 104;
constexpr std::size_t kSirenStatusByte = 4;
constexpr std::size_t kElecLockerStatusByte = 5;
constexpr int kVantixAutoScanMs = 30;

// The door-control entries and the access-control command each runs.
struct DoorCommand
{
    CLiveViewMenuMgr::LiveViewActionType kind;
    int command;
    bool flag;
};
constexpr DoorCommand kDoorCommands[] = {
    {CLiveViewMenuMgr::ActionDoorCommand1On, 1, true},
    {CLiveViewMenuMgr::ActionDoorCommand1Off, 1, false},
    {CLiveViewMenuMgr::ActionDoorCommand2On, 2, true},
    {CLiveViewMenuMgr::ActionDoorCommand2Off, 2, false},
};

// The maker's device behind the camera, or null.
corvane::IAbstractMarbDevice* MakerDeviceOfCamera(const corvane::ICamera* camera)
{
    CPublicClientController* controller = ClientController();
    return camera && controller ? controller->GetIDeviceByGUID(camera->GetDeviceGUID()) : nullptr;
}

QString ErrorTextOf(int module, int code)
{
    const CPublicClientController* controller = ClientController();
    return controller ? controller->GetErrorInfoByCode(module, code) : QString();
}

QString CameraNameOf(const corvane::ICamera& camera)
{
    return CorvaGUIToolkit::ConvertToUnicode(camera.GetCameraName());
}

void ShowToast(const QString& text, QWidget* window)
{
    CLiveViewToast::Show(text, window);
}

// What failed and why, as one notice.
QString Failure(const QString& what, int module, int code)
{
    const QString why = ErrorTextOf(module, code);
    return why.isEmpty() ? what : what + QLatin1Char(' ') + why;
}

}  // namespace

// Live-view states.

void CStreamPlayWindow::OnUpdateLiveViewState(CLiveViewEvent eventLiveView)
{
    if (!m_pLiveViewControllerPlugin)
        return;
    corvane::ICamera* camera = m_pLiveViewControllerPlugin->ConverIdToPointer(eventLiveView.m_uiCameraID);
    if (!camera) {
        SetLiveViewStopState(nullptr);
        return;
    }
    const int module = eventLiveView.GetErrorModule();
    const int code = eventLiveView.GetErrorCode();
    switch (eventLiveView.m_enumState) {
        case State::kStarted:
            SetLiveViewStartState(camera);
            break;
        case State::kStopped:
            SetLiveViewStopState(camera);
            break;
        case State::kRecordStarted:
        case State::kRecordStopped:
            SetRecordState(camera);
            break;
        case State::kReconnected:
            SetReconnectSuccessState(camera);
            break;
        case State::kStreamLost:
            SetConnectFailedState(camera, module, code);
            if (camera->GetDeviceCategoty() == corvane::Device::CloudDevice)
                StopVoiceTalkCtrl();
            break;
        case State::kConnectionStopped:
            SetConnectStopppedState(camera, module, code);
            break;
        case State::kSoundOn:
            m_pStateBar->AddState(CStreamPlayStateBar::SoundOn);
            break;
        case State::kSoundOff:
            m_pStateBar->RemoveState(CStreamPlayStateBar::SoundOn);
            break;
        case State::kPictureSize:
            SetViewWindowSize(true, false);
            break;
        case State::kStreamEncrypted:
            if (!HandleStreamEncrypted(camera))
                return;
            break;
        case State::kVoiceTalkException:
            ShowToast(Failure(tr("Voice talk exception."), module, code), this);
            StopVoiceTalkCtrl();
            break;
        case State::kPTZException:
            ShowToast(Failure(tr("PTZ Exception."), module, code), this);
            break;
        case State::kPTZControlFailed:
            ShowToast(Failure(tr("controls PTZ failed."), module, code), this);
            break;
        case State::kCloudVoiceNotice1:
        case State::kCloudVoiceNotice2:
            if (CPublicClientController* controller = ClientController(); controller && code == 0)
                controller->SetSkyletVoiceMessage(eventLiveView.m_enumState == State::kCloudVoiceNotice1 ? 1 : 2, 0);
            break;
        case State::kRestartNeeded:
            StartLiveView(camera->GetCameraID(), Livecore::CBasePreview::kNoStreamType);
            break;
        default:
            break;
    }
    emit SignalUpdateLiveViewState(eventLiveView);
}

// False when the report ends here (not passed on to the host).
bool CStreamPlayWindow::HandleStreamEncrypted(corvane::ICamera* pCamera)
{
    const QString prefix = CameraNameOf(*pCamera) + QLatin1Char(' ');
    if (!pCamera->GetStreamKey().empty()) {
        if (!m_pLiveViewController->GetCheckInfo(pCamera))
            return true;
        ShowToast(prefix + tr("Invalid encryption key. Go to camera interface to modify encryption key and retry."),
                  this);
        return false;
    }
    if (pCamera->GetChannelType() == kCloudChannelType) {
        ShowToast(prefix + tr("The video is encrypted. Input the stream key to view the video."), this);
        SetStreamKeyIncorrect(true, pCamera);
        return true;
    }
    ShowToast(prefix + tr(" stream is encrypted.  Please go to the Modify Camera interface to set the Encryption Key "
                          "and restart live view."),
              this);
    return true;
}

void CStreamPlayWindow::SetLiveViewStartState(corvane::ICamera* pCamera)
{
    if (IsPlaybackCurrent())
        GotoLiveView(false);
    m_pLiveViewEventTip->ClearInfo();
    m_pLiveViewWindow->setUpdatesEnabled(true);

    if (pCamera && pCamera->GetCameraID() != kNoID) {
        const CorvaPlayWindow::CStreamPlayWindowAlarmListener* listener =
            CorvaPlayWindow::CStreamPlayWindowAlarmListener::Instance();
        QList<QVariant> alarms;
        listener->GetCameraAlarmType(pCamera, alarms);
        for (const QVariant& entry : alarms) {
            if (!entry.canConvert<CorvaPlayWindow::AlarmParam>())
                continue;
            const CorvaPlayWindow::AlarmParam alarm = entry.value<CorvaPlayWindow::AlarmParam>();
            if (listener->IsCameraAlarmType(alarm.enumAlarmType))
                m_pStateBar->AddAlarmState(alarm.enumAlarmType, alarm.strAlarmName);
        }
    }

    const bool manualThermometry = m_pLiveViewController->GetManualThermometryCapability();
    m_pToolBar->SetManualThermometryBtnVisible(manualThermometry);
    m_pToolBar->SetManualThermometryBtnEnabled(manualThermometry);
    m_pLiveViewMenuMgr->SetActionVisiable(CLiveViewMenuMgr::ActionManualThermometry, manualThermometry);
    m_pLiveViewMenuMgr->SetActionVisiable(CLiveViewMenuMgr::ActionManualTemperatureDisplay, manualThermometry);

    ShowDoorButtons(pCamera);
    const bool hasDoor = pCamera && pCamera->GetDoorID() != kNoID;
    m_pToolBar->SetDoorActionBtnVisible(hasDoor);
    m_pLiveViewMenuMgr->SetActionVisiable(CLiveViewMenuMgr::ActionDoorControl, hasDoor);
    const CPublicClientController* controller = ClientController();
    m_pLiveViewMenuMgr->SetActionVisiable(CLiveViewMenuMgr::ActionAccessPoint,
                                          controller && controller->IsSupportAccessControl());

    SetRecordState(pCamera);
    if (m_pStreamKeyConfigWindow && m_pStreamKeyConfigWindow->isVisible())
        m_pStreamKeyConfigWindow->hide();
}

// A door station offers one unlock button or the other, by its work-status
// ability; other cameras offer none.
void CStreamPlayWindow::ShowDoorButtons(corvane::ICamera* pCamera)
{
    const int type = pCamera ? pCamera->GetDeviceType() : 0;
    if (type != kDoorStationType1 && type != kDoorStationType2) {
        m_pToolBar->SetUnlockDoorBtnVisible(false);
        m_pToolBar->SetUnlockDoor2BtnVisible(false);
        return;
    }
    const corvane::IAbstractMarbDevice* device = MakerDeviceOfCamera(pCamera);
    if (!device)
        return;
    int ability = 0;
    device->GetIntercomWorkStatusAbility(ability);
    m_pToolBar->SetUnlockDoorBtnVisible(ability == 0);
    m_pToolBar->SetUnlockDoor2BtnVisible(ability != 0);
}

void CStreamPlayWindow::SetLiveViewStopState(corvane::ICamera* /*pCamera*/)
{
    const Livecore::CPreviewICamera* preview = m_pLiveViewController->GetPreview();
    if (!preview)
        return;
    m_pToolBar->hide();
    m_pStateBar->RemoveAllState();
    m_pLiveViewEventTip->ClearInfo();
    CloseRealTemperatureDisplay();
    if (m_pStreamKeyConfigWindow && m_pStreamKeyConfigWindow->isVisible())
        m_pStreamKeyConfigWindow->hide();
    if (!preview->GetPreviewCamera())
        m_pLiveViewWindow->setUpdatesEnabled(true);
    if (IsPlaybackCurrent()) {
        m_pToolBar->SetPlayState(CStreamPlayToolBar::LiveView, false);
        GotoLiveView(true);
    }
    update();
    m_pOnScreenPtzController->SetWindowPTZState(COnScreenPtzController::WINDOW_PTZ_NONE, true);
    ShowCloseBtn(false);
}

void CStreamPlayWindow::SetReconnectSuccessState(corvane::ICamera* /*pCamera*/)
{
    m_pLiveViewWindow->setUpdatesEnabled(true);
    m_pLiveViewEventTip->ClearInfo();
    m_pLiveViewController->StopCallBack(m_pLiveManualThermometryData);
    m_pLiveViewController->StartCallBack(m_pLiveManualThermometryData);
    constexpr int kFirePointBit = 2;
    constexpr int kLanguageWithoutFirePoints = 1;
    if (m_iClientLanguage != kLanguageWithoutFirePoints)
        m_pLiveViewController->SetFirePointInfo(kFirePointBit, false);
}

void CStreamPlayWindow::SetConnectFailedState(corvane::ICamera* pCamera, int iErrorModule, int iErrorCode)
{
    SetConnectState(pCamera, iErrorModule, iErrorCode, tr("Reconnecting."));
}

void CStreamPlayWindow::SetConnectStopppedState(corvane::ICamera* pCamera, int iErrorModule, int iErrorCode)
{
    SetConnectState(pCamera, iErrorModule, iErrorCode, tr("connecting to device."));
}

// A failed connection shows in the event list, over the video (or, for a
// wrong stream key, as the key panel) and on the bars.
void CStreamPlayWindow::SetConnectState(corvane::ICamera* pCamera, int iErrorModule, int iErrorCode,
                                        const QString& strStatus)
{
    const bool keyError = IsStreamKeyIncorrectErrorCode(iErrorModule, iErrorCode);
    const QString state = CLiveViewController::FailureState(strStatus, iErrorModule, iErrorCode);
    if (!keyError)
        SetPreviewWindowInfo(state);
    if (pCamera)
        Dataloom::CInformationMgr().ShowEventInformation(CameraNameOf(*pCamera) + QLatin1Char(' ') + state);
    m_pLiveViewWindow->setUpdatesEnabled(true);
    SetStreamKeyIncorrect(keyError, pCamera);
}

void CStreamPlayWindow::SetPreviewWindowInfo(QString strInfo)
{
    if (strInfo.isEmpty())
        return;
    m_pLiveViewEventTip->SetInfo(strInfo);
    if (IsLiveViewCurrent())
        m_pLiveViewEventTip->show();
}

bool CStreamPlayWindow::IsStreamKeyIncorrectErrorCode(int iErrorModule, int iErrorCode) const
{
    return iErrorModule == kStreamKeyErrorModule && iErrorCode == kStreamKeyErrorCode;
}

void CStreamPlayWindow::SetStreamKeyIncorrect(bool bIncorrect, corvane::ICamera* pCamera)
{
    if (!m_pStreamKeyConfigWindow)
        return;
    if (bIncorrect && pCamera) {
        m_pToolBar->hide();
        if (!m_pStreamKeyConfigWindow->isVisible())
            m_pStreamKeyConfigWindow->show();
        m_pStreamKeyConfigWindow->SetCamera(dynamic_cast<corvane::ISkyletCamera*>(pCamera));
    } else if (m_pStreamKeyConfigWindow->isVisible()) {
        m_pStreamKeyConfigWindow->hide();
    }
}

void CStreamPlayWindow::SetRecordState(corvane::ICamera* /*pCamera*/)
{
    if (IsPlaybackCurrent()) {
        if (m_pInstantPlaybackWnd->IsClips())
            m_pStateBar->AddState(CStreamPlayStateBar::ManualRecord);
        else
            m_pStateBar->RemoveState(CStreamPlayStateBar::ScheduleRecord);
        return;
    }
    if (!IsPreviewing()) {
        m_pStateBar->RemoveState(CStreamPlayStateBar::ScheduleRecord);
        return;
    }
    switch (m_pLiveViewController->GetRecordType()) {
        case CLiveViewController::StopRecord:
            m_pStateBar->RemoveState(CStreamPlayStateBar::ScheduleRecord);
            break;
        case 1:
            m_pStateBar->AddState(CStreamPlayStateBar::MotionRecord);
            break;
        case 2:
            m_pStateBar->AddState(CStreamPlayStateBar::AlarmRecord);
            break;
        case 3:
            m_pStateBar->AddState(CStreamPlayStateBar::AlarmOrMotionRecord);
            break;
        case CLiveViewController::ManualRecord:
            m_pStateBar->AddState(CStreamPlayStateBar::ManualRecord);
            break;
        default:
            m_pStateBar->AddState(CStreamPlayStateBar::ScheduleRecord);
            break;
    }
}

void CStreamPlayWindow::OnUpdateVoiceTalkState(bool bTalk)
{
    if (bTalk)
        m_pStateBar->AddState(CStreamPlayStateBar::VoiceTalk);
    else
        m_pStateBar->RemoveState(CStreamPlayStateBar::VoiceTalk);
}

void CStreamPlayWindow::SetVoiceState(bool bOpen)
{
    if (bOpen)
        m_pStateBar->AddState(CStreamPlayStateBar::SoundOn);
    else
        m_pStateBar->RemoveState(CStreamPlayStateBar::SoundOn);
}

bool CStreamPlayWindow::StopVoiceTalkCtrl()
{
    corvane::ICamera* camera = PreviewCamera();
    if (!camera)
        return false;
    CPublicClientController* controller = ClientController();
    if (controller && controller->IsCameraVoiceTalk(camera, true))
        controller->StopVoiceTalk(camera, m_pLiveViewController->GetSkyletSession(), this);
    return true;
}

// The context menu.

void CStreamPlayWindow::OnShowMenu(QPoint ptShow)
{
    if (!IsMenuCanBeShow())
        return;
    const QPoint global = mapToGlobal(ptShow);
    if (IsPlaybackCurrent()) {
        m_pPlaybackMenuManager->ShowPopupMenu(global);
        return;
    }
    corvane::ICamera* camera = PreviewCamera();
    if (!IsPreviewing() || m_pLiveViewController->IsConnectFailed())
        return;
    CheckLiveViewCapability();
    SetVoiceTalkChannel();
    SetProxyWebConfigEnable();
    m_pLiveViewMenuMgr->ShowMenu(global, camera && camera->GetDeviceCategoty() == corvane::Device::CloudDevice);
}

void CStreamPlayWindow::CheckLiveViewCapability()
{
    if (PreviewCamera()) {
        m_pLiveViewMenuMgr->SetActionVisiable(CLiveViewMenuMgr::ActionFishEyeExpansion, true);
        m_pLiveViewMenuMgr->SetActionVisiable(CLiveViewMenuMgr::ActionBallLinkage, true);
    }
    CheckBallLinkCapability();
}

void CStreamPlayWindow::CheckBallLinkCapability()
{
    if (!m_pPTZControlWnd || !m_bCheckBallLinkage)
        return;
    switch (m_pPTZControlWnd->GetLinkageStatus()) {
        case 0:
            m_pLiveViewMenuMgr->SetManulTraceState(false);
            break;
        case 1:
            m_pLiveViewMenuMgr->SetManulTraceState(true);
            m_pOnScreenPtzController->SetWindowPTZState(COnScreenPtzController::WINDOW_PTZ_BALLLINKAGE, true);
            break;
        default:
            break;
    }
}

void CStreamPlayWindow::SetVoiceTalkChannel()
{
    const corvane::IAbstractMarbDevice* device = MakerDeviceOfCamera(PreviewCamera());
    const bool talks = device && !device->GetVoiceTalkText().empty();
    m_pLiveViewMenuMgr->SetVoiceTalkMenu(talks ? device->GetVoiceTalkChannelCount() : 0);
}

void CStreamPlayWindow::SetProxyWebConfigEnable()
{
    if (const corvane::IAbstractMarbDevice* device = MakerDeviceOfCamera(PreviewCamera()))
        m_pLiveViewMenuMgr->SetProxyWebConfigEnabled(device->IsSupportProxyWebConfig());
}

// Reading the device's outputs only shows them: the menu's check states are
// set without the toggles that would switch the outputs.
void CStreamPlayWindow::OnGetOtherStatus()
{
    corvane::ICamera* camera = PreviewCamera();
    const corvane::IAbstractMarbDevice* device = MakerDeviceOfCamera(camera);
    if (!device)
        return;
    corvane::IAbstractMarbDevice::AlarmHostAbility ability;
    device->GetAlarmHostAbility(ability);
    int workStatusAbility = 0;
    if (!device->GetIntercomWorkStatusAbility(workStatusAbility))
        FOUNDRY_LOG_WARN(kPlayWindow, "Work-status ability of camera %u's device not read.", camera->GetCameraID());

    const QSignalBlocker quiet(m_pLiveViewMenuMgr);
    const int userID = camera->GetUserID();
    bool on = false;
    if (ability.bSupportSiren)
        m_pLiveViewMenuMgr->AddSirenAction();
    else
        m_pLiveViewMenuMgr->RemoveSirenAction();
    if (ability.bSupportElectricLock) {
        m_pLiveViewMenuMgr->AddElecLockerAction();
        if (GetOtherStatus(userID, OtherStatusElecLocker, on)) {
            m_pLiveViewMenuMgr->SetElecActionCheckState(on);
            m_pLiveViewMenuMgr->SetElecState(on);
        }
    } else {
        m_pLiveViewMenuMgr->RemoveElecLockerAction();
    }
    if (ability.bSupportSiren && GetOtherStatus(userID, OtherStatusSiren, on)) {
        m_pLiveViewMenuMgr->SetSirenActionCheckState(on);
        m_pLiveViewMenuMgr->SetSirenState(on);
    }
    m_pLiveViewMenuMgr->SetActionVisiable(CLiveViewMenuMgr::ActionIntercomUnlock, workStatusAbility == 0);
    m_pLiveViewMenuMgr->SetActionVisiable(CLiveViewMenuMgr::ActionIntercomWorkStatus, workStatusAbility != 0);
}

bool CStreamPlayWindow::GetOtherStatus(int iUserID, CStreamPlayWindow::EnumOtherStatus enumKind, bool& bOn) const
{
    std::uint8_t record[kAlarmHostStatusSize] = {};
    std::memcpy(record, &kAlarmHostStatusSize, sizeof kAlarmHostStatusSize);
    std::uint32_t returned = 0;
    if (!NVX_GetDVRConfig(iUserID, kAlarmHostStatusCommand, -1, record, sizeof record, &returned)) {
        Foundry::Error::SetLastError({Foundry::Error::kSourceNetSDK, std::int32_t(NVX_GetLastError())});
        return false;
    }
    std::uint8_t status = 0;
    switch (enumKind) {
        case OtherStatusSiren:
            status = record[kSirenStatusByte];
            break;
        case OtherStatusElecLocker:
            status = record[kElecLockerStatusByte];
            break;
        default:
            return false;
    }
    if (status > 1)
        return false;
    bOn = status == 1;
    return true;
}

// Menu actions.

void CStreamPlayWindow::OnLiveViewActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType, int iRelayTime,
                                                  uint iVoiceChannel)
{
    if (enumActionType == CLiveViewMenuMgr::ActionNone || !m_pLiveViewMenuMgr->GetAction(enumActionType))
        return;
    const PtzMode mode = m_pOnScreenPtzController->GetWindowPTZState();
    switch (enumActionType) {
        case CLiveViewMenuMgr::ActionStopPreview:
            StopLiveView();
            emit SignalPlayClosedByBtn();
            break;
        case CLiveViewMenuMgr::ActionSnapshot:
            if (m_bFishEyeSoftExpandMode)
                emit SignalFishEyeSoftSnapshot();
            else
                m_pLiveViewController->Snapshot();
            break;
        case CLiveViewMenuMgr::ActionCustomSnapshot:
            if (m_bFishEyeSoftExpandMode)
                emit SignalFishEyeSoftSnapshot();
            else
                m_pLiveViewController->CustomSnapshot();
            break;
        case CLiveViewMenuMgr::ActionPrintSnapshot:
            m_pLiveViewController->PrintSnapshot();
            break;
        case CLiveViewMenuMgr::ActionEmailSnapshot:
            m_pLiveViewController->EMailSnapshot();
            break;
        case CLiveViewMenuMgr::ActionRecord:
            if (m_pLiveViewController->IsManualRecord())
                m_pLiveViewController->StopManualRecord();
            else
                m_pLiveViewController->StartManualRecord();
            break;
        case CLiveViewMenuMgr::ActionWindowPTZ:
            m_pOnScreenPtzController->SetWindowPTZState(COnScreenPtzController::WINDOW_PTZ_DIRECTION,
                                                        mode != COnScreenPtzController::WINDOW_PTZ_DIRECTION);
            break;
        case CLiveViewMenuMgr::ActionEZoom:
            m_pOnScreenPtzController->SetWindowPTZState(COnScreenPtzController::WINDOW_PTZ_EZOOM,
                                                        mode != COnScreenPtzController::WINDOW_PTZ_EZOOM);
            break;
        case CLiveViewMenuMgr::ActionTrack:
            switch (m_pLiveViewController->TrackEnable()) {
                case 1:
                    m_pLiveViewMenuMgr->SetTrackState(true);
                    break;
                case 2:
                    m_pLiveViewMenuMgr->SetTrackState(false);
                    break;
                default:
                    break;
            }
            break;
        case CLiveViewMenuMgr::ActionPlayback:
            m_iInstantPlaybackOffset = -iRelayTime;
            StartPlayback();
            break;
        case CLiveViewMenuMgr::ActionVoiceTalk:
            m_pLiveViewController->SetVoiceChannel(iVoiceChannel);
            m_pLiveViewController->VoiceTalkCtrl(true);
            break;
        case CLiveViewMenuMgr::ActionIPVoiceTalk:
            m_pLiveViewController->VoiceTalkCtrl(false);
            break;
        case CLiveViewMenuMgr::ActionSound:
            if (Livecore::CPreviewICamera* preview = m_pLiveViewController->GetPreview();
                preview && preview->IsOpenSound())
                preview->CloseSound();
            else
                m_pLiveViewController->OpenSound();
            break;
        case CLiveViewMenuMgr::ActionCameraState:
            ShowStreamState();
            break;
        case CLiveViewMenuMgr::ActionRemoteConfig:
            ShowStreamConfig();
            break;
        case CLiveViewMenuMgr::ActionVCAConfig:
            ShowStreamVCAConfig();
            break;
        case CLiveViewMenuMgr::ActionSyncTime:
            CheckTime();
            break;
        case CLiveViewMenuMgr::ActionFishEyeExpansion:
            ShowFishEyeWindow();
            break;
        case CLiveViewMenuMgr::ActionBallLinkage:
            m_pOnScreenPtzController->SetWindowPTZState(COnScreenPtzController::WINDOW_PTZ_BALLLINKAGE,
                                                        mode != COnScreenPtzController::WINDOW_PTZ_BALLLINKAGE);
            break;
        case CLiveViewMenuMgr::ActionIntercomUnlock:
        case CLiveViewMenuMgr::ActionUnlock:
            UnlockDoor(0);
            break;
        case CLiveViewMenuMgr::ActionUnlockType1:
            UnlockDoor(1);
            break;
        case CLiveViewMenuMgr::ActionVantixExpand:
            if (IsSupportFishEyeAndVantixFuc()) {
                m_pLiveViewMenuMgr->SetVantixExpandState(!m_bVantixExpanded);
            } else {
                CorvaGUIToolkit::CWarningDlg::ShowMessageInfo(
                    tr("Panoramic View"), tr("The panoramic view cannot be shown on this computer."), this);
            }
            break;
        case CLiveViewMenuMgr::ActionAccessPoint:
            EditAccessPoint();
            break;
        case CLiveViewMenuMgr::ActionProxyWebConfig:
            ShowProxyWebConfig();
            break;
        case CLiveViewMenuMgr::ActionManualTemperatureDisplay:
            ToggleManualThermometryShow();
            break;
        case CLiveViewMenuMgr::ActionTemperatureDisplay:
            ToggleTemperatureDisplay();
            break;
        case CLiveViewMenuMgr::ActionAdvancedConfig:
            ShowMoreRemConfig();
            break;
        default:
            break;
    }
}

void CStreamPlayWindow::OnLiveViewActionToggled(CLiveViewMenuMgr::LiveViewActionType enumActionType, bool bToggle)
{
    if (!m_pLiveViewMenuMgr->GetAction(enumActionType))
        return;
    if (enumActionType == CLiveViewMenuMgr::ActionSiren)
        SirenControl(bToggle);
    else if (enumActionType == CLiveViewMenuMgr::ActionElecLocker)
        ElecControl(bToggle);
}

void CStreamPlayWindow::OnLiveViewCheckActionTriggered(CLiveViewMenuMgr::CheckActionType enumCheckActionType,
                                                       bool bChecked)
{
    int bits = 0;
    if (enumCheckActionType >= CLiveViewMenuMgr::CheckFire1 && enumCheckActionType <= CLiveViewMenuMgr::CheckFire4)
        bits = 1 << (enumCheckActionType - CLiveViewMenuMgr::CheckFire1);
    m_pLiveViewController->SetFirePointInfo(bits, bChecked);
}

// Device controls, each behind the operator's right.

bool CStreamPlayWindow::CheckAlarmHostRight()
{
    const CPublicClientController* controller = ClientController();
    return controller && controller->CheckAlarmHostOperRight(UserPermission::AlarmHostControllerConfig,
                                                             corvane::Permission::CurrentAlarmHandling, this,
                                                             Dataloom::NoPrivilegeNotice);
}

bool CStreamPlayWindow::CheckDoorRight()
{
    const CPublicClientController* controller = ClientController();
    return controller &&
           controller->CheckAcsOperRight(UserPermission::AccessControllerConfig, corvane::Permission::DoorOperation,
                                         this, Dataloom::NoPrivilegeNotice);
}

bool CStreamPlayWindow::CheckCameraConfigRight(corvane::ICamera* pCamera)
{
    const CPublicClientController* controller = ClientController();
    return controller && controller->CheckCameraOperRight(UserPermission::CameraConfig, pCamera->GetCameraID(),
                                                          pCamera->GetCameraName(), this, Dataloom::NoPrivilegeNotice);
}

void CStreamPlayWindow::ElecControl(bool bOpen)
{
    if (!AssistantControl(NVX_ASSISTANT_ELECTRIC_LOCK, bOpen))
        return;
    m_pLiveViewMenuMgr->SetElecState(bOpen);
}

void CStreamPlayWindow::SirenControl(bool bOpen)
{
    if (!AssistantControl(NVX_ASSISTANT_SIREN, bOpen))
        return;
    m_pLiveViewMenuMgr->SetSirenState(bOpen);
}

// Switches the lock or the siren of the previewed camera's device; false,
// with the failure told, when it did not switch.
bool CStreamPlayWindow::AssistantControl(int iKind, bool bOpen)
{
    corvane::ICamera* camera = PreviewCamera();
    if (!camera || !CheckAlarmHostRight())
        return false;
    if (NVX_AlarmHostAssistantControl(camera->GetUserID(), iKind, 1, bOpen ? 1 : 0))
        return true;
    Foundry::Error::SetLastError({Foundry::Error::kSourceNetSDK, std::int32_t(NVX_GetLastError())});
    const bool lock = iKind == NVX_ASSISTANT_ELECTRIC_LOCK;
    const QString failed = lock ? (bOpen ? tr("Open elec locker failed!") : tr("Close elec locker failed!"))
                                : (bOpen ? tr("Open siren failed!") : tr("Close siren failed!"));
    const CPublicClientController* controller = ClientController();
    const QString text = failed + QLatin1Char(' ') + (controller ? controller->GetErrorInfo() : QString());
    Dataloom::CInformationMgr().ShowEventInformation(text);
    ShowToast(text, this);
    return false;
}

void CStreamPlayWindow::OnDoorActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType)
{
    const auto door = std::find_if(std::begin(kDoorCommands), std::end(kDoorCommands),
                                   [enumActionType](const DoorCommand& entry) { return entry.kind == enumActionType; });
    if (door == std::end(kDoorCommands))
        return;
    const corvane::ICamera* camera = PreviewCamera();
    if (!camera || camera->GetDoorID() == kNoID || !CheckDoorRight())
        return;
    ShowToast(tr("The access control point is added to the execution queue. Please check access control point "
                 "status."),
              this);
    ClientController()->AcsDoorControl(camera->GetDoorID(), door->command, door->flag);
}

void CStreamPlayWindow::UnlockDoor(int iUnlockType)
{
    ID camera = kNoID;
    if (PreviewCameraID(camera) && CheckDoorRight())
        emit SignalUnlockDoor(camera, uint(iUnlockType));
}

// The camera's link to an access-control door, changed only with the right
// to configure the camera.
void CStreamPlayWindow::EditAccessPoint()
{
    corvane::ICamera* camera = PreviewCamera();
    if (!camera || !CheckCameraConfigRight(camera))
        return;
    CorvaPlayWindow::CLinkageAccessPoint dialog(this);
    const std::uint32_t door = camera->GetDoorID();
    if (door != kNoID)
        dialog.SetAccessPoint(door);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.GetDoorID() == door) {
        ShowToast(tr("Save successful."), this);
        return;
    }
    camera->SetDoorID(dialog.GetDoorID());
    ShowToast(tr("Save successful. It will take effect after reconnecting."), this);
}

void CStreamPlayWindow::CheckTime()
{
    CPublicClientController* controller = ClientController();
    if (corvane::ICamera* camera = PreviewCamera(); camera && controller)
        controller->CheckCameraTime(camera, this);
}

// Show requests.

bool CStreamPlayWindow::PreviewCameraID(ID& idCamera) const
{
    const corvane::ICamera* camera = PreviewCamera();
    if (!camera)
        return false;
    idCamera = camera->GetCameraID();
    return true;
}

void CStreamPlayWindow::ShowStreamState()
{
    if (ID camera = kNoID; PreviewCameraID(camera))
        emit SignalShowStreamState(camera);
}

void CStreamPlayWindow::ShowStreamConfig()
{
    if (ID camera = kNoID; PreviewCameraID(camera))
        emit SignalShowStreamConfig(camera);
}

void CStreamPlayWindow::ShowProxyWebConfig()
{
    if (ID camera = kNoID; PreviewCameraID(camera))
        emit SignalProxyWebConfig(camera);
}

void CStreamPlayWindow::ShowMoreRemConfig()
{
    if (ID camera = kNoID; PreviewCameraID(camera))
        emit SignalMoreRemConfig(camera);
}

void CStreamPlayWindow::ShowStreamVCAConfig()
{
    if (ID camera = kNoID; PreviewCameraID(camera))
        emit SignalShowStreamVCAConfig(camera);
}

void CStreamPlayWindow::ShowFishEyeWindow()
{
    if (ID camera = kNoID; PreviewCameraID(camera))
        emit SignalShowFishEyeWnd(camera);
}

// Alarms of the previewed camera.

void CStreamPlayWindow::OnUpdateAlarmState(corvane::StrGUID guidAlarmChannel, std::string strAlarmPID,
                                           corvane::Alarm::AlarmType enumAlarmType, bool bStart, QString strAlarmName)
{
    const corvane::ICamera* camera = PreviewCamera();
    if (!camera || camera->GetCameraID() == kNoID || guidAlarmChannel.empty())
        return;
    if (camera->GetChannelGUID() != guidAlarmChannel || camera->GetPluginID() != strAlarmPID)
        return;
    SetAlarmState(enumAlarmType, bStart, strAlarmName);
}

bool CStreamPlayWindow::SetAlarmState(corvane::Alarm::AlarmType enumAlarmType, bool bStart, const QString& strAlarmName)
{
    if (!CorvaPlayWindow::CStreamPlayWindowAlarmListener::Instance()->IsCameraAlarmType(enumAlarmType))
        return false;
    if (bStart)
        m_pStateBar->AddAlarmState(enumAlarmType, strAlarmName);
    else
        m_pStateBar->RemoveAlarmState(enumAlarmType);
    return true;
}

// Vantix.

bool CStreamPlayWindow::IsSupportFishEyeAndVantixFuc()
{
    if (QString::fromLatin1(Avlink::AvlinkLibVersion()).contains(QLatin1String("Win64"))) {
        const Livecore::CPreviewICamera* preview = m_pLiveViewController->GetPreview();
        return preview && preview->IsSupportFishEyeAndVantixFuc();
    }
    // Without the 64-bit Windows media library there is no Direct3D renderer.
    return false;
}

void CStreamPlayWindow::OpenVantixWindow() {}

void CStreamPlayWindow::CloseVantixWindow() {}

void CStreamPlayWindow::VantixAutoScan() {}

void CStreamPlayWindow::OnVantixControl(int /*iCommand*/, int /*iSpeed*/) {}

void CStreamPlayWindow::OnVantixControlStop() {}

void CStreamPlayWindow::OnTimerPTZControl() {}

void CStreamPlayWindow::OnVantixVantixAutoScan(int iSpeed)
{
    if (!m_bVantixExpanded)
        return;
    if (iSpeed == 0) {
        m_pAutoScanTimer->stop();
        return;
    }
    m_iAutoScanSpeed = iSpeed;
    m_pAutoScanTimer->start(kVantixAutoScanMs);
}

void CStreamPlayWindow::OnTimerAutoScan()
{
    if (m_bVantixExpanded)
        m_pAutoScanTimer->start(kVantixAutoScanMs);
}

float CStreamPlayWindow::SRVantixControlValueToStep(unsigned int uKind, int iSpeed)
{
    if (iSpeed < 1 || iSpeed > 7)
        return 0;
    switch (uKind) {
        case 0:
            return 0.001f * iSpeed + 0.004f;
        case 1:
            return 0.005f * iSpeed + 0.0025f;
        case 2:
            return 0.00065f * iSpeed;
        default:
            return 0;
    }
}
