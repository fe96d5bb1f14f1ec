// The camera playback controller: set-up, start, seek, stop and clearing.
// State updates, notices and the operations on a running playback live in
// the BaseCameraPlaybackController*.cpp files beside this one.
#include "CorvaPlayWindow/controller/Playback/BaseCameraPlaybackController.h"

#include <QTimer>
#include <QWidget>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "CorvaPlayWindow/controller/Playback/CameraPlaybackDelegate.h"
#include "CorvaPlayWindow/controller/Playback/PlaybackAbilityManager.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackMenuManager.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackThermometricData.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Rewindcore/PlaybackCamera.h"
#include "Rewindcore/PlaybackParam.h"
#include "logical/PublicInterface/ICamera.h"

namespace CorvaPlayWindow {

namespace {

constexpr std::int32_t kVantixDeviceType = 47;

Dataloom::CInformationMgr* PlaybackInformation()
{
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
}

}  // namespace

CBaseCameraPlaybackController::CBaseCameraPlaybackController(QObject* parent)
    : CAbstractPlaybackController(parent), m_pPlayback(std::make_unique<Rewindcore::CPlaybackCamera>()),
      m_pTimer(new QTimer(this)), m_tmRecordStart(std::time(nullptr)),
      m_pThermometricData(std::make_unique<CPlaybackThermometricData>())
{
    SetCameraPlaybackDelegate(new CCameraPlaybackDelegate(this));
    m_pPlayback->RegisterObserver(this);
    qRegisterMetaType<CPlaybackRemoteEvent>("CorvaPlayWindow::CPlaybackRemoteEvent");
    // Emitted on this thread only.
    connect(this, &CBaseCameraPlaybackController::SignalPlaybackEvent, this,
            &CBaseCameraPlaybackController::OnPlaybackEvent, Qt::AutoConnection);
    connect(m_pTimer, &QTimer::timeout, this, &CBaseCameraPlaybackController::OnTimerout);
    qRegisterMetaType<QMap<int, QPolygon>>("QMap<int, QPolygon>");
    connect(m_pThermometricData.get(), &CPlaybackThermometricData::SignalRealPlaybackRect, this,
            &CBaseCameraPlaybackController::OnRealRects);
    for (unsigned int number : {DynamicUsable, TraversePlaneUsable, IntrusionUsable}) {
        AddMapping(number, "enabled", nullptr);
        SetMappedValue(number, false);
    }
}

CBaseCameraPlaybackController::~CBaseCameraPlaybackController()
{
    ReleasePlayback();
    m_pThermometricData.reset();
}

void CBaseCameraPlaybackController::SetCameraPlaybackDelegate(CAbstractCameraPlaybackDelegate* delegate)
{
    m_pDelegate = delegate;
}

CAbstractCameraPlaybackDelegate* CBaseCameraPlaybackController::GetCameraPlaybackDelegate() const
{
    return m_pDelegate.data();
}

void CBaseCameraPlaybackController::SetPlaybackWnd(QWidget* window)
{
    m_pPlaybackWnd = window;
}

QWidget* CBaseCameraPlaybackController::GetPlaybackWnd() const
{
    return m_pPlaybackWnd.data();
}

void CBaseCameraPlaybackController::SetPlaybackMenuManager(CPlaybackMenuManager* menu)
{
    if (m_pMenu == menu)
        return;
    UnbindMenuActions();
    m_pMenu = menu;
    BindMenuActions();
    UpdateInitState();
}

CPlaybackMenuManager* CBaseCameraPlaybackController::GetLinkPlaybackMenuManager() const
{
    return m_pMenu.data();
}

namespace {

// The menu actions driven by mapped values: the "enabled" and the "visible"
// number of each (0: none).
struct MappedAction
{
    PlaybackMenuParam::PlaybackActionType type;
    unsigned int enabled;
    unsigned int visible;
};

constexpr MappedAction kMappedActions[] = {
    {PlaybackMenuParam::ReversePlay, CBaseCameraPlaybackController::ReversePlayEnable,
     CBaseCameraPlaybackController::ReversePlayVisible},
    {PlaybackMenuParam::SequencePlay, CBaseCameraPlaybackController::SequencePlayEnable,
     CBaseCameraPlaybackController::SequencePlayVisible},
    {PlaybackMenuParam::Pause, CBaseCameraPlaybackController::PauseEnable, CBaseCameraPlaybackController::PauseVisible},
    {PlaybackMenuParam::Stop, CBaseCameraPlaybackController::StopEnable, CBaseCameraPlaybackController::StopVisible},
    {PlaybackMenuParam::ReverseSingleFrame, CBaseCameraPlaybackController::ReverseSingleFrameEnable,
     CBaseCameraPlaybackController::ReverseSingleFrameVisible},
    {PlaybackMenuParam::PlaySingleFrame, CBaseCameraPlaybackController::PlaySingleFrameEnable,
     CBaseCameraPlaybackController::PlaySingleFrameVisible},
    {PlaybackMenuParam::Fast, CBaseCameraPlaybackController::FastEnable, CBaseCameraPlaybackController::FastVisible},
    {PlaybackMenuParam::Slow, CBaseCameraPlaybackController::SlowEnable, CBaseCameraPlaybackController::SlowVisible},
    {PlaybackMenuParam::TemperatureDisplay, CBaseCameraPlaybackController::TemperatureDisplayEnable,
     CBaseCameraPlaybackController::TemperatureDisplayVisible},
    {PlaybackMenuParam::Sound, CBaseCameraPlaybackController::SoundEnable, 0},
};

}  // namespace

void CBaseCameraPlaybackController::BindMenuActions()
{
    if (!m_pMenu)
        return;
    for (const MappedAction& mapped : kMappedActions) {
        QAction* action = m_pMenu->GetAction(mapped.type);
        AddMapping(mapped.enabled, "enabled", action);
        if (mapped.visible != 0)
            AddMapping(mapped.visible, "visible", action);
    }
}

void CBaseCameraPlaybackController::UnbindMenuActions()
{
    if (!m_pMenu)
        return;
    for (const MappedAction& mapped : kMappedActions) {
        if (QAction* action = m_pMenu->GetAction(mapped.type))
            RemoveMapping(action);
    }
}

bool CBaseCameraPlaybackController::SetPlaybackParams(const corvane::ICamera* camera,
                                                      const std::vector<Rewindcore::CPlaybackFile*>& files,
                                                      bool eventPlayback)
{
    if (!m_pPlaybackWnd || !camera || !m_pPlayback)
        return false;
    m_bEventPlayback = eventPlayback;
    UpdateInitState();
    const corvane::CameraStruct record = camera->ToStruct();
    const bool set = m_pPlayback->SetParams(reinterpret_cast<void*>(m_pPlaybackWnd->winId()), camera, files);
    if (set) {
        m_struCamera = record;
        m_pCamera = camera;
        emit SignalParamChanged();
        UpdateReadyPlayState();
    } else {
        m_struCamera = corvane::CameraStruct();
        m_pCamera = nullptr;
        CPublicClientController* client =
            CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
        PlaybackInformation()->ShowLastErrorInfo(client ? client->GetErrorInfo() : QString(), QString(), QString(),
                                                 ParentWindow());
    }
    emit SignalParamChanged();
    return set;
}

void CBaseCameraPlaybackController::SetPlaybackCamera(corvane::ICamera* camera)
{
    if (m_pPlayback)
        m_pPlayback->SetPlaybackCamera(camera);
}

void CBaseCameraPlaybackController::SetSkyletSession(const std::string& session)
{
    m_strSkyletSession = session;
}

std::string CBaseCameraPlaybackController::GetSkyletSession() const
{
    return m_strSkyletSession;
}

Rewindcore::CBasePlayback* CBaseCameraPlaybackController::GetPlayback() const
{
    return m_pPlayback.get();
}

// 1 gives 0, 2 gives 1, 3 gives 2, any other value -1 (no turn).
int CBaseCameraPlaybackController::RotateOfCamera() const
{
    const int rotate = m_pCamera ? static_cast<int>(m_pCamera->GetRotateType()) : 0;
    return rotate >= 1 && rotate <= 3 ? rotate - 1 : -1;
}

bool CBaseCameraPlaybackController::StartSequencePlayback(std::time_t start)
{
    if (!m_pPlayback || !m_pCamera || !GetMappedValue(SequencePlayEnable).toBool() ||
        !CheckPlayback(m_struCamera, ParentWindow(), true))
        return false;
    if (m_pPlayback->IsAbortToPlayback() ||
        (m_pPlayback->IsSequencePlaybacking() && !m_pPlayback->IsConvertPlaybacking()))
        return false;
    RememberSoundCarryOver(m_pPlayback->IsReversePlaybacking());
    Rewindcore::PlaybackParam param;
    param.tmStart = start;
    param.bSynchronize = m_bSynchronize;
    param.iRotate = RotateOfCamera();
    param.bVantix = m_pCamera->GetDeviceType() == kVantixDeviceType ||
                    CPlaybackAbilityManager::Instance()->iSSupportVantixPlayback(m_struCamera);
    m_bVantixSupported = param.bVantix;
    param.struVantix = m_pCamera->GetVantixPlayBackParam();
    SetVantixMenuState(-1);
    m_bSkyletPlayback = m_pCamera->GetDeviceCategoty() == corvane::Device::CloudDevice;
    if (m_bSkyletPlayback)
        m_pPlayback->SetSkyletSession(m_strSkyletSession);
    return FinishSequenceStart(m_pPlayback->StartSequencePlayback(param));
}

bool CBaseCameraPlaybackController::StartReversePlayback(std::time_t start, bool convert)
{
    if (!m_pPlayback || !m_pCamera || !CheckPlayback(m_struCamera, ParentWindow(), true) ||
        m_pPlayback->IsAbortToPlayback() || m_pPlayback->IsReversePlaybacking())
        return false;
    CPlaybackAbilityManager* abilities = CPlaybackAbilityManager::Instance();
    if (abilities->IsMaxReversePlayback()) {
        ShowNotice(tr("No more reverse play allowed."));
        return false;
    }
    RememberSoundCarryOver(m_pPlayback->IsSequencePlaybacking());
    Rewindcore::PlaybackParam param;
    param.tmStart = start;
    param.bConvert = convert;
    param.iRotate = RotateOfCamera();
    if (!m_pPlayback->StartReversePlayback(param)) {
        ShowErrorBox(QT_TR_NOOP("Playback failed!"));
        return false;
    }
    UpdateStartPlayState();
    abilities->AddReversePlayback(m_pPlayback.get());
    emit SignalPlayStateChanged();
    return true;
}

bool CBaseCameraPlaybackController::StartConvertPlayback(int resolution, int bitRate, int frameRate, std::time_t start)
{
    if (!CheckPlayback(m_struCamera, ParentWindow(), true) || !m_pPlayback || !m_pCamera)
        return false;
    Rewindcore::PlaybackParam param;
    param.tmStart = start;
    param.bSynchronize = m_bSynchronize;
    param.bConvert = true;
    param.iResolution = resolution;
    param.iBitRate = bitRate;
    param.iFrameRate = frameRate;
    return FinishSequenceStart(m_pPlayback->StartSequencePlayback(param));
}

bool CBaseCameraPlaybackController::FinishSequenceStart(bool started)
{
    if (!started) {
        ShowErrorBox(QT_TR_NOOP("Playback failed!"));
        return false;
    }
    UpdateStartPlayState();
    emit SignalPlayStateChanged();
    return true;
}

// A start that turns the playback round keeps its sound for the next started notice.
void CBaseCameraPlaybackController::RememberSoundCarryOver(bool switchingDirection)
{
    m_bSoundCarryOver = switchingDirection;
    m_bCarriedSoundOpen = switchingDirection && m_pPlayback->IsOpenSound();
    m_uCarriedVolume = switchingDirection ? m_pPlayback->GetVolume() : 0;
}

bool CBaseCameraPlaybackController::SetPlaybackTime(std::time_t time)
{
    if (time == -1 || !m_pPlayback || !m_pPlayback->IsEnable())
        return false;
    if (!CheckPlayback(m_struCamera, ParentWindow(), true) || m_pPlayback->IsAbortToPlayback())
        return false;
    if (!m_pPlayback->SetPlaybackTime(time, false, false)) {
        ShowErrorBox(QT_TR_NOOP("Playback failed!"));
        return false;
    }
    emit SignalPlayStateChanged();
    return true;
}

bool CBaseCameraPlaybackController::SetPlaybackByFile(unsigned long index)
{
    if (!CheckPlayback(m_struCamera, ParentWindow(), true) || !m_pPlayback || m_pPlayback->IsAbortToPlayback())
        return false;
    if (!m_pPlayback->SetPlaybackByFile(index, false)) {
        ShowErrorBox(QT_TR_NOOP("Playback failed!"));
        return false;
    }
    emit SignalPlayStateChanged();
    return true;
}

void CBaseCameraPlaybackController::StopPlayback()
{
    m_bRevertPending = false;
    m_struSavedStatus = PlaybackStatus();
    if (!PlayingOrStarting())
        return;
    if (m_pPlayback->IsReversePlaybacking())
        CPlaybackAbilityManager::Instance()->RemReversePlayback(m_pPlayback.get());
    m_pPlayback->StopPlayback(false, 0, 0);
    UpdateStopState();
    emit SignalPlayStateChanged();
    SetEnableShowTherData(false);
    m_pThermometricData->StopCallBack();
}

void CBaseCameraPlaybackController::Clear()
{
    StopPlayback();
    emit SignalAboutToClear(m_struCamera.CameraID);
    if (m_pPlayback)
        m_pPlayback->DisableParams();
    m_struCamera = corvane::CameraStruct();
    m_pCamera = nullptr;
    UpdateInitState();
    ClearCameraAbility();
    emit SignalParamChanged();
    m_bFirstTick = false;
}

bool CBaseCameraPlaybackController::IsEnable() const
{
    return m_pPlayback && m_pPlayback->IsEnable();
}

bool CBaseCameraPlaybackController::IsAbortToPlayback() const
{
    return m_pPlayback && m_pPlayback->IsAbortToPlayback();
}

bool CBaseCameraPlaybackController::IsPlayback() const
{
    return Playing();
}

bool CBaseCameraPlaybackController::IsSequencePlayback() const
{
    return m_pPlayback && m_pPlayback->IsSequencePlaybacking();
}

bool CBaseCameraPlaybackController::IsReversePlayback() const
{
    return m_pPlayback && m_pPlayback->IsReversePlaybacking();
}

bool CBaseCameraPlaybackController::IsConvertPlaybacking() const
{
    return m_pPlayback && m_pPlayback->IsConvertPlaybacking();
}

std::time_t CBaseCameraPlaybackController::GetOSDTime() const
{
    return m_pPlayback ? m_pPlayback->GetOSDTime() : 0;
}

int CBaseCameraPlaybackController::GetPort() const
{
    return m_pPlayback ? m_pPlayback->GetPort() : -1;
}

void CBaseCameraPlaybackController::ClearAllBuffer()
{
    if (m_pPlayback)
        m_pPlayback->ClearAllBuffer();
}

int CBaseCameraPlaybackController::Rotate(int rotate)
{
    return m_pPlayback ? m_pPlayback->Rotate(rotate) : 0;
}

bool CBaseCameraPlaybackController::GetTemperatureData(Avlink::TemperatureData& data, int width, int height, float x,
                                                       float y)
{
    return m_pPlayback && m_pPlayback->GetTemperatureData(data, width, height, x, y);
}

bool CBaseCameraPlaybackController::Playing() const
{
    return m_pPlayback && m_pPlayback->IsPlaybacking();
}

bool CBaseCameraPlaybackController::PlayingOrStarting() const
{
    return m_pPlayback && (m_pPlayback->IsPlaybacking() || m_pPlayback->IsAbortToPlayback());
}

bool CBaseCameraPlaybackController::SpeedChangeAllowed() const
{
    return Playing() && !m_pPlayback->IsPause() && !m_pPlayback->IsFrame();
}

QWidget* CBaseCameraPlaybackController::ParentWindow()
{
    return CorvaGUIToolkit::GetParentWindow(this);
}

void CBaseCameraPlaybackController::ShowErrorBox(const char* title)
{
    CPublicClientController* client = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    PlaybackInformation()->ShowLastErrorInfo(client ? client->GetErrorInfo() : QString(),
                                             CorvaGUIToolkit::ConvertToUnicode(m_struCamera.CameraName),
                                             title ? tr(title) : QString(), ParentWindow());
}

void CBaseCameraPlaybackController::ShowDiskNotice()
{
    PlaybackInformation()->ShowInfoAtRightBottomANDAddEvent(GetDiskEnough(), ParentWindow());
}

void CBaseCameraPlaybackController::ShowNotice(const QString& text)
{
    PlaybackInformation()->ShowInformationAtScreenRightBottom(text, ParentWindow(), false, false, false);
}

}  // namespace CorvaPlayWindow
