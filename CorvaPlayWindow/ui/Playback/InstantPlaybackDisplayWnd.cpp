#include "CorvaPlayWindow/ui/Playback/InstantPlaybackDisplayWnd.h"

#include "CorvaPlayWindow/controller/Playback/InstantPlaybackController.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackMenuManager.h"

namespace CorvaPlayWindow {

CInstantPlaybackDisplayWnd::CInstantPlaybackDisplayWnd(CPlaybackMenuManager* pMenu, QWidget* parent)
    : CBasePlaybackDisplayWnd(pMenu, parent)
{
    auto* controller = new CInstantPlaybackController(pMenu, this);
    SetDisplayController(controller);
    connect(controller, &CInstantPlaybackController::SignalPlaySpeedChanged, this,
            &CInstantPlaybackDisplayWnd::SignalPlaySpeedChanged);
    connect(controller, &CInstantPlaybackController::SignalSignalStartPlaybackFailed, this,
            &CInstantPlaybackDisplayWnd::SignalStartPlaybackFailed);
    connect(controller, &CInstantPlaybackController::SignalSearchCameraFileFailed, this,
            &CInstantPlaybackDisplayWnd::SignalStartPlaybackFailed);
    connect(controller, &CInstantPlaybackController::SignalPlaybackStopped, this,
            &CInstantPlaybackDisplayWnd::SignalPlaybackStopped);
    connect(controller, &CInstantPlaybackController::SignalPlaybackStarted, this,
            &CInstantPlaybackDisplayWnd::SignalPlaybackStarted);
    connect(controller, &CInstantPlaybackController::SignalRecordChanged, this,
            &CInstantPlaybackDisplayWnd::SignalRecordChanged);
    connect(controller, &CInstantPlaybackController::SignalPictureSizeChanged, this,
            &CInstantPlaybackDisplayWnd::SignalScaleTypeChanged);
    connect(controller, &CInstantPlaybackController::SignalPlaybackEvent, this,
            &CInstantPlaybackDisplayWnd::OnPlaybackEvent);
    connect(controller, &CInstantPlaybackController::SignalInitPlayState, this,
            &CInstantPlaybackDisplayWnd::OnHideAllAction);
    // The library paints the zoom's drag outline into the played picture.
    if (CAbstractDrawDelegate* zoom = GetDelegate(CAbstractDrawDelegate::DigitalZoom))
        connect(zoom, &CAbstractDrawDelegate::SignalDrawDigitalZoom, controller,
                &CInstantPlaybackController::OnDrawDigitalZoom);
}

CInstantPlaybackDisplayWnd::~CInstantPlaybackDisplayWnd()
{
    // The video window holding this display may be on its way out too: it
    // hears nothing of the stop, and the playback stops while this window is
    // still whole (its native handle is the library's surface).
    disconnect(this, nullptr, nullptr, nullptr);
    delete GetInstantPlaybackController();
}

CInstantPlaybackController* CInstantPlaybackDisplayWnd::GetInstantPlaybackController() const
{
    return qobject_cast<CInstantPlaybackController*>(GetDisplayController());
}

bool CInstantPlaybackDisplayWnd::StartInstantPlayback(corvane::ICamera* pCamera, std::time_t tmBegin, std::time_t tmEnd,
                                                      std::time_t tmStart)
{
    // The controller reports most refusals itself (a search the library
    // refuses among them); the window tells only of those it did not.
    bool bReported = false;
    const QMetaObject::Connection watch =
        connect(this, &CInstantPlaybackDisplayWnd::SignalStartPlaybackFailed, this, [&bReported] { bReported = true; });
    CInstantPlaybackController* controller = GetInstantPlaybackController();
    const bool bStarted =
        controller != nullptr && controller->StartInstantPlayback(this, pCamera, tmBegin, tmEnd, tmStart);
    disconnect(watch);
    if (!bStarted && !bReported)
        emit SignalStartPlaybackFailed();
    return bStarted;
}

void CInstantPlaybackDisplayWnd::StopInstantPlayback()
{
    if (CInstantPlaybackController* controller = GetInstantPlaybackController())
        controller->StopInstantPlayback();
}

bool CInstantPlaybackDisplayWnd::IsInstantPlayback() const
{
    const CInstantPlaybackController* controller = GetInstantPlaybackController();
    return controller != nullptr && controller->IsInstantPlayback();
}

bool CInstantPlaybackDisplayWnd::SetInstantPlaybackTime(std::time_t tmTime)
{
    CInstantPlaybackController* controller = GetInstantPlaybackController();
    return controller != nullptr && controller->SetInstantPlaybackTime(tmTime);
}

bool CInstantPlaybackDisplayWnd::IsSupportReversePlayback() const
{
    const CInstantPlaybackController* controller = GetInstantPlaybackController();
    return controller != nullptr && controller->IsSupportReversePlayback();
}

bool CInstantPlaybackDisplayWnd::Snapshot()
{
    CBaseCameraPlaybackController* controller = GetCameraPlaybackController();
    return controller != nullptr && controller->Snapshot();
}

bool CInstantPlaybackDisplayWnd::GetPictureSize(unsigned int& uWidth, unsigned int& uHeight)
{
    CBaseCameraPlaybackController* controller = GetCameraPlaybackController();
    return controller != nullptr && controller->GetPictureSize(uWidth, uHeight);
}

int CInstantPlaybackDisplayWnd::GetPlaybackSpeed() const
{
    const CBaseCameraPlaybackController* controller = GetCameraPlaybackController();
    return controller != nullptr ? controller->GetPlaybackSpeed() : 0;
}

bool CInstantPlaybackDisplayWnd::IsClips() const
{
    const CBaseCameraPlaybackController* controller = GetCameraPlaybackController();
    return controller != nullptr && controller->IsClips();
}

bool CInstantPlaybackDisplayWnd::OpenSound()
{
    CBaseCameraPlaybackController* controller = GetCameraPlaybackController();
    return controller != nullptr && controller->OpenSound();
}

void CInstantPlaybackDisplayWnd::CloseSound()
{
    if (CBaseCameraPlaybackController* controller = GetCameraPlaybackController())
        controller->CloseSound();
}

bool CInstantPlaybackDisplayWnd::IsOpenSound() const
{
    const CBaseCameraPlaybackController* controller = GetCameraPlaybackController();
    return controller != nullptr && controller->IsOpenSound();
}

bool CInstantPlaybackDisplayWnd::SetVolume(unsigned short uVolume)
{
    CBaseCameraPlaybackController* controller = GetCameraPlaybackController();
    return controller != nullptr && controller->SetVolume(uVolume);
}

unsigned short CInstantPlaybackDisplayWnd::GetVolume() const
{
    const CBaseCameraPlaybackController* controller = GetCameraPlaybackController();
    return controller != nullptr ? controller->GetVolume() : 0;
}

void CInstantPlaybackDisplayWnd::OnPlaybackEvent(const CPlaybackRemoteEvent& eventPlayback)
{
    switch (eventPlayback.GetObservableState()) {
        case CPlaybackRemoteEvent::SoundOpened:
            emit SignalSoundChanged(true);
            break;
        case CPlaybackRemoteEvent::SoundClosed:
            emit SignalSoundChanged(false);
            break;
        case CPlaybackRemoteEvent::VolumeChanged:
            emit SignalSoundValueChanged(GetVolume());
            break;
        case CPlaybackRemoteEvent::SoundEnableChanged:
            emit SignalSoundEnable(eventPlayback.IsVolumeEnable());
            break;
        default:
            break;
    }
}

void CInstantPlaybackDisplayWnd::OnHideAllAction()
{
    if (CPlaybackMenuManager* menu = GetPlaybackMenu())
        menu->SetAllActionVisiable(false);
}

}  // namespace CorvaPlayWindow
