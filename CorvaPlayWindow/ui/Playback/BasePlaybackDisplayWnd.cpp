#include "CorvaPlayWindow/ui/Playback/BasePlaybackDisplayWnd.h"

#include "CorvaPlayWindow/controller/Playback/BaseCameraPlaybackController.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackMenuManager.h"

namespace CorvaPlayWindow {

CBasePlaybackDisplayWnd::CBasePlaybackDisplayWnd(QWidget* parent) : CBasePlayDisplayWnd(parent) {}

CBasePlaybackDisplayWnd::CBasePlaybackDisplayWnd(CPlaybackMenuManager* pMenu, QWidget* parent)
    : CBasePlayDisplayWnd(parent)
{
    SetPlaybackMenu(pMenu);
}

CBasePlaybackDisplayWnd::~CBasePlaybackDisplayWnd() = default;

void CBasePlaybackDisplayWnd::SetDisplayController(CAbstractPlaybackController* pController)
{
    CBasePlayDisplayWnd::SetDisplayController(pController);
    CBaseCameraPlaybackController* controller = GetCameraPlaybackController();
    if (controller == nullptr)
        return;
    controller->SetPlaybackWnd(this);
    controller->SetPlaybackMenuManager(GetPlaybackMenu());
    connect(controller, &CBaseCameraPlaybackController::SignalVantixStateChanged, this,
            &CBasePlayDisplayWnd::OnResetVantixState);
}

void CBasePlaybackDisplayWnd::SetPlaybackMenu(CPlaybackMenuManager* pMenu)
{
    if (pMenu == nullptr)
        return;
    if (m_pPlaybackMenu)
        disconnect(m_pPlaybackMenu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered, this,
                   &CBasePlaybackDisplayWnd::OnBasePlaybackDisplayMenu);
    SetPlayMenu(pMenu);
    m_pPlaybackMenu = pMenu;
    connect(pMenu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered, this,
            &CBasePlaybackDisplayWnd::OnBasePlaybackDisplayMenu);
    if (CBaseCameraPlaybackController* controller = GetCameraPlaybackController())
        controller->SetPlaybackMenuManager(pMenu);
}

CPlaybackMenuManager* CBasePlaybackDisplayWnd::GetPlaybackMenu() const
{
    return m_pPlaybackMenu.data();
}

CBaseCameraPlaybackController* CBasePlaybackDisplayWnd::GetCameraPlaybackController() const
{
    return qobject_cast<CBaseCameraPlaybackController*>(GetDisplayController());
}

void CBasePlaybackDisplayWnd::paintEvent(QPaintEvent* pEvent)
{
    const CBaseCameraPlaybackController* controller = GetCameraPlaybackController();
    if (controller != nullptr && controller->IsPlayback())
        controller->RefreshPlay();
    QFrame::paintEvent(pEvent);
}

}  // namespace CorvaPlayWindow
