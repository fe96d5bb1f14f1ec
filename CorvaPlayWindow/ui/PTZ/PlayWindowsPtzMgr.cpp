#include "CorvaPlayWindow/ui/PTZ/PlayWindowsPtzMgr.h"

#include <QWidget>

#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "CorvaPlayWindow/ui/PTZ/PTZShared.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "Livecore/BasePreview.h"
#include "logical/PublicInterface/ICamera.h"

namespace {

bool IsReported(int state)
{
    using State = Livecore::CPreviewObserver::State;
    return state == State::kStarted || state == State::kStopped || state == State::kStreamLost ||
           state == State::kConnectionStopped;
}

}  // namespace

CPlayWindowsPtzMgr::CPlayWindowsPtzMgr(QWidget* parent) : QObject(parent) {}

void CPlayWindowsPtzMgr::SetPtzControlWindow(CPTZControlWnd* pPTZControlWnd)
{
    m_pPTZControlWnd = pPTZControlWnd;
    for (const QPointer<CStreamPlayWindow>& window : m_vecPlayWindows) {
        if (window)
            window->SetPtzControlWindow(pPTZControlWnd);
    }
}

void CPlayWindowsPtzMgr::ReleaseWindows()
{
    for (const QPointer<CStreamPlayWindow>& window : m_vecPlayWindows) {
        if (!window)
            continue;
        disconnect(window, &CStreamPlayWindow::SignalPlayWindowSelected, this, &CPlayWindowsPtzMgr::OnUpdateActiveState);
        disconnect(window, &CStreamPlayWindow::SignalUpdateLiveViewState, this,
                   &CPlayWindowsPtzMgr::OnUpdateLiveViewState);
        window->SetPtzControlWindow(nullptr);
    }
}

void CPlayWindowsPtzMgr::SetPlayWindows(QVector<CStreamPlayWindow*>& vecPlayWindows)
{
    ReleaseWindows();
    m_vecPlayWindows.clear();
    for (CStreamPlayWindow* window : vecPlayWindows) {
        m_vecPlayWindows.append(window);
        if (!window)
            continue;
        connect(window, &CStreamPlayWindow::SignalPlayWindowSelected, this, &CPlayWindowsPtzMgr::OnUpdateActiveState);
        connect(window, &CStreamPlayWindow::SignalUpdateLiveViewState, this,
                &CPlayWindowsPtzMgr::OnUpdateLiveViewState);
        window->SetPtzControlWindow(m_pPTZControlWnd);
    }
}

void CPlayWindowsPtzMgr::ClearPlayWindows()
{
    ReleaseWindows();
    m_vecPlayWindows.clear();
}

void CPlayWindowsPtzMgr::OnUpdateActiveState()
{
    auto* window = qobject_cast<CStreamPlayWindow*>(sender());
    if (!window)
        return;
    SetPlayWindowActive(window, true, Dataloom::ShowNoPrivilegeWay(0));
    m_pCurrentWnd = window;
}

void CPlayWindowsPtzMgr::OnUpdateLiveViewState(CLiveViewEvent eventLiveView)
{
    auto* window = qobject_cast<CStreamPlayWindow*>(sender());
    if (window && window == m_pCurrentWnd && IsReported(eventLiveView.m_enumState))
        SetPlayWindowActive(window, true, Dataloom::ShowNoPrivilegeWay(0));
}

void CPlayWindowsPtzMgr::SetPlayWindowActive(CStreamPlayWindow* pPlayWindow, bool bActive,
                                             Dataloom::ShowNoPrivilegeWay way)
{
    CPTZControlWnd* panel = m_pPTZControlWnd;
    if (!panel || !m_vecPlayWindows.contains(QPointer<CStreamPlayWindow>(pPlayWindow)))
        return;
    if (!pPlayWindow || !bActive) {
        panel->SetCamera(nullptr, std::string());
        panel->Set3DPosition(false);
        return;
    }
    CLiveViewController* controller = pPlayWindow->GetLiveViewController();
    Livecore::CPreviewICamera* preview = controller ? controller->GetPreview() : nullptr;
    corvane::ICamera* camera = preview && preview->IsPreview() ? preview->GetPreviewCamera() : nullptr;
    if (!camera) {
        panel->SetCamera(nullptr, std::string());
        panel->Set3DPosition(false);
        panel->SetManualTrack(false);
        return;
    }
    panel->SetCamera(camera, controller->GetSkyletSession());
    // The right is tested before the panel takes a command; a stream in its
    // exception state takes none.
    const CPublicClientController* client = ptz_panel::Client();
    if (preview->IsPreview() && !controller->IsConnectFailed() && client &&
        client->CheckCameraOperRight(UserPermission::PTZControl, camera->GetCameraID(), camera->GetCameraName(),
                                     pPlayWindow, way)) {
        const int mode = pPlayWindow->GetOnScreenPtzController()->GetWindowPTZState();
        panel->SetEnableControl(true);
        panel->Set3DPosition(mode == COnScreenPtzController::WINDOW_PTZ_3DPOSITION);
        panel->SetManualTrack(mode == COnScreenPtzController::WINDOW_PTZ_MANUALTRACK);
        return;
    }
    panel->SetEnableControl(false);
    panel->Set3DPosition(false);
    panel->SetManualTrack(false);
}
